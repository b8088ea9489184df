/*
 * Checks the main screen in a launched app: which tabs appear and which one is selected, what a
 * tab tap opens, and the start-up measurement, consent, heart-age and tutorial flows. Each test
 * builds a MainApp from quiet() or its own options, then changes stored values or sends router
 * signals and reads the result from the tab bar, the tracked events and the title of the top
 * screen. Time moves when a test advances the simulated clock, so delays are exact. The last part
 * checks the local notifications planned from the stored measurement count.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/CameraPermission/CameraPermissionCoordinator.hpp"
#include "MainHarness.hpp"

#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Screens/Placeholder/LaunchFlows.hpp"
#include "Vitalune/Screens/Main/ChildViews/HealthKitTutorial/HealthKitTutorialScreen1View.hpp"
#include "Vitalune/Screens/Main/ChildViews/HealthKitTutorial/HealthKitTutorialScreen2View.hpp"
#include "Vitalune/Screens/Placeholder/MainFlows.hpp"
#include "Vitalune/Services/LocalNotification/LocalNotificationService.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIInput.hpp"
#include "UserNotifications/UNUserNotificationCenter.hpp"

#include <gtest/gtest.h>

namespace main_screen_test {

using main_harness::Launch;
using main_harness::MainApp;
using main_harness::MainOptions;
using T = MainTabBarType;

// Builds the tabs_config value; the smaller order stands further left. tabOrder(2, 1, 3, 4, 5)
// asks for measure, feed, challenge, coach, insights.
nlohmann::json tabOrder(int feed, int measure, int challenge, int aicoach, int insights) {
    return {{"feed", {{"order", feed}}},         {"measure", {{"order", measure}}},
            {"challenge", {{"order", challenge}}}, {"aicoach", {{"order", aicoach}}},
            {"insights", {{"order", insights}}}};
}

// The start-up measurement is switched off first and the caller's keys are laid over it. The merge
// is by top-level key, so a nested object passed in replaces the whole old one.
MainOptions quiet(nlohmann::json organic = nlohmann::json::object()) {
    MainOptions options;
    options.organic = {{"startup_measurement", "none"}};
    options.organic.update(organic);
    return options;
}

// Stores a start that many whole days before the simulated now: 5 gives 5 × 86,400 = 432,000 s
// ago, 0 gives this moment, and no value removes the date. Running to idle lets the tab list react
// before the caller looks.
void setChallengeStart(std::optional<int> daysAgo) {
    const auto standard = Foundation::UserDefaults::standard();
    if (daysAgo)
        standard->set(Foundation::Date::now().addingTimeInterval(-86400.0 * *daysAgo),
                      "challengeStartDate");
    else
        standard->removeObject("challengeStartDate");
    Launch::runUntilIdle();
}

// The index sets both the id and the age, so a higher index is a later measurement: 1 is 19
// minutes old, 9 is 11 minutes old. Past 20 the date would lie in the future.
HealthVariability measurement(int index, HMHealthVariability::Source::Monitor monitor =
                                             HMHealthVariability::Source::Monitor::ppg) {
    HealthVariability item;
    item.id = "m" + std::to_string(index);
    item.date = Foundation::Date::now().addingTimeInterval(-60.0 * (20 - index));
    item.source.monitor = monitor;
    return item;
}

// Writes straight to storage without the result screen's signal, so flows that wait for that
// screen to close do not start. HeartAgeTest::saved adds the signal.
void store(const MainApp& app, const HealthVariability& item) {
    EXPECT_TRUE(app.app->dependencies().healthMonitorService->storageService()->save(item));
    Launch::runUntilIdle();
}

TEST(MainScreenTest, TheTabListFollowsTheCoachSwitchTheOrderAndTheChallengeDate) {
    struct Case {
        const char* name;
        nlohmann::json organic;
        bool challenge;
        std::vector<T> tabs;
    };
    // All rows share one order with measure in front. It stays in front with three or four tabs;
    // with all five, measure moves to the middle, giving feed, challenge, measure, coach,
    // insights.
    const Case cases[] = {
        {"coach off: measure keeps its configured place",
         {{"tabs_config", tabOrder(2, 1, 3, 4, 5)}}, true,
         {T::measure, T::feed, T::challenge, T::insights}},
        {"coach off, no challenge date", {{"tabs_config", tabOrder(2, 1, 3, 4, 5)}}, false,
         {T::measure, T::feed, T::insights}},
        {"five tabs: measure third", {{"tabs_config", tabOrder(2, 1, 3, 4, 5)}, {"chats_testing", "ai"}},
         true, {T::feed, T::challenge, T::measure, T::aicoach, T::insights}},
        {"coach on, no challenge date", {{"tabs_config", tabOrder(2, 1, 3, 4, 5)}, {"chats_testing", "ai"}},
         false, {T::measure, T::feed, T::aicoach, T::insights}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MainApp app(quiet(c.organic));
        // The date arrives after the launch, so the challenge tab has to join a main screen that
        // is already running.
        if (c.challenge) setChallengeStart(0);
        EXPECT_EQ(app.tabs(), c.tabs);
        const auto& controllers = app.main()->tabBarViewController->viewControllers();
        // Fatal because the loop below uses the controllers' indices on the expected list, which
        // must be just as long.
        ASSERT_EQ(controllers.size(), c.tabs.size()) << "item i and controller i are one tab";
        for (std::size_t i = 0; i < controllers.size(); ++i)
            EXPECT_EQ(std::dynamic_pointer_cast<MainTabBarItemNavigationController>(controllers[i])->type,
                      c.tabs[i]);
        EXPECT_EQ(app.selectedTab(), c.challenge ? T::challenge : T::feed)
            << "a challenge date selects its tab, else the feed is selected";
    }
}

TEST(MainScreenTest, TheChallengeTabOpensTheFinishScreenFiveDaysOn) {
    const MainApp app(quiet());
    setChallengeStart(4);
    app.tap(T::feed);
    app.tap(T::challenge);
    EXPECT_EQ(app.selectedTab(), T::challenge) << "day 4 of five is still running";
    app.tap(T::feed);
    setChallengeStart(5);
    // Storing a start date selects the challenge tab, so the test returns to the feed first;
    // otherwise the tap below would land on the item already selected.
    app.tap(T::feed);
    const int before = MainApp::events("challenge_tab_entered");
    app.tap(T::challenge);
    Launch::advance(1);
    // From the fifth day on, the tap opens the summary over the feed: the selection does not move
    // and no tab event is tracked.
    EXPECT_EQ(app.selectedTab(), T::feed) << "the tab stays";
    EXPECT_EQ(MainApp::events("challenge_tab_entered"), before);
    EXPECT_EQ(MainApp::topTitle(), "Challenge summary");
}

TEST(MainScreenTest, AMeasureTapOpensTheMeasurementAndGivesTheBarBackToTheTabBefore) {
    struct Case {
        const char* name;
        nlohmann::json order;
    };
    // Measure is once in the middle and once at index 0, the place a tab bar would fall back to,
    // so returning to the previous tab is tested for both.
    const Case cases[] = {{"measure second", tabOrder(1, 2, 3, 4, 5)},
                          {"measure first", tabOrder(2, 1, 3, 4, 5)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MainApp app(quiet({{"tabs_config", c.order}}));
        app.tap(T::insights);
        ASSERT_EQ(app.selectedTab(), T::insights);
        const int shown = MainApp::events("Measure_shown");
        app.tap(T::measure);
        EXPECT_EQ(app.main()->calls().back(), "measurement");
        // Three seconds leave time for a loop to show: if giving the bar back counted as another
        // measure tap, the event count would rise by more than one.
        Launch::advance(3);
        EXPECT_EQ(MainApp::events("Measure_shown"), shown + 1) << "one measurement, no loop";
        EXPECT_EQ(app.selectedTab(), T::insights) << "the controller never switched";
        // The bar's highlighted item and the controller's selected tab are separate values, so
        // both are checked.
        EXPECT_EQ(app.tabBar().selectedTypeRelay.value(), T::insights) << "the bar shows it again";
        EXPECT_EQ(MainApp::topTitle(), "Measurement");
    }
    // The first tap of all being the measure tab (at index 0) goes back to the feed.
    const MainApp app(quiet({{"tabs_config", tabOrder(2, 1, 3, 4, 5)}}));
    app.tap(T::measure);
    Launch::advance(3);
    EXPECT_EQ(MainApp::events("Measure_shown"), 1);
    EXPECT_EQ(app.tabBar().selectedTypeRelay.value(), T::feed);
}

TEST(MainScreenTest, ADeniedCameraOpensThePermissionScreenInsteadOfTheMeasurement) {
    MainOptions options = quiet();
    // The permission goes through the options because the harness sets it on the device before the
    // app is created.
    options.camera = AVAuthorizationStatus::denied;
    const MainApp app(options);
    app.tap(T::measure);
    Launch::advance(1);
    EXPECT_TRUE(std::dynamic_pointer_cast<CameraPermissionViewController>(MainApp::top()));
}

TEST(MainScreenTest, TheStartupMeasurementFollowsTheSwitchAndTheLastDay) {
    struct Case {
        const char* name;
        std::optional<std::string> state;
        std::optional<HMHealthVariability::Source::Monitor> lastDay;
        AVAuthorizationStatus camera;
        bool opens;
    };
    using M = HMHealthVariability::Source::Monitor;
    // A row without a last day judges the launch itself; a row with one judges a second start made
    // over the stored measurement. An empty state leaves the key out of the settings laid over the
    // built-in ones.
    const Case cases[] = {
        {"not set runs it", std::nullopt, std::nullopt, AVAuthorizationStatus::notDetermined, true},
        {"none", "none", std::nullopt, AVAuthorizationStatus::authorized, false},
        {"denied camera", "all", std::nullopt, AVAuthorizationStatus::denied, false},
        {"not_aw, HealthKit import", "not_aw", M::healthKit, AVAuthorizationStatus::authorized, false},
        {"not_aw, camera measurement", "not_aw", M::ppg, AVAuthorizationStatus::authorized, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainOptions options;
        options.camera = c.camera;
        if (c.state) options.organic["startup_measurement"] = *c.state;
        const MainApp app(options);
        // Counts the automatic openings in the main coordinator's call log, which tells them apart
        // from a measurement opened by a tap.
        const auto autoruns = [&app] {
            const auto& calls = app.main()->calls();
            return std::count(calls.begin(), calls.end(), "measurement autorun");
        };
        auto before = autoruns();
        if (c.lastDay) {
            store(app, measurement(1, *c.lastDay));
            // The main screen starts again over the stored measurement, as a notification does.
            before = autoruns();
            app.main()->start(UIWindow::keyWindow());
        } else {
            // The opening under test already happened during the launch, so the count starts from
            // zero; taking the current count would give a difference of 0 where 1 is expected.
            before = 0;
        }
        Launch::advance(1);
        EXPECT_EQ(autoruns() - before, c.opens ? 1 : 0);
        // With a stored measurement, the screen on top may have been opened by the launch and not
        // by the second start, so the title is checked in the launch rows alone.
        if (!c.lastDay) {
            EXPECT_EQ(MainApp::topTitle() == "Measurement", c.opens);
        }
    }
}

TEST(MainScreenTest, TheConsentPromptWaitsWhileSomethingIsPresented) {
    MainOptions options = quiet();
    options.acceptedConsent = false;
    const MainApp app(options);
    // The launch's main screen saw no answer; this one is made with a screen over it.
    app.app->dependencies().sessionService->consentConfig->userDefaults->set(false, "acceptedConsent");
    // A second main coordinator over the same container, built after the unanswered consent was
    // stored, because the timer is already decided when the constructor returns.
    const auto main = make<MainCoordinator>(app.main()->container(), false);
    ASSERT_TRUE(main->hasConsentTimer());
    main->installRoot(UIWindow::keyWindow());
    Rx::DisposeBag bag;
    // The measurement is presented before the clock moves, so the timer's first tick already finds
    // the screen covered.
    main->openMeasurement(false).subscribe().disposed(bag);
    Launch::advance(2);
    EXPECT_EQ(MainApp::topTitle(), "Measurement") << "no consent over a presented screen";
    EXPECT_TRUE(main->hasConsentTimer());
    // Once the measurement is gone, the timer that kept running brings up the prompt within a
    // second and then ends.
    ASSERT_TRUE(launch_harness::cancelMeasurementOnTop());
    Launch::advance(1);
    EXPECT_EQ(MainApp::topTitle(), "Consent");
    EXPECT_FALSE(main->hasConsentTimer());

    // A user who accepted and has no new version to see gets no timer.
    app.app->dependencies().sessionService->consentConfig->storeConsent(true);
    EXPECT_FALSE(make<MainCoordinator>(main->container(), false)->hasConsentTimer());
}

TEST(MainScreenTest, TheCoachTabFromTheResultScreenAndTheCoachClosingItself) {
    const MainApp app(quiet({{"chats_testing", "ai"}}));
    ASSERT_EQ(app.tabs(), (std::vector<T>{T::feed, T::measure, T::aicoach, T::insights}));
    // Insights and not the feed, so that coming back from the coach cannot be mistaken for a
    // return to the default tab.
    app.tap(T::insights);
    app.router().observers.result.showAICoachScreenSubject.onNext({});
    Launch::runUntilIdle();
    EXPECT_EQ(app.selectedTab(), T::aicoach);
    EXPECT_EQ(MainApp::events("Chat_button_tapped"), 0) << "no tab event from the result screen";
    app.router().observers.aiCoach.forceCloseSubject.onNext({});
    Launch::runUntilIdle();
    EXPECT_EQ(app.selectedTab(), T::insights) << "the tab before the coach comes back";
    app.tap(T::aicoach);
    EXPECT_EQ(MainApp::events("Chat_button_tapped"), 1) << "a user's tap reports it again";
    // Tapping the selected item does nothing.
    const int entered = MainApp::events("Dashboard_tab_entered");
    app.tap(T::feed);
    // The first item is the feed, as the tab list asserted above shows, and it was selected just
    // before.
    const auto item = app.tabBar().items().front();
    const auto frame = item->convert(item->bounds(), nullptr);
    // A touch at the item's centre in window coordinates goes the way of a real finger, whereas
    // app.tap calls the bar's select directly. The count below rises by one for app.tap and not
    // again for this touch.
    UIInput::tap(UIWindow::keyWindow(), {frame.origin.x + frame.size.width / 2,
                                         frame.origin.y + frame.size.height / 2});
    Launch::runUntilIdle();
    EXPECT_EQ(MainApp::events("Dashboard_tab_entered"), entered + 1);
}

// Shared steps of the heart-age tests: fix the target and the period, close a result screen as
// after a real save, and read the stored end of the period.
class HeartAgeTest : public ::testing::Test {
protected:
    // The stored heart-age settings (the remote values seed them once, at the first read).
    static void configure(const MainApp& app, int count, int minutes) {
        const auto& defaults = app.app->dependencies().sessionService->heartAgeConfig->userDefaults;
        defaults->set(std::int64_t{count}, "heartAgeMeasurementCount");
        defaults->set(std::int64_t{minutes}, "heartAgeCalculationTime");
    }
    // Stores first and signals second, because the reaction to the closed result counts the stored
    // measurements. The 1.3 s carry the clock past the one-second delay that follows.
    static void saved(const MainApp& app, int index) {
        const auto item = measurement(index);
        store(app, item);
        app.router().observers.result.disappearedAfterSavedSubject.onNext(item);
        Launch::advance(1.3);
    }
    // Empty until enough measurements have started the calculating period.
    static std::optional<Foundation::Date> endDate(const MainApp& app) {
        return app.app->dependencies().sessionService->heartAgeConfig->userDefaults->optionalDate(
            "heartAgeCalculatingEndDate");
    }
};

TEST_F(HeartAgeTest, TheThirdSaveStartsThePeriodAndTheReadyEventWaitsForTheDashboard) {
    const MainApp app(quiet());
    // A one-minute period: without one the dashboard completes the heart age 1 s after the third
    // result closes, and no ready screen follows.
    configure(app, 3, 1);
    int ready = 0;
    Rx::DisposeBag bag;
    app.main()->viewModel->openHeartAgeReadyScreenSubject.asObservable()
        .subscribe([&ready](const std::monostate&) { ++ready; })
        .disposed(bag);
    // Presses the continue or next button of the top screen. A failed assertion leaves this lambda
    // and not the test, so the checks after the call still run.
    const auto closeTop = [] {
        const auto button = MainApp::continueButtonOnTop();
        ASSERT_TRUE(button);
        UIInput::tap(button);
        Launch::advance(1);
    };
    saved(app, 1);
    saved(app, 2);
    EXPECT_EQ(MainApp::topTitle(), "Heart age measurements left") << "two of three";
    closeTop();
    // Away from the dashboard before the third save, so the end of the period comes while another
    // tab is selected and the ready event has to wait.
    app.tap(T::insights);
    saved(app, 3);
    const auto end = endDate(app);
    ASSERT_TRUE(end) << "the third save stores the end date";
    // The end is 60 s after the save, but saved() has already advanced 1.3 s, so about 58.7 s
    // remain; the 2 s margin covers that.
    EXPECT_LE(std::abs(end->timeIntervalSince(Foundation::Date::now()) - 60), 2.0);
    EXPECT_TRUE(app.main()->hasHeartScoreTimer());
    EXPECT_EQ(MainApp::topTitle(), "Heart age calculating") << "t = 1 shows the countdown";
    closeTop();
    EXPECT_FALSE(Foundation::UserDefaults::standard()->boolForKey("didHeartAgeScreenCompleted"))
        << "a running period is completed by the countdown, not by the save";
    EXPECT_EQ(ready, 0) << "the period runs";
    // Together with the seconds already spent, this passes the end of the one-minute period; the
    // ready count must stay 0 until the feed is selected.
    Launch::advance(60);
    EXPECT_EQ(ready, 0) << "waits for the dashboard";
    app.tap(T::feed);
    Launch::advance(1);
    EXPECT_EQ(ready, 1);
    EXPECT_FALSE(app.main()->hasHeartScoreTimer());
    // The same screen as during the period, now completed, which is why closing it leads on to the
    // tutorial this time.
    EXPECT_EQ(MainApp::topTitle(), "Heart age calculating");
    closeTop();
    EXPECT_EQ(MainApp::topTitle(), "Heart age tutorial") << "the completed countdown's close";
    closeTop();
    EXPECT_TRUE(Foundation::UserDefaults::standard()->boolForKey("didHeartAgeTutorialScreenShown"));
    saved(app, 4);
    Launch::advance(1);
    EXPECT_EQ(MainApp::topTitle(), "Dashboard") << "the fourth shows nothing";
}

TEST_F(HeartAgeTest, AFreshInstallTakesTheRemoteCountAndTimeAndAOneMeasurementTargetStartsThePeriod) {
    auto options = quiet();
    // These go in through the remote settings and not configure(), because the test is about the
    // values a first read takes over.
    options.organic["heart_age_measurement_count"] = 1;
    options.organic["heart_age_calculation_time"] = 90;
    const MainApp app(options);
    const auto& config = app.app->dependencies().sessionService->heartAgeConfig;
    EXPECT_EQ(config->heartAgeMeasurementCount(), std::optional<std::int64_t>(1));
    EXPECT_EQ(config->heartAgeCalculationTime(), std::optional<std::int64_t>(90));
    saved(app, 1);
    const auto end = endDate(app);
    ASSERT_TRUE(end) << "the one required measurement starts the period";
    // The time is in minutes: 90 × 60 = 5,400 s, less the 1.3 s that saved() advanced, leaves
    // about 5,398.7 s.
    EXPECT_NEAR(end->timeIntervalSince(Foundation::Date::now()), 90 * 60 - 1.3, 2.0);
    EXPECT_EQ(MainApp::topTitle(), "Heart age calculating");
}

TEST_F(HeartAgeTest, AFirstMeasurementOfSeveralOpensNoMeasurementsLeftScreen) {
    const MainApp app(quiet());
    configure(app, 3, 1);
    // One of three leaves two to go, yet no screen announces it; that screen comes after the
    // second save, as the longer test above shows.
    saved(app, 1);
    EXPECT_EQ(MainApp::topTitle(), "Dashboard");
    EXPECT_FALSE(endDate(app));
}

TEST_F(HeartAgeTest, ATargetAboveEightIsReachedByCountingEveryMeasurement) {
    const MainApp app(quiet());
    configure(app, 9, 5);
    // Eight measurements are stored without the result signal, so the ninth, sent through saved(),
    // is the one that has to find the target reached.
    for (int i = 1; i <= 8; ++i) store(app, measurement(i));
    saved(app, 9);
    EXPECT_TRUE(endDate(app)) << "nine stored measurements reach a target of nine";
    EXPECT_EQ(MainApp::topTitle(), "Heart age calculating") << "t = 5 shows the countdown";
}

TEST(MainScreenTest, LeavingTheFirstTutorialMarksBothWhenTheReadinessCardIsOn) {
    for (const char* readiness : {"card", "off"}) {
        SCOPED_TRACE(readiness);
        const MainApp app(quiet({{"readiness_feature", readiness}}));
        const auto& defaults = app.app->dependencies().sessionService->userDefaults;
        int closed = 0;
        Rx::DisposeBag bag;
        app.router().observers.healthKit.closeTutorialSubject.asObservable()
            .subscribe([&closed](const auto&) { ++closed; })
            .disposed(bag);
        const auto& screen = app.main()->tabBarViewController;
        screen->showHealthKitTutorial1();
        // The showing flag is true just while the overlay is up, whereas the appeared flag records
        // that the flow has been shown.
        EXPECT_TRUE(defaults->boolForKey("healthKitTutorialShowing"));
        EXPECT_TRUE(defaults->boolForKey("didHealthKitTutorialFlowAppeared"));
        UIInput::tap(screen->healthKitTutorialScreen1View->nextButton);
        Launch::advance(1);
        EXPECT_FALSE(defaults->boolForKey("healthKitTutorialShowing"));
        EXPECT_EQ(screen->healthKitTutorialScreen1View->superview(), nullptr);
        EXPECT_TRUE(defaults->boolForKey("didHealthKitTutorial1ScreenShown"));
        // With the card on, leaving the first overlay also marks the second as shown, and the call
        // further down then adds nothing to the screen.
        EXPECT_EQ(defaults->boolForKey("didHealthKitTutorial2ScreenShown"),
                  std::string(readiness) == "card");
        // One press of the button sends the close signal once, whichever setting is in force.
        EXPECT_EQ(closed, 1);
        screen->showHealthKitTutorial2();
        EXPECT_EQ(screen->healthKitTutorialScreen2View->superview() != nullptr,
                  std::string(readiness) == "off")
            << "the second overlay shows only without the readiness feature";
    }
}

} // namespace main_screen_test

namespace main_screen_notifications_test {

using main_harness::MainApp;
using launch_harness::Launch;

bool pending(const std::string& identifier) {
    const auto ids = LocalNotificationService::shared()->currentCenter()->pendingIdentifiers();
    return std::find(ids.begin(), ids.end(), identifier) != ids.end();
}

TEST(MainScreenNotificationsTest, TheStoredCountPlansTheHeartScoreLeftThenTheReadyNotification) {
    const MainApp app(main_screen_test::quiet());
    // Notifications are authorised before the first save, as that save is expected to plan one.
    LocalNotificationService::shared()->currentCenter()->setAuthorizationStatus(
        UNAuthorizationStatus::authorized);
    const auto storage = app.app->dependencies().healthMonitorService->storageService();
    // Goes straight to storage with no result-screen signal, so the plans checked below follow
    // from the stored count.
    const auto save = [storage](int index) {
        HealthVariability item;
        item.id = "n" + std::to_string(index);
        item.date = Foundation::Date::now().addingTimeInterval(-60.0 * (10 - index));
        EXPECT_TRUE(storage->save(item));
        Launch::runUntilIdle();
    };
    save(1);
    EXPECT_TRUE(pending("heartScore")) << "two of three measurements still needed";
    EXPECT_FALSE(pending("heartScoreIsReady"));
    // Each move to the background plans the reminder again from the stored count.
    LocalNotificationService::shared()->currentCenter()->removeAllPendingNotificationRequests();
    Foundation::NotificationCenter::defaultCenter()->post(
        UIApplicationLifecycle::didEnterBackgroundNotification);
    Launch::runUntilIdle();
    EXPECT_TRUE(pending("heartScore"));
    // The count goes from 1 to 3, which ends the reminder and plans the ready notification in its
    // place.
    save(2);
    save(3);
    EXPECT_FALSE(pending("heartScore")) << "none left: the reminder goes";
    EXPECT_TRUE(pending("heartScoreIsReady")) << "the third measurement makes the score ready";
    EXPECT_TRUE(Foundation::UserDefaults::standard()->boolForKey("heartScoreReadyIsSetup"));
}

} // namespace main_screen_notifications_test
