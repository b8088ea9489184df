/*
 * Follows coordinator flows from their start to their release: how a child is registered with its
 * parent, how its screen is presented, pushed or embedded, which events its streams emit and when
 * the parent lets it go. The fixture starts an AppFlow in a key window and drains the run loop, so
 * a test begins with the root screen in place. Tests then subscribe through record, move time with
 * the run loop, and compare event counts, child lists and weak pointers. The death test at the end
 * covers the hooks that a bare BaseCoordinator leaves unimplemented.
 */
#include "Flows.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Components/Transitions/UIViewController+Zeph.hpp"
#include "Vitalune/Core/Coordinators/Background/BackgroundCoordinator.hpp"
#include "Vitalune/Core/UI/ModalTransition/Implementations/FadeAnimationController.hpp"

#include <gtest/gtest.h>

using Foundation::Console;
using Foundation::Process;
using Foundation::RunLoop;

namespace {

class CoordinatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Process::launch();
        Console::shared().setEcho(false);
        window = Foundation::makeShared<UIWindow>();
        window->makeKeyAndVisible();
        app = make<AppFlow>(nullptr);
        // The window has to be known before start, because starting makes the flow's controller
        // the root of that window.
        app->setWindow(window);
        app->start()
            .subscribe([this](const BaseCoordinator::Event&) { ++appEvents; })
            .disposed(bag);
        // Lets the first appearance arrive, which is the single event that the root flow test
        // expects in appEvents.
        RunLoop::main().runUntilIdle();
    }
    void TearDown() override {
        // The flow and its window are released while the process is still launched.
        app.reset();
        window.reset();
        Process::terminate();
    }

    // Counts the events of a stream and whether it completed.
    struct Recorded {
        int events = 0;
        bool completed = false;
    };
    // Both callbacks hold the counters by shared pointer, so a caller may ignore the result and
    // the subscription, kept in the bag, still has somewhere to write. Only events emitted after
    // this call are counted, so the place of the call in a test matters.
    std::shared_ptr<Recorded> record(const Rx::Observable<BaseCoordinator::Event>& stream) {
        auto recorded = Foundation::makeShared<Recorded>();
        stream
            .subscribe([recorded](const BaseCoordinator::Event&) { ++recorded->events; }, {},
                       [recorded] { recorded->completed = true; })
            .disposed(bag);
        return recorded;
    }

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<AppFlow> app;
    int appEvents = 0;
    // Declared last and therefore destroyed first, while appEvents, which the start subscription
    // reaches through this, still exists.
    Rx::DisposeBag bag;
};

TEST_F(CoordinatorTest, TheRootFlowInstallsItsScreenAndReportsItsFirstAppearance) {
    EXPECT_EQ(window->rootViewController(), app->controller());
    EXPECT_EQ(appEvents, 1);
    EXPECT_EQ(app->controller(), app->controller()) << "the screen is made once";
}

TEST_F(CoordinatorTest, ACoordinatedChildFiresOnceAndIsReleasedWhenDismissed) {
    std::weak_ptr<BaseCoordinator> weakChild;
    std::weak_ptr<UIViewController> weakScreen;
    std::shared_ptr<Recorded> recorded;
    {
        // The test's own strong reference ends with this block. After it the child lives only as
        // long as the flows and screens keep it, which is what the weak pointers measure.
        const auto child =
            make<SheetFlow>(app->controller(), nullptr, ModalTransition::fullScreen());
        weakChild = child;
        weakScreen = child->controller();
        recorded = record(app->coordinate(child));
    }
    EXPECT_EQ(recorded->events, 0) << "nothing before the screen appears";
    RunLoop::main().advance(1);
    EXPECT_EQ(recorded->events, 1);
    EXPECT_TRUE(recorded->completed);
    // Fatal on failure, because the locked pointer is used without a check further down.
    ASSERT_FALSE(weakChild.expired()) << "the parent keeps its child while it is on screen";
    EXPECT_EQ(app->childCoordinators().size(), 1u);
    EXPECT_EQ(app->controller()->presentedViewController(), weakScreen.lock());

    // The pointer from lock is a temporary that dies at the end of this statement, so it cannot
    // keep the child alive until the expired checks.
    std::static_pointer_cast<SheetFlow>(weakChild.lock())->dismiss();
    RunLoop::main().advance(1);
    // The stream completed with the first appearance, so the dismissal removes the child without
    // adding an event here.
    EXPECT_EQ(recorded->events, 1);
    EXPECT_TRUE(app->childCoordinators().empty());
    EXPECT_TRUE(weakChild.expired());
    EXPECT_TRUE(weakScreen.expired()) << "no controller of the flow is alive";
    EXPECT_TRUE(Console::shared().contains("deinit BaseCoordinator: SheetFlow"));
}

TEST_F(CoordinatorTest, InstallingAsRootDropsChildrenUpTheChainOnlyWhenAsked) {
    // app -> shown -> sheet, each holding the next among its children.
    const auto shown = make<ShownFlow>(nullptr, app);
    // The screen is presented over the app's controller, although the flow is coordinated by
    // shown: presenting controller and parent coordinator are independent of each other.
    const auto sheet = make<SheetFlow>(app->controller(), nullptr, ModalTransition::fullScreen());
    record(shown->coordinate(sheet));
    ASSERT_EQ(app->childCoordinators().size(), 1u);
    ASSERT_EQ(shown->childCoordinators().size(), 1u);

    const auto other = Foundation::makeShared<UIWindow>();
    // With false only the flow's own children are dropped. The new window also becomes the key
    // window, without a separate call from the test.
    shown->installAsRoot(other, false);
    EXPECT_EQ(other->rootViewController(), shown->controller());
    EXPECT_EQ(UIWindow::keyWindow(), other);
    EXPECT_TRUE(shown->childCoordinators().empty()) << "its own children go";
    EXPECT_EQ(app->childCoordinators().size(), 1u) << "its ancestors keep theirs";

    // Making a flow with a parent coordinator is enough to enter it in that parent's list; no
    // coordinate call is needed.
    const auto next = make<ShownFlow>(nullptr, shown);
    ASSERT_EQ(shown->childCoordinators().size(), 1u);
    // Climbs from next and empties the list of its parent shown, then that of shown's parent app.
    // The flows themselves survive here, since the test holds them.
    next->removeChildCoordinatorsUpTheChain();
    EXPECT_TRUE(shown->childCoordinators().empty());
    EXPECT_TRUE(app->childCoordinators().empty());
}

// Each row gets a fresh flow that is never coordinated, so the settings checked here must already
// be in place once controller() has made the screen.
TEST_F(CoordinatorTest, ModalTransitionsSetTheScreensPresentation) {
    struct Case {
        const char* name;
        ModalTransition transition;
        UIModalPresentationStyle style;
        // Whether the screen's transitioning delegate is the flow itself. False covers both
        // another delegate and none.
        bool delegateIsFlow;
        // Whether the flow's modal animator is a FadeAnimationController.
        bool fades;
        // Whether zeph reports itself enabled on the screen.
        bool engine;
    };
    const Case cases[] = {
        {"fade", ModalTransition::animation(ModalTransitionStyle::fade),
         UIModalPresentationStyle::overFullScreen, true, true, false},
        // The engine's shared transition takes over as the screen's transitioning delegate.
        {"zoom", ModalTransition::animation(ModalTransitionStyle::zoom),
         UIModalPresentationStyle::overFullScreen, false, false, true},
        {"from left to right", ModalTransition::animation(ModalTransitionStyle::fromLeftToRight),
         UIModalPresentationStyle::overFullScreen, false, false, true},
        {"full screen", ModalTransition::fullScreen(), UIModalPresentationStyle::overFullScreen,
         true, false, false},
        {"current content", ModalTransition::currentContent(),
         UIModalPresentationStyle::overCurrentContext, true, false, false},
        {"slide", ModalTransition::slide(), UIModalPresentationStyle::automatic, true, false,
         false},
        {"none", ModalTransition::none(), UIModalPresentationStyle::overFullScreen, false, false,
         false},
        {"as child", ModalTransition::asChild(), UIModalPresentationStyle::overFullScreen, false,
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto flow = make<SheetFlow>(app->controller(), nullptr, c.transition);
        const auto& screen = flow->controller();
        EXPECT_EQ(screen->modalPresentationStyle(), c.style);
        EXPECT_TRUE(screen->modalPresentationCapturesStatusBarAppearance());
        EXPECT_EQ(screen->transitioningDelegate() == flow, c.delegateIsFlow);
        // The cast gives null for a missing animator as well as for one of another type, so rows
        // such as "slide" and "zoom" both expect false.
        EXPECT_EQ(std::dynamic_pointer_cast<FadeAnimationController>(flow->modalAnimator()) !=
                      nullptr,
                  c.fades);
        EXPECT_EQ(zeph(screen).isEnabled(), c.engine);
    }
}

TEST_F(CoordinatorTest, AnUnanimatedFlowComesAndGoesOnTheNextTurn) {
    const auto flow = make<SheetFlow>(app->controller(), nullptr, ModalTransition::none());
    const auto recorded = record(app->coordinate(flow));
    // Runs the work that is already due instead of advancing the clock, so an event here means
    // that the flow did not wait for an animation.
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(recorded->events, 1) << "no animation time passed";
    flow->dismiss();
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(app->childCoordinators().empty());

    // An embedded flow is a child controller at once and leaves synchronously.
    const auto embedded = make<SheetFlow>(app->controller(), nullptr, ModalTransition::asChild());
    // Counts the events of the coordinate stream, as in the first half; its one event comes before
    // dismiss is called.
    const auto dismissals = record(app->coordinate(embedded));
    EXPECT_EQ(embedded->controller()->parent(), app->controller());
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(dismissals->events, 1);
    embedded->dismiss();
    // Checked with no run loop turn after dismiss: both the controller and its view must have left
    // their parents by the time the call returns.
    EXPECT_EQ(embedded->controller()->parent(), nullptr);
    EXPECT_FALSE(embedded->controller()->view()->superview());
}

TEST_F(CoordinatorTest, AFlowWhoseParentControllerIsGoneCountsItsFirstDismissal) {
    auto orphanParent = make<PlainScreen>();
    const auto flow = make<SheetFlow>(orphanParent, nullptr, ModalTransition::fullScreen());
    // Drops the test's reference before the flow is coordinated, so there is no controller left to
    // present on and a full second passes without an event.
    orphanParent.reset();
    const auto recorded = record(app->coordinate(flow));
    RunLoop::main().advance(1);
    EXPECT_EQ(recorded->events, 0);
    flow->dismiss();
    RunLoop::main().advance(1);
    EXPECT_EQ(recorded->events, 1);
    // A child leaves its parent's list on the second event. Normally the appearance is the first
    // and the dismissal the second; here nothing appeared, so the dismissal is only the first and
    // the count stays at 1.
    EXPECT_EQ(app->childCoordinators().size(), 1u) << "registered until a second event";
}

TEST_F(CoordinatorTest, DismissAllWithTwoPresentedScreensEmitsThreeTimesAndCompletesOnce) {
    const auto flow = make<ShownFlow>(nullptr, app);
    flow->show(ModalTransition::fullScreen());
    RunLoop::main().advance(1);
    const auto& screen = flow->controller();
    ASSERT_EQ(app->controller()->presentedViewController(), screen);
    // Builds a stack of three above the root: the flow's screen, then second, then third. The run
    // loop is drained after each step, so that a presentation has finished before the next one
    // starts from it.
    const auto second = make<PlainScreen>();
    screen->present(second, false);
    RunLoop::main().runUntilIdle();
    const auto third = make<PlainScreen>();
    second->present(third, false);
    RunLoop::main().runUntilIdle();

    // Subscribed once the stack is complete, so that the count starts at zero for dismissAll.
    const auto dismissals = record(flow->dismissals());
    int completions = 0;
    flow->dismissAll(nullptr, [&] { ++completions; });
    RunLoop::main().advance(0.5);
    EXPECT_EQ(dismissals->events, 1) << "one screen at a time, from the top";
    // The remaining time covers the other two screens. The total of 3 is third, second and the
    // flow's own screen, while the completion runs once for the whole call and not per screen.
    RunLoop::main().advance(2);
    EXPECT_EQ(dismissals->events, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(app->controller()->presentedViewController(), nullptr);
}

TEST_F(CoordinatorTest, ShowNeedsAParentAndDismissOfAPushedScreenPopsWithoutCompletion) {
    // Has neither a parent controller nor a parent coordinator, so show has nothing to present on
    // and leaves the root screen uncovered.
    const auto orphan = make<ShownFlow>(nullptr);
    orphan->show(ModalTransition::fullScreen());
    RunLoop::main().advance(1);
    EXPECT_EQ(app->controller()->presentedViewController(), nullptr);

    const auto navigation = make<UINavigationController>(make<PlainScreen>());
    app->controller()->present(navigation, false);
    RunLoop::main().runUntilIdle();
    const auto pushed = make<ShownFlow>(nullptr, app);
    // No navigation controller is passed in: the flow knows only app as its parent, and its screen
    // lands on the stack presented over app's controller.
    pushed->push(true);
    RunLoop::main().advance(1);
    ASSERT_EQ(navigation->topViewController(), pushed->controller());
    const auto dismissals = record(pushed->dismissals());
    bool completed = false;
    pushed->dismiss(true, [&] { completed = true; });
    EXPECT_EQ(dismissals->events, 1) << "a pop emits at once";
    RunLoop::main().advance(1);
    // Only the plain root screen is left. The completion given to dismiss has not been called even
    // after the pop has had a second to finish.
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(app->childCoordinators().empty());
}

TEST_F(CoordinatorTest, ANavigationFlowPoppedBySwipeLeavesItsParentButNotWhenCovered) {
    const auto navigation = make<UINavigationController>(make<PlainScreen>());
    app->controller()->present(navigation, false);
    RunLoop::main().runUntilIdle();
    std::weak_ptr<BaseCoordinator> weakFlow;
    std::weak_ptr<UIViewController> weakScreen;
    std::shared_ptr<Recorded> dismissals;
    std::shared_ptr<Recorded> first;
    {
        // As with the sheet, the strong reference ends with this block, so that the weak pointers
        // can show the release after the swipe.
        const auto flow = make<PageFlow>(navigation, nullptr,
                                         NavigationProperties{true, /*hidesBottomBar*/ true});
        weakFlow = flow;
        first = record(app->coordinate(flow));
        dismissals = record(flow->dismissals());
        weakScreen = flow->controller();
    }
    RunLoop::main().advance(1);
    EXPECT_EQ(first->events, 1);
    EXPECT_TRUE(weakScreen.lock()->hidesBottomBarWhenPushed());

    navigation->pushViewController(make<PlainScreen>(), false);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(dismissals->events, 0) << "a covered screen has not left";
    // Brings the flow's screen back to the top; otherwise the swipe below would remove the
    // covering screen instead.
    navigation->popViewController(false);
    RunLoop::main().runUntilIdle();

    // The flow's dismiss is never called in this test, so the event and the removal from the
    // parent must follow from the screen leaving the stack.
    EXPECT_TRUE(navigation->swipeBack());
    RunLoop::main().advance(1);
    EXPECT_EQ(dismissals->events, 1);
    EXPECT_TRUE(app->childCoordinators().empty());
    EXPECT_TRUE(weakFlow.expired());
    EXPECT_TRUE(weakScreen.expired());
    EXPECT_TRUE(Console::shared().contains("deinit BaseCoordinator: PageFlow"));
}

TEST_F(CoordinatorTest, TheBackgroundFlowOwnsOneScreenThatKnowsIt) {
    // The flow and its screen refer to each other: the flow returns the same screen on repeated
    // calls, and the screen names the flow as its coordinator.
    const auto background = make<BackgroundCoordinator>(nullptr);
    EXPECT_EQ(background->controller(), background->viewController);
    EXPECT_EQ(background->controller(), background->controller());
    EXPECT_EQ(background->viewController->coordinator(), background);
    const auto view = background->viewController->rootView();
    EXPECT_EQ(view->imageView->superview(), view);
}

TEST_F(CoordinatorTest, AnimatedFlowsAreMovedByTheirOwnAnimatorBothWays) {
    for (const auto style : {ModalTransitionStyle::fade, ModalTransitionStyle::zoomFade}) {
        SCOPED_TRACE(static_cast<int>(style));
        const auto flow =
            make<SheetFlow>(app->controller(), nullptr, ModalTransition::animation(style));
        const auto first = record(app->coordinate(flow));
        const auto animator = flow->modalAnimator();
        ASSERT_TRUE(animator);
        // Stops at 0.5 s, short of the 0.6 s animation, and then goes on to 0.7 s, so the event
        // has to fall between the two checks. The dismissal is sampled with the same two steps.
        RunLoop::main().advance(0.5);
        EXPECT_EQ(first->events, 0) << "the animation lasts 0.6 s, longer than the default";
        EXPECT_TRUE(animator->isPresenting);
        RunLoop::main().advance(0.2);
        EXPECT_EQ(first->events, 1);
        EXPECT_EQ(flow->controller()->view()->alpha(), 1);

        flow->dismiss();
        // Starts the dismissal without letting time pass, which is enough for the animator to
        // change direction.
        RunLoop::main().runUntilIdle();
        EXPECT_FALSE(animator->isPresenting) << "the same animator serves the dismissal";
        RunLoop::main().advance(0.5);
        EXPECT_EQ(app->childCoordinators().size(), 1u);
        RunLoop::main().advance(0.2);
        EXPECT_TRUE(app->childCoordinators().empty());
        EXPECT_EQ(app->controller()->view()->alpha(), 1) << "the root screen is back";
    }
}

using CoordinatorDeathTest = CoordinatorTest;

// GoogleTest runs suites whose names end in DeathTest before the others, which is why this test
// uses an alias of the fixture.
TEST_F(CoordinatorDeathTest, UnimplementedHooksStopTheProgram) {
    // In this style the child process executes the test binary again and repeats the fixture's
    // set-up, instead of continuing from a fork of the running test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto bare = make<BaseCoordinator>(nullptr);
    EXPECT_DEATH((void)bare->start(), "Start method should be implemented.");
    // The expected message is a regular expression, so the parentheses are escaped to match
    // literally.
    EXPECT_DEATH((void)bare->controller(),
                 "createViewController\\(\\) must be implemented by subclasses.");
}

} // namespace
