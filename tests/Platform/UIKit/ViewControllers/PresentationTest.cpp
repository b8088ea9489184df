/*
 * Checks modal presentation end to end: which appearance calls are made and in what order, when
 * completions run, who may present, how sheets are swiped or dragged away, and what is released
 * afterwards. The tests built on the fixture share a window, a recording root controller and a
 * call log, while the appearance stream test sets up its own. Time moves when a test drives the
 * main run loop: runUntilIdle runs the work that is due without finishing a timed animation, and
 * advance moves the clock by the given seconds. Helper animators and delegates stand between a
 * test and a transition, so that it can be held open, cancelled, made interactive or left half
 * done. A test therefore turns the loop after a request and before it checks the outcome.
 */
#include "RecordingViewController.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "Rx/DisposeBag.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIEventDispatcher.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UIPresentationController.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIViewControllerTransitioning.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>

using Foundation::Console;
using Foundation::Process;
using Foundation::RunLoop;
using Strings = std::vector<std::string>;

namespace {

// Fixture with a visible window whose root writes its appearance calls to a shared log. The
// process is launched before any object is made and terminated after the fixture has let go of its
// own.
class PresentationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Process::launch();
        Console::shared().setEcho(false);
        log = Foundation::makeShared<CallLog>();
        window = Foundation::makeShared<UIWindow>();
        root = make<RecordingViewController>("root", log);
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        // The root's own first appearance happens in this turn. Without it, those calls would land
        // in the middle of the test's expectations.
        RunLoop::main().runUntilIdle();
        // take hands over the entries and empties the log, so a test starts with none of the
        // root's set-up calls in it.
        log->take();
    }
    void TearDown() override {
        // Root and window are dropped before the process ends. A test that has already reset them
        // and terminated the process itself still passes through here, where resetting an empty
        // pointer does nothing.
        root.reset();
        window.reset();
        Process::terminate();
    }

    std::shared_ptr<RecordingViewController> screen(const std::string& name) {
        return make<RecordingViewController>(name, log);
    }
    // An animated presentation of `sheet` by the root, or its animated dismissal once it has
    // been presented without animation.
    void startModalTransition(const std::shared_ptr<UIViewController>& sheet, bool presenting) {
        // The preparatory presentation is not animated, so a transitioning delegate is not asked
        // for an animator and the dismissal below is the first transition to reach it.
        if (!presenting) {
            root->present(sheet, false);
            RunLoop::main().runUntilIdle();
        }
        // A coordinator exists only while a transition runs, so finding none here shows that the
        // previous transition has ended before the next one is asked for.
        EXPECT_EQ(root->transitionCoordinator(), nullptr);
        if (presenting)
            root->present(sheet, true);
        else
            sheet->dismiss(true);
        // This starts the transition but does not carry it to its end, so the caller gets it back
        // while it is still running and has to complete it.
        RunLoop::main().runUntilIdle();
    }

    std::shared_ptr<CallLog> log;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<RecordingViewController> root;
};

TEST_F(PresentationTest, StylesDecideWhetherThePresenterDisappears) {
    struct Case {
        const char* name;
        UIModalPresentationStyle style;
        bool presenterDisappears;
    };
    const Case cases[] = {
        {"full screen", UIModalPresentationStyle::fullScreen, true},
        {"over full screen", UIModalPresentationStyle::overFullScreen, false},
        {"over current context", UIModalPresentationStyle::overCurrentContext, false},
        {"page sheet", UIModalPresentationStyle::pageSheet, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new controller for each style, because the expected log begins with didLoad and a
        // controller whose view is already loaded would not report that again.
        const auto sheet = screen("sheet");
        sheet->setModalPresentationStyle(c.style);
        root->present(sheet, false);
        RunLoop::main().runUntilIdle();
        // The calls interleave: the presenter is told it will disappear before the sheet will
        // appear, but hears that it did disappear only after the sheet did appear.
        const Strings covered = {"sheet didLoad", "root willDisappear", "sheet willAppear",
                                 "sheet didAppear", "root didDisappear"};
        const Strings over = {"sheet didLoad", "sheet willAppear", "sheet didAppear"};
        // Taking the log also clears it, so the dismissal below is compared with its own calls
        // alone, and the take after that one leaves nothing for the next style.
        EXPECT_EQ(log->take(), c.presenterDisappears ? covered : over);
        // The presenter's view stays in the window under the presented one.
        EXPECT_TRUE(root->view()->isDescendant(*window));
        EXPECT_TRUE(sheet->view()->isDescendant(*window));

        // Dismissing on the presenter takes down what it presents; the presenter itself stays.
        root->dismiss(false);
        RunLoop::main().runUntilIdle();
        const Strings back = c.presenterDisappears
                                 ? Strings{"root willAppear", "sheet willDisappear",
                                           "sheet didDisappear", "root didAppear"}
                                 : Strings{"sheet willDisappear", "sheet didDisappear"};
        EXPECT_EQ(log->take(), back);
        EXPECT_EQ(root->presentedViewController(), nullptr);
        EXPECT_FALSE(sheet->view()->isDescendant(*window));
    }
}

TEST_F(PresentationTest, PresentingWhilePresentingIsRefusedWithALogLine) {
    const auto first = screen("first");
    const auto second = screen("second");
    int completions = 0;
    // Both requests are made in the same turn, before the loop has run. The first one already
    // counts as presented by then, so the second is refused. Both completions add to one counter,
    // and a final value of 1 means that the refused one never ran.
    root->present(first, true, [&] { ++completions; });
    root->present(second, true, [&] { ++completions; });
    RunLoop::main().advance(1);
    EXPECT_EQ(root->presentedViewController(), first);
    EXPECT_EQ(second->presentingViewController(), nullptr);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Console::shared().contains("Presentation refused: RecordingViewController already "
                                           "presents RecordingViewController"));
    // A refused controller is left untouched: it gets no presenter, and its view is not even
    // loaded.
    EXPECT_FALSE(second->isViewLoaded());

    // A child asks its root to present, so it is refused as well; the presented one can present.
    first->present(second, false);
    // The presented controller has nothing above it yet, so its own request goes through and
    // builds a chain of root, first, second.
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(first->presentedViewController(), second);
}

TEST_F(PresentationTest, PresentingWhileThePresentersDismissalRunsIsRefusedUntilItHasEnded) {
    const auto sheet = screen("sheet");
    const auto next = screen("next");
    root->present(sheet, true);
    RunLoop::main().advance(1);
    bool shown = false;
    sheet->dismiss(true, [&] { root->present(next, true, [&] { shown = true; }); });
    // A tenth of a second falls inside the dismissal. The assertion after it guards that
    // assumption, since the refusal below would mean something else if the sheet had already gone.
    RunLoop::main().advance(0.1);
    ASSERT_TRUE(sheet->isBeingDismissed());
    // The root still holds the sheet until its dismissal ends, so this request is refused just as
    // during a normal presentation.
    root->present(next, true);
    EXPECT_TRUE(Console::shared().contains("Presentation refused: RecordingViewController already "
                                           "presents RecordingViewController"));
    EXPECT_EQ(next->presentingViewController(), nullptr);

    // Asked again from the dismissal's completion, it is shown.
    RunLoop::main().advance(2);
    // The dismissal's completion runs when the root is already free again, which is why a
    // presentation made from inside it is accepted.
    EXPECT_TRUE(shown);
    EXPECT_EQ(root->presentedViewController(), next);
}

TEST_F(PresentationTest, TransitionsRunOnTheClock) {
    const auto sheet = screen("sheet");
    sheet->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
    bool presented = false;
    // Even without animation, present only queues the work: no appearance call and no completion
    // comes before the loop turns.
    root->present(sheet, false, [&] { presented = true; });
    EXPECT_TRUE(log->take().empty()) << "nothing happens inside present";
    EXPECT_FALSE(presented);
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(presented);

    bool dismissed = false;
    sheet->dismiss(true, [&] { dismissed = true; });
    // Stops 0.01 seconds short of the end. The next advance of 0.02 lands 0.01 past it, so the two
    // checks enclose the moment at which the dismissal completes.
    RunLoop::main().advance(UIViewController::defaultTransitionDuration - 0.01);
    EXPECT_FALSE(dismissed);
    EXPECT_TRUE(sheet->isBeingDismissed());
    RunLoop::main().advance(0.02);
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(PresentationTest, DismissingTheBottomOfAChainTakesDownEverythingAboveIt) {
    const auto a = screen("a");
    const auto b = screen("b");
    root->present(a, false);
    RunLoop::main().runUntilIdle();
    // Presented by a, not by the root, which gives a chain two deep. The loop has to turn in
    // between so that a is on screen before it presents.
    a->present(b, false);
    RunLoop::main().runUntilIdle();
    log->take();
    std::weak_ptr<UIViewController> weakA = a;
    std::weak_ptr<UIViewController> weakB = b;

    int completions = 0;
    // Asked of the root, this removes the whole chain, yet its completion runs once and not once
    // for each controller taken down.
    root->dismiss(true, [&] { ++completions; });
    RunLoop::main().advance(1);
    EXPECT_EQ(completions, 1);
    // The chain comes down from the top: b has fully disappeared before a is told that it will.
    EXPECT_EQ(log->take(),
              (Strings{"b willDisappear", "b didDisappear", "a willDisappear", "a didDisappear"}));
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(a->presentedViewController(), nullptr);
}

TEST_F(PresentationTest, AWindowLetGoWhileAPresentationRunsIsReleased) {
    std::weak_ptr<UIWindow> weakWindow;
    std::weak_ptr<UIViewController> weakSheet;
    {
        // Window, base and sheet are held strongly only by locals of this block. After it,
        // whatever still keeps them alive must be the running transition.
        auto other = Foundation::makeShared<UIWindow>();
        const auto base = screen("base");
        other->setRootViewController(base);
        other->makeKeyAndVisible();
        RunLoop::main().runUntilIdle();
        const auto sheet = screen("sheet");
        base->present(sheet, true);
        RunLoop::main().runUntilIdle();
        ASSERT_TRUE(sheet->isBeingPresented()) << "the animation still runs";
        // The weak pointers are declared outside the block, so they can tell afterwards whether
        // the objects are gone without keeping them alive.
        weakWindow = other;
        weakSheet = sheet;
    }
    // The animation has not been given the time to finish, so the release cannot come from its
    // normal end.
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(weakWindow.expired()) << "the running transition kept the window";
    EXPECT_TRUE(weakSheet.expired());
    // Runs the clock past the point where the animation would have ended, with its window and
    // controllers already gone.
    RunLoop::main().advance(1);
}

TEST_F(PresentationTest, ADismissedControllerIsReleased) {
    std::weak_ptr<UIViewController> weak;
    {
        const auto sheet = screen("sheet");
        // From the end of this block the presentation alone keeps the sheet alive, which the
        // assertion after the advance confirms before the dismissal is tried.
        weak = sheet;
        root->present(sheet, true);
    }
    RunLoop::main().advance(1);
    ASSERT_FALSE(weak.expired());
    // The strong pointer from lock lives only for this statement, so it does not keep the sheet
    // alive through the dismissal.
    weak.lock()->dismiss(true);
    RunLoop::main().advance(1);
    EXPECT_TRUE(weak.expired());
}

// A step inside a navigation controller that presents gets the navigation controller to present
// for it; both report the presented controller until it has been dismissed.
TEST_F(PresentationTest, AChildThatPresentsReportsWhatItsAncestorPresentsForIt) {
    const auto step = screen("step");
    // A controller that is not in the navigation stack and has presented nothing. It shows that
    // the sheet is reported by the step that asked, not by just any controller.
    const auto other = screen("other");
    const auto navigation = make<UINavigationController>(step);
    window->setRootViewController(navigation);
    RunLoop::main().advance(1);
    const auto sheet = screen("sheet");
    step->present(sheet, true);
    // Both already report the sheet before the loop has turned: the link is made inside present,
    // and only the showing waits.
    EXPECT_EQ(navigation->presentedViewController(), sheet);
    EXPECT_EQ(step->presentedViewController(), sheet);
    EXPECT_EQ(other->presentedViewController(), nullptr) << "only for the one that asked";
    RunLoop::main().advance(1);
    // The step can dismiss what its ancestor presented on its behalf, and both links are cleared
    // together.
    step->dismiss(true);
    RunLoop::main().advance(1);
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    EXPECT_EQ(step->presentedViewController(), nullptr);
}

TEST_F(PresentationTest, DismissWithNothingPresentedStillCompletesOnTheNextTurn) {
    bool completed = false;
    root->dismiss(true, [&] { completed = true; });
    EXPECT_FALSE(completed);
    // With nothing to take down the completion is still owed, but it arrives with the next turn
    // and never from inside dismiss, so a caller sees the same order in both situations.
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(completed);
}

// Notes whether it was being dismissed when it disappeared.
class DismissalWitness : public UIViewController {
public:
    // One entry for each disappearance: the length of the vector counts them, and the value tells
    // whether isBeingDismissed still held at that moment.
    void viewDidDisappear(bool) override { dismissedAtDisappearance.push_back(isBeingDismissed()); }
    std::vector<bool> dismissedAtDisappearance;
};

TEST_F(PresentationTest, ASecondDismissalDuringARunningOneStartsNothingAndGivesNoSecondCompletion) {
    struct Case {
        const char* name;
        bool duringPresentation; // asked for while the presentation still runs
    };
    for (const auto& c : {Case{"during the dismissal", false}, Case{"during the presentation", true}}) {
        SCOPED_TRACE(c.name);
        const auto sheet = make<DismissalWitness>();
        root->present(sheet, true);
        // In the first case the presentation ends before anything is dismissed. In the second the
        // clock is left alone, so the dismissal is asked for while the sheet is still being
        // presented.
        if (!c.duringPresentation) RunLoop::main().advance(1);
        int first = 0;
        int second = 0;
        sheet->dismiss(true, [&] { ++first; });
        RunLoop::main().advance(0.05);
        sheet->dismiss(true, [&] { ++second; });
        // The repeated request is made of the sheet and of its presenter, and both add to the same
        // counter. Its staying at 0 rules out a second completion whichever of the two is asked.
        root->dismiss(false, [&] { ++second; });
        RunLoop::main().advance(2);
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, 0);
        // Comparing with a vector of exactly one true checks two things at once: the sheet
        // disappeared a single time, and it was being dismissed when it did.
        EXPECT_EQ(sheet->dismissedAtDisappearance, std::vector<bool>{true}) << "one disappearance";
        EXPECT_EQ(root->presentedViewController(), nullptr);
    }
}

TEST_F(PresentationTest, ASheetSwipedAwayIsBeingDismissedWhenItDisappears) {
    const auto sheet = make<DismissalWitness>();
    root->present(sheet, true);
    RunLoop::main().advance(1);
    // Returns true when the swipe is accepted. The sheet is then on its way out but has not gone,
    // so the two requests below meet a dismissal that is already running.
    ASSERT_TRUE(sheet->presentationController()->swipeToDismiss());
    int completions = 0;
    sheet->dismiss(true, [&] { ++completions; });
    sheet->dismiss(true, [&] { ++completions; });
    RunLoop::main().advance(1);
    EXPECT_EQ(sheet->dismissedAtDisappearance, std::vector<bool>{true});
    EXPECT_FALSE(sheet->isBeingDismissed()) << "only while it goes";
    EXPECT_EQ(completions, 1) << "the swipe has no completion, so the first request's runs";
}

// Fades over a fixed time and records what the context gave it.
class RecordingAnimator : public UIViewControllerAnimatedTransitioning {
public:
    Foundation::TimeInterval
    transitionDuration(const std::shared_ptr<UIViewControllerContextTransitioning>&) override {
        // This length does not end the transition. The animator never completes by itself, so the
        // transition stays open well past 0.6 seconds, until a test completes it.
        return 0.6;
    }
    void animateTransition(
        const std::shared_ptr<UIViewControllerContextTransitioning>& context) override {
        // Counts the transitions handed to this animator, presentations and dismissals together,
        // so a count that stays the same shows that it was not asked.
        ++runs;
        from = context->viewController(UITransitionContextViewControllerKey::from);
        to = context->viewController(UITransitionContextViewControllerKey::to);
        // Keeping the context is what holds the transition open. The test later calls
        // completeTransition on it, with true to finish or false to cancel.
        pending = context;
    }
    int runs = 0;
    std::shared_ptr<UIViewController> from, to;
    std::shared_ptr<UIViewControllerContextTransitioning> pending;
};

// Hands out one and the same animator for presentations and dismissals, so what it recorded
// carries over from one to the other. The animator type is a parameter so that a test can reach
// its own members without a cast.
template <class Animator>
class AnimatorDelegateOf : public UIViewControllerTransitioningDelegate {
public:
    std::shared_ptr<UIViewControllerAnimatedTransitioning>
    animationController(const std::shared_ptr<UIViewController>&,
                        const std::shared_ptr<UIViewController>&,
                        const std::shared_ptr<UIViewController>&) override {
        return animator;
    }
    std::shared_ptr<UIViewControllerAnimatedTransitioning>
    animationController(const std::shared_ptr<UIViewController>&) override {
        return animator;
    }
    std::shared_ptr<Animator> animator = Foundation::makeShared<Animator>();
};
using AnimatorDelegate = AnimatorDelegateOf<RecordingAnimator>;

TEST_F(PresentationTest, ATransitioningDelegatesAnimatorDecidesWhenTheTransitionEnds) {
    const auto delegate = Foundation::makeShared<AnimatorDelegate>();
    const auto sheet = screen("sheet");
    sheet->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
    sheet->setTransitioningDelegate(delegate);
    bool presented = false;
    root->present(sheet, true, [&] { presented = true; });
    // Far longer than the 0.6 seconds the animator reports, which shows that the clock does not
    // decide when a transition with its own animator ends.
    RunLoop::main().advance(5);
    EXPECT_FALSE(presented) << "the animator has not completed yet";
    ASSERT_EQ(delegate->animator->runs, 1);
    EXPECT_EQ(delegate->animator->from, root);
    EXPECT_EQ(delegate->animator->to, sheet);
    // The presentation's completion runs inside this call, so it can be checked without turning
    // the loop.
    delegate->animator->pending->completeTransition(true);
    EXPECT_TRUE(presented);

    bool dismissed = false;
    sheet->dismiss(true, [&] { dismissed = true; });
    RunLoop::main().runUntilIdle();
    ASSERT_EQ(delegate->animator->runs, 2);
    // The roles swap for a dismissal: the controller that leaves is always from, and the one that
    // is uncovered is to.
    EXPECT_EQ(delegate->animator->from, sheet);
    EXPECT_EQ(delegate->animator->to, root);
    delegate->animator->pending->completeTransition(true);
    EXPECT_TRUE(dismissed);

    // Not animated: the animator is not asked.
    root->present(sheet, false);
    // The delegate is still set, but without animation there is nothing for it to supply, so the
    // count stays at the 2 of the earlier presentation and dismissal.
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(delegate->animator->runs, 2);
    EXPECT_EQ(root->presentedViewController(), sheet);
}

// Starts the transition interactively, and when told to, then leaves it to the test.
class InteractionDelegate : public AnimatorDelegate, public UIViewControllerInteractiveTransitioning {
public:
    std::shared_ptr<UIViewControllerInteractiveTransitioning> interactionControllerForPresentation(
        const std::shared_ptr<UIViewControllerAnimatedTransitioning>&) override {
        // Returning null makes the transition an ordinary timed one that goes to the animator.
        // self has to be set first, because an empty weak pointer also locks to null and would
        // quietly turn an interactive case into a timed one.
        return interactive ? self.lock() : nullptr;
    }
    std::shared_ptr<UIViewControllerInteractiveTransitioning> interactionControllerForDismissal(
        const std::shared_ptr<UIViewControllerAnimatedTransitioning>&) override {
        return interactive ? self.lock() : nullptr;
    }
    void startInteractiveTransition(
        const std::shared_ptr<UIViewControllerContextTransitioning>& context) override {
        // The context goes to the same place where the animator puts it for a timed transition, so
        // a test completes both kinds in the same way.
        animator->pending = context;
    }
    bool interactive = true;
    // Weak because the object refers to itself here: a shared pointer would keep it alive for
    // good.
    std::weak_ptr<InteractionDelegate> self;
};

TEST_F(PresentationTest, AFingerReachesTheScreensOnlyWhileTheTransitionIsInteractive) {
    const auto delegate = Foundation::makeShared<InteractionDelegate>();
    delegate->self = delegate;
    const auto sheet = screen("sheet");
    sheet->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
    sheet->setTransitioningDelegate(delegate);
    int taps = 0;
    const auto button = Foundation::makeShared<UIButton>(UIButton::ButtonType::system);
    // Covers x from 20 to 220 and y from 100 to 144, so the tap at 120, 122 below hits its centre.
    // A tap that does not count was therefore held back and did not miss.
    button->setFrame({20, 100, 200, 44});
    button->addTarget(UIControlEvents::touchUpInside, [&taps] { ++taps; });
    sheet->view()->addSubview(button);
    const auto dispatcher = UIEventDispatcher::shared();
    struct Case {
        const char* name;
        bool interactive;
        bool presenting;
        int taps;
    };
    // The last number is how many taps should reach the button: 1 while a finger drives the
    // transition, 0 while it runs by time, whichever way it goes.
    const Case cases[] = {{"interactive presentation", true, true, 1},
                          {"interactive dismissal", true, false, 1},
                          {"presentation by time", false, true, 0},
                          {"dismissal by time", false, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        delegate->interactive = c.interactive;
        // The button and its action outlive a single case and the action adds to this variable, so
        // it has to start from 0 each time.
        taps = 0;
        startModalTransition(sheet, c.presenting);
        ASSERT_TRUE(delegate->animator->pending);
        EXPECT_TRUE(dispatcher->isTransitioning());
        // A transition is under way in all four cases, but it blocks touches only when it is not
        // interactive.
        EXPECT_EQ(dispatcher->isBlockingTouches(), !c.interactive);
        UIInput::tap(window, {120, 122});
        EXPECT_EQ(taps, c.taps);
        // The pointer is emptied before the transition is completed, so the next case's check of
        // pending can succeed only through a context that its own transition delivered.
        std::exchange(delegate->animator->pending, nullptr)->completeTransition(true);
        EXPECT_FALSE(dispatcher->isTransitioning());
        // A completed presentation leaves the sheet up, and it has to go before the next case can
        // present it again. After a dismissal there is nothing to clear.
        if (c.presenting) {
            sheet->dismiss(false);
            RunLoop::main().runUntilIdle();
        }
        ASSERT_EQ(root->presentedViewController(), nullptr);
    }
}

TEST_F(PresentationTest, APresentOrDismissGivesBothControllersACoordinatorThatWaitsForItsEnd) {
    const auto delegate = Foundation::makeShared<AnimatorDelegate>();
    const auto sheet = screen("sheet");
    sheet->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
    sheet->setTransitioningDelegate(delegate);
    struct Case {
        const char* name;
        bool presenting;
        bool completes;
        bool presentedAfter;
    };
    // The last column says whether the sheet is up afterwards. Cancelling restores the state
    // before: a cancelled presentation leaves nothing presented, and a cancelled dismissal leaves
    // the sheet where it was.
    const Case cases[] = {{"presentation", true, true, true},
                          {"presentation cancelled", true, false, false},
                          {"dismissal", false, true, false},
                          {"dismissal cancelled", false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sheet->transitionCoordinator(), nullptr);
        startModalTransition(sheet, c.presenting);
        ASSERT_TRUE(delegate->animator->pending);
        Strings ran;
        // The sheet is registered before the root, and the expected order of the blocks below
        // follows from that.
        for (const auto& [who, controller] :
             {std::pair<std::string, std::shared_ptr<UIViewController>>{"sheet", sheet},
              {"root", root}}) {
            const auto coordinator = controller->transitionCoordinator();
            ASSERT_NE(coordinator, nullptr) << who;
            // Each block takes its own copy of the name, since the completions run after this loop
            // and its list of pairs are gone. They write to the list of calls by reference, which
            // works because both have run before the case ends.
            coordinator->animateAlongsideTransition([&ran, who = who] { ran.push_back(who + " along"); },
                                                    [&ran, who = who] { ran.push_back(who + " after"); });
        }
        // Enough for the blocks that run alongside, but not for their completions, which wait for
        // the transition itself to be completed.
        RunLoop::main().runUntilIdle();
        EXPECT_EQ(ran, (Strings{"sheet along", "root along"})) << "the completions wait";
        // The completions run after a cancelled transition too: the same four entries are expected
        // in every case, whatever value is passed here.
        std::exchange(delegate->animator->pending, nullptr)->completeTransition(c.completes);
        RunLoop::main().runUntilIdle();
        EXPECT_EQ(ran, (Strings{"sheet along", "root along", "sheet after", "root after"}));
        EXPECT_EQ(sheet->transitionCoordinator(), nullptr);
        EXPECT_EQ(root->transitionCoordinator(), nullptr);
        // Compares two truths, so the same line covers the cases where the sheet must be up and
        // those where it must be gone.
        EXPECT_EQ(root->presentedViewController() == sheet, c.presentedAfter);
        if (c.presentedAfter) {
            sheet->dismiss(false);
            RunLoop::main().runUntilIdle();
        }
    }
}

// Fades the presented view in as the app's animators do: the fade's completion holds the context.
class FadingAnimator : public UIViewControllerAnimatedTransitioning {
public:
    Foundation::TimeInterval
    transitionDuration(const std::shared_ptr<UIViewControllerContextTransitioning>&) override {
        return 0.6;
    }
    void animateTransition(
        const std::shared_ptr<UIViewControllerContextTransitioning>& context) override {
        const auto view = context->view(UITransitionContextViewKey::to);
        view->setAlpha(0);
        // The view's animation owns this completion, and the completion owns the context. While
        // the fade runs, the context therefore stays alive through the very view it is presenting,
        // until the animation ends or is thrown away.
        UIView::animate(
            0.6, [view] { view->setAlpha(1); },
            [context](bool) { context->completeTransition(!context->transitionWasCancelled()); });
    }
};

TEST_F(PresentationTest, AViewStillFadingInWhenTheProcessEndsIsReleased) {
    const auto delegate = Foundation::makeShared<AnimatorDelegateOf<FadingAnimator>>();
    std::weak_ptr<UIView> weakView;
    std::weak_ptr<UIViewController> weakSheet;
    {
        const auto sheet = screen("sheet");
        sheet->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
        sheet->setTransitioningDelegate(delegate);
        root->present(sheet, true);
        // Half of the 0.6 second fade, so its completion has not run and still holds the context.
        RunLoop::main().advance(0.3);
        ASSERT_TRUE(sheet->isBeingPresented()) << "the fade still runs";
        // Confirms that the fade is really attached to the layer. Without a running animation the
        // release checked below would prove nothing.
        ASSERT_FALSE(sheet->view()->layer()->animationKeys().empty());
        weakView = sheet->view();
        weakSheet = sheet;
    }
    // Lets go of the fixture's own references first, so that after terminate the abandoned
    // animation is all that could still keep the sheet and its view.
    root.reset();
    window.reset();
    Process::terminate(); // the clock stops with the fade half done
    EXPECT_TRUE(weakSheet.expired());
    EXPECT_TRUE(weakView.expired()) << "the fade's completion kept the view through the context";
}

// Fades in a backdrop of its own, as the app's zoom animator does: the animator holds the view
// whose animation's completion holds the context, which holds the animator.
class BackdropAnimator : public UIViewControllerAnimatedTransitioning {
public:
    Foundation::TimeInterval
    transitionDuration(const std::shared_ptr<UIViewControllerContextTransitioning>&) override {
        return 0.6;
    }
    void animateTransition(
        const std::shared_ptr<UIViewControllerContextTransitioning>& context) override {
        backdrop->setAlpha(0);
        context->containerView()->addSubview(backdrop);
        // The block captures a copy of the pointer to the backdrop rather than the animator, so
        // the tie back to the animator comes only through the context in the completion.
        UIView::animate(
            0.6, [view = backdrop] { view->setAlpha(1); },
            [context](bool) { context->completeTransition(!context->transitionWasCancelled()); });
    }
    // Lives as long as the animator, which is what closes the ring: unless the animation is
    // dropped, neither the view nor the animator can be the first to go.
    const std::shared_ptr<UIView> backdrop = Foundation::makeShared<UIView>();
};

TEST_F(PresentationTest, AnAnimatorWhoseOwnViewStillAnimatesWhenTheProcessEndsIsReleased) {
    std::weak_ptr<UIViewControllerAnimatedTransitioning> weakAnimator;
    std::weak_ptr<UIView> weakBackdrop;
    {
        // Local to the block and, like the sheet, gone at its end. After that the animator can
        // only be kept alive by the transition it is running.
        auto delegate = Foundation::makeShared<AnimatorDelegateOf<BackdropAnimator>>();
        const auto sheet = screen("sheet");
        sheet->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
        sheet->setTransitioningDelegate(delegate);
        root->present(sheet, true);
        RunLoop::main().advance(0.3);
        ASSERT_TRUE(sheet->isBeingPresented()) << "the backdrop still fades in";
        // The transition is left half done here as well, 0.3 of 0.6 seconds in, because completing
        // it would break the ring in the ordinary way.
        weakAnimator = delegate->animator;
        weakBackdrop = delegate->animator->backdrop;
    }
    root.reset();
    window.reset();
    Process::terminate();
    EXPECT_TRUE(weakAnimator.expired()) << "the animator and the running context kept each other";
    EXPECT_TRUE(weakBackdrop.expired());
}

// Answers whether a sheet may be closed by the user and counts what it is told: dismissals that
// went through and attempts that were turned down.
class SheetDelegate : public UIAdaptivePresentationControllerDelegate {
public:
    bool presentationControllerShouldDismiss(UIPresentationController&) override { return allow; }
    void presentationControllerDidDismiss(UIPresentationController&) override { ++dismissed; }
    void presentationControllerDidAttemptToDismiss(UIPresentationController&) override {
        ++attempts;
    }
    bool allow = true;
    int dismissed = 0;
    int attempts = 0;
};

TEST_F(PresentationTest, APageSheetIsSwipedAwayUnlessModalInPresentation) {
    const auto delegate = Foundation::makeShared<SheetDelegate>();
    const auto sheet = screen("sheet");
    // The delegate is set before the sheet is presented. No presentation style is chosen, so this
    // also covers the default, which rests below the top and can be swiped away.
    sheet->presentationController()->setDelegate(delegate);
    root->present(sheet, true);
    RunLoop::main().advance(1);
    EXPECT_GT(sheet->view()->frame().origin.y, 0) << "a sheet leaves the top of the presenter";

    sheet->setModalInPresentation(true);
    EXPECT_FALSE(sheet->presentationController()->swipeToDismiss());
    delegate->allow = false;
    // The two refusals are tested apart: the first swipe fails through the modal flag while the
    // delegate still allows it, the second through the delegate with the flag cleared.
    sheet->setModalInPresentation(false);
    EXPECT_FALSE(sheet->presentationController()->swipeToDismiss());
    // One attempt is reported for each refused swipe, whichever of the two reasons stopped it.
    EXPECT_EQ(delegate->attempts, 2);
    RunLoop::main().advance(1);
    EXPECT_EQ(root->presentedViewController(), sheet);

    delegate->allow = true;
    EXPECT_TRUE(sheet->presentationController()->swipeToDismiss());
    // An accepted swipe returns at once, but the delegate hears of the dismissal only when the
    // sheet has gone, after the clock has moved on.
    EXPECT_EQ(delegate->dismissed, 0);
    RunLoop::main().advance(1);
    EXPECT_EQ(delegate->dismissed, 1);
    EXPECT_EQ(root->presentedViewController(), nullptr);

    // A dismissal made in code is not reported as the user's.
    root->present(sheet, false);
    // The same sheet and delegate are used again, so an unchanged count of 1 shows that the
    // dismissal in code was not reported.
    RunLoop::main().runUntilIdle();
    root->dismiss(false);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(delegate->dismissed, 1);
}

// The view just below `view` among its siblings.
std::shared_ptr<UIView> viewBelow(const UIView& view) {
    const auto parent = view.superview();
    if (!parent) return nullptr;
    // Trails one step behind the loop. For siblings dimming, sheet it holds dimming when the sheet
    // is reached; for the first sibling it is still empty, so a view with nothing below it gives
    // null.
    std::shared_ptr<UIView> below;
    for (const auto& sibling : parent->subviews()) {
        if (sibling.get() == &view) return below;
        below = sibling;
    }
    return nullptr;
}

// A page sheet as a finger meets it: rounded top corners over a dimmed presenter, a drag down
// that it follows, and a release that closes it past a third of its height (asking its delegate
// as a swipe does) or lets it spring back to where it rested. Drags up or sideways leave it be.
TEST_F(PresentationTest, ASheetFollowsADragDownAndClosesPastAThirdOfItsHeightOrSpringsBack) {
    struct Case {
        const char* name;
        CGPoint move;
        bool modal;
        bool closes;
    };
    // Offsets are in points, with y growing downwards. The modal case repeats the 400 of the long
    // drag, so the flag alone makes the difference.
    const Case cases[] = {
        {"a short drag springs back", {0, 150}, false, false},
        {"a long drag closes it", {0, 400}, false, true},
        {"a sheet modal in presentation springs back", {0, 400}, true, false},
        {"a drag up leaves it", {0, -200}, false, false},
        {"a drag sideways leaves it", {300, 60}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew for each case, so the counts of dismissals and attempts checked at the end
        // start from 0.
        const auto delegate = Foundation::makeShared<SheetDelegate>();
        const auto sheet = screen("sheet");
        sheet->setModalPresentationStyle(UIModalPresentationStyle::pageSheet);
        sheet->setModalInPresentation(c.modal);
        sheet->presentationController()->setDelegate(delegate);
        root->present(sheet, true);
        RunLoop::main().advance(1);
        const auto& view = sheet->view();
        // A copy, taken before the drag, so it still tells where the sheet rested once the view
        // has moved.
        const CGRect rest = view->frame();
        // Guards the numbers in the table. A sheet 800 high, for example, closes past about 267,
        // so 150 springs back and 400 closes; at 450 or less the short drag would reach the limit.
        ASSERT_GT(rest.height(), 3 * 150) << "a third of the sheet is more than the short drag";

        const auto& layer = view->layer();
        EXPECT_EQ(layer->cornerRadius(), 10);
        EXPECT_EQ(layer->maskedCorners(),
                  CACornerMask::layerMinXMinYCorner | CACornerMask::layerMaxXMinYCorner);
        EXPECT_TRUE(layer->masksToBounds());
        const auto dimming = viewBelow(*view);
        ASSERT_TRUE(dimming);
        EXPECT_EQ(dimming->superview(), view->superview());
        EXPECT_EQ(dimming->frame(), window->bounds()) << "the whole presenter is dimmed";
        ASSERT_TRUE(dimming->backgroundColor());
        // What is seen is the colour's alpha times the view's own. Checking the product leaves
        // open how the 0.4 is divided between the two.
        EXPECT_NEAR(dimming->backgroundColor()->alpha() * dimming->alpha(), 0.4, 1e-9);
        // Half of the sheet's resting top is a point in the uncovered strip: with the top at 50 it
        // is y 25. The dimming view answers there, so the presenter below gets nothing.
        EXPECT_EQ(window->hitTest({200, rest.minY() / 2}, nullptr), dimming)
            << "the strip of the presenter above the sheet takes no touch";

        // A drag counts as a pull when it goes further down than sideways: 150 against 0 does,
        // -200 against 0 does not, and 60 against 300 does not.
        const bool pulled = c.move.y > std::abs(c.move.x);
        UIInput::Finger finger(window, {50, rest.minY() + 300});
        finger.drag(c.move, 0.5, 20);
        RunLoop::main().runUntilIdle();
        // A sheet that is modal in presentation follows the finger too; the flag matters only once
        // the finger lifts. The tolerance is one point.
        EXPECT_NEAR(view->frame().minY(), rest.minY() + (pulled ? c.move.y : 0), 1)
            << "it follows a finger pulling it down, and only that";
        EXPECT_EQ(dimming->alpha() < 1, pulled) << "the dimming lightens as it goes";
        finger.lift();
        RunLoop::main().advance(1);
        EXPECT_EQ(root->presentedViewController() == nullptr, c.closes);
        EXPECT_EQ(delegate->dismissed, c.closes ? 1 : 0);
        // A short drag ends without an attempt, as it never asks to close. Only the modal sheet,
        // dragged far enough to close, reports one.
        EXPECT_EQ(delegate->attempts, c.modal ? 1 : 0);
        if (c.closes) {
            EXPECT_EQ(view->superview(), nullptr);
            EXPECT_EQ(dimming->superview(), nullptr) << "the dimming goes with the sheet";
            continue;
        }
        EXPECT_EQ(view->frame(), rest) << "back where it rested";
        EXPECT_NEAR(dimming->alpha(), 1, 1e-9);
        // Clears the sheet for the next case, and shows that the dimming also goes after a
        // dismissal in code, not just after a drag.
        sheet->dismiss(false);
        RunLoop::main().runUntilIdle();
        EXPECT_EQ(dimming->superview(), nullptr);
    }
}

TEST_F(PresentationTest, ReplacingTheRootTakesDownWhatTheOldRootPresented) {
    const auto sheet = screen("sheet");
    root->present(sheet, false);
    RunLoop::main().runUntilIdle();
    log->take();
    const auto next = screen("next");
    // The old root's sheet leaves first, then the old root, and only then is the new root's view
    // loaded and shown, so the two roots are never on screen together.
    window->setRootViewController(next);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(log->take(),
              (Strings{"sheet willDisappear", "sheet didDisappear", "root willDisappear",
                       "root didDisappear", "next didLoad", "next willAppear", "next didAppear"}));
    EXPECT_FALSE(sheet->view()->isDescendant(*window));
    EXPECT_EQ(window->rootViewController(), next);
}

TEST_F(PresentationTest, AWindowsRootAppearsOnceTheWindowIsVisibleAndGoesWithIt) {
    auto hidden = Foundation::makeShared<UIWindow>();
    hidden->setHidden(true);
    std::weak_ptr<UIViewController> weak;
    {
        const auto other = screen("other");
        weak = other;
        // The window is already hidden when it gets its root. The view is loaded all the same, but
        // the appearance calls are held back until the window is shown.
        hidden->setRootViewController(other);
    }
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(log->take(), (Strings{"other didLoad"}));
    EXPECT_EQ(hidden->rootView(), weak.lock()->view());
    hidden->makeKeyAndVisible();
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(log->take(), (Strings{"other willAppear", "other didAppear"}));
    // The window was the root's last owner, since the local pointer ended with the block above.
    // Dropping it releases the root at once, without a turn of the loop.
    hidden.reset();
    EXPECT_TRUE(weak.expired()) << "the window kept its root";
}

} // namespace

namespace PresentationTestAppearanceStreams {

// Runs without the fixture, so it launches and terminates the process itself. The inner block
// makes sure that the window, controllers and subscriptions are gone before the process ends.
TEST(AppearanceStreamsTest, EachAppearanceCallIsAStreamEvent) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    {
        const auto log = Foundation::makeShared<CallLog>();
        auto window = Foundation::makeShared<UIWindow>();
        const auto root = make<RecordingViewController>("root", log);
        std::vector<std::string> events;
        // Declared after the list of events that the subscriptions write to, so it is destroyed
        // first and no subscription outlives that list.
        Rx::DisposeBag bag;
        root->viewWillAppearInvoked().subscribe([&](bool) { events.push_back("will appear"); }).disposed(bag);
        root->viewDidAppearInvoked().subscribe([&](bool) { events.push_back("did appear"); }).disposed(bag);
        root->viewWillDisappearInvoked()
            .subscribe([&](bool) { events.push_back("will disappear"); })
            .disposed(bag);
        root->viewDidDisappearInvoked()
            .subscribe([&](bool) { events.push_back("did disappear"); })
            .disposed(bag);
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        Foundation::RunLoop::main().runUntilIdle();
        const auto cover = make<RecordingViewController>("cover", log);
        cover->setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
        // Covering the root full screen makes it disappear, so a single presentation yields the
        // second half of the four expected events.
        root->present(cover, false);
        Foundation::RunLoop::main().runUntilIdle();
        EXPECT_EQ(events, (std::vector<std::string>{"will appear", "did appear", "will disappear",
                                                    "did disappear"}));
    }
    Foundation::Process::terminate();
}

} // namespace PresentationTestAppearanceStreams

namespace PresentationTestDissolveAndStatusBar {

// The shown opacity of `view` now.
double shownAlpha(const UIView& view) { return view.layer()->presentationOrSelf()->opacity(); }

// A recording controller that always asks for the status bar style it was built with, so a test
// can tell whose wish the window follows.
class ChoosingStatusBar : public RecordingViewController {
public:
    ChoosingStatusBar(std::string name, std::shared_ptr<CallLog> log, UIStatusBarStyle style)
        : RecordingViewController(std::move(name), std::move(log)), style_(style) {}
    [[nodiscard]] UIStatusBarStyle preferredStatusBarStyle() const override { return style_; }

private:
    UIStatusBarStyle style_;
};

// The presentation fixture: a window with a recording root.
using DissolveTest = PresentationTest;

TEST_F(DissolveTest, ACrossDissolveFadesThePresentedViewInAndOutAndGivesItsAlphaBack) {
    const auto overlay = make<RecordingViewController>("overlay", log);
    overlay->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
    overlay->setModalTransitionStyle(UIModalTransitionStyle::crossDissolve);
    root->present(overlay, true);
    // Just enough time for the transition to begin, so the first reading is taken at the very
    // start of the fade.
    RunLoop::main().advance(0.001);
    const auto& view = overlay->view();
    EXPECT_LT(shownAlpha(*view), 0.05) << "starts clear";
    RunLoop::main().advance(UIViewController::defaultTransitionDuration / 2);
    // The wide bounds hold for an eased fade as well as an even one; they only ask that the view
    // is clearly between clear and opaque.
    EXPECT_GT(shownAlpha(*view), 0.2);
    EXPECT_LT(shownAlpha(*view), 0.8) << "half-way through the fade";
    RunLoop::main().advance(UIViewController::defaultTransitionDuration);
    EXPECT_DOUBLE_EQ(shownAlpha(*view), 1);
    EXPECT_EQ(overlay->appearanceState(), UIViewController::AppearanceState::appeared);

    log->take();
    overlay->dismiss(true);
    // The small extra step starts the dismissal, and half a duration then takes it to the middle
    // of the fade, where the view must be fainter but still in place.
    RunLoop::main().advance(0.001 + UIViewController::defaultTransitionDuration / 2);
    EXPECT_LT(shownAlpha(*view), 0.8) << "fading out";
    EXPECT_NE(view->superview(), nullptr) << "still on screen while it fades";
    RunLoop::main().advance(UIViewController::defaultTransitionDuration);
    EXPECT_EQ(view->superview(), nullptr);
    EXPECT_EQ(log->take(), (Strings{"overlay willDisappear", "overlay didDisappear"}));
    // This reads the view's own alpha, not the shown one. Had the fade left it at 0, presenting
    // the overlay again without animation would show nothing.
    EXPECT_DOUBLE_EQ(view->alpha(), 1) << "a later presentation starts from its own alpha";
}

TEST_F(DissolveTest, OtherTransitionStylesLeaveTheAlphaAlone) {
    for (const auto style : {UIModalTransitionStyle::coverVertical,
                             UIModalTransitionStyle::crossDissolve}) {
        const auto overlay = make<RecordingViewController>("overlay", log);
        overlay->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
        overlay->setModalTransitionStyle(style);
        // Cover vertical runs animated and the dissolve does not, so neither may touch the
        // opacity: the first has no fade, and the second has no animation to fade in.
        const bool animated = style != UIModalTransitionStyle::crossDissolve;
        root->present(overlay, animated);
        // Falls early in the animated case, while the cover is still moving, which is when a stray
        // fade would show.
        RunLoop::main().advance(0.05);
        EXPECT_DOUBLE_EQ(shownAlpha(*overlay->view()), 1)
            << (animated ? "cover vertical" : "a dissolve that is not animated");
        overlay->dismiss(false);
        RunLoop::main().runUntilIdle();
    }
}

TEST_F(DissolveTest, TheStatusBarFollowsTheAppThenTheControllerHoldingItThenTheAppearance) {
    const auto app = UIApplication::shared();
    // Neither the application nor a controller has asked for a style yet, so the bar follows the
    // appearance: dark content on light, light content on dark.
    EXPECT_EQ(window->statusBarStyle(), UIStatusBarStyle::darkContent) << "light appearance";
    window->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::dark);
    EXPECT_EQ(window->statusBarStyle(), UIStatusBarStyle::lightContent) << "dark appearance";
    window->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::unspecified);

    // Wants the opposite of what the light appearance gives, so a change of the bar can only come
    // from this controller being heard.
    const auto over = make<ChoosingStatusBar>("over", log, UIStatusBarStyle::lightContent);
    over->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
    root->present(over, false);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(window->statusBarStyle(), UIStatusBarStyle::darkContent)
        << "over full screen leaves the bar to the presenter";
    over->dismiss(false);
    RunLoop::main().runUntilIdle();

    // The same controller is presented again in the same way, so this flag is the only difference
    // between being ignored and deciding the bar.
    over->setModalPresentationCapturesStatusBarAppearance(true);
    root->present(over, false);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(window->statusBarStyle(), UIStatusBarStyle::lightContent) << "it captures the bar";
    over->dismiss(false);
    RunLoop::main().runUntilIdle();

    const auto full = make<ChoosingStatusBar>("full", log, UIStatusBarStyle::lightContent);
    full->setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
    root->present(full, false);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(window->statusBarStyle(), UIStatusBarStyle::lightContent);
    // Set while the full screen controller, which wants light content, still holds the bar. The
    // change to dark content therefore shows the application's choice ranking above the
    // controller's.
    app->setStatusBarStyle(UIStatusBarStyle::darkContent);
    EXPECT_EQ(app->statusBarStyle(), UIStatusBarStyle::darkContent);
    EXPECT_EQ(window->statusBarStyle(), UIStatusBarStyle::darkContent) << "the app's own style wins";
    full->dismiss(false);
    RunLoop::main().runUntilIdle();
}

} // namespace PresentationTestDissolveAndStatusBar
