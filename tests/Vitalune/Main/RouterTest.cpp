/*
 * Checks the router that a dependency container hands out, first its identity and ownership, then
 * the subjects and routes that a running app drives through it. The ownership test builds a bare
 * container between a process launch and its termination. The other two start a whole app from the
 * same options, act through taps or the navigator, and move the clock on before they count what
 * the subscribers received.
 */
#include "Foundation/Shared.hpp"
#include "MainHarness.hpp"
#include "Vitalune/Screens/Router/Router+Navigator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/CameraPermission/CameraPermissionCoordinator.hpp"

#include "Vitalune/Screens/Placeholder/MainFlows.hpp"
#include "UIKit/UIInput.hpp"

#include <gtest/gtest.h>

namespace router_test {

using main_harness::Launch;
using main_harness::MainApp;
using main_harness::MainOptions;

MainOptions quiet() {
    MainOptions options;
    options.organic = {{"startup_measurement", "none"}};
    return options;
}

TEST(RouterTest, TheContainerHasOneRouterAndDoesNotKeepItselfAlive) {
    Foundation::Process::launch();
    auto container = makeDependencies(std::nullopt);
    auto& first = container->_router();
    auto& second = container->_router();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(&first.navigator, &second.navigator);
    EXPECT_EQ(&first.observers.tabBar.tabSelectedSubject, &second.observers.tabBar.tabSelectedSubject);
    // A pointer returned here is gone by the end of the statement, so it cannot keep the container
    // alive past the reset below.
    EXPECT_EQ(first.navigator.dependencies(), container);
    // The weak pointer has to be taken before the reset. The references first and second must not
    // be used after it, because the container is expected to be destroyed by then.
    const std::weak_ptr<Dependencies> weak = container;
    container.reset();
    EXPECT_TRUE(weak.expired()) << "the navigator's back-reference does not own the container";
    Foundation::Process::terminate();
}

TEST(RouterTest, TabSubjectsReplayTheLastTabAndTheOthersOnlyLaterEvents) {
    const MainApp app(quiet());
    // This tap comes before the subscriptions on purpose, so the insights value found in both
    // lists can have arrived only by replay.
    app.tap(MainTabBarType::insights);
    std::vector<MainTabBarType> selected;
    std::vector<MainTabBarType> tapped;
    int backs = 0;
    // Declared after the lists and the counter, the bag is destroyed before them, so no
    // subscription outlives the locals it captures.
    Rx::DisposeBag bag;
    auto& tabBar = app.router().observers.tabBar;
    tabBar.tabSelectedSubject.asObservable()
        .subscribe([&](const MainTabBarType& type) { selected.push_back(type); })
        .disposed(bag);
    tabBar.itemTappedSubject.asObservable()
        .subscribe([&](const MainTabBarType& type) { tapped.push_back(type); })
        .disposed(bag);
    tabBar.backToDashboardSubject.asObservable()
        .subscribe([&](const auto&) { ++backs; })
        .disposed(bag);
    EXPECT_EQ(selected, std::vector{MainTabBarType::insights}) << "a late subscriber gets the last tab";
    EXPECT_EQ(tapped, std::vector{MainTabBarType::insights});
    EXPECT_EQ(backs, 0);
    app.tap(MainTabBarType::feed);
    Launch::runUntilIdle();
    EXPECT_EQ(backs, 1) << "feed right after insights";
    // Measure is tapped while feed is selected, so the last selected tab stays feed and the count
    // stays at the 1 from the step from insights to feed.
    app.tap(MainTabBarType::measure);
    Launch::advance(1);
    EXPECT_EQ(backs, 1) << "feed again after measure gives no back-to-dashboard";
    EXPECT_EQ(selected.back(), MainTabBarType::feed) << "measure is never selected";
}

TEST(RouterTest, TwoCameraPermissionRoutesMakeTwoChildrenWithOneEventEach) {
    const MainApp app(quiet());
    const auto main = app.main();
    // The main coordinator may already have children, so the later checks compare with this count
    // instead of fixed numbers.
    const auto children = main->childCoordinators().size();
    int first = 0;
    int second = 0;
    Rx::DisposeBag bag;
    app.router().navigator.openCameraPermission(main, main->tabBarViewController)
        .subscribe([&](const auto&) { ++first; })
        .disposed(bag);
    Launch::advance(1);
    // The first popup is up by now, so top() is that popup and the second one is presented over
    // it.
    app.router().navigator.openCameraPermission(main, MainApp::top())
        .subscribe([&](const auto&) { ++second; })
        .disposed(bag);
    Launch::advance(1);
    EXPECT_EQ(main->childCoordinators().size(), children + 2);
    // The popups close from the top down: the first pass dismisses the second popup, and the next
    // pass finds the first one on top.
    for (int i = 0; i < 2; ++i) {
        const auto popup = std::dynamic_pointer_cast<CameraPermissionViewController>(MainApp::top());
        ASSERT_TRUE(popup);
        UIInput::tap(popup->rootView()->closeButton);
        Launch::advance(1);
    }
    EXPECT_EQ(main->childCoordinators().size(), children) << "each leaves when dismissed";
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1) << "the appearance only, not the dismissal";
    EXPECT_TRUE(Launch::logged("deinit BaseCoordinator: CameraPermissionCoordinator"))
        << "both screens were released";
}

} // namespace router_test
