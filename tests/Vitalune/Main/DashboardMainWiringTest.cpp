// The dashboard's flow as the main screen runs it: the heart-risk test opening after the profile
// screen closes, and the tab's re-entry after the first feed the main screen selects at launch.

#include "MainHarness.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardCoordinator.hpp"

#include <gtest/gtest.h>

namespace dashboard_main_wiring_test {

using Launch = launch_harness::Launch;
using main_harness::MainApp;
using screen_host::childIds;
using screen_host::newChildren;
using screen_host::shownAs;

// The delay is bracketed from both sides: nothing at 0.8 s, the test open at 0.9 s.
TEST(DashboardCoordinatorTest, TheTestOpensWithoutAPreviousResult850MillisecondsAfterTheProfile) {
    const MainApp app;
    const auto coordinator = app.dashboard();
    ASSERT_TRUE(coordinator);
    // The dashboard may already have children, so the new one is found as the difference to this
    // list.
    const auto before = childIds(*coordinator);
    app.router().observers.heartRisk.profileScreenDisappearedSubject.onNext({});
    MainApp::settle();
    Launch::advance(0.8);
    EXPECT_TRUE(newChildren(*coordinator, before).empty()) << "not yet at 800 ms";
    Launch::advance(0.1);
    const auto added = newChildren(*coordinator, before);
    ASSERT_EQ(added.size(), 1U);
    // The cast gives null for any other coordinator, so the assertion below also checks which flow
    // was opened.
    const auto test = std::dynamic_pointer_cast<HeartRiskTestCoordinator>(added.front());
    ASSERT_TRUE(test);
    EXPECT_FALSE(test->previousResult);
    EXPECT_EQ(shownAs(test), "fullScreen");
}

// The expected counts follow the order of selections: feed at launch 0, insights 0, feed 1,
// challenge 1, feed 2.
TEST(DashboardCoordinatorTest, ComingBackToTheTabEmitsAndTheFirstDisplayDoesNot) {
    const MainApp app;
    const auto coordinator = app.dashboard();
    ASSERT_TRUE(coordinator);
    int active = 0;
    Rx::DisposeBag bag;
    coordinator->viewModel->tabActiveSubject.asObservable()
        .subscribe([&](const DashboardViewModel::Void&) { ++active; })
        .disposed(bag);
    MainApp::settle();
    EXPECT_EQ(active, 0);
    // The numbers are read right after each selection, without settling, so the event has to pass
    // through to the view model within the onNext call.
    auto& tabs = app.router().observers.tabBar.tabSelectedSubject;
    tabs.onNext(MainTabBarType::insights);
    EXPECT_EQ(active, 0);
    tabs.onNext(MainTabBarType::feed);
    EXPECT_EQ(active, 1) << "the tab shown at launch was the first feed";
    tabs.onNext(MainTabBarType::challenge);
    tabs.onNext(MainTabBarType::feed);
    EXPECT_EQ(active, 2);
}

} // namespace dashboard_main_wiring_test
