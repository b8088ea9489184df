/*
 * Starts the whole app through the Launch harness and checks how long the splash stays, what
 * follows it, and what the launch logs and stores. A test first prepares the process-wide state
 * the launch reads, such as sign-in behaviour, stored defaults, bundle version or tracking status,
 * then constructs Launch and moves time on with Launch::advance. Results come from the
 * coordinator, the console lines and the services' defaults. The order matters: state changed
 * after Launch exists may come too late for the steps that read it.
 */
#include "LaunchHarness.hpp"

#include "Vitalune/Screens/Entry/Splash/Application/SplashViewController.hpp"
#include "Vitalune/Services/MediaSource/MediaSourceService.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "AppTrackingTransparency/ATTrackingManager.hpp"
#include "Backend/Attribution.hpp"
#include "Backend/Auth.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/UserDefaults.hpp"
#include "UIKit/UIAlertController.hpp"

#include <gtest/gtest.h>

namespace startup_chain_test {

using launch_harness::Launch;
using launch_harness::LaunchOptions;

// Remote values the fetch can serve: the built-in record, unchanged.
const char* const plainRemote = R"({"version_note": "test"})";

// The shared objects the tests touch, such as the standard defaults and the console, belong to the
// launched process, so each test runs between one launch and one terminate. Tests that need
// several runs start the further ones themselves.
class StartupChainTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }

    // The seconds from now until the launch leaves the splash, checked every 0.05 s.
    static double secondsUntilRoute(const Launch& app, double limit = 20) {
        double elapsed = 0;
        // The state is read before each step, so the result is the first multiple of 0.05 at which
        // the splash is gone, and 0 if it had already gone. Step size and rounding can add one
        // step: a route at 3.0 s may be reported as 3.05, which the callers' tolerance of 0.051
        // accepts. A launch that never routes returns about the limit, far from every expected
        // time.
        while (elapsed < limit && app.coordinator()->appState() == AppLaunchEntry::splash) {
            Launch::advance(0.05);
            elapsed += 0.05;
        }
        return elapsed;
    }
};

TEST_F(StartupChainTest, WithEveryAnswerAtOnceTheSplashStaysExactlyThreeSeconds) {
    LaunchOptions options;
    options.remoteDocument = plainRemote;
    const Launch app(options);
    // A conversion failure counts as the attribution kit's answer. Without it the splash would
    // last 5 s, as the "attribution kit silent" row of the next test shows.
    app.coordinator()->mediaSourceService()->handleConversionFailure({"offline"});
    EXPECT_NEAR(secondsUntilRoute(app), 3.0, 0.051);
    EXPECT_EQ(app.coordinator()->appState(), AppLaunchEntry::onboarding);
}

TEST_F(StartupChainTest, TheSlowestSourceDecidesAndNoneHoldsTheSplashBeyondFiveSeconds) {
    struct Case {
        const char* name;
        std::optional<double> videoDelay;
        bool attributionAnswers;
        double expected;
    };
    // An empty delay means the videos never become ready. The 4 s row lies between the 3 s minimum
    // and the 5 s limit, so it passes only if the splash really follows the slowest source instead
    // of jumping to one of the two bounds.
    const Case cases[] = {
        {"videos ready after 5 s", 5.0, true, 5.0},
        {"videos never ready", std::nullopt, true, 5.0},
        {"attribution kit silent", 0.0, false, 5.0},
        {"videos ready after 4 s", 4.0, true, 4.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a fresh process on top of the one from SetUp. The previous row's Launch is
        // local to the loop body, so it is destroyed before this call.
        Foundation::Process::launch();
        LaunchOptions options;
        options.remoteDocument = plainRemote;
        options.videoReadyDelay = c.videoDelay;
        const Launch app(options);
        if (c.attributionAnswers) {
            app.coordinator()->mediaSourceService()->handleConversionFailure({"offline"});
        }
        EXPECT_NEAR(secondsUntilRoute(app), c.expected, 0.051);
    }
}

TEST_F(StartupChainTest, AFailedFetchStillRoutesOnTheBuiltInValues) {
    const Launch app; // no remote document: the fetch fails
    // Attribution is not answered here either, and that silence alone already leads to the 5 s
    // limit. The point of the test is that a failed fetch neither blocks the route nor lengthens
    // the wait.
    EXPECT_NEAR(secondsUntilRoute(app), 5.0, 0.051);
    EXPECT_EQ(app.coordinator()->appState(), AppLaunchEntry::onboarding);
    // The activation line is logged even though nothing was fetched.
    EXPECT_TRUE(Launch::logged("RemoteConfigActivate time:"));
}

TEST_F(StartupChainTest, ALoginErrorAlertsAndOkSignsInAgain) {
    // Set before Launch is built, because the launch itself starts the first sign-in.
    Backend::Auth::auth()->setSignInBehaviour(Backend::Auth::SignInBehaviour::fail);
    const Launch app;
    // Ten seconds is well past the 5 s limit, so still being on the splash shows that the limit
    // does not override a failed login.
    Launch::advance(10);
    EXPECT_EQ(app.coordinator()->appState(), AppLaunchEntry::splash);
    EXPECT_TRUE(Launch::logged("RemoteConfigActivate time:"));
    // The trailing space matches the counter lines such as "Session 1": no session is counted
    // before a sign-in succeeds.
    EXPECT_FALSE(Launch::logged("Session "));
    // The cast gives null both when nothing is presented and when another kind of controller is,
    // so the assertion below stops the test before the alert is used.
    const auto alert = std::dynamic_pointer_cast<UIAlertController>(
        app.coordinator()->splashViewController()->presentedViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), "Login Error");
    EXPECT_EQ(alert->message(), "Something is wrong. Please try again.");

    // A second failure alerts again; a success goes on to the route.
    ASSERT_TRUE(alert->tapAction("Ok"));
    Launch::advance(1);
    EXPECT_EQ(app.coordinator()->appState(), AppLaunchEntry::splash);
    const auto again = std::dynamic_pointer_cast<UIAlertController>(
        app.coordinator()->splashViewController()->presentedViewController());
    ASSERT_NE(again, nullptr);
    // The behaviour must change before the tap, since the tap starts the next sign-in.
    Backend::Auth::auth()->setSignInBehaviour(Backend::Auth::SignInBehaviour::succeed);
    ASSERT_TRUE(again->tapAction("Ok"));
    // One second is enough here: the splash times ran out long ago, so the route follows the login
    // directly.
    Launch::advance(1);
    EXPECT_EQ(app.coordinator()->appState(), AppLaunchEntry::onboarding);
}

TEST_F(StartupChainTest, SessionsAreCountedAndTheFirstOpenCarriesOnlyOptionKeys) {
    {
        LaunchOptions options;
        // The option's value holds a marker word, so the event line can be checked for the key
        // being present and the value being absent.
        options.launchOptions = {{"url", "com.vitalune://login?secret=42"}};
        const Launch app(options);
        Launch::advance(6);
        EXPECT_TRUE(Launch::logged("First launch application"));
        EXPECT_TRUE(Launch::logged("Session 1"));
        bool sawFirstOpen = false;
        for (const auto& line : Launch::lines()) {
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test.
            if (line.rfind("[TRACK EVENT]: First_open", 0) != 0) continue;
            sawFirstOpen = true;
            EXPECT_NE(line.find("key:url"), std::string::npos) << line;
            EXPECT_EQ(line.find("secret"), std::string::npos) << line;
        }
        // Without this flag the loop would pass silently if no First_open line had been logged at
        // all.
        EXPECT_TRUE(sawFirstOpen);
        EXPECT_EQ(app.dependencies().sessionService->userDefaults->integer("sessionNumber"), 1);
        EXPECT_TRUE(app.dependencies().sessionService->userDefaults->object("installDate"));
    }
    // The first Launch ended with its block. The relaunch has to keep the stored defaults, because
    // "Session 2" is counted on from the stored sessionNumber of 1.
    Foundation::Process::relaunch();
    // Lines of the first run would otherwise still be found and break the check that First_open is
    // not sent again.
    Foundation::Console::shared().clear();
    const Launch second;
    Launch::advance(6);
    EXPECT_TRUE(Launch::logged("[TRACK EVENT]: Session_start"));
    EXPECT_TRUE(Launch::logged("Session 2"));
    EXPECT_FALSE(Launch::logged("[TRACK EVENT]: First_open"));
}

TEST_F(StartupChainTest, TheHeartbeatFlagIsResetOnlyWhenComingFromTwoTwoNine) {
    struct Case {
        const char* stored;
        const char* bundle;
        bool reset;
    };
    // 2.10.0 sorts before 2.2.9 as text but is the newer version, so the parts must be compared as
    // numbers. An unchanged version resets nothing, and neither does 2.3b, although it would sort
    // after 2.2.9 as text.
    const Case cases[] = {{"2.2.9", "2.3.0", true},  {"2.2.9", "2.10.0", true},
                          {"2.2.8", "2.3.0", false}, {"2.2.9", "2.2.9", false},
                          {"2.2.9", "2.3b", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " -> " + c.bundle);
        Foundation::Process::launch();
        Foundation::UserDefaults::standard()->set(std::string(c.stored), "appVersion");
        Foundation::UserDefaults::standard()->set(true, "hasNewBeats");
        // The dictionary is a copy, so the edited version takes effect only once it is set back.
        auto info = Foundation::Bundle::main()->infoDictionary();
        info["CFBundleShortVersionString"] = std::string(c.bundle);
        Foundation::Bundle::main()->setInfoDictionary(info);
        const Launch app;
        // The flag was stored as true, so it reads false exactly in the rows that reset it.
        EXPECT_EQ(app.dependencies().healthKitService->userDefaults->boolForKey("hasNewBeats"),
                  !c.reset);
    }
}

TEST_F(StartupChainTest, ADecidedTrackingStatusStartsTheAttributionKit) {
    // Denied is a decided status too: the kit starts once the user has answered, whatever the
    // answer was.
    ATTrackingManager::setTrackingAuthorizationStatus(ATTrackingManagerAuthorizationStatus::denied);
    const Launch app;
    Launch::advance(6);
    EXPECT_EQ(app.dependencies().sessionService->appTrackingTransparencyConfig->state(),
              AppTrackingTransparencyState::receivedNotApplied);
    EXPECT_TRUE(Backend::Attribution::shared()->isStarted());
}

} // namespace startup_chain_test
