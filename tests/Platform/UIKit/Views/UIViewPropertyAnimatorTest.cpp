/*
 * Runs property animators on the simulated clock and checks the alpha shown, the state and the
 * completion positions. The fixture's animator fades a view from 1 to 0 in one linear second, so
 * after t seconds the alpha shown is 1 − t. The tests start it and then let it run out, pause,
 * scrub, reverse or stop it. Time passes only through advance, which makes the values exact enough
 * for tiny tolerances.
 */
#include "UIKit/UIViewPropertyAnimator.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UIView.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CAMediaTimingFunction.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

class UIViewPropertyAnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        view = Foundation::makeShared<UIView>(CGRect(0, 0, 10, 10));
        // The block reads the view through the fixture when it runs, so the view must be made
        // before the animator is started.
        animator = Foundation::makeShared<UIViewPropertyAnimator>(1.0, UIViewAnimationCurve::linear,
                                                                  [this] { view->setAlpha(0); });
        animator->addCompletion([this](UIViewAnimatingPosition p) { positions.push_back(p); });
    }
    void TearDown() override {
        animator.reset();
        view.reset();
        Foundation::Process::terminate();
    }
    static void advance(double seconds) { Foundation::RunLoop::main().advance(seconds); }
    // The alpha on screen at this moment, taken from the presentation layer, or from the layer
    // itself when there is none. The view's own alpha is the model value and may differ while an
    // animation runs.
    [[nodiscard]] CGFloat shownAlpha() const {
        return view->layer()->presentationOrSelf()->opacity();
    }

    std::shared_ptr<UIView> view;
    std::shared_ptr<UIViewPropertyAnimator> animator;
    std::vector<UIViewAnimatingPosition> positions;
};

TEST_F(UIViewPropertyAnimatorTest, RunsToTheEndAndCompletesOnce) {
    animator->startAnimation();
    EXPECT_EQ(animator->state(), UIViewAnimatingState::active);
    advance(0.5);
    EXPECT_NEAR(shownAlpha(), 0.5, 1e-9);
    EXPECT_NEAR(animator->fractionComplete(), 0.5, 1e-9);
    advance(0.6);
    EXPECT_EQ(positions, std::vector{UIViewAnimatingPosition::end});
    EXPECT_EQ(view->alpha(), 0);
    EXPECT_TRUE(view->layer()->animationKeys().empty());
    EXPECT_EQ(animator->state(), UIViewAnimatingState::inactive);
    // More time after the end must not call the completion again.
    advance(2);
    EXPECT_EQ(positions.size(), 1u);
}

// An animator made with two control points runs its properties along that cubic curve: with
// (0.25, 0.1) and (0.25, 1) a fade is well past half way at half time, and lands at the end.
TEST_F(UIViewPropertyAnimatorTest, ControlPointsShapeTheTimingCurve) {
    const auto faded = Foundation::makeShared<UIView>(CGRect(0, 0, 10, 10));
    const auto curved = Foundation::makeShared<UIViewPropertyAnimator>(
        0.8, CGPoint{0.25, 0.1}, CGPoint{0.25, 1.0}, [faded] { faded->setAlpha(0); });
    curved->startAnimation();
    advance(0.4);
    // 0.4 of 0.8 seconds is half the time. The curve turns that into the progress, and as the fade
    // goes from 1 to 0 the alpha is one minus it.
    const CGFloat expected = 1 - CAMediaTimingFunction(0.25, 0.1, 0.25, 1.0).evaluate(0.5);
    EXPECT_NEAR(faded->layer()->presentationOrSelf()->opacity(), expected, 1e-6);
    // Checks the expected value itself: a linear curve would give 0.5, so below 0.25 the curve has
    // really shaped the fade.
    EXPECT_LT(expected, 0.25);
    advance(0.5);
    EXPECT_EQ(faded->layer()->presentationOrSelf()->opacity(), 0);
    EXPECT_EQ(curved->state(), UIViewAnimatingState::inactive);
}

TEST_F(UIViewPropertyAnimatorTest, StoppedHalfwayKeepsTheHalfwayValue) {
    animator->startAnimation();
    advance(0.5);
    // Stopping with true goes straight to inactive: the view's own alpha takes the value shown,
    // its animations are removed and no completion is called.
    animator->stopAnimation(true);
    EXPECT_NEAR(view->alpha(), 0.5, 1e-9);
    EXPECT_NEAR(shownAlpha(), 0.5, 1e-9);
    EXPECT_TRUE(view->layer()->animationKeys().empty());
    EXPECT_EQ(animator->state(), UIViewAnimatingState::inactive);
    advance(1);
    EXPECT_TRUE(positions.empty());
    EXPECT_NEAR(view->alpha(), 0.5, 1e-9);
}

TEST_F(UIViewPropertyAnimatorTest, PausesScrubsAndResumes) {
    animator->startAnimation();
    advance(0.3);
    animator->pauseAnimation();
    // The clock runs for five seconds while the animator is paused, and the fraction stays at 0.3.
    advance(5);
    EXPECT_NEAR(animator->fractionComplete(), 0.3, 1e-9);
    EXPECT_NEAR(shownAlpha(), 0.7, 1e-9);
    animator->setFractionComplete(0.8);
    EXPECT_NEAR(shownAlpha(), 0.2, 1e-9);
    // Goes on from the scrubbed 0.8, not from the 0.3 where it was paused: 0.1 seconds later the
    // alpha is 0.1, and another 0.15 pass the end.
    animator->startAnimation();
    advance(0.1);
    EXPECT_NEAR(shownAlpha(), 0.1, 1e-9);
    advance(0.15);
    EXPECT_EQ(positions, std::vector{UIViewAnimatingPosition::end});
}

TEST_F(UIViewPropertyAnimatorTest, ReversedRunsBackToTheStart) {
    animator->startAnimation();
    advance(0.4);
    animator->setReversed(true);
    // Reversed at 0.4, it runs back at the same pace: after 0.2 seconds the fraction is 0.2 and
    // the alpha 0.8. The remaining 0.2 are covered by the next 0.25.
    advance(0.2);
    EXPECT_NEAR(shownAlpha(), 0.8, 1e-9);
    advance(0.25);
    EXPECT_EQ(positions, std::vector{UIViewAnimatingPosition::start});
    EXPECT_EQ(view->alpha(), 1);
}

TEST_F(UIViewPropertyAnimatorTest, StoppedThenFinishedAtTheStart) {
    animator->startAnimation();
    advance(0.5);
    // Stopping with false only reaches the stopped state. The completion waits for
    // finishAnimation, whose position decides the final value: at the start the alpha is 1 again.
    animator->stopAnimation(false);
    EXPECT_EQ(animator->state(), UIViewAnimatingState::stopped);
    EXPECT_TRUE(positions.empty());
    animator->finishAnimation(UIViewAnimatingPosition::start);
    EXPECT_EQ(view->alpha(), 1);
    EXPECT_EQ(positions, std::vector{UIViewAnimatingPosition::start});
}

TEST_F(UIViewPropertyAnimatorTest, NewAnimatorStartsFromWhatIsShown) {
    animator->startAnimation();
    advance(0.5);
    animator->stopAnimation(true);
    auto next = Foundation::makeShared<UIViewPropertyAnimator>(1.0, UIViewAnimationCurve::linear,
                                                               [this] { view->setAlpha(1); });
    next->startAnimation();
    advance(0.5);
    // The new animator starts from the 0.5 left by the stopped one, so half way to 1 is 0.75.
    // Starting from 0 would give 0.5.
    EXPECT_NEAR(shownAlpha(), 0.75, 1e-9);
}

} // namespace
