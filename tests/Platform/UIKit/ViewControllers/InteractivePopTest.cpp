// The navigation controller's swipe back from the screen's left edge, driven by a finger: the top
// view follows it, a release past half the width or a flick pops, any other release slides the
// view back; nothing moves on the root, with the gesture off or refused, away from the edge, or
// for a drag along the edge.

#include "RecordingViewController.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIBarButtonItem.hpp"
#include "UIKit/UIControl.hpp"
#include "UIKit/UIGestureRecognizer.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UINavigationBar.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UINavigationItem.hpp"
#include "UIKit/UIScrollView.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIViewController+Construction.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace interactive_pop_test {

using Foundation::Process;
using Foundation::RunLoop;
using Strings = std::vector<std::string>;

// A screen that switches the swipe back off whenever it is about to appear, as a first step of a
// flow does.
class SwipeOffBelow : public RecordingViewController {
public:
    using RecordingViewController::RecordingViewController;
    // The base class goes first, so the appearance is logged as for a plain recorder. In a swipe
    // back this runs only after the finger has lifted, which means the gesture is switched off
    // while its own pop is still being carried out.
    void viewWillAppear(bool animated) override {
        RecordingViewController::viewWillAppear(animated);
        if (const auto navigation = navigationController())
            navigation->interactivePopGestureRecognizer()->setEnabled(false);
    }
};

class InteractivePopTest : public ::testing::Test {
protected:
    void SetUp() override {
        Process::launch();
        Foundation::Console::shared().setEcho(false);
        log = Foundation::makeShared<CallLog>();
        window = Foundation::makeShared<UIWindow>();
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        window.reset();
        Process::terminate();
    }

    // A stack of `first` and `second`, on screen and settled.
    void showTwo(std::shared_ptr<UIViewController> first = nullptr) {
        // With no argument the lower screen is a plain recorder. A controller passed in has to
        // write to the same log itself if its callbacks are to be checked.
        if (!first) first = make<RecordingViewController>("first", log);
        bottom = first;
        top = make<RecordingViewController>("second", log);
        navigation = make<UINavigationController>(first);
        window->setRootViewController(navigation);
        RunLoop::main().runUntilIdle();
        navigation->pushViewController(top, false);
        RunLoop::main().advance(1);
        // Drops the callbacks of the set-up, so that a test reads only those its own finger
        // causes. The tests with a table of cases call this once per case and get a new stack each
        // time.
        log->take();
    }
    [[nodiscard]] CGFloat width() const { return window->bounds().width(); }
    [[nodiscard]] CGPoint edge() const { return {0, window->bounds().midY()}; }
    // Where a view's top-left stands on screen.
    static CGFloat screenX(const UIViewController& controller) {
        // Converting to a null view gives window coordinates, so a shift made by a transform
        // counts as well as one made by the frame. The view must already be loaded, as the pointer
        // is used unchecked.
        return controller.viewIfLoaded()->convert(CGPoint{0, 0}, nullptr).x;
    }

    std::shared_ptr<CallLog> log;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<UIViewController> bottom;
    // The fixture holds both controllers itself, so the popped one stays alive and its view can
    // still be looked at after the stack has let go of it.
    std::shared_ptr<UIViewController> top;
};

TEST_F(InteractivePopTest, TheTopViewFollowsTheFingerAndTheReleaseDecides) {
    // The window is 390 wide, so half is 195. 240 points in a second are past it and 150 are not.
    // The flick covers only 80, but in 0.05 s, which is 1600 points a second. The last case comes
    // back from 260 to 200, still past half, so there the leftward speed decides and not the
    // place.
    const struct Case {
        const char* name;
        CGFloat points;   // how far the finger goes right from the edge
        double seconds;   // over how long (15 moves)
        CGFloat back = 0; // then how far it comes back left in 0.05 s
        bool pops;
    } cases[] = {
        {"a slow drag past half the width", 240, 1.0, 0, true},
        {"a slow drag short of half the width", 150, 1.0, 0, false},
        {"a short flick", 80, 0.05, 0, true},
        {"past half, then flicked back", 260, 1.0, 60, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        showTwo();
        // Taken before the finger lands, as the measure for both views during the drag.
        const auto insets = top->viewIfLoaded()->safeAreaInsets();
        UIInput::Finger finger(window, edge());
        finger.drag({c.points, 0}, c.seconds, 15);
        EXPECT_EQ(screenX(*top), c.points) << "the top view under the finger";
        EXPECT_EQ(top->viewIfLoaded()->safeAreaInsets(), insets)
            << "half off the screen's side, its content is not squeezed";
        EXPECT_EQ(bottom->viewIfLoaded()->safeAreaInsets(), insets);
        // The lower view starts 0.3 of the width to the left and reaches its place together with
        // the top one. With the finger at 240 of 390 that is -117 * (150 / 390), or -45.
        EXPECT_NEAR(screenX(*bottom), -0.3 * width() * (1 - c.points / width()), 1e-9)
            << "the view below, a third of the way behind";
        EXPECT_EQ(bottom->viewIfLoaded()->superview(), navigation->view());
        if (c.back > 0) {
            finger.drag({-c.back, 0}, 0.05, 3);
            EXPECT_EQ(screenX(*top), c.points - c.back);
        }
        // Taking the log also empties it, so the check after the release sees nothing from the
        // drag.
        EXPECT_EQ(log->take(), Strings{}) << "no appearance callbacks while the finger is down";
        finger.lift();
        RunLoop::main().advance(1);

        EXPECT_EQ(navigation->viewControllers().size(), c.pops ? 1u : 2u);
        EXPECT_EQ(navigation->topViewController(), c.pops ? bottom : top);
        // From here the views are named by outcome: after a pop the lower screen is shown and the
        // top one gone, after a slide back the reverse.
        const auto& shown = c.pops ? bottom : top;
        const auto& gone = c.pops ? top : bottom;
        EXPECT_EQ(screenX(*shown), 0) << "in its place";
        EXPECT_EQ(shown->viewIfLoaded()->transform(), CGAffineTransform::identity());
        // The view that left must lose its shift too, or it would come back out of place when
        // shown again.
        EXPECT_EQ(gone->viewIfLoaded()->transform(), CGAffineTransform::identity());
        EXPECT_EQ(gone->viewIfLoaded()->superview(), nullptr) << "off screen";
        EXPECT_EQ(navigation->view()->subviews().size(), 2u) << "the view and the bar, no shade";
        // Both "will" calls come before both "did" calls, and the popped controller hears last
        // that it has no parent. A swipe that slides back leaves no callbacks at all, as if
        // nothing had been about to appear.
        EXPECT_EQ(log->take(), c.pops ? (Strings{"second willDisappear", "first willAppear",
                                                 "second didDisappear", "first didAppear",
                                                 "second didMove none"})
                                      : Strings{});
    }
}

TEST_F(InteractivePopTest, ThePopSlidesTheRestOfTheWayAfterTheRelease) {
    showTwo();
    UIInput::Finger finger(window, edge());
    finger.drag({width() * 0.75, 0}, 1.0, 15);
    finger.lift();
    // The stack changes at once while the view is still on its way, so the top controller and the
    // transition have to be checked separately.
    EXPECT_EQ(navigation->topViewController(), bottom) << "popped at the release";
    EXPECT_TRUE(navigation->isTransitioning());
    // A quarter of the width is left: a quarter of the transition's time.
    RunLoop::main().advance(UIViewController::defaultTransitionDuration / 4 - 0.01);
    EXPECT_EQ(top->viewIfLoaded()->superview(), navigation->view()) << "still sliding out";
    // The two steps end 0.01 s past a quarter of the duration. A slide that took the full time
    // whatever the distance left would still be running here.
    RunLoop::main().advance(0.02);
    EXPECT_FALSE(navigation->isTransitioning());
    EXPECT_EQ(top->viewIfLoaded()->superview(), nullptr);
}

// The bar's items follow the finger: half way across, the top screen's bar button is half faded
// and the one of the screen below half shown; at the release they go on with the views, the
// popped screen's button fading out as the top view slides out; and the swipe's end leaves the
// bar with the items of the screen shown, its views back at full strength.
TEST_F(InteractivePopTest, TheBarsItemsFollowTheFingerAndSettleWithTheRelease) {
    // 97.5 is a quarter of the 390 width, so the second finger lifts at 292.5, three quarters
    // across. Exactly half is not enough to pop.
    const struct Case {
        const char* name;
        CGFloat beyondHalf; // how far past half the finger goes before it lifts
        bool pops;
    } cases[] = {{"let go at half", 0, false}, {"let go at three quarters", 97.5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        showTwo();
        // Plain views serve as the buttons, so the test can read their alpha and superview
        // directly.
        const auto topButton = Foundation::makeShared<UIView>(CGRect{0, 0, 30, 30});
        const auto belowButton = Foundation::makeShared<UIView>(CGRect{0, 0, 30, 30});
        top->navigationItem()->setRightBarButtonItem(
            Foundation::makeShared<UIBarButtonItem>(topButton));
        bottom->navigationItem()->setRightBarButtonItem(
            Foundation::makeShared<UIBarButtonItem>(belowButton));
        const auto& bar = navigation->navigationBar();
        // The items were set after the bar was on screen. The layout brings them in, and only then
        // is the list of bar views worth keeping for the comparison at the end.
        window->layoutIfNeeded();
        const auto barViews = bar->subviews();
        ASSERT_EQ(topButton->superview(), bar);
        ASSERT_EQ(belowButton->superview(), nullptr);

        UIInput::Finger finger(window, edge());
        finger.drag({width() / 2, 0}, 1.0, 15);
        EXPECT_TRUE(bar->isInInteractivePop());
        EXPECT_DOUBLE_EQ(topButton->alpha(), 0.5);
        EXPECT_EQ(belowButton->superview(), bar) << "the item below comes in";
        EXPECT_DOUBLE_EQ(belowButton->alpha(), 0.5);
        EXPECT_EQ(topButton->frame(), belowButton->frame()) << "in its own place";
        // The centre of the 30x30 button in window coordinates. Both buttons share that frame, so
        // one point tests them both.
        const auto buttonCentre = topButton->convert(CGPoint{15, 15}, nullptr);
        const auto hit = window->hitTest(buttonCentre, nullptr);
        EXPECT_NE(hit, topButton) << "neither button takes a touch half way";
        EXPECT_NE(hit, belowButton);
        EXPECT_NE(hit, bar);
        // In the first case this is a drag of nothing for half a second: the finger rests, and the
        // release carries no speed that could decide in place of the position.
        finger.drag({c.beyondHalf, 0}, 0.5, 5);
        finger.lift();
        // Half of what is left of the slide.
        const CGFloat left = c.pops ? 0.25 - c.beyondHalf / width() / 2 : 0.25;
        // After a pop a quarter of the way is left, and half of it is 0.25 - 97.5 / 390 / 2 =
        // 0.125 of the duration. Going back from the middle, half of the way is 0.25.
        RunLoop::main().advance(UIViewController::defaultTransitionDuration * left);
        // During an animation the model's alpha already holds the final value. What is on screen
        // at that moment is in the presentation layer.
        const auto shownAlpha = [](const UIView& view) {
            return view.layer()->presentationOrSelf()->opacity();
        };
        // How far the change to the lower screen has come: 0.875 in the pop, 0.25 on the way back.
        // The tolerance of 0.12 is narrow enough to tell motion from rest: the popped button must
        // be near 0.125, which excludes both the 0.25 it had at the release and the final 0.
        const CGFloat progress = c.pops ? 0.75 + 0.125 : 0.25;
        EXPECT_NEAR(shownAlpha(*topButton), 1 - progress, 0.12) << "on its way with the views";
        EXPECT_NEAR(shownAlpha(*belowButton), progress, 0.12);
        RunLoop::main().advance(1);

        EXPECT_FALSE(bar->isInInteractivePop());
        EXPECT_EQ(navigation->topViewController(), c.pops ? bottom : top);
        EXPECT_EQ(topButton->alpha(), 1);
        // Full strength also for the button that is no longer in the bar, so it is not faded when
        // its screen is shown again.
        EXPECT_EQ(belowButton->alpha(), 1);
        EXPECT_EQ(topButton->superview(), c.pops ? nullptr : bar);
        EXPECT_EQ(belowButton->superview(), c.pops ? bar : nullptr);
        if (!c.pops) EXPECT_EQ(bar->subviews(), barViews) << "the bar as it was";
    }
}

TEST_F(InteractivePopTest, NothingMovesWhereTheSwipeMayNotBegin) {
    struct Refusing : UIGestureRecognizerDelegate {
        bool gestureRecognizerShouldBegin(UIGestureRecognizer&) override { return false; }
    };
    // The recognizer gets its delegate as a weak pointer, so this one has to be held here for as
    // long as the loop runs.
    const auto refusing = Foundation::makeShared<Refusing>();
    // The defaults describe a swipe that would pop, 240 points from the very edge. Each case
    // changes only what should stop it, so the view standing still can be put down to that.
    const struct Case {
        const char* name;
        bool root = false;     // only the root in the stack
        bool disabled = false; // the gesture switched off
        bool refused = false;  // its delegate says no
        CGFloat startX = 0;
        CGPoint move{240, 0};
    } cases[] = {
        {"on the root", true},
        {"switched off", false, true},
        {"refused by its delegate", false, false, true},
        {"a finger that lands away from the edge", false, false, false, 60},
        {"a drag down along the edge", false, false, false, 0, {8, 240}},
        {"a drag from the edge back out of the screen", false, false, false, 10, {-40, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        showTwo();
        if (c.root) navigation->popViewController(false);
        RunLoop::main().advance(1);
        // Read after the possible pop, so in the root case this is the first screen and otherwise
        // the second.
        const auto shown = navigation->topViewController();
        navigation->interactivePopGestureRecognizer()->setEnabled(!c.disabled);
        navigation->interactivePopGestureRecognizer()->setDelegate(
            c.refused ? std::weak_ptr<UIGestureRecognizerDelegate>(refusing)
                      : std::weak_ptr<UIGestureRecognizerDelegate>());
        // The last case lands at 10 and moves by -40, ending outside the screen at -30.
        UIInput::Finger finger(window, {c.startX, edge().y});
        finger.drag(c.move, 1.0, 15);
        EXPECT_EQ(screenX(*shown), 0);
        EXPECT_FALSE(navigation->isTransitioning());
        finger.lift();
        RunLoop::main().advance(1);
        EXPECT_EQ(navigation->topViewController(), shown);
        EXPECT_EQ(navigation->viewControllers().size(), c.root ? 1u : 2u);
    }
}

TEST_F(InteractivePopTest, AScreenBelowThatSwitchesTheSwipeOffIsStillSwipedBackTo) {
    showTwo(make<SwipeOffBelow>("first", log));
    // The lower screen already switched the gesture off when it first appeared, inside showTwo, so
    // it must be on again before the finger lands.
    navigation->interactivePopGestureRecognizer()->setEnabled(true);
    UIInput::Finger finger(window, edge());
    finger.drag({250, 0}, 1.0, 15);
    EXPECT_EQ(screenX(*top), 250);
    finger.lift();
    RunLoop::main().advance(1);
    EXPECT_EQ(navigation->topViewController(), bottom);
    // Shows that the lower screen's viewWillAppear ran during the pop, and that switching the
    // gesture off there did not undo it.
    EXPECT_FALSE(navigation->interactivePopGestureRecognizer()->isEnabled())
        << "as the screen shown asks";
}

TEST_F(InteractivePopTest, TheSwipeTakesTheTouchFromAButtonAndLeavesUpAndDownToAList) {
    showTwo();
    const auto list = Foundation::makeShared<UIScrollView>(top->view()->bounds());
    list->setContentSize({width(), 3000});
    // Lies against the left edge inside the list, so one touch there could belong to the button,
    // the list or the swipe.
    const auto button = Foundation::makeShared<UIControl>(CGRect{0, 300, 80, 80});
    int taps = 0;
    button->addTarget(UIControlEvents::touchUpInside, [&taps] { ++taps; });
    top->view()->addSubview(list);
    list->addSubview(button);

    UIInput::Finger down(window, {2, 500});
    // 200 points up against 6 to the right: the direction gives the touch to the list, although it
    // begins within 2 points of the edge.
    down.drag({6, -200}, 0.5, 10);
    down.lift();
    RunLoop::main().advance(2);
    EXPECT_GT(list->contentOffset().y, 100) << "a drag up from the edge scrolls the list";
    EXPECT_EQ(navigation->topViewController(), top);

    // Scrolled back to the top so the button is in its first place when its point is converted to
    // the window.
    list->setContentOffset({0, 0});
    UIInput::Finger across(window, button->convert(CGPoint{4, 40}, nullptr));
    across.drag({30, 0}, 0.3, 6);
    // The finger returns to where it landed, over the button. Had the button kept the touch,
    // lifting here would count as a tap. The quick move left also makes the swipe slide back
    // instead of popping.
    across.drag({-30, 0}, 0.05, 3);
    across.lift();
    RunLoop::main().advance(1);
    EXPECT_EQ(taps, 0) << "the swipe took the button's touch";
    EXPECT_EQ(navigation->topViewController(), top) << "and slid back";
    EXPECT_EQ(screenX(*top), 0);
}

} // namespace interactive_pop_test
