/*
 * Checks when a transaction's completion block runs, how nested transactions scope their settings,
 * and when an added animation gets its begin time. The tests drive the simulated main loop by hand
 * with advance and runUntilIdle, so animations end at exact, repeatable times. Settings and open
 * transactions belong to CATransaction itself rather than to a layer, so each begin here is paired
 * with a commit before the test ends.
 */
#include "QuartzCore/CATransaction.hpp"

#include "Foundation/Shared.hpp"
#include "LayerTestSupport.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CALayer.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CATransactionTest : public LayerTest {};

// Only a start value is set, so the fade runs from 0 to the opacity the layer already has. That 0
// is what the presentation layer shows before the animation gets going.
std::shared_ptr<CABasicAnimation> fade(double duration) {
    auto animation = Foundation::makeShared<CABasicAnimation>("opacity");
    animation->setFromValue(CGFloat(0));
    animation->setDuration(duration);
    return animation;
}

TEST_F(CATransactionTest, CompletionWaitsForEveryAnimationOfTheTransaction) {
    const auto layer = Foundation::makeShared<CALayer>();
    std::vector<double> done;
    const double start = CACurrentMediaTime();
    CATransaction::begin();
    CATransaction::setCompletionBlock([&] { done.push_back(CACurrentMediaTime() - start); });
    layer->add(fade(0.5), "a");
    layer->add(fade(1.5), "b");
    CATransaction::commit();
    // At 1.4 the 0.5 second fade is over and the 1.5 second one is not, so a block tied to the
    // first animation to finish would show up here.
    advance(1.4);
    EXPECT_TRUE(done.empty());
    // The clock now stands at 1.6, yet the block must have recorded 1.5: it runs when the last
    // animation ends, not when advance returns.
    advance(0.2);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_NEAR(done[0], 1.5, 1e-9);
    advance(5);
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(CATransactionTest, CompletionWithoutAnimationsRunsInALaterTurn) {
    bool done = false;
    CATransaction::begin();
    CATransaction::setCompletionBlock([&] { done = true; });
    CATransaction::commit();
    // Even with nothing to wait for, commit must not call the block itself.
    EXPECT_FALSE(done);
    runUntilIdle();
    EXPECT_TRUE(done);
}

TEST_F(CATransactionTest, RemovedAnimationsCountAsEnded) {
    const auto layer = Foundation::makeShared<CALayer>();
    bool done = false;
    CATransaction::begin();
    CATransaction::setCompletionBlock([&] { done = true; });
    layer->add(fade(10), "a");
    CATransaction::commit();
    advance(1);
    EXPECT_FALSE(done);
    // Only 1 of the 10 seconds has passed, so it is the removal that has to release the block.
    layer->removeAnimation("a");
    runUntilIdle();
    EXPECT_TRUE(done);
}

TEST_F(CATransactionTest, NestedTransactionsInheritSettingsAndOuterWaitsForInner) {
    const auto layer = Foundation::makeShared<CALayer>();
    std::vector<std::string> order;
    CATransaction::begin();
    CATransaction::setDisableActions(true);
    CATransaction::setAnimationDuration(0.8);
    CATransaction::setCompletionBlock([&] { order.push_back("outer"); });
    layer->add(fade(0.5), "a");
    CATransaction::begin();
    EXPECT_TRUE(CATransaction::disableActions());
    EXPECT_EQ(CATransaction::animationDuration(), 0.8);
    CATransaction::setDisableActions(false);
    CATransaction::setCompletionBlock([&] { order.push_back("inner"); });
    layer->add(fade(1), "b");
    CATransaction::commit();
    // Ending the inner transaction brings back the outer value, true, over the inner false.
    EXPECT_TRUE(CATransaction::disableActions()) << "the inner change stays inside";
    CATransaction::commit();
    EXPECT_FALSE(CATransaction::disableActions());
    EXPECT_EQ(CATransaction::animationDuration(), 0.25);
    // At 0.6 the outer transaction's own fade has ended at 0.5, but the inner one runs until 1.
    advance(0.6);
    EXPECT_TRUE(order.empty()) << "the outer one also waits for the inner animation";
    // At 1.1 both blocks have become due at the same moment, 1, and the inner one must go first.
    advance(0.5);
    EXPECT_EQ(order, (std::vector<std::string>{"inner", "outer"}));
}

TEST_F(CATransactionTest, BeginTimesAreFixedAtTheOutermostCommit) {
    const auto layer = Foundation::makeShared<CALayer>();
    CATransaction::begin();
    layer->add(fade(1), "a");
    EXPECT_EQ(layer->animation("a")->beginTime(), 0) << "not yet fixed";
    EXPECT_EQ(layer->presentation()->opacity(), 0) << "shows its start meanwhile";
    CATransaction::commit();
    // Exact equality works because the clock does not move between the commit and this read.
    EXPECT_EQ(layer->animation("a")->beginTime(), CACurrentMediaTime());
}

TEST_F(CATransactionTest, SettingsOutsideATransactionLastForTheTurn) {
    // With no begin before it, the value goes to the implicit transaction of the current turn and
    // falls back to the default 0.25 when that turn is over.
    CATransaction::setAnimationDuration(3);
    EXPECT_EQ(CATransaction::animationDuration(), 3);
    runUntilIdle();
    EXPECT_EQ(CATransaction::animationDuration(), 0.25);
    CATransaction::commit(); // unmatched: ignored
    EXPECT_EQ(CATransaction::animationDuration(), 0.25);
}

} // namespace
