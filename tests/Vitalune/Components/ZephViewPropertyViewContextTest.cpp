// The view-property context on a blur snapshot: its effect fades in or out linearly, holds where
// it is scrubbed to, and runs back from there.

#include "Vitalune/Components/Transitions/ZephViewPropertyViewContext.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIVisualEffectView.hpp"
#include "Vitalune/Components/Transitions/ZephModifier.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Foundation::RunLoop;

class ZephViewPropertyViewContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        blur.style = UIBlurEffect::Style::dark;
        snapshot = Foundation::makeShared<UIVisualEffectView>(blur);
        snapshot->setFrame({0, 0, 100, 100});
    }
    void TearDown() override {
        snapshot.reset();
        Foundation::Process::terminate();
    }
    std::shared_ptr<ZephViewPropertyViewContext> context(CGFloat opacity, bool appearing) {
        auto made = Foundation::makeShared<ZephViewPropertyViewContext>(
            std::weak_ptr<ZephAnimator>(), snapshot,
            ZephTargetState({ZephModifier::opacity(opacity)}), appearing);
        made->setDuration(1);
        return made;
    }

    UIBlurEffect blur;
    std::shared_ptr<UIVisualEffectView> snapshot;
};

TEST_F(ZephViewPropertyViewContextTest, AnAppearingBlurComesInLinearlyAndRunsBackFromWhereItStood) {
    const auto made = context(0, true);
    EXPECT_DOUBLE_EQ(made->beginAnimations(), 1);
    EXPECT_EQ(snapshot->effect(), blur);
    RunLoop::main().advance(0.25);
    EXPECT_NEAR(snapshot->shownEffectAmount(), 0.25, 1e-9);
    made->seekTo(0.5);
    RunLoop::main().advance(1);
    EXPECT_NEAR(snapshot->shownEffectAmount(), 0.5, 1e-9);
    // Backwards from half-way: the fade is settled where it stood (0.5) and a new one runs from
    // there to no effect, paused at its own half until the next turn starts it.
    EXPECT_DOUBLE_EQ(made->resume(0.5, true), 1);
    EXPECT_NEAR(snapshot->shownEffectAmount(), 0.25, 1e-9);
    RunLoop::main().advance(0.25);
    EXPECT_NEAR(snapshot->shownEffectAmount(), 0.125, 0.01);
    RunLoop::main().advance(0.5);
    EXPECT_EQ(snapshot->shownEffectAmount(), 0);
    EXPECT_FALSE(snapshot->effect());
    made->clean();
}

TEST_F(ZephViewPropertyViewContextTest, AHalfOpacityKeepsTheBlurAndOtherViewsAreNotTaken) {
    const auto made = context(0.5, false);
    made->beginAnimations();
    RunLoop::main().advance(0.5);
    EXPECT_EQ(snapshot->effect(), blur);
    EXPECT_EQ(snapshot->shownEffectAmount(), 1);
    const UIView plain;
    EXPECT_FALSE(ZephViewPropertyViewContext::canAnimate(plain, ZephTargetState({ZephModifier::opacity(0)}), true));
    EXPECT_TRUE(ZephViewPropertyViewContext::canAnimate(*snapshot, ZephTargetState({ZephModifier::opacity(0)}), true));
}

} // namespace
