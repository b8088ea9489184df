/*
 * Sends notification requests, deep links and lifecycle events to the app and checks what the
 * coordinator makes of them. Most tests first bring the app to the main screen with startOnMain,
 * hand over an input, let time pass, and then read the top screen, the calls recorded by the main
 * coordinator or the tracked events in the console. Inputs that come too early are kept in the
 * coordinator's notificationRequest or deepLinkAction, and tests check that these are emptied once
 * the input is used or dropped. The console gathers lines across steps, so a test that looks for
 * an event of one step clears it first.
 */
#include "LaunchHarness.hpp"

#include "Vitalune/Core/UI/UIViewController+TopMost.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardCoordinator.hpp"
#include "Vitalune/Screens/Main/MainCoordinator.hpp"
#include "Vitalune/Screens/Main/MainViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthWithEmail/AuthWithEmailViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeLeftMeasurements/HeartAgeLeftMeasurementsViewController.hpp"
#include "Vitalune/Screens/Placeholder/LaunchFlows.hpp"
#include "Vitalune/Screens/Shared/Placeholder/PlaceholderViewController.hpp"
#include "Vitalune/Services/MediaSource/MediaSourceService.hpp"
#include "Vitalune/Services/Storage/PreviousSchemaObjects.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/UserDefaults.hpp"
#include "ObjectStore/Database.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIWindow.hpp"
#include "UserNotifications/UNUserNotificationCenter.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace links_notifications_test {

using launch_harness::Launch;

// Fixture with one process per test, plus helpers that read the outcome from the key window and
// the console lines.
class LinksAndNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }

    // Takes the short way to main by setting the onboarding flag before time moves on, so no
    // screen has to be tapped. Main may already present its startup screens when this returns, so
    // the top screen need not be a tab.
    static void startOnMain(const Launch& app) {
        Foundation::UserDefaults::standard()->set(true, "passedOnboarding");
        app.coordinator()->mediaSourceService()->handleConversionFailure({"offline"});
        Launch::advance(6);
        // Leaves this helper alone on failure; the calling test still runs on.
        ASSERT_EQ(app.coordinator()->appState(), AppLaunchEntry::main);
    }
    // Only the identifier varies between tests. Title and body are fixed fillers.
    static UNNotificationRequest request(const std::string& identifier) {
        UNNotificationRequest request;
        request.identifier = identifier;
        request.content.title = "Title";
        request.content.body = "Body";
        return request;
    }
    // The stand-in screen on top of the key window, by the flow's name; "" when the top is no
    // stand-in.
    static std::string topPlaceholder() {
        const auto top = topMostViewController(UIWindow::keyWindow()->rootViewController());
        const auto placeholder = std::dynamic_pointer_cast<PlaceholderViewController>(top);
        return placeholder ? placeholder->rootView()->titleLabel->text() : "";
    }
    static bool tracked(const std::string& name) {
        // rfind with position 0 matches at the start of the line alone, so it works as a prefix
        // test. The name may then stand anywhere in the rest, including among the event's
        // parameters.
        for (const auto& line : Launch::lines())
            if (line.rfind("[TRACK EVENT]: ", 0) == 0 && line.find(name) != std::string::npos)
                return true;
        return false;
    }
    // The last "[TRACK EVENT]: " line.
    static std::string lastEvent() {
        // Stays empty when no event line is left after the filtering, which is how rows without an
        // event are checked.
        std::string last;
        for (const auto& line : Launch::lines()) {
            // Each new main screen reports its own tab entry first (and the consent it shows),
            // the measurement it opens reports its own showing and camera question, the challenge
            // start screen its opening and the trends page the dashboard opens its own; the rows
            // name what follows.
            if (line.rfind("[TRACK EVENT]: ", 0) == 0 &&
                line.find("Dashboard_tab_entered") == std::string::npos &&
                line.find("challenge_welcome_opened") == std::string::npos &&
                line.find("Dashboard_view_all_trends_tapped") == std::string::npos &&
                line.find("Measure_shown") == std::string::npos &&
                line.find("Camera_permission_native_popup_tapped") == std::string::npos &&
                line.find("Consent_shown") == std::string::npos)
                last = line;
        }
        return last;
    }
};

// Hands the identifiers over one after another in the same app, so each one has to replace the
// main screen left by the one before it.
TEST_F(LinksAndNotificationsTest, EachNotificationIdentifierReplacesMainAndTracksItsRow) {
    const Launch app;
    startOnMain(app);
    // A null eventPart means that no event may be tracked apart from those lastEvent() skips, and
    // a null call means that the main coordinator must have recorded no call.
    struct Case {
        const char* identifier;
        const char* eventPart;
        const char* call;
    };
    // Several identifiers carry a suffix, such as "measurementReminder-07", and must still find
    // their row. "heartScoreIsChanged" and "heartScore-2" share a beginning yet lead to different
    // events, so the order or exactness of matching matters. The last row is the fallback for an
    // unknown identifier.
    const Case cases[] = {
        {"continueChallengeVersion1-3", "continue_challenge", "continueChallenge"},
        {"continueChallengeVersion2", "continue_challenge", "continueChallenge"},
        {"seeChallengeResults", "finish_challenge", nullptr},
        {"measurementReminder-07", "measurementReminder-07", "start"},
        {"heartScoreIsChanged", "heart_score_changed", nullptr},
        {"heartScoreIsReady", "heart_score_ready", nullptr},
        {"heartScore-2", "heart_score_remaining", "measurement"},
        {"readiness", "readiness_promo", nullptr},
        {"heartRiskTest", "push_risk_test", nullptr},
        {"tryChallenge", "challenge_try", "tryChallenge"},
        {"trends", "push_trends", "trends"},
        {"activitySleep", "activity_push_opened", "lastSleep"},
        {"activityWorkout", "activity_push_opened", "lastWorkout"},
        {"somethingElse", nullptr, "start"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        // Holding the old coordinator keeps it alive, so its address can't be reused and the
        // inequality below really means a new object.
        const auto before = app.coordinator()->baseCoordinator();
        // Without this the last event of the previous row could be taken for this one's.
        Foundation::Console::shared().clear();
        app.coordinator()->handle(request(c.identifier));
        Launch::advance(1);
        const auto main =
            std::dynamic_pointer_cast<MainCoordinator>(app.coordinator()->baseCoordinator());
        ASSERT_NE(main, nullptr);
        EXPECT_NE(main, before) << "a new main screen";
        // An emptied request shows that it was used up and won't be carried out again on a later
        // state change.
        EXPECT_EQ(app.coordinator()->notificationRequest(), std::nullopt);
        if (c.eventPart) {
            EXPECT_NE(lastEvent().find(c.eventPart), std::string::npos) << lastEvent();
        } else {
            EXPECT_EQ(lastEvent(), "");
        }
        if (c.call) {
            ASSERT_FALSE(main->calls().empty());
            // Compares the first recorded call alone; further calls are allowed.
            EXPECT_EQ(main->calls().front(), c.call);
        } else {
            EXPECT_TRUE(main->calls().empty());
        }
    }
}

// A request that arrives before main exists is kept, and carried out once main is installed.
TEST_F(LinksAndNotificationsTest, ANotificationDuringOnboardingWaitsForMain) {
    const Launch app;
    app.coordinator()->mediaSourceService()->handleConversionFailure({"offline"});
    Launch::advance(6);
    ASSERT_EQ(app.coordinator()->appState(), AppLaunchEntry::onboarding);
    app.coordinator()->handle(request("trends"));
    EXPECT_TRUE(app.coordinator()->notificationRequest());
    // Writing the flag stands in for finishing the onboarding: the coordinator reacts to it while
    // running and moves on to main.
    Foundation::UserDefaults::standard()->set(true, "passedOnboarding");
    Launch::advance(2);
    const auto main = std::dynamic_pointer_cast<MainCoordinator>(app.coordinator()->baseCoordinator());
    ASSERT_NE(main, nullptr);
    // The whole list is compared, so a start call ahead of "trends" or a repeated one would fail.
    EXPECT_EQ(main->calls(), std::vector<std::string>{"trends"}) << "installed by the row";
    EXPECT_EQ(app.coordinator()->notificationRequest(), std::nullopt);
}

// A login link must neither cover nor replace a sign-in that is already open, and must not stay
// behind to fire later.
TEST_F(LinksAndNotificationsTest, ALinkOnMainWhileTheEmailSignInShowsIsDropped) {
    const Launch app;
    startOnMain(app);
    const auto email = make<AuthWithEmailViewController>();
    // The main screen may already present its startup screens: the sign-in goes on top of them.
    topMostViewController(UIWindow::keyWindow()->rootViewController())->present(email, false);
    Launch::advance(1);
    app.coordinator()->handleDeepLink(DeepLinkAction::login);
    Launch::advance(1);
    // The same controller object is expected, not just another one of its type.
    EXPECT_EQ(topMostViewController(UIWindow::keyWindow()->rootViewController()), email);
    EXPECT_EQ(app.coordinator()->deepLinkAction(), std::nullopt);
}

// Sends two links in a row and checks that the second one doesn't stack another sign-in on the
// first.
TEST_F(LinksAndNotificationsTest, ALinkOnMainWithoutAProfileOpensSignInOnce) {
    const Launch app;
    startOnMain(app);
    app.coordinator()->handleDeepLink(DeepLinkAction::login);
    Launch::advance(1);
    const auto top = topMostViewController(UIWindow::keyWindow()->rootViewController());
    EXPECT_TRUE(isSignInScreen(top));
    EXPECT_EQ(app.coordinator()->deepLinkAction(), std::nullopt);
    // Another link while the sign-in is on top is dropped.
    app.coordinator()->handleDeepLink(DeepLinkAction::download);
    Launch::advance(1);
    // Comparing with the earlier pointer would also catch a sign-in that had been closed and
    // opened again.
    EXPECT_EQ(topMostViewController(UIWindow::keyWindow()->rootViewController()), top);
}

TEST_F(LinksAndNotificationsTest, ALinkWaitingWhenTheUpdateStartsIsDropped) {
    (void)ObjectStore::Database::open(PreviousSchema::configuration(PreviousSchema::Kind::health));
    const Launch app;
    // Handed over before any time has passed, so the app is still on the splash and can do no more
    // than keep the link.
    app.coordinator()->handleDeepLink(DeepLinkAction::login);
    EXPECT_EQ(app.coordinator()->deepLinkAction(), DeepLinkAction::login) << "waits on the splash";
    // No conversion answer is given in this test, so the six seconds have to be enough for the
    // launch to reach the update without one.
    Launch::advance(6);
    EXPECT_EQ(app.coordinator()->appState(), AppLaunchEntry::update);
    EXPECT_EQ(app.coordinator()->deepLinkAction(), std::nullopt);
}

// Goes through a background and foreground change and then a termination for three states of a
// challenge, checking first the pending results notification and then whether the start date
// survives.
TEST_F(LinksAndNotificationsTest, TerminatingEndsAChallengeWhoseLastDayIsDoneAndForegroundReschedules) {
    // "ends" tells whether termination is expected to clear the start date. It takes both a start
    // date and a fully checked last day.
    struct Case {
        const char* name;
        bool lastDayDone;
        bool started;
        bool ends;
    };
    const Case cases[] = {{"last day done", true, true, true},
                          {"one task of the last day open", false, true, false},
                          {"no start date", true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Foundation::Process::launch();
        // Set before the app is built so that notifications are already allowed when the challenge
        // schedules its own.
        UNUserNotificationCenter::current()->setAuthorizationStatus(UNAuthorizationStatus::authorized);
        const Launch app;
        startOnMain(app);
        const auto& challenge = app.dependencies().sessionService->challengeConfig;
        const auto defaults = Foundation::UserDefaults::standard();
        challenge->setChallengeStartDate(Foundation::Date::now());
        Launch::runUntilIdle();
        // The date is set in all the rows and taken out again for this one, so the app meets a
        // challenge that has task states but no start.
        if (!c.started) defaults->removeObject("challengeStartDate");
        auto days = ChallengeConfig::defaultPlan();
        for (auto& task : days.back()) task.isChecked = true;
        // Unchecks one task after all those of the last day were checked, the smallest difference
        // that leaves the day open.
        if (!c.lastDayDone) days.back().front().isChecked = false;
        challenge->saveDaysStates(days);

        // Back in the foreground with the results notification gone: the set is scheduled again.
        UNUserNotificationCenter::current()->removePendingNotificationRequests({"seeChallengeResults"});
        UIApplicationLifecycle::enterBackground();
        UIApplicationLifecycle::enterForeground();
        Launch::runUntilIdle();
        const auto pending = UNUserNotificationCenter::current()->pendingIdentifiers();
        // Counts and doesn't merely search, so scheduling the same notification twice would fail
        // too. Without a start date none may come back.
        EXPECT_EQ(std::count(pending.begin(), pending.end(), "seeChallengeResults"),
                  c.started ? 1 : 0);

        UIApplicationLifecycle::terminate();
        // By row: the finished challenge gives true && !true, so no date; the open one gives true
        // && !false, so the date stays; the one never started has none to keep.
        EXPECT_EQ(challenge->challengeStartDate().has_value(), c.started && !c.ends);
    }
}

// Both identifiers are sent to the same running app, so the second arrives while the screen opened
// by the first is still up and has to replace it along with its main screen.
TEST_F(LinksAndNotificationsTest, AHeartScoreNotificationTapsTheDashboardsHeartAgePanel) {
    const Launch app;
    startOnMain(app);
    for (const auto* identifier : {"heartScoreIsChanged-1", "heartScoreIsReady-1"}) {
        SCOPED_TRACE(identifier);
        app.coordinator()->handle(request(identifier));
        Launch::advance(2);
        // No measurement yet: the heart-age panel's tap shows how many are left.
        const auto top = topMostViewController(UIWindow::keyWindow()->rootViewController());
        EXPECT_TRUE(std::dynamic_pointer_cast<HeartAgeLeftMeasurementsViewController>(top));
        const auto main =
            std::dynamic_pointer_cast<MainCoordinator>(app.coordinator()->baseCoordinator());
        // Checked before the next line dereferences main; the dashboard coordinator has to exist
        // for its panel to be tapped.
        ASSERT_TRUE(main && main->dashboardCoordinator);
        EXPECT_EQ(top->presentingViewController(), main->tabBarViewController)
            << "over the new main screen";
    }
}

// Needs the readiness feature switched on in the remote document, which is why this test builds
// its own options.
TEST_F(LinksAndNotificationsTest, AReadinessNotificationOpensTheDashboardsReadiness) {
    std::ifstream in(std::filesystem::path(Foundation::Bundle::main()->resourcePath()) /
                     "RemoteConfig" / "RemoteConfigDefaults.json");
    auto document = nlohmann::json::parse(in);
    document["organic"]["readiness_feature"] = "card";
    launch_harness::LaunchOptions options;
    options.remoteDocument = document.dump();
    const Launch app(options);
    startOnMain(app);
    // Drops what the launch logged, so the two events below can come from the notification alone.
    Foundation::Console::shared().clear();
    app.coordinator()->handle(request("readiness"));
    Launch::advance(2);
    // No readiness of today: the dashboard's readiness asks for a measurement.
    EXPECT_TRUE(tracked("readiness_empty_tapped"));
    // tracked() looks through all event lines, so the order of the two events is left open.
    EXPECT_TRUE(tracked("readiness_promo"));
}

// Follows the notification through the dashboard into the risk test and on to the first screen the
// test presents.
TEST_F(LinksAndNotificationsTest, AHeartRiskNotificationTapsTheDashboardsHeartRiskPanel) {
    const Launch app;
    startOnMain(app);
    Foundation::Console::shared().clear();
    app.coordinator()->handle(request("heartRiskTest"));
    Launch::advance(2);
    EXPECT_TRUE(tracked("Risk_test_start")) << "the test starts from the dashboard";
    // Without a profile and without health data the test offers to connect the health data first.
    const auto top = topMostViewController(UIWindow::keyWindow()->rootViewController());
    // Must hold before the view is read. The screen is then recognised by the class name of its
    // view and not by a cast of the controller.
    ASSERT_TRUE(top);
    EXPECT_EQ(top->view()->className(), "HealthKitOneScreenView");
}

} // namespace links_notifications_test
