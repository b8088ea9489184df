// The transition context over a small tree: registration and pairing by id, snapshots made once
// and placed locally or globally, hiding that keeps the first alpha, and live views put back at
// their indices.

#include "Vitalune/Components/Transitions/ZephContext.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UIScreen.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIVisualEffectView.hpp"
#include "Vitalune/Components/Transitions/UIView+Zeph.hpp"
#include "Vitalune/Components/Transitions/ZephModifier.hpp"

#include <gtest/gtest.h>

namespace {

// Sets a small view tree under a container and lets a transition context take its views over and
// give them back. Views enter through assignViews, which reads their ids and modifiers, or get a
// state directly through setTargetState; snapshotView then builds or returns what stands in for
// them and hides the original. The context remembers pairs, snapshots, first alphas and old
// places, so the order of calls matters: a state has to be set before the snapshot is asked for,
// and the undoing calls come last.
class ZephContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        container = Foundation::makeShared<UIView>(CGRect{0, 0, 375, 667});
        parent = Foundation::makeShared<UIView>(CGRect{10, 10, 200, 200});
        child = Foundation::makeShared<UIView>(CGRect{20, 20, 50, 50});
        sibling = Foundation::makeShared<UIView>(CGRect{80, 20, 50, 50});
        parent->addSubview(child);
        parent->addSubview(sibling);
        container->addSubview(parent);
        context = Foundation::makeShared<ZephContext>(container);
    }
    void TearDown() override {
        // The context is let go before the process ends.
        context.reset();
        Foundation::Process::terminate();
    }
    std::shared_ptr<UIView> container, parent, child, sibling;
    std::shared_ptr<ZephContext> context;
};

TEST_F(ZephContextTest, IdsPairOnlyTheViewThatHoldsThemAndViewsOutsideNeedForceAnimate) {
    const auto early = Foundation::makeShared<UIView>(CGRect{0, 0, 10, 10});
    const auto late = Foundation::makeShared<UIView>(CGRect{0, 0, 10, 10});
    const auto other = Foundation::makeShared<UIView>(CGRect{0, 0, 10, 10});
    // Starts at x 1000, well past the container's width of 375.
    const auto outside = Foundation::makeShared<UIView>(CGRect{1000, 0, 10, 10});
    for (const auto& v : {early, late, other, outside}) container->addSubview(v);
    zeph(early).setID("a");
    zeph(late).setID("a");
    zeph(other).setID("a");
    // The fade gives this view something to animate, so that its missing state below comes from
    // its place and not from a lack of modifiers.
    zeph(outside).setModifiers(ZephModifiers{ZephModifier::fade()});
    // Early and late stand in the first list with the same id. The later one takes it, and it
    // pairs with the view that carries the id in the second list.
    context->assignViews({early, late, outside}, {other});
    EXPECT_EQ(context->pairedView(*late), other);
    EXPECT_EQ(context->pairedView(*other), late);
    EXPECT_EQ(context->pairedView(*early), nullptr) << "its id was taken over";
    EXPECT_FALSE(context->hasTargetState(*outside)) << "outside the container";
    // The same view in the same place, with forceAnimate added, now gets a state when it is
    // assigned again.
    zeph(outside).setModifiers(ZephModifiers{ZephModifier::fade(), ZephModifier::forceAnimate()});
    context->assignViews({outside}, {});
    EXPECT_TRUE(context->hasTargetState(*outside));
}

TEST_F(ZephContextTest, SnapshotsAreMadeOnceAndPlacedInTheirParentsSnapshotOrTheContainer) {
    context->assignViews({parent, child, sibling}, {});
    // The parent comes first, so that its snapshot is there for the child's to be placed in.
    const auto parentSnapshot = context->snapshotView(parent);
    EXPECT_EQ(context->snapshotView(parent), parentSnapshot) << "the same snapshot again";
    EXPECT_EQ(parentSnapshot->superview(), container);
    EXPECT_DOUBLE_EQ(parent->alpha(), 0) << "the real view is hidden";
    const auto local = context->snapshotView(child);
    EXPECT_EQ(local->superview(), parentSnapshot) << "local: inside the parent's snapshot";
    EXPECT_EQ(local->layer()->position(), child->layer()->position());
    // The state has to change before the sibling's first snapshot, because a snapshot once made is
    // handed out again as it is.
    context->setTargetState(sibling, ZephTargetState({ZephModifier::useGlobalCoordinateSpace()}));
    const auto global = context->snapshotView(sibling);
    EXPECT_EQ(global->superview(), container);
    // The sibling's centre is (80 + 25, 20 + 25) = (105, 45) in its parent, and the parent's
    // origin adds 10 to both: (115, 55) in the container.
    EXPECT_EQ(global->layer()->position(), (CGPoint{10 + 105, 10 + 45}));

    context->unhideAllViews();
    context->removeAllSnapshotViews();
    EXPECT_DOUBLE_EQ(parent->alpha(), 1);
    // The container is left with parent alone; both snapshots placed directly in it are gone, and
    // the child's went with its parent's.
    EXPECT_EQ(container->subviews().size(), 1u);
}

TEST_F(ZephContextTest, HidingTwiceKeepsTheFirstAlphaAndEffectViewsHideByTheirFlag) {
    child->setAlpha(0.6);
    context->hide(child);
    // Were the alpha saved again by the second hide, the view would come back at 0.2 and not at
    // 0.6.
    child->setAlpha(0.2);
    context->hide(child);
    context->unhide(child);
    EXPECT_DOUBLE_EQ(child->alpha(), 0.6);
    const auto effect = Foundation::makeShared<UIVisualEffectView>();
    container->addSubview(effect);
    // UIKit's effects don't render properly below an alpha of 1, so such a view is hidden by its
    // flag and its alpha stays untouched.
    context->hide(effect);
    EXPECT_TRUE(effect->isHidden());
    EXPECT_DOUBLE_EQ(effect->alpha(), 1);
    context->unhide(effect);
    EXPECT_FALSE(effect->isHidden());
}

TEST_F(ZephContextTest, LiveViewsGoBackToTheirIndicesWhicheverOrderTheyWereTaken) {
    const auto third = Foundation::makeShared<UIView>(CGRect{0, 100, 10, 10});
    parent->addSubview(third);
    // With useNoSnapshot the view itself is moved into the transition, so snapshotView returns the
    // very view it was given.
    const ZephTargetState live({ZephModifier::useNoSnapshot()});
    context->setTargetState(child, live);
    context->setTargetState(third, live);
    // Global placement sends the live views to the container and so out of their parent.
    context->setDefaultCoordinateSpace(ZephCoordinateSpace::global);
    // The view from index 2 is taken before the one from index 0, which leaves sibling alone in
    // parent. After clean the order has to be child, sibling, third again.
    EXPECT_EQ(context->snapshotView(third), third);
    EXPECT_EQ(context->snapshotView(child), child);
    EXPECT_EQ(child->superview(), container);
    context->clean();
    ASSERT_EQ(parent->subviews().size(), 3u);
    EXPECT_EQ(parent->subviews()[0], child);
    EXPECT_EQ(parent->subviews()[1], sibling);
    EXPECT_EQ(parent->subviews()[2], third);
}

TEST_F(ZephContextTest, TransitionViewsLeaveOutDisabledViewsAndTheirSubtrees) {
    const auto grandchild = Foundation::makeShared<UIView>();
    child->addSubview(grandchild);
    // The list runs depth first, with a view ahead of its subviews and siblings in their order.
    EXPECT_EQ(zeph(parent).transitionViews(),
              (std::vector<std::shared_ptr<UIView>>{parent, child, grandchild, sibling}));
    // Switching off the child drops the grandchild too, though that one was never disabled.
    zeph(child).setEnabled(false);
    EXPECT_EQ(zeph(parent).transitionViews(), (std::vector<std::shared_ptr<UIView>>{parent, sibling}));
    // This setting spares the view itself: parent stays in the list and its subtree goes.
    zeph(parent).setEnabledForSubviews(false);
    EXPECT_EQ(zeph(parent).transitionViews(), (std::vector<std::shared_ptr<UIView>>{parent}));
    sibling->setHidden(true);
    zeph(parent).setEnabledForSubviews(true);
    // The child is still disabled, so the hidden sibling is what must follow parent here.
    EXPECT_EQ(zeph(parent).transitionViews().back(), sibling) << "a hidden plain view stays";

    const auto wrapper =
        SnapshotWrapperView::make(Foundation::makeShared<UIView>(CGRect{0, 0, 10, 10}));
    wrapper->setFrame({0, 0, 200, 100});
    // Layout is called directly because the wrapper sits in no window. Its content, made at 10 by
    // 10, has to fill the 200 by 100 around the centre (100, 50).
    wrapper->layoutSubviews();
    EXPECT_EQ(wrapper->contentView()->center(), (CGPoint{100, 50}));
    EXPECT_EQ(wrapper->contentView()->bounds().size, (CGSize{200, 100}));
}

TEST_F(ZephContextTest, ARenderedSnapshotIsAPictureAtTheScreensScaleOrAnEmptyView) {
    // A plain opaque red makes the pixel sampled below predictable: its red part must be 1.
    parent->setBackgroundColor(UIColor(1, 0, 0, 1));
    const auto wrapper = std::dynamic_pointer_cast<SnapshotWrapperView>(zeph(parent).renderedSnapshotView());
    ASSERT_TRUE(wrapper);
    EXPECT_EQ(wrapper->bounds().size, (CGSize{200, 200}));
    const auto picture = std::dynamic_pointer_cast<UIImageView>(wrapper->contentView());
    ASSERT_TRUE(picture && picture->image());
    const auto scale = UIScreen::mainScreen()->scale();
    EXPECT_EQ(picture->image()->scale(), scale);
    EXPECT_EQ(picture->image()->cgImage()->colorAt(5, 5)->red, 1);

    // With no width there is nothing to draw, so the answer is a plain view without wrapper or
    // picture.
    const auto empty = Foundation::makeShared<UIView>(CGRect{0, 0, 0, 40});
    const auto plain = zeph(empty).renderedSnapshotView();
    EXPECT_FALSE(std::dynamic_pointer_cast<SnapshotWrapperView>(plain));
    EXPECT_TRUE(plain->subviews().empty());
}

} // namespace
