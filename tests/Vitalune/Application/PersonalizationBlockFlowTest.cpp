// The personalisation block as the launch shows it after the first measurement: a declined
// permission ends it with nothing planned and the flag stored; symptoms chosen while no profile
// is stored are sent but not stored; a sign-in that leaves a token ends it 0.7 s later (one
// without a token does not); `attRequest` without the switch changes nothing and `close` ends
// it; and the source the profile details are reported with.

#include "LaunchHarness.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/UserDefaults.hpp"
#include "UserNotifications/UNUserNotificationCenter.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/PersonalizationBlockViewModel.hpp"
#include "Vitalune/Services/MediaSource/MediaSourceService.hpp"
#include "Vitalune/Services/RemoteConfig/SessionConfigs.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using launch_harness::Launch;
using launch_harness::LaunchOptions;

class PersonalizationBlockFlowTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    // Also runs after a test that has already dropped its app, where the reset does nothing.
    void TearDown() override {
        app.reset();
        Foundation::Process::terminate();
    }
    // Launches with every step before the block passed, so the block comes first.
    void start() {
        std::ifstream in(std::filesystem::path(Foundation::Bundle::main()->resourcePath()) /
                         "RemoteConfig" / "RemoteConfigDefaults.json");
        auto document = nlohmann::json::parse(in);
        // Adds the two settings the block depends on to the bundled "organic" section and leaves
        // the others as they are.
        document["organic"].update(
            {{"new_onb_after_measurement", true}, {"onboarding_version", "new6"}});
        LaunchOptions options;
        options.remoteDocument = document.dump();
        app = std::make_unique<Launch>(options);
        // The flags are written through the session's own configs, so the app must exist by now,
        // and before the attribution result below lets the launch move on. "passedPersonalization"
        // is deliberately absent from them: it is the flag that passed() reads to tell whether the
        // block has ended.
        const auto& session = *app->dependencies().sessionService;
        session.onboardingConfig->userDefaults->set(true, "passedNewFlowOnboarding");
        session.onboardingConfig->userDefaults->set(true, "newOnboardingCompleted");
        session.consentConfig->storeConsent(true);
        for (const char* key : {"passedMeasure", "passedHealthKit"})
            session.newOnboardingFlowConfig->userDefaults->set(true, key);
        app->coordinator()->mediaSourceService()->handleConversionFailure({"offline"});
        Launch::advance(3.5);
    }
    // Null means that the block is not on top, and the tests use that as the sign that it has
    // ended.
    [[nodiscard]] static std::shared_ptr<PersonalizationBlockViewController> block() {
        return std::dynamic_pointer_cast<PersonalizationBlockViewController>(
            topMostViewController(UIWindow::keyWindow()->rootViewController()));
    }
    [[nodiscard]] bool passed() const {
        return app->dependencies().sessionService->newOnboardingFlowConfig->userDefaults->boolForKey(
            "passedPersonalization");
    }
public:
    // Public because the screen test further down is a plain TEST outside this fixture and calls
    // it by class name. The name may match anywhere in a tracking line, so a longer event name
    // containing it counts too.
    static int events(const std::string& name) {
        int count = 0;
        for (const auto& line : Launch::lines())
            count += line.rfind("[TRACK EVENT]: ", 0) == 0 && line.find(name) != std::string::npos;
        return count;
    }

protected:
    std::unique_ptr<Launch> app;
};

TEST_F(PersonalizationBlockFlowTest, ADeclinedPermissionEndsTheBlockWithNothingPlanned) {
    start();
    ASSERT_NE(block(), nullptr);
    // Showing the block is enough to store this flag; nothing has been tapped yet.
    EXPECT_TRUE(app->dependencies().sessionService->symptomsConfig->userDefaults->boolForKey(
        "symptomsOnboardingChanceDidRequest"));
    const auto center = UNUserNotificationCenter::current();
    // The answer is set before the walk through the block, which is when the permission prompt
    // comes up.
    center->setSimulatedUserAnswer(false);
    // The launch plans reminders of its own, so the list is compared with this snapshot and not
    // with an empty one.
    const auto before = center->pendingIdentifiers();
    EXPECT_TRUE(launch_harness::passPersonalizationBlockOnTop()) << "the answer ends the block";
    EXPECT_EQ(center->authorizationPromptCount(), 1);
    EXPECT_EQ(events("push_popup_shown"), 1);
    EXPECT_TRUE(passed());
    EXPECT_EQ(center->pendingIdentifiers(), before) << "nothing is planned (the reminders of "
                                                       "the launch stay as they were)";
    EXPECT_TRUE(Launch::logged("deinit BaseCoordinator: PersonalizationBlockCoordinator"))
        << "the flow is let go";
    EXPECT_TRUE(Launch::logged("deinit AppSubView: PersonalizationBlockView"))
        << "and its screen";
    // Declining notifications must not cost the person the details entered on the way: age, gender
    // and symptoms are still stored.
    const auto stored = app->dependencies().userService->storedUserObject();
    ASSERT_TRUE(stored);
    const VitaluneUser user(*stored);
    EXPECT_EQ(user.age, 45);
    EXPECT_EQ(user.gender, Gender::female);
    EXPECT_EQ(user.symptoms, (std::vector<std::string>{"none"}));
}

// The launch always stores a profile, so the screen is shown here on its own over an empty
// sandbox.
TEST(PersonalizationBlockScreenTest, SymptomsWithoutAStoredProfileAreSentButNotStored) {
    // Without the fixture this test has to launch and terminate the process itself. The inner
    // block makes the services, the screen and the window go away before terminate().
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    {
        const auto users = Foundation::makeShared<UserService>();
        const auto screen = make<PersonalizationBlockViewController>();
        // The model gets the user service that is checked at the end, so a profile stored by the
        // screen would show up there. It is set before bind(), and both come before the window
        // makes the screen appear.
        screen->setViewModel(Foundation::makeShared<PersonalizationBlockViewModel>(
            MediaSourceSettings::builtInDefaults(), users, std::nullopt, nullptr, nullptr));
        screen->bind();
        const auto window = Foundation::makeShared<UIWindow>();
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        Launch::advance(1);
        EXPECT_EQ(PersonalizationBlockFlowTest::events("HRV_new_result_shown_profile_screen"), 1)
            << "the first page's event on appearance";
        const auto view = screen->rootView();
        // Moves from the first page to the symptoms without filling anything in, so no profile is
        // stored on the way. The wait lets the scroll finish, and the cell at item 1 is looked up
        // only after it.
        screen->viewModel()->showNextStepTapped.onNext({});
        Launch::advance(1.5);
        const auto symptoms = std::dynamic_pointer_cast<PersonalizationBlockView::SymptomsCell>(
            view->collectionView()->cellForItem(IndexPath{0, 1}));
        ASSERT_NE(symptoms, nullptr);
        UIInput::tap(symptoms->itemView(SymptomElement::afib)->button);
        UIInput::tap(view->continueButton);
        Launch::advance(1.5);
        EXPECT_EQ(PersonalizationBlockFlowTest::events("selected_symptoms"), 1);
        EXPECT_FALSE(users->storedUserObject()) << "nothing is stored";
        // The page is worked out from the scroll offset and the page width: at a width of 390, an
        // offset of 780 is page 2. That is one past the symptoms, so having no profile to store
        // into does not hold the person back.
        EXPECT_EQ(PersonalizationBlockView::pageIndex(view->collectionView()->contentOffset().x,
                                                      view->bounds().size.width),
                  2)
            << "the block moves on";
        window->setHidden(true);
    }
    Foundation::Process::terminate();
}

TEST_F(PersonalizationBlockFlowTest, ASignInWithATokenEndsTheBlockLater) {
    // Each pass needs its own launch, as the second would otherwise find the profile saved by the
    // first.
    for (const bool withToken : {false, true}) {
        SCOPED_TRACE(withToken ? "with a token" : "without a token");
        start();
        ASSERT_NE(block(), nullptr);
        VitaluneUser user;
        if (withToken) user.token = "token";
        // Saved in both passes, so the token is the only difference between them; a stored profile
        // alone must not end the block.
        EXPECT_TRUE(app->dependencies().userService->save(user));
        app->dependencies()._router().observers.authentification.closeAuthFlowSubject.onNext({});
        // Just under the 0.7 s delay, so the block must still be there even with a token. The
        // later 1.5 s goes past the delay and leaves time for the dismissal.
        Launch::advance(0.6);
        EXPECT_NE(block(), nullptr) << "not before 0.7 s";
        Launch::advance(1.5);
        // One comparison covers both passes: the block is gone with a token and still on top
        // without one.
        EXPECT_EQ(block() == nullptr, withToken);
        EXPECT_EQ(passed(), withToken);
        app.reset();
        Foundation::Process::terminate();
        // The fixture's TearDown() terminates a process once more, so one is launched again even
        // after the last pass.
        Foundation::Process::launch();
    }
}

TEST_F(PersonalizationBlockFlowTest, AnAttRequestWithoutTheSwitchChangesNothingAndCloseEnds) {
    start();
    const auto screen = block();
    ASSERT_NE(screen, nullptr);
    // The request is sent to the view model directly, without a button. As the tracking switch is
    // not among the settings given in start(), the block must stay on top and still respond to
    // touches.
    screen->viewModel()->continueButtonTapped.onNext(OnboardingBehavior::attRequest);
    Launch::advance(1);
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    EXPECT_NE(block(), nullptr);
    // Closing counts as passing the block: the flag is stored just as it is after a full walk
    // through it.
    screen->viewModel()->continueButtonTapped.onNext(OnboardingBehavior::close);
    Launch::advance(1.5);
    EXPECT_EQ(block(), nullptr);
    EXPECT_TRUE(passed());
}

// The function is static and works on its arguments alone, so no process is launched here.
TEST(PersonalizationBlockDetailsSourceTest, TheSourceFollowsTheHealthAnswerAndTheStoredProfile) {
    // Wraps the result in an optional, which keeps a profile with neither value apart from no
    // profile at all; both must give "manual".
    const auto profile = [](std::optional<std::int64_t> age, std::optional<Gender> gender) {
        VitaluneUser user;
        user.age = age;
        user.gender = gender;
        return std::optional<VitaluneUser>(user);
    };
    struct Case {
        const char* name;
        bool connected;
        std::optional<VitaluneUser> stored;
        const char* source;
    };
    // Once the health question was answered, the number of stored details decides: two give
    // "apple", one of either kind gives "mixed", none gives "manual". If it was never answered,
    // even a profile with both counts as "manual", because the values can't have come from there.
    const Case cases[] = {
        {"answered, both stored", true, profile(30, Gender::male), "apple"},
        {"answered, only the age", true, profile(30, std::nullopt), "mixed"},
        {"answered, only the gender", true, profile(std::nullopt, Gender::female), "mixed"},
        {"answered, neither", true, profile(std::nullopt, std::nullopt), "manual"},
        {"answered, no profile", true, std::nullopt, "manual"},
        {"never answered, both stored", false, profile(30, Gender::male), "manual"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PersonalizationBlockViewModel::detailsSource(c.connected, c.stored), c.source);
    }
}

} // namespace
