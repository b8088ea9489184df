// The transition driver over a window with a presenter and a controller presented over full
// screen through the shared transition: the slide in and the zoom out, frame by frame on the
// display link, what each leaves in the window, the runner's timing and the refusals.

#include "ZephWindowTest.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CABase.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UINavigationBar.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UITabBar.hpp"
#include "UIKit/UITabBarController.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIViewController+Construction.hpp"
#include "UIKit/UIViewController.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Components/Transitions/DefaultAnimationPreprocessor.hpp"
#include "Vitalune/Components/Transitions/UIView+Zeph.hpp"
#include "Vitalune/Components/Transitions/UIViewController+Zeph.hpp"
#include "Vitalune/Components/Transitions/ZephContext.hpp"
#include "Vitalune/Components/Transitions/ZephTransition.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Foundation::RunLoop;
using Type = ZephDefaultAnimationType;

// Counts state changes and notes when the transition went idle.
class TransitionRecorder : public ZephTransitionDelegate {
public:
    // Keeps every state in order of arrival, while each time stamp holds the latest entry into its
    // state, so a test reads them after the transition it wants to measure.
    void transitionDidChangeState(ZephTransition&, ZephTransitionState state) override {
        states.push_back(state);
        if (state == ZephTransitionState::animating) animatingAt = CACurrentMediaTime();
        if (state == ZephTransitionState::possible) idleAt = CACurrentMediaTime();
    }
    std::vector<ZephTransitionState> states;
    double animatingAt = 0;
    double idleAt = 0;
};

// Searches the layer and its whole subtree for an animation whose key starts with "zeph."; finding
// the prefix at position 0 is what makes it a starts-with test. Called on the window's layer it
// shows whether a transition left anything running.
bool anyZephAnimation(const CALayer& layer) {
    for (const auto& key : layer.animationKeys())
        if (key.rfind("zeph.", 0) == 0) return true;
    for (const auto& sublayer : layer.sublayers())
        if (anyZephAnimation(*sublayer)) return true;
    return false;
}

// Builds on the window fixture, which supplies the window, the root controller and make(), and
// listens to the shared transition through a recorder. Time stands still unless a test advances
// the run loop, so frames can be checked exactly.
class ZephTransitionTest : public ZephWindowTest {
protected:
    void SetUp() override {
        // Has to come first, because the root controller used on the next line is made there.
        ZephWindowTest::SetUp();
        root->view()->setBackgroundColor(UIColor(0.2, 0.4, 0.8, 1));
        recorder = Foundation::makeShared<TransitionRecorder>();
        Zeph::shared()->setDelegate(recorder);
    }
    void TearDown() override {
        // The presented screen is let go before the base fixture takes down the window it was
        // shown in.
        presented.reset();
        ZephWindowTest::TearDown();
    }

    // Presents a white screen through the shared transition and returns straight away. The caller
    // has to turn the run loop before anything animates. Enabling and the animation type are set
    // before the presentation, which is when they are needed.
    std::shared_ptr<UIViewController> presentThroughEngine(const Type& animation) {
        auto screen = make<UIViewController>();
        screen->view()->setBackgroundColor(UIColor(1, 1, 1, 1));
        // With this style the presenter's view belongs in the window during and after the
        // presentation, which several tests check.
        screen->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
        zeph(screen).setEnabled(true);
        zeph(screen).setModalAnimationType(animation);
        root->present(screen, true);
        return screen;
    }
    // A container in the window holding a source controller's view, and a destination.
    struct Pair {
        std::shared_ptr<UIView> container;
        std::shared_ptr<UIViewController> from;
        std::shared_ptr<UIViewController> to;
    };
    // Starts from what a container transition expects: the source's view is already inside the
    // container, and the destination's view has not been added.
    Pair directPair() {
        Pair pair{Foundation::makeShared<UIView>(CGRect{0, 0, 375, 667}), make<UIViewController>(),
                  make<UIViewController>()};
        window->addSubview(pair.container);
        pair.container->addSubview(pair.from->view());
        return pair;
    }
    // The layer's shown x translation.
    static double shownX(const UIView& view) {
        // Reads the presentation layer, which holds the value in mid-animation; the model layer
        // would give the value already assigned to it.
        return view.layer()->presentationOrSelf()->transform().m41;
    }

    std::shared_ptr<UIViewController> presented;
    std::shared_ptr<TransitionRecorder> recorder;
};

TEST_F(ZephTransitionTest, APushSlidesTheScreenInOverTheDarkeningPresenterAndEndsOnTheTwentyFirstFrame) {
    std::vector<bool> began;
    Zeph::shared()->setBeginCallback([&](bool didBegin) { began.push_back(didBegin); });
    presented = presentThroughEngine(Type::selectBy(Type::push(Type::Direction::left), Type::zoomOut()));
    // Turns the loop just far enough for the animation to begin, so the destination is still found
    // at its starting offset below.
    RunLoop::main().runUntilIdle();
    const auto transition = Zeph::shared();
    ASSERT_EQ(transition->state(), ZephTransitionState::animating);
    EXPECT_EQ(began, std::vector<bool>{true});
    EXPECT_DOUBLE_EQ(transition->totalDuration(), 0.35);
    const auto context = transition->context();
    const auto toSnapshot = context->existingSnapshot(*presented->view());
    const auto fromSnapshot = context->existingSnapshot(*root->view());
    ASSERT_TRUE(toSnapshot && fromSnapshot);
    EXPECT_FALSE(context->insertToViewFirst());
    EXPECT_EQ(toSnapshot->superview(), fromSnapshot->superview());
    const auto& siblings = toSnapshot->superview()->subviews();
    // A later position among the subviews is drawn on top, so the destination's snapshot must have
    // the higher index.
    EXPECT_GT(std::find(siblings.begin(), siblings.end(), toSnapshot) - siblings.begin(),
              std::find(siblings.begin(), siblings.end(), fromSnapshot) - siblings.begin())
        << "the destination slides over the source";
    EXPECT_DOUBLE_EQ(shownX(*toSnapshot), 375) << "comes from one width to the right";
    EXPECT_DOUBLE_EQ(shownX(*fromSnapshot), 0);
    EXPECT_EQ(transition->fullScreenSnapshot(), nullptr) << "taken away once the views animate";

    // Half-way in time the deceleration curve (0, 0, 0.2, 1) has done most of the way.
    RunLoop::main().advance(0.175);
    // What is left of the 375 points at half time. It is worked out from the curve itself, and the
    // comparison allows one point of difference.
    const double expected = 375 * (1 - CAMediaTimingFunction(0, 0, 0.2, 1).evaluate(0.5));
    EXPECT_NEAR(shownX(*toSnapshot), expected, 1.0);
    // The source moves a third of the width, 125 points, to the left. Dividing what is left by 375
    // gives the remaining share, so one minus that is the share the source has covered.
    EXPECT_NEAR(shownX(*fromSnapshot), -125 * (1 - expected / 375), 1.0);

    RunLoop::main().advance(0.5);
    EXPECT_EQ(transition->state(), ZephTransitionState::possible);
    // 0.35 s at 60 frames a second is exactly 21 frames, measured between the recorder's two time
    // stamps.
    EXPECT_NEAR(recorder->idleAt - recorder->animatingAt, 21.0 / 60, 1e-6)
        << "0.35 s completes on the 21st frame";
    // The presented view is on top; the presenter's view, at alpha 0, holds the container.
    EXPECT_EQ(window->subviews().back(), presented->view());
    EXPECT_EQ(root->view()->superview(), window);
    EXPECT_DOUBLE_EQ(root->view()->alpha(), 0);
    ASSERT_TRUE(zeph(root).config().storedSnapshot);
    EXPECT_EQ(zeph(root).config().storedSnapshot->superview(), root->view());
    EXPECT_DOUBLE_EQ(presented->view()->alpha(), 1);
    EXPECT_FALSE(anyZephAnimation(*presented->view()->layer()));
    EXPECT_EQ(root->presentedViewController(), presented);
}

TEST_F(ZephTransitionTest, AZoomOutDismissalLeavesThePresenterInTheWindowAndTheScreenReleased) {
    presented = presentThroughEngine(Type::selectBy(Type::push(Type::Direction::left), Type::zoomOut()));
    RunLoop::main().advance(1);
    // A weak pointer stays behind while the test's own reference is dropped two lines further
    // down. If it has expired at the end, neither the transition nor the window still holds the
    // screen.
    std::weak_ptr<UIViewController> weak = presented;
    presented->dismiss(true);
    presented.reset();
    RunLoop::main().runUntilIdle();
    const auto transition = Zeph::shared();
    ASSERT_EQ(transition->state(), ZephTransitionState::animating);
    EXPECT_TRUE(transition->context()->insertToViewFirst()) << "the presenter lies beneath";
    EXPECT_EQ(zeph(root).config().storedSnapshot, nullptr) << "dropped at the next start";
    const auto rootSnapshot = transition->context()->existingSnapshot(*root->view());
    ASSERT_TRUE(rootSnapshot);
    // The returning presenter starts enlarged to 1.3 and shrinks back to its normal size.
    EXPECT_DOUBLE_EQ(rootSnapshot->layer()->presentationOrSelf()->transform().m11, 1.3);
    RunLoop::main().advance(1);
    EXPECT_EQ(transition->state(), ZephTransitionState::possible);
    EXPECT_EQ(root->view()->superview(), window);
    EXPECT_DOUBLE_EQ(root->view()->alpha(), 1);
    // Just the presenter's view remains: the screen, the snapshots and the container that held
    // them are gone.
    EXPECT_EQ(window->subviews().size(), 1u);
    EXPECT_FALSE(anyZephAnimation(*window->layer()));
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_TRUE(weak.expired());
}

TEST_F(ZephTransitionTest, AZoomGrowsThePresenterAndBringsTheScreenFromSevenTenths) {
    presented = presentThroughEngine(Type::selectBy(Type::zoom(), Type::zoomOut()));
    RunLoop::main().runUntilIdle();
    const auto context = Zeph::shared()->context();
    ASSERT_TRUE(context);
    // Looks at the target states instead of the shown layers: for the arriving view the state is
    // where it starts from, for the leaving view it is where it ends.
    const auto to = context->targetState(*presented->view());
    const auto from = context->targetState(*root->view());
    ASSERT_TRUE(to && from);
    EXPECT_DOUBLE_EQ(to->transform->m11, 0.7);
    EXPECT_DOUBLE_EQ(from->transform->m11, 1.3);
    EXPECT_EQ(to->timingFunction, CAMediaTimingFunction(0.4, 0, 0.2, 1));
    RunLoop::main().advance(1);
    // The way back is run too, since the presenter had been scaled and hidden and must come out
    // visible and free of animations.
    presented->dismiss(true);
    RunLoop::main().advance(1);
    EXPECT_EQ(root->view()->superview(), window);
    EXPECT_DOUBLE_EQ(root->view()->alpha(), 1);
    EXPECT_FALSE(anyZephAnimation(*window->layer()));
}

// Asking for an animation controller claims the driver: it moves on to the notified state and
// turns down further requests until it is free again, without forgetting whom it is working for.
TEST_F(ZephTransitionTest, ASecondRequestWhileOneRunsGetsNoAnimationController) {
    const auto transition = Zeph::shared();
    const auto a = make<UIViewController>();
    const auto b = make<UIViewController>();
    EXPECT_EQ(transition->animationController(a, root, root), transition);
    EXPECT_EQ(transition->state(), ZephTransitionState::notified);
    EXPECT_EQ(transition->animationController(b, root, root), nullptr);
    EXPECT_EQ(transition->animationController(b), nullptr);
    // The refused requests must not have replaced the destination of the first one.
    EXPECT_EQ(transition->toViewController(), a);
    EXPECT_DOUBLE_EQ(transition->transitionDuration(nullptr), 0.375);
    // Releases the claim without any transition having run, which brings the driver back to its
    // idle state.
    transition->animationEnded(false);
    EXPECT_EQ(transition->state(), ZephTransitionState::possible);
}

TEST_F(ZephTransitionTest, CompletingAfterATimeRunsTheRemainingShareOfIt) {
    const auto transition = Zeph::shared();
    const auto [container, from, to] = directPair();
    // Without a default animation no view has a target state: it ends at once.
    transition->setDefaultAnimation(Type::none());
    bool finished = false;
    transition->transition(from, to, container, [&](bool f) { finished = f; });
    // Checked without turning the run loop, so the completion must have been called from inside
    // the transition call.
    EXPECT_TRUE(finished) << "no animation, no time";
    EXPECT_EQ(transition->state(), ZephTransitionState::possible);

    // An interactive transition at 0.995 finishing in 0.5 s runs a 50 s runner from 49.75 s.
    transition->setDefaultAnimation(Type::fade());
    transition->transition(from, to, container, {});
    // Driving the progress by hand makes the transition interactive, and it then waits at 0.995
    // until it is completed or cancelled.
    transition->update(0.995);
    ASSERT_EQ(transition->state(), ZephTransitionState::animating);
    const double start = CACurrentMediaTime();
    // The remaining share is 0.005, but a runner of 50 s means that 0.5 was divided by 0.01, so
    // very small shares are held at that floor.
    transition->complete(0.5, true);
    while (transition->state() != ZephTransitionState::possible) RunLoop::main().advance(1.0 / 60);
    // 0.2417 s of runner time, and up to a frame before the link's first tick.
    EXPECT_NEAR(CACurrentMediaTime() - start, 0.2417 + 1.0 / 120, 1.0 / 60);

    transition->transition(from, to, container, {});
    transition->update(0.5);
    // 0.005 s is shorter than 1/120 s, about 0.0083, so the cancel ends inside the call and no
    // frame is needed.
    transition->complete(0.005, false);
    EXPECT_EQ(transition->state(), ZephTransitionState::possible) << "at once below 1/120 s";
    transition->setDefaultAnimation(Type());
}

TEST_F(ZephTransitionTest, UpdatesAreClampedAndRememberedBeforeTheStart) {
    const auto transition = Zeph::shared();
    const auto [container, from, to] = directPair();
    transition->setDefaultAnimation(Type::fade());
    // Comes before any transition exists. The value is kept, and the transition that starts next
    // takes it over and is interactive from its beginning.
    transition->update(0.3);
    transition->transition(from, to, container, {});
    EXPECT_DOUBLE_EQ(transition->progress(), 0.3);
    EXPECT_TRUE(transition->interactive());
    // Values beyond either end are held at 1 and at 0; neither of them ends the transition, which
    // goes on until the cancel below.
    transition->update(1.7);
    EXPECT_DOUBLE_EQ(transition->progress(), 1);
    transition->update(-1);
    EXPECT_DOUBLE_EQ(transition->progress(), 0);
    // At progress 0 there is nothing to run back, so the driver is idle again as soon as the call
    // returns.
    transition->cancel(false);
    EXPECT_EQ(transition->state(), ZephTransitionState::possible);
    EXPECT_EQ(from->view()->superview(), container) << "a cancel puts the source back";
    EXPECT_DOUBLE_EQ(from->view()->alpha(), 1);
    EXPECT_EQ(container->subviews().size(), 1u) << "no snapshot and no container left";
    transition->setDefaultAnimation(Type());
}

TEST_F(ZephTransitionTest, ANestedSelectionFromTextPlaysItsInnerMemberToTheEnd) {
    auto screen = make<UIViewController>();
    screen->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
    zeph(screen).setEnabled(true);
    zeph(screen).setModalAnimationTypeString("selectBy(selectBy(fade, zoom), zoomOut)");
    // The label is written in a fixed form, with dots and without spaces, and not as an echo of
    // the text that was read.
    EXPECT_EQ(zeph(screen).modalAnimationType().label(), ".selectBy(.selectBy(.fade,.zoom),.zoomOut)");
    root->present(screen, true);
    RunLoop::main().runUntilIdle();
    const auto context = Zeph::shared()->context();
    ASSERT_TRUE(context);
    // Presenting takes the first member of the outer selection, which is a selection itself, and
    // again its first member: the fade, hence a target opacity of 0.
    EXPECT_EQ(context->targetState(*screen->view())->opacity, 0.0f) << "the presenting member fades";
    RunLoop::main().advance(1);
    EXPECT_FALSE(Zeph::shared()->isTransitioning());
    // The hit must land on the screen's own view, so neither a leftover snapshot nor disabled
    // interaction may be in its way.
    EXPECT_EQ(window->hitTest({100, 100}, nullptr), screen->view()) << "the screen takes touches";
    presented = screen;
}

TEST_F(ZephTransitionTest, SpringsThatNeverSettleStillEndByTime) {
    const auto transition = Zeph::shared();
    // Without a default animation the moving subview is the one thing with modifiers, so the
    // spring alone decides how long the transition takes.
    transition->setDefaultAnimation(Type::none());
    for (const char* text : {"spring(0, 0) translate(100)", "spring(300, 0) translate(100)"}) {
        SCOPED_TRACE(text);
        const auto [container, from, to] = directPair();
        const auto moving = Foundation::makeShared<UIView>(CGRect{0, 0, 50, 50});
        from->view()->addSubview(moving);
        zeph(moving).setModifierString(std::string(text));
        transition->transition(from, to, container, {});
        ASSERT_EQ(transition->state(), ZephTransitionState::animating);
        // The spring's settling time is infinite, so the driver must not take it over as the
        // total, or the transition would never end.
        EXPECT_TRUE(std::isfinite(transition->totalDuration()));
        RunLoop::main().advance(1);
        EXPECT_FALSE(transition->isTransitioning());
        EXPECT_DOUBLE_EQ(moving->alpha(), 1);
        // Takes this case's container out of the window, so the next one does not start on top of
        // it.
        container->removeFromSuperview();
    }
    transition->setDefaultAnimation(Type());
}

TEST_F(ZephTransitionTest, ACancelledPresentationIsRolledBackAndThePresenterTakesTouches) {
    presented = presentThroughEngine(Type::selectBy(Type::push(Type::Direction::left), Type::zoomOut()));
    RunLoop::main().runUntilIdle();
    RunLoop::main().advance(0.1);
    const auto transition = Zeph::shared();
    ASSERT_EQ(transition->state(), ZephTransitionState::animating);
    // Takes over an animation that is already running, which turns it from a timed transition into
    // an interactive one.
    transition->update(0.4);
    EXPECT_TRUE(transition->interactive());
    // Cancelling with animation runs back from 0.4, so the loop has to advance before the end can
    // be checked.
    transition->cancel(true);
    RunLoop::main().advance(1);
    EXPECT_FALSE(transition->isTransitioning());
    EXPECT_EQ(root->presentedViewController(), nullptr) << "UIKit rolled the presentation back";
    EXPECT_EQ(presented->view()->superview(), nullptr);
    EXPECT_EQ(root->view()->superview(), window);
    EXPECT_DOUBLE_EQ(root->view()->alpha(), 1);
    EXPECT_FALSE(anyZephAnimation(*window->layer()));
    EXPECT_EQ(window->hitTest({100, 100}, nullptr), root->view());
}

TEST_F(ZephTransitionTest, APushAndAPopInANavigationControllerSlideByTheirDirection) {
    const auto first = make<UIViewController>();
    const auto navigation = make<UINavigationController>(first);
    window->setRootViewController(navigation);
    RunLoop::main().runUntilIdle();
    // The cast hands over the navigation controller as a plain view controller pointer, the type
    // used throughout for these settings.
    zeph(std::static_pointer_cast<UIViewController>(navigation)).setEnabled(true);
    // Enabling makes the shared transition the navigation controller's delegate, which is how it
    // hears of pushes and pops.
    EXPECT_EQ(navigation->delegate(), Zeph::shared());
    const auto second = make<UIViewController>();
    navigation->pushViewController(second, true);
    RunLoop::main().runUntilIdle();
    const auto transition = Zeph::shared();
    EXPECT_TRUE(transition->inNavigationController());
    EXPECT_TRUE(transition->isPresenting());
    ASSERT_EQ(transition->state(), ZephTransitionState::animating) << "animated on the next turn";
    const auto toSnapshot = transition->context()->existingSnapshot(*second->view());
    ASSERT_TRUE(toSnapshot);
    // The pushed screen starts one width to the right and slides left; the pop further down starts
    // the returning screen one width to the left instead.
    EXPECT_DOUBLE_EQ(toSnapshot->layer()->presentationOrSelf()->transform().m41, 375) << "push(left)";
    RunLoop::main().advance(1);
    EXPECT_FALSE(transition->isTransitioning());
    EXPECT_EQ(navigation->topViewController(), second);
    // The view has moved back from the transition's container into the navigation controller's own
    // view.
    EXPECT_EQ(second->view()->superview(), navigation->view());
    EXPECT_EQ(navigation->view()->subviews().back(),
              std::static_pointer_cast<UIView>(navigation->navigationBar()))
        << "the bar stays on top";

    navigation->popViewController(true);
    RunLoop::main().runUntilIdle();
    ASSERT_EQ(transition->state(), ZephTransitionState::animating);
    EXPECT_FALSE(transition->isPresenting());
    const auto back = transition->context()->existingSnapshot(*first->view());
    ASSERT_TRUE(back);
    EXPECT_DOUBLE_EQ(back->layer()->presentationOrSelf()->transform().m41, -375) << "push(right)";
    RunLoop::main().advance(1);
    EXPECT_EQ(navigation->topViewController(), first);
    EXPECT_EQ(first->view()->superview(), navigation->view());
    EXPECT_DOUBLE_EQ(first->view()->alpha(), 1);
}

TEST_F(ZephTransitionTest, APushCancelledBeforeItAnimatesLeavesNoPictureOverTheWindow) {
    const auto first = make<UIViewController>();
    const auto navigation = make<UINavigationController>(first);
    window->setRootViewController(navigation);
    RunLoop::main().runUntilIdle();
    zeph(std::static_pointer_cast<UIViewController>(navigation)).setEnabled(true);
    // Counted before the push, so that anything the cancelled transition leaves in the window
    // shows up as a difference.
    const auto windowViews = window->subviews().size();
    const auto transition = Zeph::shared();
    std::vector<bool> began;
    transition->setBeginCallback([&](bool didBegin) { began.push_back(didBegin); });
    navigation->pushViewController(make<UIViewController>(), true);
    // The run loop has deliberately not been turned since the push. The picture of the window is
    // up by now, but the animation still waits for the next turn.
    ASSERT_EQ(transition->state(), ZephTransitionState::starting) << "animates on the next turn";
    ASSERT_TRUE(transition->fullScreenSnapshot());
    EXPECT_TRUE(began.empty());
    transition->cancel(false);
    // Gives the postponed start a chance to run. After the cancel it must neither animate nor call
    // the callback a second time.
    RunLoop::main().advance(1);
    EXPECT_EQ(began, std::vector<bool>{false}) << "ended before it animated, told once";
    EXPECT_FALSE(transition->isTransitioning());
    EXPECT_EQ(window->subviews().size(), windowViews) << "the window's picture is gone";
    EXPECT_EQ(navigation->topViewController(), first) << "the push was rolled back";
    EXPECT_EQ(window->hitTest({100, 300}, nullptr), first->view());
    // Disabling undoes what enabling did and leaves the navigation controller without a delegate.
    zeph(std::static_pointer_cast<UIViewController>(navigation)).setEnabled(false);
    EXPECT_EQ(navigation->delegate(), nullptr);
}

TEST_F(ZephTransitionTest, TabSwitchesSlideByTheirOrderAndANewTapCancelsTheRunningOne) {
    const auto tabs = make<UITabBarController>();
    std::vector<std::shared_ptr<UIViewController>> pages;
    for (int i = 0; i < 3; ++i) pages.push_back(make<UIViewController>());
    tabs->setViewControllers(pages);
    window->setRootViewController(tabs);
    RunLoop::main().runUntilIdle();
    zeph(std::static_pointer_cast<UIViewController>(tabs)).setEnabled(true);
    const auto transition = Zeph::shared();

    ASSERT_TRUE(tabs->tapTab(2));
    // No turn of the run loop is needed here: unlike a push, a tab switch animates as soon as the
    // tap is handled.
    ASSERT_EQ(transition->state(), ZephTransitionState::animating);
    EXPECT_TRUE(transition->inTabBarController());
    EXPECT_TRUE(transition->isPresenting()) << "0 to 2 moves on";
    EXPECT_FALSE(transition->context()->insertToViewFirst());
    const auto incoming = transition->context()->existingSnapshot(*pages[2]->view());
    ASSERT_TRUE(incoming);
    EXPECT_DOUBLE_EQ(incoming->layer()->presentationOrSelf()->transform().m41, 375) << "slide(left)";
    RunLoop::main().advance(1);
    EXPECT_EQ(tabs->selectedIndex(), 2u);
    EXPECT_EQ(tabs->view()->subviews().back(), std::static_pointer_cast<UIView>(tabs->tabBar()));
    // Holds if the tap is refused or if it starts no transition; what must not happen is an
    // animation from a tab to itself.
    EXPECT_FALSE(tabs->tapTab(2) && transition->isTransitioning()) << "the selected tab is refused";

    ASSERT_TRUE(tabs->tapTab(0));
    EXPECT_FALSE(transition->isPresenting()) << "2 to 0 goes back";
    // Arrives while the switch from 2 to 0 is still running. That one is cut short, and the new
    // tap has to win and leave tab 1 selected.
    ASSERT_TRUE(tabs->tapTab(1));
    RunLoop::main().advance(1);
    EXPECT_FALSE(transition->isTransitioning());
    EXPECT_EQ(tabs->selectedIndex(), 1u);
    EXPECT_EQ(pages[1]->view()->superview(), tabs->view());
    // The page of the interrupted switch was on its way in, so its view must have been taken out
    // again.
    EXPECT_EQ(pages[0]->view()->superview(), nullptr);
    EXPECT_DOUBLE_EQ(pages[1]->view()->alpha(), 1);
    EXPECT_FALSE(anyZephAnimation(*window->layer()));
}

TEST_F(ZephTransitionTest, DismissingTheSecondOfAStackPopsItWithoutTheCallback) {
    const auto first = make<UIViewController>();
    const auto navigation = make<UINavigationController>(first);
    window->setRootViewController(navigation);
    const auto second = make<UIViewController>();
    // Pushed without animation and on a navigation controller that was not enabled, so the stack
    // has two screens before the part under test begins.
    navigation->pushViewController(second, false);
    RunLoop::main().runUntilIdle();
    const auto settings = zeph(std::static_pointer_cast<UIViewController>(navigation));
    settings.setNavigationAnimationTypeString("cover(up)");
    EXPECT_EQ(settings.navigationAnimationTypeString(), ".cover(.up)");
    bool called = false;
    // The controller is not the bottom of its navigation stack, so leaving it means a pop. The
    // completion belongs to a real dismissal and is not called on this path.
    zeph(second).dismissViewController([&] { called = true; });
    RunLoop::main().advance(1);
    EXPECT_EQ(navigation->topViewController(), first);
    EXPECT_FALSE(called);
}

} // namespace
