// The Core Animation view context on a snapshot with one subview: a size change carried by the
// animations UIKit makes for the subviews, taken under the context's keys and scrubbed with the
// rest.

#include "Vitalune/Components/Transitions/ZephCoreAnimationViewContext.hpp"
#include "Vitalune/Components/Transitions/ZephModifier.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIView.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using Foundation::RunLoop;

bool hasKey(const CALayer& layer, const std::string& key) {
    const auto keys = layer.animationKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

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
        snapshot = std::make_shared<UIView>(CGRect{0, 0, 100, 50});
        child = std::make_shared<UIView>(CGRect{10, 0, 50, 50});
        snapshot->addSubview(child);
    }
    void TearDown() override {
        child.reset();
        snapshot.reset();
        Foundation::Process::terminate();
    }
    std::shared_ptr<ZephCoreAnimationViewContext> context(const ZephModifiers& modifiers) {
        auto made = std::make_shared<ZephCoreAnimationViewContext>(
            std::weak_ptr<ZephAnimator>(), snapshot, ZephTargetState(modifiers), false);
        made->setDuration(1);
        return made;
    }

    std::shared_ptr<UIView> snapshot;
    std::shared_ptr<UIView> child;
};

TEST_F(ZephCoreAnimationViewContextTest, ASizeChangeResizesTheSubviewsThroughCapturedAnimations) {
    const auto made = context({ZephModifier::size({200, 100})});
    EXPECT_DOUBLE_EQ(made->beginAnimations(), 1);
    // The model is at the end at once, the subview in proportion.
    EXPECT_EQ(snapshot->bounds().size, (CGSize{200, 100}));
    EXPECT_EQ(child->frame(), (CGRect{20, 0, 100, 100}));
    // UIKit's own keys gave way to the context's.
    EXPECT_TRUE(hasKey(*snapshot->layer(), "zeph.bounds"));
    EXPECT_FALSE(hasKey(*snapshot->layer(), "bounds"));
    EXPECT_TRUE(hasKey(*child->layer(), "zeph.bounds"));
    EXPECT_TRUE(hasKey(*child->layer(), "zeph.position"));
    EXPECT_FALSE(hasKey(*child->layer(), "position"));
    EXPECT_EQ(made->animations().size(), 3u);

    // Half-way the subview stands between both frames; frozen there it stays.
    RunLoop::main().advance(0.5);
    const auto halfway = shownFrame(*child);
    EXPECT_GT(halfway.width(), 50);
    EXPECT_LT(halfway.width(), 100);
    made->seekTo(0.5);
    RunLoop::main().advance(2);
    EXPECT_NEAR(shownFrame(*child).width(), halfway.width(), 1e-6);
    EXPECT_NEAR(shownFrame(*child).minX(), halfway.minX(), 1e-6);

    // Run on backwards: the subview goes back to where it began.
    EXPECT_GT(made->resume(0.5, true), 0);
    RunLoop::main().advance(1.1);
    const auto back = shownFrame(*child);
    EXPECT_NEAR(back.width(), 50, 1e-6);
    EXPECT_NEAR(back.minX(), 10, 1e-6);
    EXPECT_NEAR(snapshot->layer()->presentationOrSelf()->bounds().size.width, 100, 1e-6);
}

TEST_F(ZephCoreAnimationViewContextTest, ASpringSizeChangeGivesTheCapturedSpringsTheStateSpring) {
    const auto made = context({ZephModifier::size({200, 100}), ZephModifier::spring(250, 30)});
    made->beginAnimations();
    const auto animation = child->layer()->animation("zeph.bounds");
    const auto* spring = dynamic_cast<const CASpringAnimation*>(animation.get());
    ASSERT_NE(spring, nullptr);
    EXPECT_DOUBLE_EQ(spring->stiffness(), 250);
    EXPECT_DOUBLE_EQ(spring->damping(), 30);
}

TEST_F(ZephCoreAnimationViewContextTest, AViewWithoutSizeOrFromAnEmptySizeIsCentred) {
    snapshot->setBounds({0, 0, 0, 50});
    const auto made = context({ZephModifier::size({80, 40})});
    made->resizeSubviews(snapshot, {80, 40});
    EXPECT_EQ(child->frame(), (CGRect{0, 0, 80, 40}));
    EXPECT_EQ(snapshot->bounds().size, (CGSize{80, 40}));
}

TEST_F(ZephCoreAnimationViewContextTest, ALiveViewIsResizedAndLaidOutInsteadOfScaled) {
    const auto made = context({ZephModifier::size({200, 100}), ZephModifier::useNoSnapshot()});
    made->resizeSubviews(snapshot, {200, 100});
    EXPECT_EQ(snapshot->bounds().size, (CGSize{200, 100}));
    EXPECT_EQ(child->frame(), (CGRect{10, 0, 50, 50}));
}

} // namespace
