// The dashboard screen's reflection of the health store import on the launched app: the header's
// sync buttons and the accepted permission, the new-beat markers, the import banner held back
// while the first-run health tutorial runs, the health-insights cards, and the sleep and workout
// panels' streams.

#include "MainHarness.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info+Item.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Permission.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HealthInsights/Dashboard+HealthInsights.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HealthInsights/Dashboard+InsightCard.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HealthKitDevice/Dashboard+HealthKitDevice.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/OldMeasurementContent/Dashboard+OldLastMeasurementView+ViewAll.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/OldMeasurementContent/Dashboard+OldLastMeasurementView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Readiness/Dashboard+ReadinessCard.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Header/Dashboard+Header+SyncButton.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Header/Dashboard+Header.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/HealthKitMeasurementBanner/Dashboard+HealthKitMeasurementBanner.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Unblock/Dashboard+Unblock.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Unblock/Dashboard+UnblockContent.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewController.hpp"
#include "Vitalune/Services/HealthKit/HKActivityService+SleepService.hpp"
#include "Vitalune/Services/HealthKit/HKActivityService+WorkoutService.hpp"
#include "Vitalune/Services/HealthKit/HKActivityService.hpp"
#include "Vitalune/Services/HealthKit/HKSleepModel.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

#include "Foundation/NotificationCenter.hpp"
#include "HealthKit/HKHealthDatabase.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UILabel.hpp"
#include "AVFoundation/AVPlayer.hpp"
#include "AVFoundation/AVPlayerLayer.hpp"

#include <gtest/gtest.h>

using main_harness::Launch;
using main_harness::MainApp;
using main_harness::MainOptions;

namespace dashboard_healthkit_wiring_test {

using namespace DashboardView;
using Style = SyncButton::Style;

// Returns a fresh options value on each call, so a caller can change one flag before launching.
// The readiness video test does this to switch to the current design.
MainOptions olderDesign() {
    MainOptions options;
    options.organic = {{"dashboard_new_activity_measurement_style", false},
                       {"startup_measurement", "none"}};
    return options;
}

// The reference points into the app's own dependencies, so it must not outlive the MainApp it came
// from. The tests drive the screen by pushing values into this service's subjects and defaults
// rather than by running an import.
HealthKitService& healthKit(const MainApp& app) { return *app.app->dependencies().healthKitService; }

// The style of both designs' sync buttons, which always agree.
Style syncStyle(DashboardViewController& screen) {
    const auto root = screen.rootView();
    // The older design's button supplies the returned style. The other button is compared with an
    // expectation that does not stop the test, so a mismatch fails the row but still returns a
    // value.
    const auto style = root->unblockedView->headerView->syncNavButton->state;
    EXPECT_EQ(root->unblockedBlackView->headerView->syncNavButton->state, style);
    return style;
}

using main_harness::storeAcceptedPermission;

// Only a stored true lets the reported state reach the buttons: sync gives the sync style and
// nothing gives the default one. With a stored false or no stored value, either report leaves the
// loading style.
TEST(DashboardHealthKitWiringTest, TheSyncButtonsTurnToSyncOnlyWithAStoredTruePermission) {
    // Each row starts from the loading style, then the import reports `then`.
    const struct {
        const char* name;
        // Three cases are kept apart: stored true, stored false, and no value at all. The last two
        // must give the same result.
        std::optional<bool> accepted;
        HealthKitBeatsState then;
        Style expected;
    } rows[] = {
        {"accepted, sync", true, HealthKitBeatsState::sync, Style::sync},
        {"accepted, nothing", true, HealthKitBeatsState::nothing, Style::default_},
        {"stored false, sync redraws the loading", false, HealthKitBeatsState::sync, Style::refresh},
        {"absent, sync redraws the loading", std::nullopt, HealthKitBeatsState::sync,
         Style::refresh},
        {"absent, nothing redraws the loading", std::nullopt, HealthKitBeatsState::nothing,
         Style::refresh},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row launches its own app, and that app is destroyed at the end of the iteration, so
        // views and subscriptions do not carry over to the next row.
        const MainApp app(olderDesign());
        const auto screen = app.dashboardScreen();
        ASSERT_TRUE(screen);
        storeAcceptedPermission(app, row.accepted);
        // Sending refresh first gives every row the same known start. A row that ends in the
        // default style therefore shows a real change and not a button that was never touched.
        healthKit(app).syncSubject.onNext(HealthKitBeatsState::refresh);
        // Settling between the two sends lets the loading style be checked before the second state
        // replaces it.
        MainApp::settle();
        EXPECT_EQ(syncStyle(*screen), Style::refresh) << "the loading shows without the permission";
        healthKit(app).syncSubject.onNext(row.then);
        MainApp::settle();
        EXPECT_EQ(syncStyle(*screen), row.expected);
    }
}

// Two steps are checked apart. The authorized permission sets the style from the availability of
// beats, then the forced state acts a second later. With an empty store and a forced sync, the
// buttons show default at first and sync by 1.1 s.
TEST(DashboardHealthKitWiringTest, AvailabilityAndTheForcedSyncSetTheButtonsASecondApart) {
    // The permission turns authorized; beats are available when the store is not empty. The
    // forced sync state (none: never sent) acts a second after the availability.
    const struct {
        const char* name;
        std::optional<bool> accepted;
        bool storeNotEmpty;
        std::optional<HealthKitBeatsState> forced;
        // The style expected from availability alone. It is checked right after settling and again
        // at 0.9 s, so a forced state that acted too early would fail the second check.
        Style atOnce;
        // The style once the second has passed. A forced nothing turns sync back to default, while
        // a forced refresh leaves sync in place. Without the accepted permission, even a forced
        // sync changes nothing.
        Style secondLater;
    } rows[] = {
        {"empty store, forced sync", true, false, HealthKitBeatsState::sync, Style::default_,
         Style::sync},
        {"beats, forced nothing", true, true, HealthKitBeatsState::nothing, Style::sync,
         Style::default_},
        {"beats, forced refresh", true, true, HealthKitBeatsState::refresh, Style::sync,
         Style::sync},
        {"beats, never forced", true, true, std::nullopt, Style::sync, Style::sync},
        {"not accepted, forced sync", std::nullopt, true, HealthKitBeatsState::sync,
         Style::default_, Style::default_},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const MainApp app(olderDesign());
        const auto screen = app.dashboardScreen();
        ASSERT_TRUE(screen);
        auto& service = healthKit(app);
        // The accepted permission, the store flag and the forced state are all put in place before
        // the authorized permission is sent. That send is the trigger, so what it starts must find
        // the row's values already there.
        storeAcceptedPermission(app, row.accepted);
        service.userDefaults->set(row.storeNotEmpty, HealthKitService::isNotBeatsToBeatsEmptyKey);
        if (row.forced) service.forceSyncSubject.onNext(*row.forced);
        service.permissionSubject.onNext(HealthKitPermission::authorized);
        MainApp::settle();
        EXPECT_EQ(syncStyle(*screen), row.atOnce);
        // The two advances bracket the delay: 0.9 s is still short of the second, and the further
        // 0.2 s brings the total to 1.1 s, just past it.
        Launch::advance(0.9);
        EXPECT_EQ(syncStyle(*screen), row.atOnce) << "nothing before the second";
        Launch::advance(0.2);
        EXPECT_EQ(syncStyle(*screen), row.secondLater);
    }
}

// The card shows only when health data is available and the permission is not authorized. Denied
// with data asks, but denied without data does not, because there is nothing to grant access to.
TEST(DashboardHealthKitWiringTest, TheDeviceCardsAskForThePermissionUntilItIsAuthorized) {
    const struct {
        HealthKitPermission permission;
        bool healthData;
        bool asks;
    } rows[] = {
        {HealthKitPermission::denied, true, true},
        {HealthKitPermission::notDetermined, true, true},
        {HealthKitPermission::authorized, true, false},
        {HealthKitPermission::denied, false, false},
    };
    for (const auto& row : rows) {
        // Doubling the permission's value and adding the flag gives each row its own label. The
        // two denied rows, for example, differ by exactly one.
        SCOPED_TRACE(static_cast<int>(row.permission) * 2 + row.healthData);
        const MainApp app(olderDesign());
        const auto screen = app.dashboardScreen();
        ASSERT_TRUE(screen);
        // Availability is switched before the permission values go out, so the updates they cause
        // are worked out with the row's setting.
        HKHealthDatabase::current()->setHealthDataAvailable(row.healthData);
        // A different value first, so that the row's value is a change.
        healthKit(app).permissionSubject.onNext(row.permission == HealthKitPermission::authorized
                                                    ? HealthKitPermission::denied
                                                    : HealthKitPermission::authorized);
        healthKit(app).permissionSubject.onNext(row.permission);
        MainApp::settle();
        // A design may have no device view at all, so a null pointer counts as not asking, the
        // same as a hidden view. The null test must come first to keep the hidden check from
        // dereferencing it.
        for (const auto& design : screen->rootView()->designs())
            EXPECT_EQ(design->healthKitDeviceView && !design->healthKitDeviceView->isHidden(),
                      row.asks);
    }
}

// With health data, exactly one of the two cards shows, and the stored flag picks which. Without
// health data both stay hidden, whatever the flag says.
TEST(DashboardHealthKitWiringTest, TheInsightCardsShowTheWatchOnceBeatsWereReadElseTheDevice) {
    const struct {
        bool healthData;
        bool anyBeatsOnceRead;
        bool watch;
        bool device;
    } rows[] = {{true, true, true, false},
                {true, false, false, true},
                {false, true, false, false},
                {false, false, false, false}};
    for (const auto& row : rows) {
        // The label is the two flags as digits, so "10" is the row with health data but no beats
        // read yet.
        SCOPED_TRACE(std::to_string(row.healthData) + std::to_string(row.anyBeatsOnceRead));
        const MainApp app(olderDesign());
        const auto screen = app.dashboardScreen();
        ASSERT_TRUE(screen);
        HKHealthDatabase::current()->setHealthDataAvailable(row.healthData);
        // The stored flag changes twice so that the row's value is the last one sent.
        healthKit(app).userDefaults->set(!row.anyBeatsOnceRead, HealthKitService::anyBeatsOnceReadKey);
        healthKit(app).userDefaults->set(row.anyBeatsOnceRead, HealthKitService::anyBeatsOnceReadKey);
        MainApp::settle();
        for (const auto& design : screen->rootView()->designs()) {
            // The two cards are checked separately because one is not simply the opposite of the
            // other: without health data both must be hidden.
            EXPECT_EQ(!design->healthInsightsView->howToMeasureWatchView->isHidden(), row.watch);
            EXPECT_EQ(!design->healthInsightsView->measuringDeviceView->isHidden(), row.device);
        }
    }
}

// Whether the new-beat markers show, checked on every design.
bool markersShown(DashboardViewController& screen) {
    const auto root = screen.rootView();
    // The older design's marker is the reference that the loop compares every design with. A
    // difference is reported as a failure, but the function still returns the reference value.
    const bool shown =
        !root->unblockedView->oldLastMeasurentView->viewAll->healthKitMarkerImageView->isHidden();
    for (const auto& design : root->designs())
        EXPECT_EQ(!design->oldLastMeasurentView->viewAll->healthKitMarkerImageView->isHidden(),
                  shown);
    return shown;
}

// The banner's text on every design, or none when no design shows one.
std::optional<std::string> bannerText(DashboardViewController& screen) {
    std::optional<std::string> text;
    for (const auto& design : screen.rootView()->designs()) {
        const auto& banner = design->healthKitMeasurementBannerView;
        // A null banner pointer means that this design shows no banner. If every design is
        // skipped, the result stays empty, which the rows expect as std::nullopt.
        if (!banner) continue;
        text = banner->titleSubtitleView->descriptionLabel->text();
    }
    return text;
}

// The session's defaults, with the tutorial page of `shownKey` marked as not shown.
std::shared_ptr<Foundation::UserDefaults> tutorialPageNotShown(const MainApp& app,
                                                               const char* shownKey) {
    const auto& session = app.app->dependencies().sessionService->userDefaults;
    // Storing false first makes the caller's later true a change of the value. That change stands
    // for the user reaching the tutorial page.
    session->set(false, shownKey);
    MainApp::settle();
    // The shared pointer is returned so that the caller marks the page as shown in the same
    // defaults object that was reset here.
    return session;
}

// While the tutorial runs, import counts are held back, and the second page releases the latest
// one. Outside the tutorial a count shows at once, and the second page then changes nothing.
TEST(DashboardHealthKitWiringTest, ImportCountsWaitForTheTutorialsSecondPage) {
    // With none, the tutorial signal is never sent. The other two both send it and differ only in
    // the view model's flag: when the flow has appeared before, the signal must not hold counts
    // back.
    enum class Tutorial { none, running, alreadyAppeared };
    const struct {
        const char* name;
        Tutorial tutorial;
        // The counts are sent in this order. For {2, 4} the banner must say 4, so held counts
        // replace each other and are not added up to 6. An empty list checks that the second page
        // alone brings up no banner.
        std::vector<std::int64_t> counts;
        // Banner and markers while the tutorial runs, then after its second page.
        std::optional<std::string> bannerDuring;
        bool markersDuring;
        // Expected texts also cover the wording: a count of 1 uses the singular, and a count of 0
        // gives no banner and no markers.
        std::optional<std::string> bannerAfter;
        bool markersAfter;
    } rows[] = {
        {"three outside the tutorial", Tutorial::none, {3}, "3 measurements found", true,
         "3 measurements found", true},
        {"one outside the tutorial", Tutorial::none, {1}, "1 measurement found", true,
         "1 measurement found", true},
        {"zero outside the tutorial", Tutorial::none, {0}, std::nullopt, false, std::nullopt, false},
        {"three while it runs", Tutorial::running, {3}, std::nullopt, false,
         "3 measurements found", true},
        {"the last count while it runs", Tutorial::running, {2, 4}, std::nullopt, false,
         "4 measurements found", true},
        {"no import while it runs", Tutorial::running, {}, std::nullopt, false, std::nullopt,
         false},
        {"tutorial shown before", Tutorial::alreadyAppeared, {3}, "3 measurements found", true,
         "3 measurements found", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const MainApp app(olderDesign());
        const auto screen = app.dashboardScreen();
        ASSERT_TRUE(screen);
        const auto session = tutorialPageNotShown(app, "didHealthKitTutorial2ScreenShown");
        // The markers must start hidden, or seeing them later would not prove that the count
        // turned them on.
        ASSERT_FALSE(markersShown(*screen));
        // The flag is set before the tutorial signal, so the signal meets the row's value. Setting
        // it afterwards would make the "shown before" row start like the running one.
        screen->viewModel()->didHealthKitTutorialFlowAppeared =
            row.tutorial == Tutorial::alreadyAppeared;
        if (row.tutorial != Tutorial::none) healthKit(app).showTutorialSubject.onNext({});
        for (const auto count : row.counts) screen->viewModel()->healthKitSyncWithCount.onNext(count);
        MainApp::settle();
        EXPECT_EQ(bannerText(*screen), row.bannerDuring);
        EXPECT_EQ(markersShown(*screen), row.markersDuring);
        // Marking the second page as shown is the only step between the two sets of checks, so any
        // difference between them comes from it.
        session->set(true, "didHealthKitTutorial2ScreenShown");
        MainApp::settle();
        EXPECT_EQ(bannerText(*screen), row.bannerAfter);
        EXPECT_EQ(markersShown(*screen), row.markersAfter);
    }
}

// The request for page two needs both conditions: the tutorial was started, and its flow had not
// appeared before. If either is missing, showing page one sends nothing.
TEST(DashboardHealthKitWiringTest, TheFirstTutorialPageAsksForTheSecondOnlyWhileTheTutorialRuns) {
    const struct {
        const char* name;
        bool started;
        bool appearedBefore;
        int requests;
    } rows[] = {{"running", true, false, 1},
                {"never started", false, false, 0},
                {"shown before", true, true, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const MainApp app(olderDesign());
        const auto screen = app.dashboardScreen();
        ASSERT_TRUE(screen);
        const auto session = tutorialPageNotShown(app, "didHealthKitTutorial1ScreenShown");
        int requests = 0;
        // Declared after the counter, so it is destroyed first. The subscription, whose lambda
        // holds a reference to the counter, ends before the counter goes away.
        Rx::DisposeBag bag;
        // The subscription is in place before the tutorial is started, so a request sent too early
        // would also be counted and fail the row.
        app.router().observers.healthKit.showTutorial2Subject.asObservable()
            .subscribe([&](const auto&) { ++requests; })
            .disposed(bag);
        screen->viewModel()->didHealthKitTutorialFlowAppeared = row.appearedBefore;
        if (row.started) healthKit(app).showTutorialSubject.onNext({});
        MainApp::settle();
        session->set(true, "didHealthKitTutorial1ScreenShown");
        MainApp::settle();
        // Comparing the exact number also catches a repeated request, which a plain yes-or-no
        // check would miss.
        EXPECT_EQ(requests, row.requests);
    }
}

// The stored flag turns the markers on and off. Opening readiness that has content also hides
// them, about a second later, while opening empty readiness leaves them alone.
TEST(DashboardHealthKitWiringTest, MarkersFollowTheStoredFlagAndClearASecondAfterOpeningContent) {
    const struct {
        const char* name;
        // The value sent tells whether readiness is empty: false stands for content and true for
        // empty. Only the false case clears the markers.
        std::function<void(UnblockContentView&)> open;
        bool clears;
    } rows[] = {
        {"readiness with content", [](UnblockContentView& d) { d.openReadinessSubject.onNext(false); },
         true},
        {"empty readiness", [](UnblockContentView& d) { d.openReadinessSubject.onNext(true); }, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const MainApp app(olderDesign());
        const auto screen = app.dashboardScreen();
        ASSERT_TRUE(screen);
        healthKit(app).userDefaults->set(true, HealthKitService::hasNewBeatsKey);
        MainApp::settle();
        ASSERT_TRUE(markersShown(*screen));
        // Only the visible design gets the open event, yet markersShown compares all designs, so
        // the clearing has to reach the others too.
        row.open(*screen->rootView()->visibleDesign());
        MainApp::settle();
        Launch::advance(0.9);
        EXPECT_TRUE(markersShown(*screen)) << "not before the second";
        Launch::advance(0.2);
        EXPECT_EQ(markersShown(*screen), !row.clears);
        // Turning the flag off must hide the markers in both rows. In the empty readiness row they
        // are still showing here, so that row is the one that proves the change.
        healthKit(app).userDefaults->set(false, HealthKitService::hasNewBeatsKey);
        MainApp::settle();
        EXPECT_FALSE(markersShown(*screen));
    }
}

// The stream must not replay the appearance from launch. It then sends one value for each return
// to the feed tab and none for leaving it.
TEST(DashboardHealthKitWiringTest, DidAppearSendsOnceForEachReturnToTheFeedTab) {
    const MainApp app(olderDesign());
    const auto screen = app.dashboardScreen();
    ASSERT_TRUE(screen);
    const auto tabs = app.tabs();
    // The measure item starts a measurement instead of switching tabs.
    const auto other = std::find_if(tabs.begin(), tabs.end(), [](MainTabBarType type) {
        return type != MainTabBarType::feed && type != MainTabBarType::measure;
    });
    // Without another tab to switch to, the iterator would be the end of the list and could not be
    // dereferenced below, so the test stops here.
    ASSERT_NE(other, tabs.end());
    int appeared = 0;
    Rx::DisposeBag bag;
    screen->didAppear().subscribe([&](const auto&) { ++appeared; }).disposed(bag);
    MainApp::settle();
    EXPECT_EQ(appeared, 0) << "nothing for an appearance before the subscription";
    // In round 1 the count stays 0 after leaving and becomes 1 on return; in round 2 it stays 1
    // and then becomes 2. The second round shows that the stream goes on after its first value.
    for (int round = 1; round <= 2; ++round) {
        app.tap(*other);
        MainApp::settle();
        // Confirms that the tap really switched tabs. Otherwise an unchanged count would prove
        // nothing about leaving the feed.
        ASSERT_EQ(app.selectedTab(), *other);
        EXPECT_EQ(appeared, round - 1);
        app.tap(MainTabBarType::feed);
        MainApp::settle();
        EXPECT_EQ(appeared, round);
    }
}

// ---- Sleep and workout panels ---------------------------------------------------------------

Foundation::Date hoursAgo(double hours) {
    // Fractions are allowed: 1.5 hours gives an offset of -5400 seconds from now. Each call reads
    // the clock again.
    return Foundation::Date::now().addingTimeInterval(-3600 * hours);
}

// Builds a night from ten hours ago to two hours ago, eight hours long. A new object is made on
// each call, so sending it again delivers a different pointer.
std::shared_ptr<HKSleepHeartRate> lastNight() {
    HKSleepRange range;
    range.range = {hoursAgo(10), hoursAgo(2)};
    return Foundation::makeShared<HKSleepHeartRate>(std::nullopt, range);
}

HKWorkoutItem run() {
    HKWorkoutItem item;
    item.id = "run";
    item.name = "Running";
    item.startDate = hoursAgo(1.5);
    item.endDate = hoursAgo(1);
    // Seconds, set by hand to match the dates above: from 1.5 hours ago to 1 hour ago is 30
    // minutes, or 1800 seconds. Change the three together.
    item.duration = 1800;
    return item;
}

// The older design's rows: true when a record shows, false for "No data".
struct Rows {
    bool sleep;
    bool workout;
    // The defaulted comparison lets a single expectation check both rows together.
    bool operator==(const Rows&) const = default;
};
Rows shownRows(DashboardViewController& screen) {
    const auto& info = *screen.rootView()->unblockedView->activityView->infoView;
    // A hidden "No data" label is taken as the sign that a record shows, so the result does not
    // depend on the record's text.
    return {info.sleepView->emptyLabel->isHidden(), info.workoutView->emptyLabel->isHidden()};
}
// Puts both rows back to "No data" by hand, to see what is delivered again.
void clearRows(DashboardViewController& screen) {
    const auto& info = *screen.rootView()->unblockedView->activityView->infoView;
    // Only the views are reset and nothing is sent to the services' streams. A record that shows
    // afterwards must therefore have been delivered again. The empty values are typed to match
    // what each view is configured with.
    info.sleepView->configure(std::shared_ptr<HKSleepHeartRate>{});
    info.workoutView->configure(std::optional<HKWorkoutItem>{});
}

// Posts the activation notification directly, so observers react as they would when the app
// returns to the foreground, without a real change of state.
void becomeActive() {
    Foundation::NotificationCenter::defaultCenter()->post(
        UIApplicationLifecycle::didBecomeActiveNotification, nullptr);
    MainApp::settle();
}

// Both records are sent whether or not permission was given. Without it the permission view shows
// and the rows keep saying "No data", so the records must be held back by the permission and not
// by a lack of data.
TEST(DashboardHealthKitWiringTest, TodaysSleepAndWorkoutShowOnlyWithTheActivityPermission) {
    for (const bool authored : {true, false}) {
        SCOPED_TRACE(authored);
        const MainApp app(olderDesign());
        const auto screen = app.dashboardScreen();
        ASSERT_TRUE(screen);
        const auto& activity = healthKit(app).activityService;
        // The permission is sent and settled before today's records, so they arrive with the panel
        // already in the state under test.
        activity->_isAuthoredBeforeSubject.onNext(authored);
        MainApp::settle();
        activity->sleepService->todaySubject.onNext({{lastNight()}, true});
        activity->workoutService->todaySubject.onNext({{run()}, true});
        MainApp::settle();
        const auto& panel = *screen->rootView()->unblockedView->activityView;
        EXPECT_EQ(panel.permissionView->isHidden(), authored);
        EXPECT_EQ(shownRows(*screen), (Rows{authored, authored}));
    }
}

// Two delays are told apart: activation delivers both records again after one second, while a
// change of today's sleep delivers the workout again after two.
TEST(DashboardHealthKitWiringTest, ActivationRedeliversBothAndATodayChangeTheWorkoutTwoSecondsLater) {
    const MainApp app(olderDesign());
    const auto screen = app.dashboardScreen();
    ASSERT_TRUE(screen);
    const auto& activity = healthKit(app).activityService;
    activity->_isAuthoredBeforeSubject.onNext(true);
    activity->sleepService->todaySubject.onNext({{lastNight()}, true});
    activity->workoutService->todaySubject.onNext({{run()}, true});
    MainApp::settle();
    ASSERT_EQ(shownRows(*screen), (Rows{true, true}));
    // The today change above re-delivers the workout 2 s later; let that pass first.
    Launch::advance(2.1);

    // Clearing comes before the activation, so the rows can only fill again through what the
    // activation sets off. At 0.9 s both are still empty, and at 1.1 s both show.
    clearRows(*screen);
    becomeActive();
    Launch::advance(0.9);
    EXPECT_EQ(shownRows(*screen), (Rows{false, false})) << "not before the second";
    Launch::advance(0.2);
    EXPECT_EQ(shownRows(*screen), (Rows{true, true}));

    // Today's sleep changes: the night shows at once; the workout comes again 2 s later.
    Launch::advance(3);
    // The three seconds before this let any delivery still pending from the activation pass.
    // Otherwise it could fill the workout row and look like the effect of the sleep change.
    clearRows(*screen);
    // Only sleep is sent, so a workout that shows later comes from the earlier value being
    // delivered again. It is still missing at 1.9 s and present at 2.1 s.
    activity->sleepService->todaySubject.onNext({{lastNight()}, true});
    MainApp::settle();
    EXPECT_EQ(shownRows(*screen), (Rows{true, false}));
    Launch::advance(1.9);
    EXPECT_EQ(shownRows(*screen), (Rows{true, false}));
    Launch::advance(0.2);
    EXPECT_EQ(shownRows(*screen), (Rows{true, true}));
}

// The feed tab turning active plays the readiness cards' background videos again in the older
// design; the current design's cards have none to resume.
TEST(DashboardHealthKitWiringTest, TheActiveTabPlaysTheReadinessVideosAgainInTheOlderDesign) {
    for (const bool newDesign : {false, true}) {
        SCOPED_TRACE(newDesign ? "current design" : "older design");
        auto options = olderDesign();
        // Overrides the flag that olderDesign sets to false, so the two launches differ only in
        // the design.
        options.organic["dashboard_new_activity_measurement_style"] = newDesign;
        const MainApp app(options);
        const auto screen = app.dashboardScreen();
        ASSERT_TRUE(screen);
        std::vector<std::shared_ptr<AVPlayer>> players;
        for (const auto& design : screen->rootView()->designs())
            if (const auto player = design->readinessCard()->backgroundVideoLayer->player())
                players.push_back(player);
        // An empty list would let the loops below pass without checking anything, so the older
        // design must supply at least one player. The current design may have none.
        if (!newDesign) {
            ASSERT_FALSE(players.empty()) << "the older design's cards have videos";
        }
        // Pausing brings each rate to 0, so a rate of 1 afterwards can only come from the tab
        // signal and not from a video that was already playing.
        for (const auto& player : players) player->pause();
        screen->viewModel()->tabActiveSubject.onNext({});
        MainApp::settle();
        // A rate of 1 is normal playback and 0 is paused. Any player found in the current design
        // must still be paused after the signal.
        for (const auto& player : players)
            EXPECT_EQ(player->rate(), newDesign ? 0.0f : 1.0f);
    }
}

} // namespace dashboard_healthkit_wiring_test
