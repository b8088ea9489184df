// The Core Animation view context on a snapshot with one subview: which states it takes, the
// animations it makes (arcs, springs, curves), seeking and resuming, and a size change carried by
// the animations UIKit makes for the subviews, taken under the context's keys.

#include "Vitalune/Components/Transitions/ZephCoreAnimationViewContext.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIVisualEffectView.hpp"
#include "Vitalune/Components/Transitions/ZephModifier.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

using Foundation::RunLoop;

// Runs a view context on a 100 by 50 snapshot with one subview and inspects the layer animations
// it leaves behind. The context helper builds one from modifiers with a duration of a second;
// beginAnimations then moves the model to its end state, installs animations under keys that start
// with zeph and answers how long they take. From there seekTo freezes them at a time and resume
// lets them run on, forwards or back. The tests look at keys on the layers and at the frame
// currently shown, which is not the model's frame while an animation runs.
bool hasKey(const CALayer& layer, const std::string& key) {
    const auto keys = layer.animationKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Rebuilds the frame from the shown bounds and position, which holds for an anchor in the centre
// and no transform. The child starts at position (35, 25) with bounds of 50 by 50, and that gives
// (10, 0, 50, 50).
CGRect shownFrame(const UIView& view) {
    const auto shown = view.layer()->presentationOrSelf();
    const auto b = shown->bounds();
    const auto p = shown->position();
    return {p.x - b.size.width / 2, p.y - b.size.height / 2, b.size.width, b.size.height};
}

class ZephCoreAnimationViewContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        snapshot = Foundation::makeShared<UIView>(CGRect{0, 0, 100, 50});
        child = Foundation::makeShared<UIView>(CGRect{10, 0, 50, 50});
        snapshot->addSubview(child);
    }
    void TearDown() override {
        child.reset();
        snapshot.reset();
        Foundation::Process::terminate();
    }
    // The context gets no animator and is not appearing. The duration is set here because the
    // expected times below count on one second.
    std::shared_ptr<ZephCoreAnimationViewContext> context(const ZephModifiers& modifiers) {
        auto made = Foundation::makeShared<ZephCoreAnimationViewContext>(
            std::weak_ptr<ZephAnimator>(), snapshot, ZephTargetState(modifiers), false);
        made->setDuration(1);
        return made;
    }

    // Has an empty state and no duration set, so it suits questions about layer values and not
    // running animations.
    ZephCoreAnimationViewContext made(bool appearing) const {
        return ZephCoreAnimationViewContext({}, snapshot, ZephTargetState(), appearing);
    }

    std::shared_ptr<UIView> snapshot;
    std::shared_ptr<UIView> child;
};

TEST_F(ZephCoreAnimationViewContextTest, ASizeChangeResizesTheSubviewsThroughCapturedAnimations) {
    const auto made = context({ZephModifier::size({200, 100})});
    // The answer is the time the animations need, here the plain duration with no delay added.
    EXPECT_DOUBLE_EQ(made->beginAnimations(), 1);
    // The model is at the end at once, the subview in proportion.
    EXPECT_EQ(snapshot->bounds().size, (CGSize{200, 100}));
    // Both sides double, 100 to 200 and 50 to 100, so the child goes from (10, 0, 50, 50) to (20,
    // 0, 100, 100).
    EXPECT_EQ(child->frame(), (CGRect{20, 0, 100, 100}));
    // UIKit's own keys gave way to the context's.
    EXPECT_TRUE(hasKey(*snapshot->layer(), "zeph.bounds"));
    EXPECT_FALSE(hasKey(*snapshot->layer(), "bounds"));
    EXPECT_TRUE(hasKey(*child->layer(), "zeph.bounds"));
    EXPECT_TRUE(hasKey(*child->layer(), "zeph.position"));
    EXPECT_FALSE(hasKey(*child->layer(), "position"));
    // These are the three checked above: the snapshot's bounds and the child's bounds and
    // position. The snapshot's own position does not change.
    EXPECT_EQ(made->animations().size(), 3u);

    // Half-way the subview stands between both frames; frozen there it stays.
    RunLoop::main().advance(0.5);
    // The bounds on the width are loose because the value half-way depends on the timing curve,
    // not just on the two ends.
    const auto halfway = shownFrame(*child);
    EXPECT_GT(halfway.width(), 50);
    EXPECT_LT(halfway.width(), 100);
    // Seeking to the time already reached must not make the subview jump, and two more seconds
    // must not move it.
    made->seekTo(0.5);
    RunLoop::main().advance(2);
    EXPECT_NEAR(shownFrame(*child).width(), halfway.width(), 1e-6);
    EXPECT_NEAR(shownFrame(*child).minX(), halfway.minX(), 1e-6);

    // Run on backwards: the subview goes back to where it began.
    EXPECT_GT(made->resume(0.5, true), 0);
    // Only half a second had been played, so 1.1 seconds are ample for the way back.
    RunLoop::main().advance(1.1);
    const auto back = shownFrame(*child);
    EXPECT_NEAR(back.width(), 50, 1e-6);
    EXPECT_NEAR(back.minX(), 10, 1e-6);
    // The model went to a width of 200 at the beginning, so the return to 100 is read from the
    // presentation layer.
    EXPECT_NEAR(snapshot->layer()->presentationOrSelf()->bounds().size.width, 100, 1e-6);
}

TEST_F(ZephCoreAnimationViewContextTest, ASpringSizeChangeGivesTheCapturedSpringsTheStateSpring) {
    const auto made = context({ZephModifier::size({200, 100}), ZephModifier::spring(250, 30)});
    made->beginAnimations();
    // The child was given no modifiers. Its animation comes from resizing the snapshot and takes
    // stiffness and damping from the snapshot's state.
    const auto animation = child->layer()->animation("zeph.bounds");
    const auto* spring = dynamic_cast<const CASpringAnimation*>(animation.get());
    ASSERT_NE(spring, nullptr);
    EXPECT_DOUBLE_EQ(spring->stiffness(), 250);
    EXPECT_DOUBLE_EQ(spring->damping(), 30);
}

TEST_F(ZephCoreAnimationViewContextTest, AViewWithoutSizeOrFromAnEmptySizeIsCentred) {
    // A width of 0 leaves no ratio to scale the child by, since 80 / 0 has no meaning.
    snapshot->setBounds({0, 0, 0, 50});
    const auto made = context({ZephModifier::size({80, 40})});
    made->resizeSubviews(snapshot, {80, 40});
    // The child is given the whole new size around its centre, whatever its frame was before.
    EXPECT_EQ(child->frame(), (CGRect{0, 0, 80, 40}));
    EXPECT_EQ(snapshot->bounds().size, (CGSize{80, 40}));
}

TEST_F(ZephCoreAnimationViewContextTest, ALiveViewIsResizedAndLaidOutInsteadOfScaled) {
    const auto made = context({ZephModifier::size({200, 100}), ZephModifier::useNoSnapshot()});
    made->resizeSubviews(snapshot, {200, 100});
    EXPECT_EQ(snapshot->bounds().size, (CGSize{200, 100}));
    // A live view leaves its subviews to its own layout, so the child keeps its frame; a
    // snapshot's child would have been doubled to (20, 0, 100, 100).
    EXPECT_EQ(child->frame(), (CGRect{10, 0, 50, 50}));
}

TEST_F(ZephCoreAnimationViewContextTest, ArcsBendTowardsTheCornerByTheirIntensity) {
    struct Case {
        const char* name;
        CGFloat intensity;
        CGPoint from, to;
        std::optional<CGPoint> control;
    };
    // The control point is the corner with the larger y: below the end on the way up, below the
    // start on the way down. At intensity 0 it falls on the midpoint, which makes the path
    // straight. A level move has no corner to bend towards and gets no keyframes.
    const Case cases[] = {
        {"level move", 1, {0, 0}, {100, 0}, std::nullopt},
        {"upwards", 1, {0, 100}, {100, 0}, CGPoint{100, 100}},
        {"downwards", 1, {0, 0}, {100, 100}, CGPoint{0, 100}},
        {"no intensity", 0, {0, 0}, {100, 100}, CGPoint{50, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto made = context({ZephModifier::arc(c.intensity)});
        const auto animation =
            made->makeAnimation("position", 0, 1, CAValue(c.from), CAValue(c.to));
        const auto* keyframes = dynamic_cast<const CAKeyframeAnimation*>(animation.get());
        if (!c.control) {
            EXPECT_EQ(keyframes, nullptr);
            continue;
        }
        ASSERT_NE(keyframes, nullptr);
        const auto& values = keyframes->values();
        // An odd number of values puts one exactly in the middle, where the curve is half-way.
        ASSERT_EQ(values.size() % 2, 1u);
        // Half-way along a quadratic curve: a quarter of each end and half the control point.
        const auto middle = std::get<CGPoint>(values[values.size() / 2]);
        // Solves the half-way point for the control point. Downwards the middle is (25, 75): 2 *
        // 25 - 50 = 0 and 2 * 75 - 50 = 100, which is the corner (0, 100).
        EXPECT_NEAR(2 * middle.x - (c.from.x + c.to.x) / 2, c.control->x, 1e-9);
        EXPECT_NEAR(2 * middle.y - (c.from.y + c.to.y) / 2, c.control->y, 1e-9);
        EXPECT_EQ(std::get<CGPoint>(values.front()), c.from);
        EXPECT_EQ(std::get<CGPoint>(values.back()), c.to);
    }
}

TEST_F(ZephCoreAnimationViewContextTest, SpringsRunTheirSettlingTimeButCornersNeverSpring) {
    const auto made = context({ZephModifier::spring(250, 30)});
    // The state asks for a spring, yet the corner radius gets an ordinary animation that keeps the
    // requested second.
    const auto corner = made->makeAnimation("cornerRadius", 0, 1, CAValue(CGFloat(0)),
                                            CAValue(CGFloat(8)));
    EXPECT_EQ(dynamic_cast<const CASpringAnimation*>(corner.get()), nullptr);
    EXPECT_DOUBLE_EQ(corner->duration(), 1);
    // A spring ignores the requested second and runs until it settles. The call must answer that
    // longer or shorter time, since a caller waiting for 1 would be off.
    const double answered =
        made->addKeyAnimation("position", 0, 1, CAValue(CGPoint{0, 0}), CAValue(CGPoint{50, 0}));
    // The animation just added is the last in the list, which keeps it alive while it is
    // inspected.
    const auto* spring =
        dynamic_cast<const CASpringAnimation*>(made->animations().back().animation.get());
    ASSERT_NE(spring, nullptr);
    EXPECT_DOUBLE_EQ(answered, spring->settlingDuration());
    EXPECT_NE(answered, 1);
}

TEST_F(ZephCoreAnimationViewContextTest, SeekingHoldsWithinTheAnimationsAndResumingOutsideStartsNothing) {
    const auto made = context({ZephModifier::position({80, 25}), ZephModifier::delay(0.2)});
    // The 0.2 of delay and the duration of 1 add up.
    EXPECT_DOUBLE_EQ(made->beginAnimations(), 1.2);
    // A time within the delay is held at the animation's start, and a speed of 0 keeps it from
    // running on.
    made->seekTo(0.1);
    for (const auto& installed : made->animations()) {
        EXPECT_EQ(installed.animation->speed(), 0);
        EXPECT_EQ(installed.animation->timeOffset(), 0) << "before the delay: the start";
    }
    // Without the delay this is 4.8 into an animation of 1, so it is held a thousandth short of
    // the end, where the animation still applies.
    made->seekTo(5);
    for (const auto& installed : made->animations())
        EXPECT_DOUBLE_EQ(installed.animation->timeOffset(), 1 - 0.001) << "past the end: just before it";
    // Forwards, nothing is left after 1.2. Backwards from 0.1, within the delay, there is nothing
    // to undo. From 0.7 forwards, 1.2 - 0.7 = 0.5 remains.
    EXPECT_EQ(made->resume(1.3, false), 0);
    EXPECT_EQ(made->resume(0.1, true), 0);
    EXPECT_DOUBLE_EQ(made->resume(0.7, false), 0.5);
}

TEST_F(ZephCoreAnimationViewContextTest, TakesOnlyStatesItCanAnimateAndLeavesBlurOpacityAlone) {
    const UIView view;
    // A z position alone is no reason for this context to take a view; forceAnimate makes it
    // accept the same state.
    EXPECT_FALSE(ZephCoreAnimationViewContext::canAnimate(
        view, ZephTargetState({ZephModifier::zPosition(3)}), true));
    EXPECT_TRUE(ZephCoreAnimationViewContext::canAnimate(
        view, ZephTargetState({ZephModifier::zPosition(3), ZephModifier::forceAnimate()}), true));

    const auto blur = Foundation::makeShared<UIVisualEffectView>(UIBlurEffect{});
    blur->setFrame({0, 0, 100, 50});
    const ZephCoreAnimationViewContext onBlur({}, blur, ZephTargetState(), false);
    // Asked for the same opacity, an effect view yields no value while the plain snapshot does, so
    // a blur is never faded through its layer.
    EXPECT_FALSE(onBlur.layerValues(ZephTargetState({ZephModifier::opacity(0)})).count("opacity"));
    EXPECT_TRUE(made(false).layerValues(ZephTargetState({ZephModifier::opacity(0)})).count("opacity"));
}

TEST_F(ZephCoreAnimationViewContextTest, AScaleBasedSizeChangeScalesInsteadOfResizing) {
    // The modifier sits in the context's own state, while the size comes with the state passed to
    // layerValues.
    const auto made = context({ZephModifier::useScaleBasedSizeChange()});
    const auto values = made->layerValues(ZephTargetState({ZephModifier::size({200, 50})}));
    EXPECT_FALSE(values.count("bounds.size"));
    // The width goes from 100 to 200 and the height stays at 50, so the factors are 2 and 1. The
    // bounds must be absent, or the size would change twice.
    const auto transform = std::get<CATransform3D>(*values.at("transform"));
    EXPECT_DOUBLE_EQ(transform.m11, 2);
    EXPECT_DOUBLE_EQ(transform.m22, 1);
}

} // namespace
