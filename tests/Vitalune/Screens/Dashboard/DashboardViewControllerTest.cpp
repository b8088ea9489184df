// The dashboard screen in its tab: the design chosen by the remote switch, the heart-score
// panel counting every stored measurement, the content reaching both designs, and the calendar's
// roll-over period.

#include "DashboardHostTestSupport.hpp"

#include "Foundation/Calendar.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartScore/Dashboard+HeartScore+EmptyPanel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartScore/Dashboard+HeartScore.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/Dashboard+LastMeasurementBlack.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewController.hpp"
#include "Vitalune/Screens/Placeholder/MainFlows.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include <gtest/gtest.h>

using dashboard_host::DashboardApp;
using dashboard_host::DashboardOptions;

namespace dashboard_view_controller_test {

using screen_host::record;

// Runs the dashboard inside a whole app built from DashboardOptions and inspects the view tree
// that results. Remote values and stored defaults go in first, measurements are saved through the
// app's own storage service, and settle lets the changes arrive before the views are read. Both
// designs exist side by side in the root view, so a test can look at the hidden one too. The last
// test needs no app and calls a static function with chosen dates.
TEST(DashboardViewControllerTest, TheRemoteSwitchChoosesTheDesignAndTheOlderOneIsTheDefault) {
    const struct {
        const char* name;
        // The empty object is a case of its own: a missing key must give the same design as an
        // explicit false.
        nlohmann::json organic;
        bool newDesign;
    } cases[] = {{"absent", nlohmann::json::object(), false},
                 {"false", {{"dashboard_new_activity_measurement_style", false}}, false},
                 {"true", {{"dashboard_new_activity_measurement_style", true}}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DashboardOptions options;
        options.organic = c.organic;
        const DashboardApp app(options);
        const auto screen = app.dashboardScreen();
        ASSERT_TRUE(screen);
        const auto root = screen->rootView();
        EXPECT_EQ(root->dashboardNewActivityMeasurementStyle, c.newDesign);
        EXPECT_EQ(root->unblockedBlackView->isHidden(), !c.newDesign);
        EXPECT_EQ(root->unblockedView->isHidden(), c.newDesign);
    }
}

TEST(DashboardViewControllerTest, TheHeartScorePanelCountsEveryStoredMeasurement) {
    DashboardOptions options;
    options.organic = {{"dashboard_new_activity_measurement_style", true}};
    const DashboardApp app(options);
    // The target of ten is one more than will be stored, which leaves the panel unfinished and its
    // empty view in use.
    Foundation::UserDefaults::standard()->set(std::int64_t{10}, "heartAgeMeasurementCount");
    const auto& store = app.container->healthMonitorService->storageService();
    // The second argument falls from 32400 for m0 to 3600 for m8, so no two records share a value.
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(store->save(record("m" + std::to_string(i), 3600.0 * (9 - i))));
    DashboardApp::settle();
    const auto screen = app.dashboardScreen();
    ASSERT_TRUE(screen);
    // The content stops at seven, so a panel that counted it would ask for three more measurements
    // instead of one.
    EXPECT_EQ(screen->viewModel()->last7Measurements().size(), 7U);
    // Both designs are checked, although the switch shows just one of them.
    for (const auto& design : screen->rootView()->designs()) {
        const auto& panel = *design->heartScoreView->emptyPanelView;
        // Ten arranged views match the required count, not the nine stored measurements.
        EXPECT_EQ(panel.measurementsStackView->arrangedSubviews().size(), 10U);
        EXPECT_EQ(panel.subtitleLabel->text(), "1 measurement to go")
            << "nine of ten are stored, though the content carries seven";
    }
}

TEST(DashboardViewControllerTest, ANewMeasurementFillsTheLastMeasurementPanelOfBothDesigns) {
    DashboardOptions options;
    options.organic = {{"dashboard_new_activity_measurement_style", true}};
    const DashboardApp app(options);
    const auto screen = app.dashboardScreen();
    ASSERT_TRUE(screen);
    // The screen exists before anything is saved, so the later change has to reach views that are
    // already built.
    EXPECT_TRUE(screen->rootView()->unblockedBlackView->lastMeasurementView->isEmpty);
    EXPECT_TRUE(app.container->healthMonitorService->storageService()->save(record("new", 60)));
    // The save has to be delivered before the panel is read again.
    DashboardApp::settle();
    EXPECT_FALSE(screen->rootView()->unblockedBlackView->lastMeasurementView->isEmpty);
}

TEST(DashboardViewControllerTest, TheRollOverPeriodIsTheWholeSecondsToMidnightAndAtLeastOne) {
    // No app is built in this test, so the process is launched by hand and terminated at the end.
    Foundation::Process::launch();
    const auto calendar = Foundation::Calendar::current();
    // Adding one calendar day gives the next midnight even when a clock change makes today shorter
    // or longer than 24 hours.
    const auto midnight = *calendar.date(Foundation::Calendar::Component::day, 1,
                                         calendar.startOfDay(Foundation::Date::now()));
    // The period is rounded to the nearest second and then raised to at least 1: 1.4 gives 1, 1.6
    // gives 2, and 0.3 would round to 0 but gives 1.
    const struct {
        const char* name;
        double before;
        double period;
    } cases[] = {{"0.3 s before midnight", 0.3, 1},
                 {"1.4 s before", 1.4, 1},
                 {"1.6 s before", 1.6, 2},
                 {"ten seconds before", 10, 10},
                 {"noon", 12 * 3600, 12 * 3600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(
            DashboardViewController::calendarRollOverPeriod(midnight.addingTimeInterval(-c.before)),
            c.period);
    }
    Foundation::Process::terminate();
}

} // namespace dashboard_view_controller_test
