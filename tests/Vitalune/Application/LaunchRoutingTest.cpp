/*
 * Launches the app inside the test process and checks which screen flow a given remote document,
 * set of stored flags, old data store or bundle version leads to. A test prepares that state
 * first, builds a Launch, reports the media source conversion as failed through launchAndWait, and
 * then alternates taps with Launch::advance, because transitions and delayed steps need time to
 * pass. Results are read from the coordinator's appState, the top-most screen, the UserDefaults
 * flags, screen pictures and the log. Process state is shared, so a test that loops over cases
 * launches the process again in each round before it prepares anything.
 */
#include "LaunchHarness.hpp"

#include "Vitalune/Screens/Entry/Onboarding/Personalized/OnboardingPersonalizedViewController.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/QuizProgressView.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Vitalune/Screens/Entry/Update/UpdateViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/TwoScreen/HealthKitTwoScreenCoordinator.hpp"
#include "Vitalune/Screens/Main/MainCoordinator.hpp"
#include "Vitalune/Screens/Main/MainViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultViewController.hpp"
#include "Vitalune/Screens/Shared/Placeholder/PlaceholderViewController.hpp"
#include "Vitalune/Services/MediaSource/MediaSourceService.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/RemoteConfig/SessionConfigs.hpp"
#include "Vitalune/Services/Storage/PreviousSchemaObjects.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Core/UI/UIViewController+TopMost.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/UserDefaults.hpp"
#include "HealthKit/HKHealthDatabase.hpp"
#include "ObjectStore/Database.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UIWindow.hpp"
#include "CoreGraphics/CGImage.hpp"
#include "QuartzCore/CALayer.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace launch_routing_test {

using launch_harness::Launch;
using launch_harness::LaunchOptions;

// The remote document with the built-in record changed by `organic` and `extra` top-level keys.
std::string remoteDocument(const nlohmann::json& organic, const nlohmann::json& extra = {}) {
    // Starting from the bundled defaults means a test names just the keys it depends on, and the
    // others keep their built-in values.
    std::ifstream in(std::filesystem::path(Foundation::Bundle::main()->resourcePath()) /
                     "RemoteConfig" / "RemoteConfigDefaults.json");
    // A file that can't be read gives the parser empty input, which makes it throw, so the test
    // fails here and not later with an odd route.
    auto document = nlohmann::json::parse(in);
    // Passing `{}` arrives as a null value, which update() would reject with an exception, hence
    // the is_object() check. For {"onboarding_version": "new7"} one key inside "organic" changes
    // and its neighbours stay.
    if (organic.is_object()) document["organic"].update(organic);
    // The merge is one level deep: a key such as "appstore_version" replaces the whole built-in
    // value under that name, so the caller has to supply every nested field it needs.
    if (extra.is_object()) document.update(extra);
    return document.dump();
}

// Fixture that brackets each test with a process launch and termination. Its screen helpers are
// static and work on the key window, so they act on whichever Launch is showing at that moment and
// not on one passed in.
class LaunchRoutingTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }

    // The lookup follows what is presented at the time of the call. A result held across a tap or
    // an advance may no longer be the top screen, so tests ask again after each transition. A key
    // window must exist, as it is dereferenced unchecked.
    static std::shared_ptr<UIViewController> topScreen() {
        return topMostViewController(UIWindow::keyWindow()->rootViewController());
    }
    // Taps "Continue" on the placeholder on top and lets the flow go; a measurement is cancelled
    // through its close button instead, the onboarding paged through to its end and the consent
    // accepted.
    static void continueOnTop(const std::string& expectedTitle) {
        // The title both selects how to pass the screen and states what is expected. Titles are
        // compared exactly, so an unknown or misspelt one falls through to the placeholder branch
        // and fails there.
        if (expectedTitle == "Measurement") {
            EXPECT_TRUE(launch_harness::cancelMeasurementOnTop()) << "no measurement on top";
            return;
        }
        if (expectedTitle == "Onboarding") {
            EXPECT_TRUE(launch_harness::finishOnboardingOnTop()) << "no onboarding on top";
            return;
        }
        if (expectedTitle == "Onboarding quiz") {
            EXPECT_TRUE(launch_harness::passQuizOnTop()) << "no quiz on top";
            return;
        }
        if (expectedTitle == "Personalisation") {
            EXPECT_TRUE(launch_harness::passPersonalizationBlockOnTop()) << "no block on top";
            return;
        }
        // Both consents are accepted by the same helper, so the comparison with the title is what
        // tells the first consent from the updated one.
        if (expectedTitle == "Consent" || expectedTitle == "Updated consent") {
            EXPECT_EQ(launch_harness::launchScreenOnTop(), expectedTitle);
            EXPECT_TRUE(launch_harness::acceptConsentOnTop()) << "no consent on top";
            return;
        }
        const auto screen = std::dynamic_pointer_cast<PlaceholderViewController>(topScreen());
        // A fatal assertion in a helper leaves just the helper. The calling test carries on with
        // its next line, so a failure here is usually followed by further ones.
        ASSERT_NE(screen, nullptr) << "no placeholder on top for " << expectedTitle;
        EXPECT_EQ(screen->viewModel()->title, expectedTitle);
        UIInput::tap(screen->rootView()->continueButton);
        Launch::advance(1);
    }
    // Closes the result screen on top.
    static void closeResultOnTop() {
        auto top = topScreen();
        // The result screen may be presented bare or inside a navigation controller. In the second
        // case the first controller of the stack is the one wanted.
        if (const auto navigation = std::dynamic_pointer_cast<UINavigationController>(top))
            top = navigation->viewControllers().front();
        const auto result = std::dynamic_pointer_cast<HRVResultViewController>(top);
        ASSERT_NE(result, nullptr) << "no result screen on top";
        // Closing goes through the controller's own step and not through a tap, so this helper
        // doesn't depend on the layout of the screen.
        result->closeStep();
        Launch::advance(1);
    }
    // Taps the health connection's connect button; the health data answers (nothing readable:
    // refused) and the offer closes.
    static void connectOnTop() {
        const auto screen = std::dynamic_pointer_cast<HealthKitTwoScreenViewController>(topScreen());
        ASSERT_NE(screen, nullptr) << "no health connection on top";
        const auto database = HKHealthDatabase::current();
        // The count is taken before the tap because the check is on the difference: with 0 sheets
        // so far, exactly 1 must have been shown afterwards, which also catches a tap that asks
        // twice.
        const int sheets = database->sheetsShown();
        UIInput::tap(screen->rootView()->connectButton);
        Launch::advance(2);
        EXPECT_EQ(database->sheetsShown(), sheets + 1) << "the tap asks for access";
    }
    // Owns the subscriptions a test makes and disposes of them when the fixture object is
    // destroyed, after the test body has ended.
    Rx::DisposeBag bag_;
    // Reports the conversion as failed so the launch has an answer about its media source, then
    // lets 3.5 seconds pass. Several tests read appState straight after this call, so the wait has
    // to cover the splash. State that routing depends on must be in place before it.
    static void launchAndWait(const Launch& app) {
        app.coordinator()->mediaSourceService()->handleConversionFailure({"offline"});
        Launch::advance(3.5);
    }
};

// Follows the default route from onboarding to main and checks that the startup consent really is
// drawn, by sampling a picture of the screen as well as asking for the top screen.
TEST_F(LaunchRoutingTest, AFreshInstallOnboardsThenContinuesToMain) {
    LaunchOptions options;
    // With nothing to change, the document equals the built-in defaults, so this test follows
    // whatever onboarding those select.
    options.remoteDocument = remoteDocument({});
    const Launch app(options);
    launchAndWait(app);
    EXPECT_EQ(app.coordinator()->appState(), AppLaunchEntry::onboarding);
    Launch::advance(1);
    UIWindow::writeScreenPNG(::testing::TempDir() + "launch-onboarding.png");
    // The picture has to be taken before the onboarding is passed, since the next line replaces
    // what is on screen.
    const auto onboardingImage = UIWindow::screenImage();
    continueOnTop("Onboarding");
    Launch::advance(1);
    EXPECT_EQ(app.coordinator()->appState(), AppLaunchEntry::main);
    const auto main = std::dynamic_pointer_cast<MainCoordinator>(app.coordinator()->baseCoordinator());
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isAfterOnboarding) << "main right after the onboarding";
    EXPECT_EQ(UIWindow::keyWindow()->rootViewController(), main->controller());
    UIWindow::writeScreenPNG(::testing::TempDir() + "launch-main.png");
    const auto mainImage = UIWindow::screenImage();
    ASSERT_NE(onboardingImage, nullptr);
    ASSERT_NE(mainImage, nullptr);
    // The main screen opens the startup measurement over its tabs, and the consent it waits for
    // comes over it, on the onboarding background.
    EXPECT_NE(main->tabBarViewController->presentedViewController(), nullptr);
    EXPECT_EQ(launch_harness::launchScreenOnTop(), "Consent");
    // One point of the picture stands for the background. Red and blue may each differ by 0.01,
    // about 2.5 steps of 255, which leaves room for rounding in the drawn image.
    const auto background = mainImage->colorAt(195, 300);
    const auto expected = UIColor::named("onboarding_bg");
    // Both the sampled colour and the named colour can be absent, so they are checked together
    // before being dereferenced.
    ASSERT_TRUE(background && expected);
    EXPECT_NEAR(background->red, expected->cgColor().red, 0.01) << "the consent's background";
    EXPECT_NEAR(background->blue, expected->cgColor().blue, 0.01);
}

// Walks through the cards and then the steps behind them, and checks when the completion flag is
// written: after the loading step, not at the last tap.
TEST_F(LaunchRoutingTest, ThePersonalisedOnboardingRunsInItsOwnNavigationStackAndEndsWithTheFlag) {
    LaunchOptions options;
    options.remoteDocument = remoteDocument({{"onboarding_version", "personalization"}});
    const Launch app(options);
    launchAndWait(app);
    EXPECT_EQ(app.coordinator()->appState(), AppLaunchEntry::onboarding);
    Launch::advance(1);
    const auto cards = std::dynamic_pointer_cast<OnboardingPersonalizedViewController>(topScreen());
    ASSERT_NE(cards, nullptr);
    const auto navigation = cards->navigationController();
    ASSERT_NE(navigation, nullptr) << "the cards sit in a navigation controller";
    EXPECT_EQ(navigation->presentingViewController() != nullptr, true)
        << "the navigation controller is what is presented";
    // One tap per card, with the number read from the view, so the loop keeps up when cards are
    // added or removed. The tap on the last card is the one that brings up the personalisation
    // controller.
    for (std::size_t i = 0; i < cards->rootView()->items.size(); ++i) {
        UIInput::tap(cards->rootView()->continueButton);
        Launch::advance(1);
    }
    ASSERT_EQ(navigation->topViewController(), cards->personalizationViewController);
    // Builds a VitaluneUser from the stored object at each call, or returns nullopt when no user
    // is stored. Two empty results compare equal, so the later comparison also holds for an
    // install without a profile.
    const auto profile = [&app]() -> std::optional<VitaluneUser> {
        const auto stored = app.dependencies().userService->storedUserObject();
        if (!stored) return std::nullopt;
        return VitaluneUser(*stored);
    };
    // Taken after the cards and before the first step, so the comparison at the end covers the
    // steps alone.
    const auto before = profile();
    const auto steps = cards->personalizationViewController->rootView();
    // Five taps pass the five steps, each given a second to change. One tap fewer would leave the
    // loading step unreached and the flag unset.
    for (int i = 0; i < 5; ++i) {
        UIInput::tap(steps->continueButton);
        Launch::advance(1);
    }
    const auto& defaults = *app.dependencies().sessionService->onboardingConfig->userDefaults;
    EXPECT_FALSE(defaults.boolForKey("passedOnboarding")) << "not before the loading step ends";
    // The flag is still unset one second after the last tap and must be set after four more, five
    // seconds in all.
    Launch::advance(4);
    EXPECT_TRUE(defaults.boolForKey("passedOnboarding"));
    EXPECT_EQ(profile(), before) << "the steps store nothing";
    EXPECT_EQ(launch_harness::launchScreenOnTop(), "Consent");
}

// Steps through the nine quiz pages with one progress bar, comparing its width at each step, and
// then checks that the closing page hides the bar and sets the flag when it is over.
TEST_F(LaunchRoutingTest, TheQuizBarFillsStepByStepAndHidesOnTheClosingPage) {
    LaunchOptions options;
    // Both keys are set together: the version selects the sequence with a quiz, and the other key
    // is the one the new flow tests in this fixture turn on.
    options.remoteDocument =
        remoteDocument({{"new_onb_after_measurement", true}, {"onboarding_version", "new7"}});
    const Launch app(options);
    launchAndWait(app);
    continueOnTop("Onboarding");
    Launch::advance(1);
    const auto first = std::dynamic_pointer_cast<OnboardingQuizController>(topScreen());
    ASSERT_NE(first, nullptr);
    const auto navigation = first->navigationController();
    std::shared_ptr<QuizProgressView> bar;
    // The bar belongs to the navigation controller's view and not to a page, so this one object
    // stays valid while the pages change and can be looked up once, ahead of the loop.
    for (const auto& view : navigation->view()->subviews())
        if (const auto found = std::dynamic_pointer_cast<QuizProgressView>(view)) bar = found;
    ASSERT_NE(bar, nullptr) << "the bar sits on the navigation controller's view";
    EXPECT_EQ(bar->frame().size, (CGSize{184, 8}));
    // The bar is 184 points wide and grows by a tenth, 18.4, per step: 18.4 on page 1 and 165.6 on
    // page 9. It therefore never looks full while a question is showing.
    for (int raw = 1; raw <= 9; ++raw) {
        SCOPED_TRACE(raw);
        // Fetched anew in each round because the tap at the end of the previous one moved the quiz
        // on.
        const auto page = std::dynamic_pointer_cast<OnboardingQuizController>(topScreen());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(rawValue(page->viewModel()->currentStep), raw);
        EXPECT_NEAR(bar->progressView()->frame().size.width, 18.4 * raw, 1e-9);
        EXPECT_FALSE(bar->isHidden());
        const auto& views = page->rootView()->subviews();
        // The last subview tells the kind of page. A question is answered by its first button, and
        // a page without a question is passed by its continue button; a third kind would need its
        // own branch, as the cast in the other branch is not checked.
        if (const auto question = std::dynamic_pointer_cast<OnboardingQuizViewQuizView>(views.back()))
            UIInput::tap(std::dynamic_pointer_cast<OnboardingQuizViewQuizButton>(
                             question->stackView->arrangedSubviews().front())
                             ->button);
        else
            UIInput::tap(
                std::dynamic_pointer_cast<OnboardingQuizViewQuizMiddleView>(views.back())->continueButton);
        // Has to outlast the change of page, or the next round would read the step and the bar
        // width of the page being left.
        Launch::advance(1.2);
    }
    EXPECT_NE(std::dynamic_pointer_cast<QuizAnimationController>(topScreen()), nullptr);
    EXPECT_TRUE(bar->isHidden()) << "hidden on the closing page";
    const auto& flags = *app.dependencies().sessionService->newOnboardingFlowConfig->userDefaults;
    // Reaching the closing page is not enough to pass the quiz. The flag follows within the next
    // five seconds, without a tap.
    EXPECT_FALSE(flags.boolForKey("passedQuiz"));
    Launch::advance(5);
    EXPECT_TRUE(flags.boolForKey("passedQuiz"));
}

// Runs the new flow from start to end for two versions, checking the state before acting on each
// screen so that a skipped or swapped step fails at its own row.
TEST_F(LaunchRoutingTest, TheNewFlowRunsItsSequencesAsFlagsAreWritten) {
    // A row pairs the expected state with the title given to continueOnTop. A null title means
    // that no such call is made: the health connection is passed by connectOnTop, and main is
    // where the sequence ends.
    struct Case {
        const char* version;
        std::vector<std::pair<AppLaunchEntry, const char*>> steps;
    };
    // The two sequences differ in one place: "new7" has the quiz between the onboarding and the
    // consent, while "new6" goes straight on to the consent.
    const Case cases[] = {
        {"new6",
         {{AppLaunchEntry::onboarding, "Onboarding"},
          {AppLaunchEntry::consent, "Consent"},
          {AppLaunchEntry::measure, "Measurement"},
          {AppLaunchEntry::health_connect, nullptr},
          {AppLaunchEntry::personalization, "Personalisation"},
          {AppLaunchEntry::main, nullptr}}},
        {"new7",
         {{AppLaunchEntry::onboarding, "Onboarding"},
          {AppLaunchEntry::onboardingQuiz, "Onboarding quiz"},
          {AppLaunchEntry::consent, "Consent"},
          {AppLaunchEntry::measure, "Measurement"},
          {AppLaunchEntry::health_connect, nullptr},
          {AppLaunchEntry::personalization, "Personalisation"},
          {AppLaunchEntry::main, nullptr}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        // Each version needs a new process, since the round before it has passed all its steps and
        // the sequence here begins at the onboarding again.
        Foundation::Process::launch();
        LaunchOptions options;
        options.remoteDocument =
            remoteDocument({{"new_onb_after_measurement", true}, {"onboarding_version", c.version}});
        const Launch app(options);
        launchAndWait(app);
        // Without a stored measurement the result step passes at once, so the state goes on from
        // the personalisation to the main screen.
        for (const auto& [entry, title] : c.steps) {
            // Each round relies on the advance at the end of the previous one for the state to
            // have moved on by now.
            EXPECT_EQ(app.coordinator()->appState(), entry);
            if (entry == AppLaunchEntry::health_connect) {
                // The health connection shows its screen inside the navigation controller, with
                // its dark connect button 20 points above the home indicator's 34 (y 734 to 790),
                // over the onboarding background.
                Launch::advance(1);
                // The version is part of the file name so that the second round doesn't overwrite
                // the first one's picture.
                UIWindow::writeScreenPNG(::testing::TempDir() + "launch-health-" + c.version + ".png");
                const auto image = UIWindow::screenImage();
                ASSERT_NE(image, nullptr);
                // The point (195, 740) lies inside the button's 734 to 790 band, while (4, 700) is
                // above that band and close to the left edge, so it shows plain background.
                const auto button = image->colorAt(195, 740);
                const auto background = image->colorAt(4, 700);
                ASSERT_TRUE(button && background);
                // 0x1F is about 0.122 and 0xF9 about 0.976 on the 0 to 1 scale. The tolerance of
                // 0.02 is about five steps of 255, far less than the gap between the dark button
                // and the light background.
                EXPECT_NEAR(button->red, 0x1F / 255.0, 0.02) << "the connect button";
                EXPECT_NEAR(background->blue, 0xF9 / 255.0, 0.02) << "the onboarding background";
                // Must come after the picture and its checks, because connecting closes the offer.
                connectOnTop();
            } else if (title) {
                continueOnTop(title);
            }
            Launch::advance(1);
            if (entry == AppLaunchEntry::health_connect) {
                const auto presented =
                    app.coordinator()->baseCoordinator()->controller()->presentedViewController();
                // What is presented now is the personalisation block in a navigation
                // controller of its own.
                const auto navigation = std::dynamic_pointer_cast<UINavigationController>(presented);
                ASSERT_NE(navigation, nullptr);
                EXPECT_NE(std::dynamic_pointer_cast<PersonalizationBlockViewController>(
                              navigation->viewControllers().front()),
                          nullptr)
                    << "the navigation controller goes with the health connection";
                // The release is observed through the line logged when the coordinator is
                // destroyed. Something still holding the coordinator would keep that line from
                // appearing.
                EXPECT_TRUE(Launch::logged("deinit BaseCoordinator: HealthKitTwoScreenCoordinator"))
                    << "and the flow is let go";
            }
        }
        EXPECT_TRUE(app.dependencies().sessionService->onboardingConfig->userDefaults->boolForKey(
            "newOnboardingCompleted"));
        EXPECT_TRUE(app.dependencies().sessionService->consentConfig->userDefaults->optionalString(
            "latestVersionWhenNewConsentShown"))
            << "accepting the consent stores it with the app version";
        const auto main =
            std::dynamic_pointer_cast<MainCoordinator>(app.coordinator()->baseCoordinator());
        ASSERT_NE(main, nullptr);
        EXPECT_TRUE(main->isAfterOnboarding) << "main after the result counts as after onboarding";
    }
}

// Presets everything up to the result step and compares the route with and without a stored
// measurement. The states passed through are the same; the difference is whether the result screen
// waits to be closed.
TEST_F(LaunchRoutingTest, TheResultStepShowsTheFirstMeasurementOrPassesWithoutOne) {
    for (const bool measured : {true, false}) {
        SCOPED_TRACE(measured ? "with a measurement" : "without a measurement");
        Foundation::Process::launch();
        LaunchOptions options;
        options.remoteDocument =
            remoteDocument({{"new_onb_after_measurement", true}, {"onboarding_version", "new6"}});
        if (measured) {
            // A measurement stored by an earlier run of the app.
            HealthVariability record;
            record.id = "first";
            record.date = Foundation::Date::now();
            EXPECT_TRUE(HealthMonitor::Private::StorageSystemService::make()->save(record));
            // Lets the queued work finish before the app is built, so that the record is there
            // when the launch looks for a measurement.
            Launch::runUntilIdle();
        }
        const Launch app(options);
        const auto& session = *app.dependencies().sessionService;
        // Marks each earlier step of the flow as passed and leaves "passedResult" unset, so the
        // result is the one step still open. Omitting one of these flags would stop the route at
        // that step.
        session.onboardingConfig->userDefaults->set(true, "passedNewFlowOnboarding");
        session.onboardingConfig->userDefaults->set(true, "newOnboardingCompleted");
        session.consentConfig->storeConsent(true);
        for (const char* key : {"passedMeasure", "passedHealthKit", "passedPersonalization"}) {
            session.newOnboardingFlowConfig->userDefaults->set(true, key);
        }
        std::vector<AppLaunchEntry> seen;
        // Subscribed ahead of launchAndWait so that the list starts with the splash and misses no
        // later change.
        app.coordinator()->appStateChanges().subscribe([&](AppLaunchEntry entry) {
            seen.push_back(entry);
        }).disposed(bag_);
        launchAndWait(app);
        Launch::advance(1);
        // With a measurement the state rests on the result until the screen is closed. Without one
        // it has already gone on to main by now.
        if (measured) {
            EXPECT_EQ(app.coordinator()->appState(), AppLaunchEntry::result);
            closeResultOnTop();
            Launch::advance(1);
        }
        EXPECT_TRUE(session.newOnboardingFlowConfig->userDefaults->boolForKey("passedResult"));
        EXPECT_EQ(app.coordinator()->appState(), AppLaunchEntry::main);
        // The result state is entered even when there is nothing to show, so one expected list
        // serves both rounds.
        const std::vector<AppLaunchEntry> expected{AppLaunchEntry::splash, AppLaunchEntry::result,
                                                   AppLaunchEntry::main};
        EXPECT_EQ(seen, expected);
        const auto main =
            std::dynamic_pointer_cast<MainCoordinator>(app.coordinator()->baseCoordinator());
        ASSERT_NE(main, nullptr);
        EXPECT_TRUE(main->isAfterOnboarding) << "main after the result counts as after onboarding";
    }
}

// Runs the same launch with the old store saved under each of two file extensions; both must be
// recognised.
TEST_F(LaunchRoutingTest, AnOldMeasurementStoreUnderEitherNameRoutesToTheUpdate) {
    for (const char* extension : {"realm", "sqlite"}) {
        SCOPED_TRACE(extension);
        Foundation::Process::launch();
        auto configuration = PreviousSchema::configuration(PreviousSchema::Kind::health);
        ASSERT_TRUE(configuration.fileURL);
        // Changes the extension in place, turning a name.ext path into name.realm or name.sqlite.
        // The store is then opened under that path before the app is built, since the route is
        // chosen during the launch.
        configuration.fileURL->replace_extension(extension);
        (void)ObjectStore::Database::open(configuration);
        const Launch app;
        launchAndWait(app);
        Launch::advance(2);
        EXPECT_EQ(app.coordinator()->appState(), AppLaunchEntry::update);
    }
}

// Ends the app in the middle of the update screen's fade and checks through weak pointers that no
// animation, transition or closure still owns a part of it.
TEST_F(LaunchRoutingTest, AnUpdateScreenStillComingUpWhenTheAppEndsLeavesNothingBehind) {
    // Declared outside the inner block so they can be examined after the app is gone. Being weak,
    // they don't keep anything alive themselves.
    std::weak_ptr<AppDelegate> delegate;
    std::weak_ptr<Dependencies> dependencies;
    std::weak_ptr<UIWindow> window;
    std::weak_ptr<UIViewController> update;
    std::weak_ptr<UIView> updateView;
    std::weak_ptr<UIView> loading;
    {
        (void)ObjectStore::Database::open(PreviousSchema::configuration(PreviousSchema::Kind::health));
        const Launch app;
        launchAndWait(app);
        Launch::advance(2);
        const auto screen = std::dynamic_pointer_cast<UpdateViewController>(topScreen());
        ASSERT_NE(screen, nullptr);
        // Preconditions of the test: if the fade or the loading animation had already stopped, the
        // checks below would pass without covering the case.
        ASSERT_FALSE(screen->rootView()->layer()->animationKeys().empty())
            << "the update screen is still fading in";
        ASSERT_TRUE(screen->rootView()->loadingView->isAnimationPlaying());
        // From here the objects are reached through weak pointers alone once the block ends, as
        // the local screen and the Launch are both destroyed there.
        delegate = app.delegate;
        dependencies = app.delegate->dependencies();
        window = app.delegate->window();
        update = screen;
        updateView = screen->rootView();
        loading = screen->rootView()->loadingView;
    }
    // The checks have to follow the termination, as that is part of what lets the objects go.
    // TearDown calls it a second time afterwards.
    Foundation::Process::terminate();
    EXPECT_TRUE(delegate.expired());
    EXPECT_TRUE(dependencies.expired());
    EXPECT_TRUE(window.expired());
    EXPECT_TRUE(update.expired());
    EXPECT_TRUE(updateView.expired()) << "the fade's transition kept the screen's view";
    EXPECT_TRUE(loading.expired()) << "and with it the playing animation and its display link";
}

// Gives the app a flag that would otherwise take it to main along with an old store, and follows
// the update through to its end.
TEST_F(LaunchRoutingTest, AnOldMeasurementStoreRoutesToTheUpdateWhateverTheFlags) {
    const auto configuration = PreviousSchema::configuration(PreviousSchema::Kind::health);
    (void)ObjectStore::Database::open(configuration);
    // Written before the app is built, so the launch sees the flag and the old store together and
    // has to choose between them.
    Foundation::UserDefaults::standard()->set(true, "passedOnboarding");
    const Launch app;
    launchAndWait(app);
    Launch::advance(2);
    EXPECT_EQ(app.coordinator()->appState(), AppLaunchEntry::update);
    const auto update = std::dynamic_pointer_cast<UpdateViewController>(topScreen());
    ASSERT_NE(update, nullptr);
    const auto& loading = update->rootView()->loadingView;
    ASSERT_NE(loading->animation(), nullptr) << "the update animation file loads";
    EXPECT_TRUE(loading->isAnimationPlaying());
    EXPECT_EQ(loading->loopMode(), VectorAnimation::LoopMode::loop);
    EXPECT_EQ(loading->backgroundBehavior(), VectorAnimation::BackgroundBehavior::pauseAndRestore);
    // The frame is kept as a value and compared after half a second, which shows a moving
    // animation and not merely one that reports itself as playing.
    const auto frame = loading->currentFrame();
    Launch::advance(0.5);
    EXPECT_NE(loading->currentFrame(), frame) << "it plays on the clock";
    UIWindow::writeScreenPNG(::testing::TempDir() + "launch-update.png");
    // By the end of this wait 8.5 seconds have passed since the launch (3.5 + 2 + 0.5 + 2.5), and
    // the flag and both events must be there. Main follows within one second more.
    Launch::advance(2.5);
    EXPECT_TRUE(Foundation::UserDefaults::standard()->boolForKey("didUpdateOldVersion"));
    EXPECT_TRUE(Launch::logged("[TRACK EVENT]: Update_screen_shown"));
    EXPECT_TRUE(Launch::logged("[TRACK EVENT]: Update_screen_completed"));
    Launch::advance(1);
    EXPECT_EQ(app.coordinator()->appState(), AppLaunchEntry::main);
}

// Compares the bundle version with the minimum from the remote document and checks that a required
// update holds the launch on the splash.
TEST_F(LaunchRoutingTest, ARequiredUpdateShowsTheNoticeAgainOneSecondAfterUpdate) {
    struct Case {
        const char* bundle;
        const char* minimum;
        bool notice;
    };
    // The rows pin down how versions compare: equal is enough, parts count as numbers (10 is above
    // 9, although as text "2.10.0" sorts before "2.9.0"), a two-part "3.0" can be set against
    // three parts, and a minimum that isn't a version shows no notice.
    const Case cases[] = {{"2.3.0", "2.4.0", true},
                          {"2.3.0", "2.3.0", false},
                          {"3.0", "2.9.0", false},
                          {"2.10.0", "2.9.0", false},
                          {"2.3.0", "abc", false}};
    // Texts are keyed by language and then by "text". The same value serves as title and
    // description.
    const nlohmann::json title = {{"en", {{"text", "New version"}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bundle) + " / " + c.minimum);
        Foundation::Process::launch();
        // The dictionary is read, changed and set back before the app is built, so the other
        // entries stay as they were and the launch sees the new version.
        auto info = Foundation::Bundle::main()->infoDictionary();
        info["CFBundleShortVersionString"] = std::string(c.bundle);
        Foundation::Bundle::main()->setInfoDictionary(info);
        LaunchOptions options;
        // The store version "9.0.0" is above each bundle version and force_update is false in all
        // the rows, so the minimum alone decides whether the notice shows.
        options.remoteDocument = remoteDocument(
            {}, {{"appstore_version",
                  {{"version", "9.0.0"}, {"minimum_available_version", c.minimum},
                   {"force_update", false}, {"title", title}, {"description", title}}}});
        const Launch app(options);
        launchAndWait(app);
        // The notice lives in a window of its own, so the alert is looked up there and not through
        // topScreen(), which starts at the key window.
        const auto& window = app.delegate->updateNotificationWindow();
        const auto alert =
            std::dynamic_pointer_cast<UIAlertController>(window->rootViewController()->presentedViewController());
        EXPECT_EQ(alert != nullptr, c.notice);
        EXPECT_EQ(app.coordinator()->appState(),
                  c.notice ? AppLaunchEntry::splash : AppLaunchEntry::onboarding);
        // Rows without a notice are finished here; what follows needs the alert.
        if (!alert) continue;
        EXPECT_FALSE(window->isHidden());
        EXPECT_EQ(alert->title(), "New version");
        ASSERT_TRUE(alert->tapAction("Update"));
        // Half a second after the tap the window is hidden, and a second later, 1.5 seconds after
        // it, the notice is back. The two waits sit on either side of the one-second delay.
        Launch::advance(0.5);
        EXPECT_TRUE(window->isHidden());
        EXPECT_EQ(UIApplication::shared()->openedURLs().size(), 1u);
        Launch::advance(1);
        EXPECT_FALSE(window->isHidden()) << "the notice comes back";
        EXPECT_NE(window->rootViewController()->presentedViewController(), nullptr);
    }
}

} // namespace launch_routing_test

