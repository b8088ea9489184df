/*
 * Puts UIKit's container and presented controllers through pushes, tab changes, touches and
 * dismissals, and checks what the screens were told, where views stand and which pixels are drawn.
 * A fixture launches a process and opens one key window for each test; the screens it makes write
 * their lifecycle calls into one shared log, which the tests take and compare as ordered lists.
 * Time moves when a test advances the main run loop, so a test can stop in the middle of an
 * animation and look. A test therefore acts, advances the loop, lets the window lay out where
 * frames matter, and then reads the result. Some tests also write the window to a PNG and read it
 * back to check colours.
 */
#include "RecordingViewController.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CARenderer.hpp"
#include "SafariServices/SFSafariViewController.hpp"
#include "UIKit/UIActivityViewController.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIBarButtonItem.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl.hpp"
#include "UIKit/UIEventDispatcher.hpp"
#include "UIKit/UIGestureRecognizer.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UINavigationBar.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UINavigationItem.hpp"
#include "UIKit/UIPickerView.hpp"
#include "UIKit/UIPresentationController.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UISwipeGestureRecognizer.hpp"
#include "UIKit/UITabBar.hpp"
#include "UIKit/UITabBarController.hpp"
#include "UIKit/UITabBarItem.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIViewControllerTransitioning.hpp"
#include "UIKit/UIWindow.hpp"
#include "WebKit/WKWebView.hpp"

#include "Support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <tuple>
#include <utility>

using Foundation::Console;
using Foundation::Process;
using Foundation::RunLoop;
using Strings = std::vector<std::string>;

namespace {

// Each test gets a fresh log and window from SetUp. A test installs its root with show() before
// acting, so that the log starts empty and the root is already on screen.
class ContainerTest : public ::testing::Test {
protected:
    // The process is launched before the console, the log or the window is touched. TearDown runs
    // the other way round: the window goes while the process is still there, and the process ends
    // last.
    void SetUp() override {
        Process::launch();
        Console::shared().setEcho(false);
        log = Foundation::makeShared<CallLog>();
        window = Foundation::makeShared<UIWindow>();
        window->makeKeyAndVisible();
        // The browser's pages answer from here; no request leaves the machine.
        WKWebView::Outcomes::shared()->set(
            "https://example.com/",
            {WKWebView::Outcome::Kind::finish,
             "<title>Terms of use</title><p>What we agree on.</p><a href=\"/privacy\">Privacy</a>"});
    }
    void TearDown() override {
        window.reset();
        Process::terminate();
    }

    // Every screen made here writes to the same log, so calls on different screens come out in the
    // one order in which they happened. Making a screen does not load its view, which is why
    // "didLoad" turns up later in the expected lists.
    std::shared_ptr<RecordingViewController> screen(const std::string& name) {
        return make<RecordingViewController>(name, log);
    }
    // Taking the log here throws away what the root wrote while it first appeared. Without that,
    // the first list a test compares would begin with the root's own loading and appearance.
    void show(const std::shared_ptr<UIViewController>& root) {
        window->setRootViewController(root);
        RunLoop::main().runUntilIdle();
        log->take();
    }

    std::shared_ptr<CallLog> log;
    std::shared_ptr<UIWindow> window;
};

// Appearance calls come interleaved: the leaving screen's "will" first, then the arriving one's,
// then both "did" calls in the same order. The child hears of its new parent, or of having none,
// after all of those.
TEST_F(ContainerTest, PushAndPopMoveAppearanceAndPopTellsTheChildAfterItsAnimation) {
    const auto first = screen("first");
    const auto navigation = make<UINavigationController>(first);
    show(navigation);
    auto second = screen("second");
    navigation->pushViewController(second, true);
    EXPECT_EQ(navigation->topViewController(), second) << "the stack changes at once";
    // One second is well past the default transition, so the end-of-animation calls are in the log
    // along with the ones made at the start.
    RunLoop::main().advance(1);
    EXPECT_EQ(log->take(), (Strings{"first willDisappear", "second didLoad", "second willAppear",
                                    "first didDisappear", "second didAppear",
                                    "second didMove UINavigationController"}));
    EXPECT_EQ(navigation->navigationBar()->backItem(), first->navigationItem());

    // Observes the popped screen without owning it, so that the end of the test can tell whether
    // the navigation controller still holds on to it.
    std::weak_ptr<UIViewController> weakSecond = second;
    std::vector<double> didMoveTimes;
    // The log's clock is read just before the pop, so the times collected below count from the
    // start of the animation.
    const auto start = log->elapsed();
    const auto subscription = second->didMoveToParentInvoked().subscribe(
        [&](const std::weak_ptr<UIViewController>& parent) {
            // An empty parent means the screen has left its container. Just those calls are timed.
            if (!parent.lock()) didMoveTimes.push_back(log->elapsed() - start);
        });
    EXPECT_EQ(navigation->popViewController(true), second);
    // Stops half-way through the pop, when the screen must not yet have been told that it left.
    // The next advance runs over the end.
    RunLoop::main().advance(UIViewController::defaultTransitionDuration / 2);
    EXPECT_TRUE(didMoveTimes.empty()) << "not before the animation has ended";
    RunLoop::main().advance(1);
    ASSERT_EQ(didMoveTimes.size(), 1u);
    // The notice has to fall at the transition's end, with 0.02 seconds allowed for the step in
    // which the run loop notices it.
    EXPECT_NEAR(didMoveTimes[0], UIViewController::defaultTransitionDuration, 0.02);
    EXPECT_EQ(log->take(),
              (Strings{"second willDisappear", "first willAppear", "second didDisappear",
                       "first didAppear", "second didMove none"}));
    subscription.dispose();
    // This is the test's own strong reference. Once it is dropped, the weak pointer can stay alive
    // only if something else still owns the screen, so the order of these lines matters.
    second.reset();
    EXPECT_TRUE(weakSecond.expired()) << "nothing keeps a popped controller";
    EXPECT_EQ(navigation->popViewController(true), nullptr) << "the root stays";
}

// The block is read straight after the call, before the run loop turns, so it has to be in place
// as soon as the push or pop begins and not from the first animation frame.
TEST_F(ContainerTest, NoTouchLandsWhileAPushOrPopAnimates) {
    const auto navigation = make<UINavigationController>(screen("first"));
    show(navigation);
    const auto dispatcher = UIEventDispatcher::shared();
    navigation->pushViewController(screen("second"), true);
    EXPECT_TRUE(dispatcher->isBlockingTouches()) << "while the push animates";
    RunLoop::main().advance(1);
    EXPECT_FALSE(dispatcher->isBlockingTouches());
    navigation->popViewController(true);
    EXPECT_TRUE(dispatcher->isBlockingTouches()) << "while the pop animates";
    RunLoop::main().advance(1);
    EXPECT_FALSE(dispatcher->isBlockingTouches());
    // With no animation there is no span to protect, and the flag is read without turning the
    // loop, so even a brief block would fail here.
    navigation->pushViewController(screen("third"), false);
    EXPECT_FALSE(dispatcher->isBlockingTouches()) << "a push without animation blocks nothing";
}

// Pushes and pops through an animator that leaves the end to the test, interactively when asked.
class DrivenPushes : public UINavigationControllerDelegate,
                     public UIViewControllerAnimatedTransitioning,
                     public UIViewControllerInteractiveTransitioning {
public:
    // One object serves as animator for pushes and pops alike. It hands itself out through the
    // weak pointer, so the test must set that pointer before the first push; until then this
    // returns null.
    std::shared_ptr<UIViewControllerAnimatedTransitioning>
    animationController(UINavigationController&, UINavigationControllerOperation,
                        const std::shared_ptr<UIViewController>&,
                        const std::shared_ptr<UIViewController>&) override {
        return self.lock();
    }
    std::shared_ptr<UIViewControllerInteractiveTransitioning>
    interactionController(UINavigationController&,
                          const std::shared_ptr<UIViewControllerAnimatedTransitioning>&) override {
        // Returning null makes the transition run by time, and the test below then expects touches
        // to be blocked. Returning the object itself makes it interactive, and touches are
        // expected to get through.
        return interactive ? self.lock() : nullptr;
    }
    // The duration is merely reported. This class starts no animation of its own, so the
    // transition ends when the test completes the stored context.
    Foundation::TimeInterval
    transitionDuration(const std::shared_ptr<UIViewControllerContextTransitioning>&) override {
        return 0.3;
    }
    void animateTransition(
        const std::shared_ptr<UIViewControllerContextTransitioning>& context) override {
        // Keeping the context is all that happens here, which leaves the transition open for as
        // long as the test needs to look at the state in between.
        pending = context;
    }
    void startInteractiveTransition(
        const std::shared_ptr<UIViewControllerContextTransitioning>& context) override {
        // The interactive path stores the context in the same place as the timed one, so the test
        // can finish either kind with the same line.
        pending = context;
    }
    // Read when a transition begins, so it is set before the push or pop it is meant for.
    bool interactive = true;
    // Non-null from the start of a transition until the test takes it out to complete it.
    std::shared_ptr<UIViewControllerContextTransitioning> pending;
    // Weak because a strong pointer to itself would keep the object alive for good.
    std::weak_ptr<DrivenPushes> self;
};

// The cases depend on their order: each pop takes off the screen that the push before it left on
// the stack, so the expected stack size goes 2, 1, 2, 1.
TEST_F(ContainerTest, AFingerReachesTheScreensOnlyWhileAPushOrPopIsInteractive) {
    const auto first = screen("first");
    const auto navigation = make<UINavigationController>(first);
    const auto delegate = Foundation::makeShared<DrivenPushes>();
    delegate->self = delegate;
    navigation->setDelegate(delegate);
    show(navigation);
    int taps = 0;
    const auto button = Foundation::makeShared<UIButton>(UIButton::ButtonType::system);
    button->setFrame({20, 300, 200, 44});
    button->addTarget(UIControlEvents::touchUpInside, [&taps] { ++taps; });
    // The button is added to the window after the root view, so it lies in front of the navigation
    // controller and outside the screens being moved. Whether it hears a tap then depends on the
    // touch block and not on where a screen stands.
    window->addSubview(button);
    const auto dispatcher = UIEventDispatcher::shared();
    const struct {
        const char* name;
        bool interactive;
        bool push;
        int taps;
    } cases[] = {{"interactive push", true, true, 1},
                 {"interactive pop", true, false, 1},
                 {"push by time", false, true, 0},
                 {"pop by time", false, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        delegate->interactive = c.interactive;
        taps = 0;
        if (c.push)
            navigation->pushViewController(screen("second"), true);
        else
            navigation->popViewController(true);
        // Proves that the controller handed over a context for this very case, since the previous
        // case left the pointer empty.
        ASSERT_TRUE(delegate->pending);
        EXPECT_TRUE(dispatcher->isTransitioning());
        EXPECT_EQ(dispatcher->isBlockingTouches(), !c.interactive);
        // The button covers x 20 to 220 and y 300 to 344, so (120, 322) is its centre.
        UIInput::tap(window, {120, 322});
        EXPECT_EQ(taps, c.taps);
        // The pointer is emptied before the context is completed, so that anything started by the
        // completion would not be wiped out, and the next case begins without an old context.
        std::exchange(delegate->pending, nullptr)->completeTransition(true);
        RunLoop::main().runUntilIdle();
        EXPECT_FALSE(dispatcher->isTransitioning());
        EXPECT_EQ(navigation->viewControllers().size(), c.push ? 2u : 1u);
    }
}

// Hiding works on two things at once: the custom view is hidden, and the item's action is
// swallowed. Showing the item again restores both.
TEST_F(ContainerTest, AHiddenBarItemKeepsItsPlaceButShowsAndDoesNothing) {
    int actions = 0;
    const auto custom = Foundation::makeShared<UIView>(CGRect{0, 0, 24, 24});
    const auto item = Foundation::makeShared<UIBarButtonItem>(custom);
    item->setAction([&] { ++actions; });
    item->setHidden(true);
    EXPECT_TRUE(custom->isHidden());
    // The action is sent by code and not by a finger, so the item itself must refuse it; a hidden
    // view alone would not stop this call.
    item->sendAction();
    EXPECT_EQ(actions, 0);
    item->setHidden(false);
    EXPECT_FALSE(custom->isHidden());
    item->sendAction();
    EXPECT_EQ(actions, 1);
    const auto other = Foundation::makeShared<UIView>();
    // The item is hidden before the view is swapped, so the new view has to take over the state
    // from the item, as nobody hides it directly.
    item->setHidden(true);
    item->setCustomView(other);
    EXPECT_TRUE(other->isHidden()) << "a new custom view is hidden with its item";
}

// A stack view and a plain container keep their children in different lists, so the same view is
// taken out of each in turn and must pass through its override both times.
TEST_F(ContainerTest, EveryRemovalReachesAnOverriddenRemoveFromSuperview) {
    struct Counting : UIView {
        // The count lives outside the view, which lets the test read it without knowing the view's
        // own type.
        int* removals;
        explicit Counting(int* count) : removals(count) {}
        void removeFromSuperview() override {
            ++*removals;
            UIView::removeFromSuperview();
        }
    };
    int removals = 0;
    const auto stack = Foundation::makeShared<UIStackView>();
    const auto view = Foundation::makeShared<Counting>(&removals);
    stack->addArrangedSubview(view);
    view->removeFromSuperview();
    EXPECT_EQ(removals, 1);
    EXPECT_TRUE(stack->arrangedSubviews().empty());
    const auto container = Foundation::makeShared<UIView>();
    // The view has no superview at this point, so adding it here costs no removal and the count
    // goes from 1 to 2 by the loop below alone.
    container->addSubview(view);
    // Loops over a copy, because each removal changes the container's own list while the loop is
    // still walking.
    for (const auto& subview : std::vector(container->subviews())) subview->removeFromSuperview();
    EXPECT_EQ(removals, 2);
}

// In a picker 240 points wide the three components take 60, 240 / 3 = 80 and 100, which add up to
// exactly 240. They therefore start at 0, 60 and 140.
TEST_F(ContainerTest, APickerLaysItsComponentsOutAtTheWidthsItsDelegateGives) {
    struct Wheels : UIPickerViewDataSource, UIPickerViewDelegate {
        int numberOfComponents(UIPickerView&) override { return 3; }
        int numberOfRowsInComponent(UIPickerView&, int) override { return 5; }
        std::optional<CGFloat> widthForComponent(UIPickerView&, int component) override {
            // No value means that the delegate leaves the width to the picker, which is a
            // different answer from a width of zero.
            if (component == 1) return std::nullopt;
            return component == 0 ? 60.0 : 100.0;
        }
        std::shared_ptr<UIView> viewForRow(UIPickerView&, int, int,
                                           const std::shared_ptr<UIView>& reusing) override {
            // Hands back the view offered for reuse if there is one, so a new view is made only
            // when the picker has none to spare.
            return reusing ? reusing : Foundation::makeShared<UIView>();
        }
    };
    const auto wheels = Foundation::makeShared<Wheels>();
    const auto picker = Foundation::makeShared<UIPickerView>(CGRect{0, 0, 240, 160});
    picker->setDelegate(wheels);
    picker->setDataSource(wheels);
    // The picker is in no window, so no layout pass would reach it. The test asks for the layout
    // directly.
    picker->layoutSubviews();
    EXPECT_EQ(picker->componentWidth(0), 60);
    EXPECT_EQ(picker->componentWidth(1), 80) << "an equal share without one";
    // The row comes first and the component second, so this is row 0 of component 1.
    EXPECT_EQ(picker->viewForRow(0, 1)->frame().origin.x, 60);
    EXPECT_EQ(picker->viewForRow(0, 2)->frame().origin.x, 140);
    EXPECT_EQ(picker->viewForRow(0, 2)->frame().size.width, 100);
}

// Each refusal is tried on a stack of two screens, where a swipe back would otherwise work. The
// accepted swipe then proves that the refusals came from the recognizer and not from the stack.
TEST_F(ContainerTest, SwipeBackFollowsTheGestureAndItsDelegate) {
    struct Refusing : UIGestureRecognizerDelegate {
        bool gestureRecognizerShouldBegin(UIGestureRecognizer&) override { return false; }
    };
    const auto navigation = make<UINavigationController>(screen("first"));
    show(navigation);
    // Pushed without animation so that no transition is in flight when the first swipe is tried.
    navigation->pushViewController(screen("second"), false);
    RunLoop::main().runUntilIdle();

    navigation->interactivePopGestureRecognizer()->setEnabled(false);
    EXPECT_FALSE(navigation->swipeBack());
    navigation->interactivePopGestureRecognizer()->setEnabled(true);
    const auto refusing = Foundation::makeShared<Refusing>();
    navigation->interactivePopGestureRecognizer()->setDelegate(refusing);
    EXPECT_FALSE(navigation->swipeBack());
    // Clearing the delegate removes the last objection, since the recognizer was enabled again
    // above.
    navigation->interactivePopGestureRecognizer()->setDelegate({});
    EXPECT_TRUE(navigation->swipeBack());
    RunLoop::main().advance(1);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    EXPECT_FALSE(navigation->swipeBack()) << "nothing below the root";
}

// The second push arrives while the first is still animating. The stack holds two screens until
// the first transition ends, and then the waiting push runs by itself.
TEST_F(ContainerTest, StackChangesDuringATransitionWaitForIt) {
    const auto navigation = make<UINavigationController>(screen("first"));
    show(navigation);
    const auto second = screen("second");
    const auto third = screen("third");
    navigation->pushViewController(second, true);
    navigation->pushViewController(third, true);
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    // One second has to cover both transitions, the running one and the one that waited for it.
    RunLoop::main().advance(1);
    // The root's entry is taken from the stack itself, so this compares the length and the two
    // screens above the root.
    EXPECT_EQ(navigation->viewControllers(), (std::vector<std::shared_ptr<UIViewController>>{
                                                 navigation->viewControllers()[0], second, third}));
    EXPECT_EQ(third->appearanceState(), UIViewController::AppearanceState::appeared);
    EXPECT_EQ(second->appearanceState(), UIViewController::AppearanceState::disappeared);

    // Pushing what is already on screen is refused.
    navigation->pushViewController(second, false);
    // The refusal is reported on the console and leaves the stack as it was; nothing is thrown to
    // the caller.
    EXPECT_TRUE(Console::shared().contains("Push refused"));
    EXPECT_EQ(navigation->viewControllers().size(), 3u);
}

// The coordinator exists just while the transition runs: it is null before the push and null again
// once the animation has ended.
TEST_F(ContainerTest, APushHasATransitionCoordinatorWhoseCompletionsWaitForItsEnd) {
    const auto first = screen("first");
    const auto navigation = make<UINavigationController>(first);
    show(navigation);
    EXPECT_EQ(navigation->transitionCoordinator(), nullptr);
    const auto second = screen("second");
    navigation->pushViewController(second, true);
    // The child asks through its container.
    const auto coordinator = second->transitionCoordinator();
    ASSERT_NE(coordinator, nullptr);
    bool alongside = false;
    // Empty until the completion has run, so one variable tells both whether it ran and which
    // state the screen was in at that moment.
    std::optional<UIViewController::AppearanceState> seen;
    coordinator->animateAlongsideTransition([&] { alongside = true; },
                                            [&] { seen = second->appearanceState(); });
    // The alongside block runs during the call itself, since the run loop has not turned since.
    EXPECT_TRUE(alongside);
    // A tenth of a second leaves the push unfinished, so the completion must still be waiting.
    RunLoop::main().advance(0.1);
    EXPECT_FALSE(seen);
    RunLoop::main().advance(1);
    // The completion runs after the appearance calls, so code in it can count on the screen having
    // appeared.
    EXPECT_EQ(seen, UIViewController::AppearanceState::appeared);
    EXPECT_EQ(navigation->transitionCoordinator(), nullptr);
}

// The feed sits inside a navigation controller that does not log, so the lists show that a change
// of tab is passed on to the screen on top of that stack.
TEST_F(ContainerTest, TabsAppearWhenSelectedAndTheBarHidesForAPushThatAsksForIt) {
    const auto feed = screen("feed");
    const auto home = make<UINavigationController>(feed);
    const auto profile = screen("profile");
    const auto tabs = make<UITabBarController>();
    tabs->setViewControllers({home, profile});
    show(tabs);
    EXPECT_EQ(feed->appearanceState(), UIViewController::AppearanceState::appeared);
    // Handing the controllers over must not load those that are not selected; the view is made
    // when its tab is first chosen.
    EXPECT_FALSE(profile->isViewLoaded());

    tabs->setSelectedIndex(1);
    EXPECT_EQ(log->take(), (Strings{"feed willDisappear", "profile didLoad", "profile willAppear",
                                    "feed didDisappear", "profile didAppear"}));
    EXPECT_EQ(tabs->tabBar()->selectedItem(), profile->tabBarItem());

    struct Refuse : UITabBarControllerDelegate {
        bool shouldSelect(UITabBarController&, const std::shared_ptr<UIViewController>&) override {
            return false;
        }
    };
    const auto refuse = Foundation::makeShared<Refuse>();
    tabs->setDelegate(refuse);
    // The tap counts as delivered even though the delegate turns the selection down, so the return
    // value does not tell whether the tab changed. The index does.
    EXPECT_TRUE(tabs->tapTab(0));
    EXPECT_EQ(tabs->selectedIndex(), 1u) << "the delegate refused";
    tabs->setDelegate(nullptr);
    tabs->tapTab(0);
    EXPECT_EQ(tabs->selectedIndex(), 0u);

    const auto detail = screen("detail");
    // Has to be set before the push, as it is the push that the bar answers to. The flag belongs
    // to the pushed screen and not to the stack, so popping that screen brings the bar back.
    detail->setHidesBottomBarWhenPushed(true);
    home->pushViewController(detail, false);
    RunLoop::main().runUntilIdle();
    // The bar is checked after the loop is idle and the window is laid out, so it does not matter
    // in which of the two steps it is hidden.
    window->layoutIfNeeded();
    EXPECT_TRUE(tabs->tabBar()->isHidden());
    home->popViewController(false);
    RunLoop::main().runUntilIdle();
    window->layoutIfNeeded();
    EXPECT_FALSE(tabs->tabBar()->isHidden());
}

// A finger on the bar: down and up on one item selects it; lifting over another item, or on a
// disabled one, does nothing.
TEST_F(ContainerTest, AFingerThatLandsAndLiftsOnATabItemSelectsIt) {
    const auto tabs = make<UITabBarController>();
    const auto feed = screen("feed");
    const auto measure = screen("measure");
    const auto profile = screen("profile");
    tabs->setViewControllers({feed, measure, profile});
    show(tabs);
    window->layoutIfNeeded();
    const auto bar = tabs->tabBar();
    // Gives the middle of an item in window coordinates, which is what converting to a null view
    // means and what the finger functions expect. The frame is read anew on every call, so it
    // stays right after a layout.
    const auto centre = [&](std::size_t index) {
        const auto frame = bar->itemFrame(index);
        return bar->convert(CGPoint{frame.midX(), frame.midY()}, nullptr);
    };
    UIInput::tap(window, centre(2));
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(tabs->selectedIndex(), 2u);

    // The finger lands on item 1 and lifts on item 0 while item 2 is selected, so choosing either
    // the first or the last item touched would change the index and be caught.
    auto finger = UIInput::touchDown(window, centre(1));
    finger.moveTo(centre(0));
    finger.lift();
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(tabs->selectedIndex(), 2u) << "lifted over another item";

    measure->tabBarItem()->setEnabled(false);
    UIInput::tap(window, centre(1));
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(tabs->selectedIndex(), 2u) << "a disabled item";
    // Shows that the bar still takes touches after the two that were ignored, and that the earlier
    // results do not come from a bar gone deaf.
    UIInput::tap(window, centre(0));
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(tabs->selectedIndex(), 0u);
}

// The controller asks an overridable method for its bar and sizes it by the bar's own
// sizeThatFits. The height of 85 is taken as it stands, with no safe area added, and the bar still
// ends at the window's bottom.
TEST_F(ContainerTest, ATabBarControllerSubclassSuppliesItsOwnBar) {
    class TallBar : public UITabBar {
    public:
        CGSize sizeThatFits(const CGSize& size) const override { return {size.width, 85}; }
    };
    class CustomTabs : public UITabBarController {
    protected:
        std::shared_ptr<UITabBar> makeTabBar() override {
            return Foundation::makeShared<TallBar>();
        }
    };
    const auto tabs = make<CustomTabs>();
    tabs->setViewControllers({screen("only")});
    show(tabs);
    window->layoutIfNeeded();
    // Stops the test if the controller made a plain bar, since the size checks below would then
    // say nothing about the subclass.
    ASSERT_TRUE(std::dynamic_pointer_cast<TallBar>(tabs->tabBar()));
    EXPECT_EQ(tabs->tabBar()->frame().size.height, 85);
    EXPECT_EQ(tabs->tabBar()->frame().maxY(), window->bounds().maxY());
}

// Embedding follows UIKit's order: addChild, then the view, then didMove. Leaving takes the view
// out first and the child after it.
TEST_F(ContainerTest, AnEmbeddedChildAppearsWithItsParentAndLeavesWithDidMoveToNone) {
    const auto parent = screen("parent");
    show(parent);
    const auto child = screen("child");
    parent->addChild(child);
    // Asking for the child's view loads it, hence "didLoad" comes before everything else. The
    // parent is already on screen, but the child's appearance calls follow after didMove.
    parent->view()->addSubview(child->view());
    child->didMove(parent);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(log->take(), (Strings{"child didLoad", "child didMove RecordingViewController",
                                    "child willAppear", "child didAppear"}));
    child->view()->removeFromSuperview();
    child->removeFromParent();
    // The run loop has not turned since the view was taken out, so the disappearance and the final
    // didMove are both delivered within the two calls above.
    EXPECT_EQ(log->take(),
              (Strings{"child willDisappear", "child didDisappear", "child didMove none"}));
    EXPECT_TRUE(parent->children().empty());
}

// The handler looks at the presenter when it runs. Code in a handler may present something else,
// which works only if the alert has already let go of the presenter.
TEST_F(ContainerTest, AnAlertActionRunsItsHandlerOnceTheAlertHasGone) {
    const auto root = screen("root");
    show(root);
    const auto alert = make<UIAlertController>(
        "Login Error", "Something is wrong. Please try again.", UIAlertControllerStyle::alert);
    int handled = 0;
    bool goneWhenHandled = false;
    alert->addAction(Foundation::makeShared<UIAlertAction>(
        "Ok", UIAlertActionStyle::default_, [&](UIAlertAction&) {
            ++handled;
            goneWhenHandled = root->presentedViewController() == nullptr;
        }));
    EXPECT_FALSE(alert->tapAction("Ok")) << "not on screen yet";
    root->present(alert, true);
    RunLoop::main().advance(1);
    // An alert lies over the presenter without replacing it, so the presenter gets no
    // disappearance calls. The log was emptied by show().
    EXPECT_TRUE(log->take().empty()) << "the presenter hears nothing";
    EXPECT_FALSE(alert->tapAction("Cancel"));
    EXPECT_TRUE(alert->tapAction("Ok"));
    EXPECT_FALSE(alert->tapAction("Ok")) << "one tap per showing";
    RunLoop::main().advance(1);
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(goneWhenHandled);
}

// A person's finger on an alert: each button's row takes the touch like any button, runs that
// button's handler once the alert has gone; a disabled button, the title and the dimmed area
// around the box do nothing.
TEST_F(ContainerTest, AFingerOnAnAlertButtonTapsThatButtonOnly) {
    // The rows follow the order in which the actions are added: 0 is Cancel, 1 the disabled
    // Delete, 2 OK.
    struct Case {
        const char* name;
        int row; // -1: the title, -2: the dimmed area above the box
        // Empty means that no handler may run, and also that the alert must still be up after the
        // tap.
        std::string handled;
    };
    const Case cases[] = {{"the first button", 0, "Cancel"},
                          {"the last button", 2, "OK"},
                          {"a disabled button", 1, ""},
                          {"the title", -1, ""},
                          {"the dimmed area", -2, ""}};
    const auto root = screen("root");
    show(root);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto alert = make<UIAlertController>(
            "Could not send the instructions", "Check the address.", UIAlertControllerStyle::alert);
        std::string handled;
        for (const auto& [title, style, enabled] :
             {std::tuple{"Cancel", UIAlertActionStyle::cancel, true},
              {"Delete", UIAlertActionStyle::destructive, false},
              {"OK", UIAlertActionStyle::default_, true}}) {
            // The handler writes down the title of the action it was given, so a tap that reaches
            // the wrong button shows up as a wrong name and not just as some call.
            auto action = Foundation::makeShared<UIAlertAction>(
                title, style, [&handled](UIAlertAction& a) { handled = *a.title(); });
            action->setEnabled(enabled);
            alert->addAction(action);
        }
        root->present(alert, true);
        RunLoop::main().advance(1);
        window->layoutIfNeeded();
        std::vector<CGRect> rows;
        // Picks out the buttons as the controls among the direct subviews of the alert's view and
        // takes their frames in window coordinates, where the taps are aimed.
        for (const auto& subview : alert->view()->subviews())
            if (std::dynamic_pointer_cast<UIControl>(subview))
                rows.push_back(subview->convert(subview->bounds(), nullptr));
        ASSERT_EQ(rows.size(), 3U) << "one button per action";
        // Half a point of slack lets neighbouring rows touch or share a hairline, while a real
        // overlap still fails.
        EXPECT_LT(rows[0].maxY(), rows[1].minY() + 0.5);
        EXPECT_LT(rows[1].maxY(), rows[2].minY() + 0.5);
        // Starts from the middle of the first row. The two negative cases keep that x and move up:
        // 30 points lands in the texts above the buttons, 200 points lies beyond the box.
        CGPoint point{rows[0].midX(), rows[0].midY()};
        if (c.row >= 0) point = {rows[c.row].midX(), rows[c.row].midY()};
        if (c.row == -1) point.y = rows[0].minY() - 30;
        if (c.row == -2) point.y = rows[0].minY() - 200;

        UIInput::tap(window, point);
        RunLoop::main().advance(1);

        EXPECT_EQ(handled, c.handled);
        // Both sides are truth values: the alert is gone exactly when a handler was expected to
        // run.
        EXPECT_EQ(root->presentedViewController() == nullptr, !c.handled.empty());
        // Where the tap did nothing, the alert is still up and would be in the way of the next
        // case's presentation. It is closed through its enabled action, after the results have
        // been checked.
        if (root->presentedViewController()) {
            ASSERT_TRUE(alert->tapAction("OK"));
            RunLoop::main().advance(1);
        }
    }
}

// An alert's box is drawn as a phone draws it: rounded (its corners show the dimmed screen) and
// its title and message centred on the box.
TEST_F(ContainerTest, AnAlertsBoxIsRoundedWithItsTextsCentred) {
    const auto root = screen("root");
    // A white screen gives the dimming a known colour to work on: white seen through it comes out
    // near 0.6, clearly apart from the box at 0.96.
    root->view()->setBackgroundColor(UIColor::whiteColor());
    show(root);
    const auto alert = make<UIAlertController>("No connection", "Try again.",
                                               UIAlertControllerStyle::alert);
    alert->addAction(Foundation::makeShared<UIAlertAction>("OK", UIAlertActionStyle::default_,
                                                           [](UIAlertAction&) {}));
    root->present(alert, true);
    RunLoop::main().advance(1);
    window->layoutIfNeeded();
    std::optional<CGRect> row;
    // The alert has one action, so the one control found is the button, and its row gives the
    // box's left, right and bottom edges.
    for (const auto& subview : alert->view()->subviews())
        if (std::dynamic_pointer_cast<UIControl>(subview))
            row = subview->convert(subview->bounds(), nullptr);
    ASSERT_TRUE(row);
    const auto path = TestPaths::picture("alert-box.png");
    // Drawn at scale 1, so a point in the window is also a pixel in the picture and the frames can
    // be used as they are.
    CARenderer::writePNG(*window->layer(), path, 1);
    const auto image = UIImage::make(path);
    ASSERT_NE(image, nullptr);
    const auto red = [&](CGFloat x, CGFloat y) {
        // Half a point is added to read at the middle of a pixel and not on the border between
        // two.
        const auto colour = image->pixelColor({x + 0.5, y + 0.5});
        return colour ? colour->red() : -1.0;
    };
    EXPECT_NEAR(red(row->midX(), row->maxY() - 2), 0.96, 0.03) << "the box";
    // The same row of pixels that is box in the middle must be screen at its ends. With square
    // corners these two points would read about 0.96 as well.
    EXPECT_NEAR(red(row->minX() + 1, row->maxY() - 1), 0.6, 0.05) << "the dimmed screen at a corner";
    EXPECT_NEAR(red(row->maxX() - 2, row->maxY() - 1), 0.6, 0.05) << "and at the other";
    // The ink of the texts above the button: as far in from the box's left as from its right.
    CGFloat first = -1, last = -1;
    // Goes through the columns from left to right and leaves each at its first dark pixel, so
    // "first" stays at the leftmost ink and "last" ends at the rightmost.
    for (CGFloat x = row->minX(); x < row->maxX(); ++x)
        for (CGFloat y = row->minY() - 80; y < row->minY() - 4; ++y)
            if (red(x, y) < 0.4) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    ASSERT_GT(first, 0) << "the texts are drawn";
    // With a row from 60 to 330 and ink from 130 to 260, both margins are 70. Three points of
    // difference are allowed for the uneven edges of the letters.
    EXPECT_NEAR(first - row->minX(), row->maxX() - last, 3) << "centred: " << path;
}

// The buttons of an action sheet in window coordinates, in the order of its actions.
std::vector<CGRect> sheetButtonFrames(UIView& view) {
    // Walks the whole tree depth first, since the buttons sit inside group views and not directly
    // under the sheet's view. The result follows the order of the subviews.
    std::vector<CGRect> frames;
    for (const auto& subview : view.subviews()) {
        // Matched by the class name as text, so renaming that class gives an empty list and the
        // size check in the test below fails.
        if (subview->className() == "UIAlertControllerButton")
            frames.push_back(subview->convert(subview->bounds(), nullptr));
        for (const auto& frame : sheetButtonFrames(*subview))
            frames.push_back(frame);
    }
    return frames;
}

// An action sheet on a phone: its actions in a group at the bottom, 8 points in from the sides,
// rows 57 points high; the cancel action, wherever it was added, in a group of its own below
// them, 8 points apart, its bottom on the safe area's bottom. The groups slide up from below the
// screen as the dimming fades in, and a tap on the dimmed screen taps the cancel action; with no
// cancel action it does nothing.
TEST_F(ContainerTest, AnActionSheetStandsAtTheBottomWithItsCancelActionApart) {
    const auto root = screen("root");
    show(root);
    // The gap at the bottom is the safe area's, but at least 8 points. In a window 812 high, an
    // inset of 34 puts the bottom at 778, and no inset at all puts it at 804.
    const CGFloat bottom = window->bounds().maxY() - std::max<CGFloat>(8, window->safeAreaInsets().bottom);
    const CGFloat left = 8;
    const CGFloat width = window->bounds().width() - 16;
    struct Case {
        const char* name;
        bool withCancel;
        std::string handledByDimmedTap;
    };
    const Case cases[] = {{"with a cancel action", true, "Cancel"},
                          {"without one", false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sheet =
            make<UIAlertController>(std::nullopt, std::nullopt, UIAlertControllerStyle::actionSheet);
        std::string handled;
        // The handler keeps a reference to this round's string, so the sheet has to be gone, or at
        // least untouched, once the round is over.
        const auto add = [&](const char* title, UIAlertActionStyle style) {
            sheet->addAction(Foundation::makeShared<UIAlertAction>(
                title, style, [&handled](UIAlertAction& a) { handled = *a.title(); }));
        };
        add("Share", UIAlertActionStyle::default_);
        // Cancel is added between the other two on purpose of the check: a sheet that merely
        // stacked its rows in the order added would leave it in the middle and fail below.
        if (c.withCancel) add("Cancel", UIAlertActionStyle::cancel);
        add("Delete", UIAlertActionStyle::destructive);
        root->present(sheet, true);
        // Stops while the sheet is still sliding in. The groups have their final frames by now but
        // are drawn further down.
        RunLoop::main().advance(0.15);
        const auto& view = sheet->view();
        const auto resting = sheetButtonFrames(*view);
        ASSERT_EQ(resting.size(), c.withCancel ? 3U : 2U);
        // Half-way in, what shows of the groups is lower than where they come to rest.
        std::shared_ptr<UIView> groups;
        for (const auto& subview : view->subviews())
            if (subview->className() == "UIAlertControllerSheet") groups = subview;
        ASSERT_TRUE(groups);
        // The layer's own frame is already the final one, while the presentation layer holds what
        // is shown at this moment. It has to be more than 20 points lower, so a sheet that simply
        // appears in place fails.
        EXPECT_GT(groups->layer()->presentationOrSelf()->frame().minY(),
                  groups->layer()->frame().minY() + 20)
            << "sliding up";
        RunLoop::main().advance(1);
        window->layoutIfNeeded();

        const auto frames = sheetButtonFrames(*view);
        const CGRect share = frames[0];
        // Delete is added last in both cases, so the last frame is its row whether there are two
        // buttons or three.
        const CGRect remove = frames.back();
        for (const auto& frame : frames) {
            EXPECT_DOUBLE_EQ(frame.minX(), left);
            EXPECT_DOUBLE_EQ(frame.width(), width);
            EXPECT_DOUBLE_EQ(frame.height(), 57);
        }
        EXPECT_DOUBLE_EQ(share.maxY(), remove.minY()) << "the group's rows in the order added";
        if (c.withCancel) {
            // Cancel was added second and is therefore found second, although it stands lowest on
            // the screen.
            const CGRect cancel = frames[1];
            EXPECT_DOUBLE_EQ(cancel.maxY(), bottom) << "cancel at the bottom of the safe area";
            EXPECT_DOUBLE_EQ(remove.maxY(), cancel.minY() - 8) << "a gap between the groups";
        } else {
            EXPECT_DOUBLE_EQ(remove.maxY(), bottom);
        }

        // 100 points above the topmost row is outside both groups, so the tap lands on the dimmed
        // screen.
        UIInput::tap(window, {window->bounds().midX(), share.minY() - 100});
        RunLoop::main().advance(1);
        EXPECT_EQ(handled, c.handledByDimmedTap);
        EXPECT_EQ(root->presentedViewController() == nullptr, c.withCancel);
        // Without a cancel action the sheet has survived the tap. Tapping Share shows that it
        // still works and takes it off the presenter.
        if (root->presentedViewController()) {
            UIInput::tap(window, {share.midX(), share.midY()});
            RunLoop::main().advance(1);
            EXPECT_EQ(handled, "Share");
            EXPECT_EQ(root->presentedViewController(), nullptr);
        }
    }
}

// A navigation controller presented over the whole screen lays its bar below the status area:
// the bar reaches down from the top, its strip and items start at the safe area's top.
TEST_F(ContainerTest, APresentedNavigationControllerLaysItsBarBelowTheStatusArea) {
    // Read from the window and not written as a number, so the test holds for another device size.
    // The check below it makes sure the area is not empty, as the bar's position would otherwise
    // prove nothing.
    const CGFloat statusArea = window->safeAreaInsets().top;
    ASSERT_GT(statusArea, 0) << "a phone with a status area";
    const auto root = screen("root");
    show(root);
    const auto first = screen("sign in");
    const auto close = Foundation::makeShared<UIView>(CGRect{0, 0, 31, 31});
    first->navigationItem()->setRightBarButtonItems(
        {Foundation::makeShared<UIBarButtonItem>(close)}, false);
    const auto navigation = make<UINavigationController>(first);
    navigation->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
    root->present(navigation, true);
    RunLoop::main().advance(1);
    window->layoutIfNeeded();

    const auto& bar = navigation->navigationBar();
    const auto barFrame = bar->convert(bar->bounds(), nullptr);
    EXPECT_EQ(barFrame.minY(), 0);
    // The bar's height covers the status area and its content strip together, which is how it can
    // start at 0 and still keep its items clear of the status area.
    EXPECT_EQ(barFrame.maxY(), statusArea + UINavigationBar::contentHeight);
    const auto item = close->convert(close->bounds(), nullptr);
    EXPECT_GE(item.minY(), statusArea) << item;
    // The screen inside sees the whole bar as unsafe area, so its content starts below the bar and
    // not just below the status area.
    EXPECT_EQ(first->view()->safeAreaInsets().top, statusArea + UINavigationBar::contentHeight);
}

// A clear bar over content laid under it (a screen drawing its own header there): a finger
// where the bar has no item reaches the content; an item of the bar, and the back control's
// strip while it shows, stay the bar's.
TEST_F(ContainerTest, TheBarLetsTouchesThroughWhereItHasNoItem) {
    const CGFloat statusArea = window->safeAreaInsets().top;
    ASSERT_GT(statusArea, 0) << "a phone with a status area";
    const auto first = screen("first");
    const auto item = Foundation::makeShared<UIControl>(CGRect{0, 0, 31, 31});
    first->navigationItem()->setRightBarButtonItems({Foundation::makeShared<UIBarButtonItem>(item)},
                                                    false);
    // The header's own control under the bar's strip, 16 points from the left.
    const auto underneath = Foundation::makeShared<UIControl>(CGRect{16, statusArea, 44, 44});
    first->view()->addSubview(underneath);
    const auto navigation = make<UINavigationController>(first);
    show(navigation);
    window->layoutIfNeeded();
    const auto& bar = navigation->navigationBar();
    // Asks the window which view would take a touch at a point, without sending one. No action
    // runs, so the cases cannot disturb each other.
    const auto hit = [&](CGPoint point) { return window->hitTest(point, nullptr); };
    // Half the content height below the status area is the middle line of the strip where items
    // and the back control stand.
    const CGFloat strip = statusArea + UINavigationBar::contentHeight / 2;
    const auto itemFrame = item->convert(item->bounds(), nullptr);

    struct Case {
        const char* name;
        CGPoint point;
        std::shared_ptr<UIView> expected;
    };
    // The control underneath spans x 16 to 60, so 38 is its middle. The same point is asked again
    // after the push, when the back control has taken that place.
    const Case cases[] = {
        {"the control under an empty part of the strip", {38, strip}, underneath},
        {"the bar's own item", {itemFrame.midX(), itemFrame.midY()}, item},
        {"the status area over the content", {195, statusArea / 2}, first->view()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hit(c.point), c.expected);
    }

    // Pushed: the back control shows at the strip's left and keeps its touches.
    navigation->pushViewController(screen("second"), false);
    RunLoop::main().advance(1);
    window->layoutIfNeeded();
    ASSERT_TRUE(bar->showsBackControl());
    // The answer for this point changes from the content to the bar although the point is the
    // same, so what counts is whether the back control shows and not the place alone.
    EXPECT_EQ(hit({38, strip}), bar);
    EXPECT_NE(hit({195, statusArea / 2}), bar) << "the status area is not the bar's";
}

// A share sheet and two browsers are presented one after another from the same root, so each has
// to be gone before the next one comes up; the null checks on the root confirm it.
TEST_F(ContainerTest, TheShareSheetAndTheBrowserRecordWhatTheyWereGiven) {
    const auto root = screen("root");
    show(root);
    const auto url = Foundation::URL::make("https://example.com/terms");
    ASSERT_TRUE(url);
    const auto share = make<UIActivityViewController>(
        std::vector<UIActivityViewController::Item>{std::string("report"), *url});
    std::optional<std::string> chosen;
    int calls = 0;
    share->setCompletionWithItemsHandler(
        [&](std::optional<std::string> type, bool completed, const auto&, std::exception_ptr) {
            ++calls;
            chosen = type;
            // This holds only if the handler runs at all, which is why the calls are counted as
            // well.
            EXPECT_TRUE(completed);
        });
    root->present(share, true);
    RunLoop::main().advance(1);
    ASSERT_EQ(share->activityItems().size(), 2u);
    EXPECT_EQ(std::get<std::string>(share->activityItems()[0]), "report");
    EXPECT_TRUE(share->complete("mail"));
    RunLoop::main().advance(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(chosen, "mail");
    EXPECT_EQ(root->presentedViewController(), nullptr);

    struct Finished : SFSafariViewControllerDelegate {
        void safariViewControllerDidFinish(SFSafariViewController&) override { ++count; }
        int count = 0;
    };
    const auto delegate = Foundation::makeShared<Finished>();
    const auto browser = make<SFSafariViewController>(*url);
    browser->setDelegate(delegate);
    root->present(browser, true);
    RunLoop::main().advance(1);
    EXPECT_EQ(browser->url(), *url);
    EXPECT_TRUE(browser->finish());
    RunLoop::main().advance(1);
    EXPECT_EQ(delegate->count, 1);
    EXPECT_EQ(root->presentedViewController(), nullptr);

    // Swiped away, the browser tells its presentation controller's delegate, not its own.
    struct Swiped : UIAdaptivePresentationControllerDelegate {
        void presentationControllerDidDismiss(UIPresentationController&) override { ++count; }
        int count = 0;
    };
    const auto swiped = Foundation::makeShared<Swiped>();
    const auto styled = make<SFSafariViewController>(
        *url, SFSafariViewController::Configuration{.barCollapsingEnabled = false});
    EXPECT_FALSE(styled->configuration().barCollapsingEnabled);
    // Naming one field leaves the other at its default, which has to be off.
    EXPECT_FALSE(styled->configuration().entersReaderIfAvailable);
    styled->setDismissButtonStyle(SFSafariViewController::DismissButtonStyle::close);
    // The delegate of the first browser is used again with its count at 1, so a call that wrongly
    // reached it would show as 2 at the end.
    styled->setDelegate(delegate);
    styled->presentationController()->setDelegate(swiped);
    EXPECT_FALSE(styled->swipeAway()) << "not presented";
    root->present(styled, true);
    RunLoop::main().advance(1);
    EXPECT_TRUE(styled->swipeAway());
    EXPECT_FALSE(styled->swipeAway()) << "already going";
    RunLoop::main().advance(1);
    // The swipe is reported once in spite of the second attempt, and to the presentation's
    // delegate alone.
    EXPECT_EQ(swiped->count, 1);
    EXPECT_EQ(delegate->count, 1);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(ContainerTest, TheBrowserShowsABarAndItsPageAndClosesByItsButtonOrASwipeDown) {
    const auto root = screen("root");
    show(root);
    int rootTaps = 0;
    const auto behind = Foundation::makeShared<UIButton>();
    // A button on the screen behind, to find out after the browser has closed whether touches get
    // there again.
    behind->setTitle("Behind");
    behind->setFrame({100, 400, 175, 44});
    behind->addTarget(UIControlEvents::touchUpInside, [&rootTaps] { ++rootTaps; });
    root->view()->addSubview(behind);
    struct Finished : SFSafariViewControllerDelegate {
        void safariViewControllerDidFinish(SFSafariViewController&) override { ++count; }
        int count = 0;
    };
    struct Swiped : UIAdaptivePresentationControllerDelegate {
        void presentationControllerDidDismiss(UIPresentationController&) override { ++count; }
        int count = 0;
    };
    const auto finished = Foundation::makeShared<Finished>();
    const auto swiped = Foundation::makeShared<Swiped>();
    const auto url = *Foundation::URL::make("https://example.com/terms");
    // Presents a browser with the wanted style and returns it once it is up and the window has
    // been through its passes, so that its views can be searched and measured at once. Both
    // delegates are set each time, so either way of closing shows up in one count and not in the
    // other.
    const auto present = [&](SFSafariViewController::DismissButtonStyle style,
                             std::optional<UIColor> barTint) {
        const auto browser = make<SFSafariViewController>(url);
        browser->setDismissButtonStyle(style);
        browser->setPreferredBarTintColor(barTint);
        browser->setDelegate(finished);
        browser->presentationController()->setDelegate(swiped);
        root->present(browser, true);
        RunLoop::main().advance(1);
        window->runPasses();
        return browser;
    };

    // A bar across the top with the close button and the address's host; the page beneath it.
    const auto browser = present(SFSafariViewController::DismissButtonStyle::done, std::nullopt);
    const auto done = UIInput::find<UIButton>(browser->view(), UIInput::byTitle("Done"));
    ASSERT_TRUE(done) << "a close button titled as its style says";
    // No reason means that a finger could reach the button, which a hidden or covered one could
    // not satisfy even though it is found by its title.
    EXPECT_EQ(UIInput::unreachableReason(*done), std::nullopt);
    const auto host = UIInput::find<UILabel>(browser->view(), UIInput::withText("example.com"));
    ASSERT_TRUE(host);
    const auto top = window->windowSafeAreaInsets().top;
    const auto doneFrame = done->convert(done->bounds(), nullptr);
    EXPECT_GE(doneFrame.minY(), top) << "below the status bar";
    EXPECT_LE(doneFrame.maxY(), top + 44);
    EXPECT_NEAR(host->convert(host->bounds(), nullptr).midX(), window->bounds().midX(), 1);
    for (const char* shown : {"Terms of use", "Privacy"}) {
        SCOPED_TRACE(shown);
        // Accepts either a text or a button's title, because the page's title and its link need
        // not be shown by the same kind of view.
        const auto part = UIInput::find<UIView>(browser->view(), [shown](const UIView& v) {
            return UIInput::withText(shown)(v) || UIInput::byTitle(shown)(v);
        });
        ASSERT_TRUE(part) << "the page's title and link";
        EXPECT_GT(part->convert(part->bounds(), nullptr).minY(), top + 44) << "under the bar";
    }
    const auto path = TestPaths::picture("in-app-browser.png");
    CARenderer::writePNG(*window->layer(), path, 2);
    const auto written = UIImage::make(path);
    ASSERT_NE(written, nullptr);
    // The picture is drawn at scale 2, so points are doubled to get pixels: this one is 20 points
    // in from the left and 4 points below the safe area's top.
    const auto bar = written->pixelColor({20 * 2, (top + 4) * 2});
    const auto page = written->pixelColor({300 * 2, 600 * 2});
    ASSERT_TRUE(bar && page);
    EXPECT_NEAR(bar->red(), 0.97, 0.02) << "the light grey bar";
    EXPECT_NEAR(page->red(), 1, 0.01) << "the white page";

    UIInput::tap(done);
    RunLoop::main().advance(1);
    EXPECT_EQ(finished->count, 1);
    EXPECT_EQ(swiped->count, 0);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    UIInput::tap(behind);
    EXPECT_EQ(rootTaps, 1) << "touches reach the screen again";

    // A swipe down on the page closes it too, telling the presentation's delegate instead.
    const auto dark = present(SFSafariViewController::DismissButtonStyle::close,
                              UIColor(0.05, 0.1, 0.3, 1));
    EXPECT_TRUE(UIInput::find<UIButton>(dark->view(), UIInput::byTitle("Close")));
    // Starts in the middle of the page, well below the bar, so the page area itself has to give
    // way to the swipe.
    UIInput::swipe(window, {187, 400}, UISwipeGestureRecognizer::Direction::down);
    RunLoop::main().advance(1);
    EXPECT_EQ(swiped->count, 1);
    // Still 1 from the tap on the first browser's button; the swipe must not add to it.
    EXPECT_EQ(finished->count, 1);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

// A page that cannot be reached is not left blank under the bar: its place says so, with the
// network's reason, over "Try Again", which loads the address anew; a page that then loads takes
// the notice away.
TEST_F(ContainerTest, TheBrowserSaysAPageCouldNotBeLoadedAndTriesAgain) {
    const auto root = screen("root");
    show(root);
    const std::string address = "https://example.com/about";
    // Set before the browser is presented, because the page is asked for while the browser comes
    // up. It is for the full address and takes precedence over the fixture's entry.
    WKWebView::Outcomes::shared()->set(address, {WKWebView::Outcome::Kind::failProvisional, ""});
    const auto browser = make<SFSafariViewController>(*Foundation::URL::make(address));
    root->present(browser, true);
    RunLoop::main().advance(1);
    window->runPasses();
    const auto notice = UIInput::find<UILabel>(browser->view(), [](const UIView& v) {
        const auto* label = dynamic_cast<const UILabel*>(&v);
        // Just the beginning is compared, as the network's reason follows in the same label and is
        // checked separately below.
        return label && label->text().starts_with("The page could not be loaded.");
    });
    ASSERT_TRUE(notice) << "the page's place names the failure";
    EXPECT_NE(notice->text().find("Could not connect"), std::string::npos) << notice->text();
    const auto retry = UIInput::find<UIButton>(browser->view(), UIInput::byTitle("Try Again"));
    ASSERT_TRUE(retry);
    EXPECT_EQ(UIInput::unreachableReason(*retry), std::nullopt) << "the retry can be tapped";
    const auto top = window->windowSafeAreaInsets().top;
    EXPECT_GT(notice->convert(notice->bounds(), nullptr).minY(), top + 44) << "under the bar";
    EXPECT_EQ(browser->webView()->requests().size(), 1u);

    // The answer is changed before the button is tapped, so the second request meets a page that
    // loads.
    WKWebView::Outcomes::shared()->set(
        address, {WKWebView::Outcome::Kind::finish, "<title>About us</title><p>Who we are.</p>"});
    UIInput::tap(retry);
    RunLoop::main().advance(1);
    window->runPasses();
    EXPECT_EQ(browser->webView()->requests().size(), 2u) << "the address is loaded anew";
    // The notice is hidden and not removed, so it can be asked for its state after the page has
    // loaded.
    EXPECT_TRUE(browser->failureView()->isHidden());
    EXPECT_EQ(browser->webView()->title(), "About us");
    EXPECT_TRUE(UIInput::find<UILabel>(browser->view(), UIInput::withText("About us")));
}

TEST_F(ContainerTest, AWindowWithATabBarOverANavigationStackRendersToAPNG) {
    const auto feed = screen("feed");
    feed->setTitle("Dashboard");
    const auto home = make<UINavigationController>(feed);
    home->setTabBarItem(Foundation::makeShared<UITabBarItem>("Home", nullptr, nullptr));
    const auto profile = screen("profile");
    profile->setTabBarItem(Foundation::makeShared<UITabBarItem>("Profile", nullptr, nullptr));
    const auto tabs = make<UITabBarController>();
    tabs->setViewControllers({home, profile});
    show(tabs);
    // Set after show() has put the screen up, so the view exists. The colour is one that neither
    // bar has, which lets the pixel checks tell content from bar.
    feed->view()->setBackgroundColor(UIColor(0.93, 0.95, 1, 1));
    window->runPasses();

    const auto& bar = home->navigationBar();
    EXPECT_FALSE(bar->isHidden());
    EXPECT_EQ(bar->topItem()->title(), "Dashboard");
    EXPECT_EQ(bar->frame().origin.y, 0);
    // The navigation bar grows by the safe area at the top and the tab bar below by the one at the
    // bottom, so both reach the window's edge while their contents stay clear of it.
    EXPECT_EQ(bar->frame().size.height, window->windowSafeAreaInsets().top + 44);
    const auto tabFrame = tabs->tabBar()->frame();
    EXPECT_EQ(tabFrame.maxY(), window->bounds().maxY());
    EXPECT_EQ(tabFrame.size.height, 49 + window->windowSafeAreaInsets().bottom);
    ASSERT_EQ(tabs->tabBar()->items().size(), 2u);
    EXPECT_EQ(tabs->tabBar()->items()[1]->title(), "Profile");

    // Written beside the test program for people to look at.
    const auto path = TestPaths::picture("tab-bar-over-navigation-stack.png");
    CARenderer::writePNG(*window->layer(), path, 2);

    // The file read back holds the window at twice its size in points: the screen's colour
    // between the bars, the title's dark text centred in the navigation bar's content strip and
    // the translucent bars' light grey where neither text nor icon is drawn.
    const auto written = UIImage::make(path);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->size().width, window->bounds().size.width * 2);
    EXPECT_EQ(written->size().height, window->bounds().size.height * 2);
    // Takes points and doubles them, matching the scale of 2 at which the picture was written.
    const auto colourAt = [&](CGFloat x, CGFloat y) { return written->pixelColor({x * 2, y * 2}); };
    // Allows 0.02 per channel, about 5 steps out of 255, for rounding and for translucent bars. A
    // point outside the picture gives no pixel and counts as no match.
    const auto isNear = [](const std::optional<UIColor>& pixel, const UIColor& expected) {
        return pixel && std::abs(pixel->red() - expected.red()) < 0.02 &&
               std::abs(pixel->green() - expected.green()) < 0.02 &&
               std::abs(pixel->blue() - expected.blue()) < 0.02 && pixel->alpha() > 0.98;
    };
    const UIColor barGrey(0.97, 0.97, 0.97, 1);
    const auto content = window->bounds().midY();
    EXPECT_TRUE(isNear(colourAt(window->bounds().midX(), content), UIColor(0.93, 0.95, 1, 1)));
    // Four points in from the left edge and up from the bar's bottom lies clear of the centred
    // title.
    EXPECT_TRUE(isNear(colourAt(4, bar->frame().maxY() - 4), barGrey)) << "the navigation bar";
    EXPECT_TRUE(isNear(colourAt(4, tabFrame.origin.y + 4), barGrey)) << "the tab bar";
    bool darkTitle = false;
    // Half of the 44 point strip up from the bar's bottom is the line through the middle of the
    // title.
    const auto titleY = bar->frame().maxY() - 22;
    // Looks along 80 points around the centre in steps of half a point, which is one pixel at
    // scale 2. One dark pixel is enough, since the line passes between strokes as well as through
    // them.
    for (CGFloat x = window->bounds().midX() - 40; x < window->bounds().midX() + 40; x += 0.5) {
        const auto pixel = colourAt(x, titleY);
        if (pixel && pixel->red() < 0.4 && pixel->alpha() > 0.5) darkTitle = true;
    }
    EXPECT_TRUE(darkTitle) << "the title in the middle of the bar";
}

TEST_F(ContainerTest, WindowsAreListedAndDrawnByLevel) {
    const auto base = screen("base");
    show(base);
    base->view()->setBackgroundColor(UIColor(0, 0, 1, 1));
    // Covers x 20 to 220 and y 100 to 200, leaving the window's corner free for the second pixel
    // check.
    const auto notice = Foundation::makeShared<UIWindow>(CGRect{20, 100, 200, 100});
    notice->setWindowLevel(UIWindowLevel::statusBar + 1);
    const auto alertRoot = screen("notice");
    notice->setRootViewController(alertRoot);
    alertRoot->view()->setBackgroundColor(UIColor(1, 0, 0, 1));
    // Created after the notice but at the normal level, so the list below comes out differently by
    // age than by level.
    const auto later = Foundation::makeShared<UIWindow>(CGRect{0, 0, 10, 10});
    later->makeKeyAndVisible();
    later->setHidden(true);
    RunLoop::main().runUntilIdle();

    // Sorted from the lowest level to the highest. The hidden window is still listed, between the
    // two, and it also remains the key window.
    EXPECT_EQ(UIWindow::windows(), (std::vector<std::shared_ptr<UIWindow>>{window, later, notice}));
    EXPECT_EQ(UIWindow::keyWindow(), later) << "one key window: the last made key";
    const auto image = Foundation::makeShared<UIImage>(UIWindow::screenImage(1));
    EXPECT_EQ(image->pixelColor({50, 150}), UIColor(1, 0, 0, 1)) << "the higher window on top";
    // This point lies inside the hidden window's 10 by 10 points and outside the notice, so the
    // blue of the base screen shows just if the hidden window is skipped.
    EXPECT_EQ(image->pixelColor({5, 5}), UIColor(0, 0, 1, 1)) << "a hidden window is not drawn";
    UIWindow::writeScreenPNG(TestPaths::picture("windows-by-level.png"), 1);
}

} // namespace

namespace {

// Searches depth first, starting with the given view itself, and returns the first match, so an
// identifier used twice yields the one met earlier. Null means that no view below has it; the root
// must not be null.
std::shared_ptr<UIView> viewWithIdentifier(const std::shared_ptr<UIView>& root, const std::string& id) {
    if (root->accessibilityIdentifier() == id) return root;
    for (const auto& child : root->subviews())
        if (auto found = viewWithIdentifier(child, id)) return found;
    return nullptr;
}

} // namespace

TEST_F(ContainerTest, TheShareSheetsSaveWritesEachItemIntoTheSharedFolder) {
    const auto root = screen("root");
    show(root);
    const auto source = Process::current().sandboxRoot() / "report.pdf";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the sheet is asked to copy it.
    std::ofstream(source) << "%PDF-1.5 report";
    // An uneven size of 4 by 3 shows below whether width and height survive the way through the
    // PNG.
    const auto bitmap = CGContext::makeBitmap(4, 3);
    const auto share = make<UIActivityViewController>(std::vector<UIActivityViewController::Item>{
        Foundation::URL::fileURL(source), Foundation::makeShared<UIImage>(bitmap->makeImage())});
    // Both sheets report into this list, so its length also shows that neither handler ran twice.
    std::vector<std::pair<std::optional<std::string>, bool>> finished;
    share->setCompletionWithItemsHandler(
        [&](std::optional<std::string> type, bool completed, const auto&, std::exception_ptr) {
            finished.emplace_back(type, completed);
        });
    root->present(share, true);
    RunLoop::main().advance(1);
    // The sheet names its items and offers its two actions, over the screen it was opened from.
    EXPECT_EQ(share->modalPresentationStyle(), UIModalPresentationStyle::overFullScreen);
    const auto items = std::dynamic_pointer_cast<UILabel>(viewWithIdentifier(share->view(), "share.items"));
    ASSERT_TRUE(items);
    // A file is listed by its name without the path and an image by the plain word, one item to a
    // line. The files written on saving bear the same names.
    EXPECT_EQ(items->text(), "report.pdf\nImage");
    const auto save = viewWithIdentifier(share->view(), "share.save");
    ASSERT_TRUE(save);
    UIInput::tap(save);
    RunLoop::main().advance(1);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], std::make_pair(std::optional<std::string>("save"), true));
    const auto folder = UIActivityViewController::sharedFolder();
    std::ifstream copied(folder / "report.pdf");
    // Reads the copy to its end and compares the content, since a file with the right name could
    // still be empty.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copied), {}), "%PDF-1.5 report");
    const auto png = UIImage::make(folder / "Image.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->size(), (CGSize{4, 3}));
    EXPECT_EQ(root->presentedViewController(), nullptr);

    // Cancel finishes without an activity and writes nothing.
    std::filesystem::remove_all(folder);
    const auto again = make<UIActivityViewController>(
        std::vector<UIActivityViewController::Item>{Foundation::URL::fileURL(source)});
    again->setCompletionWithItemsHandler(
        [&](std::optional<std::string> type, bool completed, const auto&, std::exception_ptr) {
            finished.emplace_back(type, completed);
        });
    root->present(again, true);
    RunLoop::main().advance(1);
    UIInput::tap(viewWithIdentifier(again->view(), "share.cancel"));
    RunLoop::main().advance(1);
    ASSERT_EQ(finished.size(), 2u);
    // Cancelling still calls the handler, with no activity and "completed" false, so a caller
    // waiting for the sheet to end hears of it either way.
    EXPECT_EQ(finished[1], std::make_pair(std::optional<std::string>(), false));
    EXPECT_FALSE(std::filesystem::exists(folder));
}
