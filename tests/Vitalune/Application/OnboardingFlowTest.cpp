// The launch's onboarding and consent as a person meets them: without remote settings the `old`
// cards, then the consent over the tab bar once nothing else is presented; an acceptance under an
// older version gets the updated consent once; the first card waits for the tracking answer (the
// retry on every turn reported as pending work) and pages on the turn after it; and a sign-in from
// the welcome card ends the onboarding 0.7 s after the sign-in flow closes, storing the same flag.

#include "LaunchHarness.hpp"

#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Extensions/Bundle+AppVersion.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthMethod/AuthMethodViewController.hpp"
#include "Vitalune/Services/MediaSource/MediaSourceService.hpp"
#include "Vitalune/Services/RemoteConfig/SessionConfigs.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/User/UserService.hpp"
#include "AppTrackingTransparency/ATTrackingManager.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/UserDefaults.hpp"
#include "WebKit/WKWebView.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using launch_harness::Launch;
using launch_harness::LaunchOptions;

// Starts from the bundled defaults and replaces just the given keys of the "organic" section, so a
// test names only the settings it cares about and the rest keep their bundled values.
std::string remoteDocument(const nlohmann::json& organic) {
    std::ifstream in(std::filesystem::path(Foundation::Bundle::main()->resourcePath()) /
                     "RemoteConfig" / "RemoteConfigDefaults.json");
    auto document = nlohmann::json::parse(in);
    document["organic"].update(organic);
    return document.dump();
}

class OnboardingFlowTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    // The app goes before the process it runs in; the unique_ptr would otherwise outlive
    // terminate(), as members are destroyed after TearDown().
    void TearDown() override {
        app.reset();
        Foundation::Process::terminate();
    }
    // Anything the launch should find, such as stored flags or a bundle version, has to be set
    // before this call, because the app is created here.
    void start(const nlohmann::json& organic) {
        LaunchOptions options;
        options.remoteDocument = remoteDocument(organic);
        app = std::make_unique<Launch>(options);
        // The browser's pages answer from here; no request leaves the machine.
        WKWebView::Outcomes::shared()->set("https://", {WKWebView::Outcome::Kind::finish,
                                                        "<title>A page</title>"});
        // Reports the attribution as failed, which is possible only once the app and its
        // coordinator exist. The 3.5 s that follow let the launch reach its first screen, so tests
        // can look at the top controller right after start().
        app->coordinator()->mediaSourceService()->handleConversionFailure({"offline"});
        Launch::advance(3.5);
    }
    // Gives null when something other than the onboarding is on top, which is why callers assert
    // on it before going on.
    [[nodiscard]] std::shared_ptr<OnboardingViewController> onboarding() const {
        return std::dynamic_pointer_cast<OnboardingViewController>(
            topMostViewController(UIWindow::keyWindow()->rootViewController()));
    }
    // A key that was never stored reads as false too, so a false result does not tell "not stored"
    // from "stored as false".
    [[nodiscard]] bool flag(const char* key) const {
        return Foundation::UserDefaults::standard()->boolForKey(key);
    }
    // Counts log lines that begin with the tracking prefix and contain the name anywhere after it.
    // A longer event name containing the given one would count as well; "Consent_shown" is not
    // part of "Consent_update_shown", so the two consents are counted apart.
    static int events(const std::string& name) {
        int count = 0;
        for (const auto& line : Launch::lines())
            count += line.rfind("[TRACK EVENT]: ", 0) == 0 && line.find(name) != std::string::npos;
        return count;
    }

    // Null until start() runs, which leaves a test room to prepare defaults in the launched
    // process first.
    std::unique_ptr<Launch> app;
};

TEST_F(OnboardingFlowTest, WithoutSettingsTheOldCardsLeadToTheTabBarAndTheConsentOverIt) {
    start({{"startup_measurement", "none"}});
    const auto screen = onboarding();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->rootView()->items,
              (std::vector<OnboardingView::Page>{OnboardingView::Page::heartRate,
                                                 OnboardingView::Page::sync,
                                                 OnboardingView::Page::sharePdf}));
    ASSERT_TRUE(launch_harness::finishOnboardingOnTop());
    EXPECT_TRUE(flag("passedOnboarding"));
    Launch::advance(1);
    ASSERT_EQ(launch_harness::launchScreenOnTop(), "Consent");
    EXPECT_EQ(events("Consent_shown"), 1);
    // Continue without the ticks stores nothing.
    const auto consent = std::dynamic_pointer_cast<ConsentViewController>(
        topMostViewController(UIWindow::keyWindow()->rootViewController()));
    const auto button = consent->rootView()->acceptButton;
    // This form of tap takes a point in the window, so the button's centre is worked out in its
    // own bounds and then converted. For a button of 300 by 50 that is (150, 25) before the
    // conversion.
    const auto size = button->bounds().size;
    UIInput::tap(UIWindow::keyWindow(), button->convert(CGPoint{size.width / 2, size.height / 2},
                                                        UIWindow::keyWindow().get()));
    // Gives a dismissal time to finish if the tap had started one; checking at once could find the
    // consent still on top either way.
    Launch::advance(1);
    EXPECT_EQ(launch_harness::launchScreenOnTop(), "Consent");
    EXPECT_FALSE(flag("acceptedConsent"));
    ASSERT_TRUE(launch_harness::acceptConsentOnTop());
    EXPECT_TRUE(flag("acceptedConsent"));
    // Accepting stores the running version next to the flag. That version is what a later launch
    // compares with its own to decide on the updated consent.
    EXPECT_EQ(Foundation::UserDefaults::standard()->optionalString("latestVersionWhenNewConsentShown"),
              appVersion());
    EXPECT_EQ(events("Consent_agree_tapped"), 1);
    EXPECT_TRUE(Launch::logged("deinit BaseCoordinator: ConsentCoordinator"));
}

TEST_F(OnboardingFlowTest, AnAcceptanceUnderAnOlderVersionGetsTheUpdatedConsentOnce) {
    // The version and the stored flags are put in place before start(), so the launch sees a
    // person who accepted under 2.3.8 and now runs 2.4.0.
    Foundation::Bundle::main()->setInfoDictionary({{"CFBundleShortVersionString", "2.4.0"}});
    const auto defaults = Foundation::UserDefaults::standard();
    defaults->set(true, "passedOnboarding");
    defaults->set(true, "acceptedConsent");
    defaults->set(std::string("2.3.8"), "latestVersionWhenNewConsentShown");
    start({{"startup_measurement", "none"}});
    Launch::advance(2);
    ASSERT_EQ(launch_harness::launchScreenOnTop(), "Updated consent");
    EXPECT_EQ(events("Consent_update_shown"), 1);
    ASSERT_TRUE(launch_harness::acceptConsentOnTop());
    EXPECT_EQ(defaults->optionalString("latestVersionWhenNewConsentShown"), "2.4.0");
    EXPECT_EQ(events("Consent_update_agree_tapped"), 1);
    // Asks the rule itself first, then waits to see that no launch screen comes back; an empty
    // name from launchScreenOnTop() stands for none.
    EXPECT_FALSE(app->dependencies().sessionService->consentConfig->shouldShowNewConsent());
    Launch::advance(2);
    EXPECT_EQ(launch_harness::launchScreenOnTop(), "") << "once";
}

TEST_F(OnboardingFlowTest, TheFirstCardWaitsForTheTrackingAnswerAndPagesTheTurnAfter) {
    start({{"onboarding_version", "new3"}, {"att_during_onboarding", true}});
    const auto screen = onboarding();
    ASSERT_NE(screen, nullptr);
    // The status is set back to undecided before the tap, so the card has an answer to wait for.
    ATTrackingManager::setTrackingAuthorizationStatus(ATTrackingManagerAuthorizationStatus::notDetermined);
    UIInput::tap(screen->rootView()->continueButton);
    // The retry queues itself again on each turn, so the loop can't become idle; the call returns
    // because the loop gives up and marks itself as stopped busy. The card must not have moved by
    // then.
    Launch::runUntilIdle();
    EXPECT_TRUE(Foundation::RunLoop::main().stoppedBusy()) << "the retry comes back every turn";
    EXPECT_TRUE(Launch::logged("RunLoop: still busy after"));
    EXPECT_EQ(screen->rootView()->currentIndex(), 0);
    ATTrackingManager::setTrackingAuthorizationStatus(ATTrackingManagerAuthorizationStatus::authorized);
    // With an answer in place the retry stops queuing itself, so the same call now ends idle. The
    // extra second is for the paging to finish before the index is read.
    Launch::runUntilIdle();
    EXPECT_FALSE(Foundation::RunLoop::main().stoppedBusy());
    Launch::advance(1);
    EXPECT_EQ(screen->rootView()->currentIndex(), 1);
    // Waiting for the answer must not leave the screen locked once the page has changed.
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
}

TEST_F(OnboardingFlowTest, ASignInFromTheWelcomeCardEndsTheOnboardingSoonAfter) {
    start({{"onboarding_version", "new4"}, {"is_welcome_onboarding_enabled", true}});
    const auto screen = onboarding();
    ASSERT_NE(screen, nullptr);
    // The welcome card has to be the first item; the cast gives null if another kind of card is
    // there.
    const auto welcome = std::dynamic_pointer_cast<OnboardingView::WelcomeCell>(
        screen->rootView()->collectionView()->cellForItem({0, 0}));
    ASSERT_NE(welcome, nullptr);
    UIInput::tap(welcome->loginButton);
    Launch::advance(1);
    EXPECT_TRUE(std::dynamic_pointer_cast<AuthMethodViewController>(
        topMostViewController(UIWindow::keyWindow()->rootViewController())));
    // The end of the sign-in flow is signalled by hand through the router's subject, so no real
    // sign-in is needed.
    auto& router = app->dependencies()._router();
    // A sign-in that leaves no profile changes nothing.
    router.observers.authentification.closeAuthFlowSubject.onNext({});
    Launch::advance(2);
    EXPECT_FALSE(flag("passedOnboarding"));
    VitaluneUser user;
    user.token = "token";
    // The profile with its token is saved before the signal, since the same signal without a saved
    // sign-in has just been shown to change nothing.
    EXPECT_TRUE(app->dependencies().userService->save(user));
    router.observers.authentification.closeAuthFlowSubject.onNext({});
    // 0.6 s falls just short of the 0.7 s delay, so the flag must still be unset; the next step
    // brings the total to 2.1 s, well past it.
    Launch::advance(0.6);
    EXPECT_FALSE(flag("passedOnboarding")) << "0.7 s later";
    Launch::advance(1.5);
    EXPECT_TRUE(flag("passedOnboarding"));
}

// The document carries a valid privacy address beside the unknown variant. Its absence from the
// view model's settings shows that one unreadable value drops the whole record, not just the
// variant.
TEST_F(OnboardingFlowTest, AnUnknownVariantFallsBackWithTheWholeSettingsRecordToTheOldCards) {
    start({{"onboarding_version", "new9"}, {"privacy_url", "https://example.com/privacy"}});
    const auto screen = onboarding();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->rootView()->items.front(), OnboardingView::Page::heartRate);
    EXPECT_FALSE(screen->viewModel()->mediaSourceSettings._privacyURL)
        << "the built-in record, which has no legal addresses";
}

TEST_F(OnboardingFlowTest, OnlyAWebAddressOpensFromTheLegalLinks) {
    start({{"terms_url", "javascript:alert(1)"}, {"privacy_url", "https://example.com/privacy"}});
    const auto screen = onboarding();
    ASSERT_NE(screen, nullptr);
    // The refused link is tried first: after the permitted one a controller is already presented,
    // and the null check could no longer show that nothing had opened.
    screen->rootView()->openURLSubject.onNext(ConsentURLType::terms);
    Launch::advance(1);
    EXPECT_EQ(screen->presentedViewController(), nullptr) << "a script address opens nothing";
    EXPECT_TRUE(Launch::logged("openInSafari: refused"));
    screen->rootView()->openURLSubject.onNext(ConsentURLType::privacy);
    Launch::advance(1);
    EXPECT_NE(screen->presentedViewController(), nullptr) << "the in-app browser";
}

} // namespace
