// The measure flow in the running app: where an analysed measurement goes (onboarding save and
// close, HealthKit offer or profile questions, result or readiness screen), the start gate of an
// automatic start, what stays alive after the close, and a refused camera.

#include "MainHarness.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/ChildViews/HRVProfile+Blocks.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/ChildViews/HRVProfile+Menu+Gender.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/OneScreen/HealthKitOneScreenViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/CameraPermission/CameraPermissionCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureViewModel.hpp"
#include "Vitalune/Screens/Placeholder/LaunchFlows.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "UIKit/UIInput.hpp"

#include <gtest/gtest.h>

namespace measure_flow_test {

namespace {

using namespace main_harness;
using Response = HealthMonitor::TrackerResponse;

// Entries from the caller are merged over the default and win on the same key, so a test can still
// replace the startup setting.
MainOptions settings(nlohmann::json organic = nlohmann::json::object()) {
    MainOptions options;
    options.organic = {{"startup_measurement", "none"}};
    options.organic.update(organic);
    return options;
}

// Fills in only the id and the date; the other fields keep their defaults, as the tests tell
// records apart by id and count.
HealthVariability measurement(const std::string& id) {
    HealthVariability item;
    item.id = id;
    item.date = Foundation::Date::now();
    return item;
}

// An empty age or gender is saved as empty, which is how the tests produce an incomplete profile.
// The save itself is checked, because a failed one would send the flow down another route.
void setProfile(const MainApp& app, std::optional<std::int64_t> age, std::optional<Gender> gender) {
    VitaluneUser user;
    user.age = age;
    user.gender = gender;
    EXPECT_TRUE(app.app->dependencies().userService->save(user));
}

// One flow over the main screen, its engine scripted: every start answers `answer`.
struct ScriptedFlow {
    // These are weak so that the test does not keep the flow alive: the checks that it has expired
    // after closing would otherwise fail.
    std::weak_ptr<MeasureCoordinator> coordinator;
    std::weak_ptr<MeasureViewModel> viewModel;
    std::weak_ptr<MeasureViewController> viewController;
    // Shared, because the scripted engine's start closure keeps counting after this struct has
    // been copied out to the test.
    std::shared_ptr<int> starts = Foundation::makeShared<int>(0);

    [[nodiscard]] std::shared_ptr<MeasureCoordinator> flow() const { return coordinator.lock(); }
    // The view model's analysed result, as it signals it (the flow acts 350 ms later).
    void finish(const HealthVariability& item) const {
        // The view model is not checked for null, so a result can be signalled only while the flow
        // is still alive. The same goes for the analysis signal.
        viewModel.lock()->showResultScreenSubject.onNext(item);
    }
    // The view model's signal of a successful analysis, 2 s before its result signal.
    void analyse(const HealthVariability& item) const {
        viewModel.lock()->analyzedSubject.onNext(item);
    }
};

// Builds the flow by hand instead of tapping the tab, so that the engine can be replaced before
// anything starts. The local strong pointer ends with this function; after that the flow lives
// only as long as the app holds it.
ScriptedFlow open(const MainApp& app, bool autorun = false, Response answer = Response::track,
                  const std::function<void(const ScriptedFlow&)>& beforeAppearance = {}) {
    const auto flow = make<MeasureCoordinator>(app.main()->container(), autorun, false, app.main());
    ScriptedFlow scripted{flow, flow->viewModel, flow->viewController};
    // Has to come before the start call, or an automatic start would reach the engine that was
    // there before. The state stream never emits, so the flow moves on only by the signals a test
    // sends.
    flow->viewModel->setTracker(
        {[] { return Rx::Observable<HealthMonitor::MeasureState>::never(); }, [] {}, [] {},
         [starts = scripted.starts, answer](std::shared_ptr<CALayer>) {
             // Counts at the moment the engine is asked to start, whatever the answer is, so a
             // test can tell a start held back from one that was made.
             ++*starts;
             return Rx::Observable<Response>::just(answer);
         },
         [] { return false; }, [answer] { return answer; }});
    flow->show(ModalTransition::fullScreen());
    (void)flow->start();
    // Runs after the start but before the clock is moved, which lets a test look at the screen
    // while its presentation is still under way.
    if (beforeAppearance) beforeAppearance(scripted);
    Launch::advance(1);
    return scripted;
}

std::size_t stored(const MainApp& app) {
    // Lets pending work finish first, so that a save still in progress is included in the count.
    Launch::runUntilIdle();
    return app.app->dependencies().healthMonitorService->storageService()->healthVariabilityItems().size();
}

// Skips the health-data offer on top: its later button opens the profile questions over it.
void skipHealthOfferOnTop() {
    auto top = MainApp::top();
    // When a navigation controller is on top, the offer is looked for as its first screen.
    if (const auto navigation = std::dynamic_pointer_cast<UINavigationController>(top))
        top = navigation->viewControllers().front();
    const auto offer = std::dynamic_pointer_cast<HealthKitOneScreenViewController>(top);
    ASSERT_NE(offer, nullptr) << "no health-data offer on top";
    UIInput::tap(offer->skipNavButton->button);
    Launch::advance(1);
}

// Takes whichever screen is on top through its own way out. The title is checked first, then
// consent is matched by title and the other screens by type, with a placeholder as the last
// resort. A failed title check leaves only this helper; the calling test runs on.
void continueOn(const std::string& title) {
    ASSERT_EQ(MainApp::topTitle(), title);
    if (title == "Consent" || title == "Updated consent") {
        EXPECT_TRUE(launch_harness::acceptConsentOnTop());
        return;
    }
    if (const auto result = MainApp::resultOnTop()) {
        // Closes through the result flow's own step instead of a tap on a button.
        result->closeStep();
        Launch::advance(1);
        return;
    }
    if (const auto profile = MainApp::profileOnTop()) {
        // The stored age stays; a gender is picked and Next taken.
        const auto view = profile->rootView();
        // The gender is the answer the tests leave out when they want an incomplete profile, so
        // picking it completes the questions. An age has to be stored beforehand.
        UIInput::tap(view->menuView->notActiveGenderView->maleButton);
        UIInput::tap(view->nextView->nextButton);
        Launch::advance(1);
        return;
    }
    if (const auto readiness = MainApp::readinessOnTop()) {
        // The first opening's tip covers the bar until its continue fades it away.
        if (readiness->tipView->alpha() > 0) {
            // It fades in over 0.3 s when readiness appears, taking no touches meanwhile.
            Launch::advance(0.5);
            UIInput::tap(readiness->tipView->continueButton);
            Launch::advance(0.5);
        }
        // Reached only after the tip has faded, since the tip would take the tap meant for this
        // button.
        UIInput::tap(readiness->closeNavButton->button);
        Launch::advance(1);
        return;
    }
    // Whatever matched none of the branches above has to be a placeholder screen, because the cast
    // is used without a check.
    UIInput::tap(std::dynamic_pointer_cast<PlaceholderViewController>(MainApp::top())
                     ->rootView()->continueButton);
    Launch::advance(1);
}

TEST(MeasureFlowRouting, TheOnboardingMeasurementIsSavedAndTheStepPassedOnceTheFlowHasGone) {
    const MainApp app(settings({{"new_onb_after_measurement", true}}));
    auto& session = *app.app->dependencies().sessionService;
    // The setting alone is not enough: the session must also count as still in onboarding for the
    // measurement to take the onboarding route.
    session.onboardingConfig->userDefaults->set(false, "passedOnboarding");
    const auto passed = [&] {
        return session.newOnboardingFlowConfig->userDefaults->boolForKey("passedMeasure");
    };
    const auto flow = open(app);
    // The counts are compared with values taken before the signal, so records or events that
    // already exist do not matter.
    const auto before = stored(app);
    const int saved = MainApp::events("HRV_new_result_saved");
    flow.finish(measurement("first"));
    // The flow acts 350 ms after the signal, so 0.36 s is just past the save and still well inside
    // the dismissal. That gap is what shows the save coming first and the passed step later.
    Launch::advance(0.36);
    EXPECT_EQ(stored(app), before + 1);
    EXPECT_EQ(MainApp::events("HRV_new_result_saved"), saved + 1);
    EXPECT_FALSE(passed()) << "not before the dismissal has finished";
    Launch::advance(1);
    EXPECT_TRUE(passed());
    Launch::advance(3);
    EXPECT_TRUE(flow.coordinator.expired());
    EXPECT_NE(MainApp::topTitle(), "Result") << "no result screen after the onboarding measurement";
}

TEST(MeasureFlowRouting, ACompleteProfileGoesToTheResultOrSavesAndGoesToReadiness) {
    // With a complete profile the mode decides both outcomes: only "full" saves while routing and
    // opens readiness, while the other two hand the unsaved record to the result screen.
    const struct {
        const char* mode;
        bool saves;
        const char* screen;
    } cases[] = {{"full", true, "Readiness"}, {"card", false, "Result"}, {"off", false, "Result"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const MainApp app(settings({{"readiness_feature", c.mode}}));
        setProfile(app, 35, Gender::female);
        const auto flow = open(app);
        const auto before = stored(app);
        flow.finish(measurement("m1"));
        // Routing happens at 0.35 s, so this looks about 50 ms into the overlay's fade.
        Launch::advance(0.4);
        const auto overlay = flow.viewController.lock()->rootView()->processingView();
        ASSERT_TRUE(overlay) << "the processing overlay comes with the routing";
        // The presentation layer holds the opacity now on screen, whereas the view's alpha already
        // has its final value. Both are checked to tell a running fade from a view shown at once.
        EXPECT_LT(overlay->layer()->presentationOrSelf()->opacity(), 0.5) << "and fades in";
        EXPECT_EQ(overlay->alpha(), 1);
        EXPECT_EQ(stored(app), before + (c.saves ? 1 : 0));
        // Makes 1.9 s since the signal. The next screen is due at 0.35 + 2 = 2.35 s, so the
        // measurement is still on top here and gone after one more second.
        Launch::advance(1.5);
        EXPECT_EQ(MainApp::topTitle(), "Measurement") << "the next screen waits 2 s";
        Launch::advance(1);
        EXPECT_EQ(MainApp::topTitle(), c.screen);
        if (c.saves) continue;
        // The result flow gets the record unsaved, for after a measurement.
        std::shared_ptr<HRVResultCoordinator> result;
        // The children are stored under ids the test does not know, so the result flow is found by
        // its type.
        for (const auto& [id, child] : flow.flow()->childCoordinators())
            if (const auto found = std::dynamic_pointer_cast<HRVResultCoordinator>(child)) result = found;
        ASSERT_TRUE(result);
        EXPECT_EQ(result->item.id, "m1");
        EXPECT_EQ(result->spot, HRVResultSpot::afterMeasure);
    }
}

TEST(MeasureFlowRouting, AnAnalysedMeasurementIsStoredAtOnceAndOnlyOnce) {
    // The cases differ in who saves: the analysis signal does so at once, except where readiness
    // mode is full or the measurement belongs to onboarding, which save when the result is routed.
    // Either way the end total is one.
    const struct {
        const char* name;
        const char* readiness;
        bool onboarding;
        bool completeProfile;
        bool storedAtOnce;
        const char* next;
    } cases[] = {{"incomplete profile: the profile questions come next", "off", false, false, true, "Profile"},
                 {"complete profile: the result comes next", "card", false, true, true, "Result"},
                 {"readiness mode full saves on routing", "full", false, true, false, "Readiness"},
                 {"the onboarding measurement saves on routing", "off", true, true, false, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MainApp app(settings({{"readiness_feature", c.readiness},
                                    {"new_onb_after_measurement", c.onboarding}}));
        if (c.onboarding)
            app.app->dependencies().sessionService->onboardingConfig->userDefaults->set(
                false, "passedOnboarding");
        setProfile(app, 35, c.completeProfile ? std::optional(Gender::female) : std::nullopt);
        // A stored false counts as an answer to the HealthKit question, so no offer comes between
        // the measurement and the profile questions.
        app.app->dependencies().healthKitService->userDefaults->set(false, "acceptedPermission");
        const auto flow = open(app);
        const auto before = stored(app);
        const int saved = MainApp::events("HRV_new_result_saved");
        const auto item = measurement("kept");
        flow.analyse(item);
        // The clock has not been advanced since the analysis signal, so a record found here was
        // stored because of that signal and not by the later routing.
        EXPECT_EQ(stored(app), before + (c.storedAtOnce ? 1 : 0));
        EXPECT_EQ(MainApp::events("HRV_new_result_saved"), saved + (c.storedAtOnce ? 1 : 0));
        // The same record arrives a second time, with the same id. Where it was already stored,
        // routing must not add it again.
        flow.finish(item);
        Launch::advance(2.5);
        // The onboarding case has no following screen to check or close; the two counts below
        // still apply to it.
        if (c.next) {
            EXPECT_EQ(MainApp::topTitle(), c.next);
            continueOn(c.next);
            Launch::advance(3);
        }
        EXPECT_EQ(stored(app), before + 1) << "stored once, whatever comes after";
        EXPECT_EQ(MainApp::events("HRV_new_result_saved"), saved + 1);
    }
}

TEST(MeasureFlowRouting, AnIncompleteProfileAsksFirstAndASecondProfileSignalIsIgnored) {
    const struct {
        const char* name;
        // Three states matter here: empty means the question was never put, while false and true
        // are both answers. Only the empty state leads to the offer.
        std::optional<bool> healthKitAnswered;
        const char* first;
    } cases[] = {{"never asked for HealthKit", std::nullopt, "Profile"},
                 {"HealthKit answered", false, "Profile"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MainApp app(settings({{"readiness_feature", "full"}}));
        setProfile(app, 35, std::nullopt);
        const auto& healthKit = app.app->dependencies().healthKitService->userDefaults;
        if (c.healthKitAnswered) healthKit->set(*c.healthKitAnswered, "acceptedPermission");
        const auto flow = open(app);
        const int offers = MainApp::events("AH_shown");
        const auto before = stored(app);
        const auto item = measurement("m2");
        flow.finish(item);
        Launch::advance(1.5);
        // Tests whether an answer exists, not what it was: the case holding false expects no
        // further offer, and the empty one expects exactly one.
        EXPECT_EQ(MainApp::events("AH_shown"), offers + (c.healthKitAnswered ? 0 : 1));
        EXPECT_EQ(stored(app), before) << "nothing is saved before the profile screens close";
        // The offer has to be passed first, since the profile questions open only from its later
        // button.
        if (!c.healthKitAnswered) skipHealthOfferOnTop();
        continueOn(c.first);
        // Completing the questions is what saves the record here, although mode "full" would save
        // during routing if the profile were complete.
        EXPECT_EQ(stored(app), before + 1);
        Launch::advance(2);
        EXPECT_EQ(MainApp::topTitle(), "Readiness");

        // Closing readiness carries the measurement on, as a result screen does: the measurement
        // flow ends. The same signal again (a result screen's own profile flow) neither saves
        // nor routes.
        continueOn("Readiness");
        // Sent by hand with the same record and spot. By then the measurement flow has ended, so
        // both the count and the dashboard on top must stay as they are.
        app.router().observers.result.profileScreenDisappearedSubject.onNext(
            {item, HRVResultSpot::afterMeasure});
        Launch::advance(3);
        EXPECT_EQ(stored(app), before + 1);
        EXPECT_EQ(MainApp::topTitle(), "Dashboard");
    }
}

TEST(MeasureFlowRouting, AnAutomaticStartWaitsForTheConsentItNeeds) {
    // Consent can be needed for two reasons: it was never accepted, or it was accepted but a newer
    // text is due. The last field names the screen expected to hold the start back, and null means
    // none.
    const struct {
        const char* name;
        bool accepted;
        const char* versionToShow;
        const char* consentScreen;
    } cases[] = {{"accepted, nothing new", true, "0.0.1", nullptr},
                 {"not accepted", false, "0.0.1", "Consent"},
                 {"accepted, a new version due", true, "0.1.0", "Updated consent"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MainApp app(settings());
        auto& consent = *app.app->dependencies().sessionService->consentConfig;
        consent.storeConsent(c.accepted);
        consent.userDefaults->set(std::string(c.versionToShow), "versionToShowNewConsent");
        // The last shown version is 0.0.5 in every case. A version to show of 0.0.1 lies below it
        // and asks for nothing; 0.1.0 lies above it and brings up the updated consent.
        consent.userDefaults->set(std::string("0.0.5"), "latestVersionWhenNewConsentShown");
        // Starts as true, so the check for blocked touches can pass only if the callback has
        // really run and seen them off.
        bool touchesBeforeAppearance = true;
        const auto flow = open(app, true, Response::track, [&](const ScriptedFlow& opened) {
            touchesBeforeAppearance = opened.viewController.lock()->view()->isUserInteractionEnabled();
        });
        if (!c.consentScreen) {
            EXPECT_EQ(*flow.starts, 1) << "no screen to wait for";
            EXPECT_TRUE(touchesBeforeAppearance);
            continue;
        }
        // The clock has already moved a full second, so a start that was merely delayed by the
        // presentation would show up here.
        EXPECT_EQ(*flow.starts, 0);
        EXPECT_FALSE(touchesBeforeAppearance) << "no touches until the consent screen is up";
        continueOn(c.consentScreen);
        Launch::advance(1);
        // Exactly one start: accepting the consent releases the one held back and does not add
        // another.
        EXPECT_EQ(*flow.starts, 1);
        EXPECT_TRUE(flow.viewController.lock()->view()->isUserInteractionEnabled());
    }
}

TEST(MeasureFlowRouting, AResultScreenClosingEndsTheFlowAndNothingOfItStaysAlive) {
    const MainApp app(settings({{"readiness_feature", "off"}}));
    setProfile(app, 35, Gender::male);
    const auto flow = open(app);
    flow.finish(measurement("m3"));
    // Past the 2.35 s at which the result screen is due, counted from the signal.
    Launch::advance(3);
    ASSERT_EQ(MainApp::topTitle(), "Result");
    EXPECT_TRUE(flow.viewController.lock()->rootView()->isHidden())
        << "the measure screen goes under the result";
    // Declared before the bag, so the subscription is gone before the counter it writes to.
    int closes = 0;
    Rx::DisposeBag bag;
    app.router().observers.measure.disappearedSubject.asObservable()
        .subscribe([&](const auto&) { ++closes; })
        .disposed(bag);
    continueOn("Result");
    Launch::advance(2);
    EXPECT_EQ(closes, 0) << "this way out does not count as the measure screen's close";
    // The test holds only weak pointers, so all three expire only if neither the app nor a
    // leftover subscription still owns a part of the flow.
    EXPECT_TRUE(flow.coordinator.expired());
    EXPECT_TRUE(flow.viewModel.expired());
    EXPECT_TRUE(flow.viewController.expired());
    // The main flow must also have dropped its child entry; other kinds of children may remain.
    EXPECT_TRUE(app.main()->childCoordinators().empty() ||
                std::none_of(app.main()->childCoordinators().begin(),
                             app.main()->childCoordinators().end(), [](const auto& child) {
                                 return std::dynamic_pointer_cast<MeasureCoordinator>(child.second);
                             }));
}

TEST(MeasureFlowCamera, ARefusedCameraClosesTheFlowThenThePopupOpensASecondLater) {
    MainOptions options = settings();
    options.camera = AVAuthorizationStatus::notDetermined;
    const MainApp app(options);
    // Set before the tab is tapped, because it is the start of the measurement that brings the
    // prompt up.
    AVCaptureDevice::setAccessPrompt({false, 0, true});
    int denials = 0;
    int closes = 0;
    Rx::DisposeBag bag;
    auto& measure = app.router().observers.measure;
    measure.cameraPermissionDeniedSubject.asObservable()
        .subscribe([&](const auto&) { ++denials; })
        .disposed(bag);
    measure.disappearedSubject.asObservable().subscribe([&](const auto&) { ++closes; }).disposed(bag);
    // Goes through the tab instead of the scripted helper, so the real permission request is
    // exercised.
    app.tap(MainTabBarType::measure);
    Launch::advance(1);
    ASSERT_TRUE(AVCaptureDevice::isAccessPromptShowing(AVMediaType::video))
        << "a camera never asked for is asked for on start";
    ASSERT_TRUE(launch_harness::measureScreenOnTop());
    ASSERT_TRUE(AVCaptureDevice::answerAccessPrompt(AVMediaType::video, false));
    // The refusal takes effect between 0.25 and 0.35 s after the answer, which the two short
    // advances close in on from both sides.
    Launch::advance(0.25);
    EXPECT_EQ(denials, 0);
    Launch::advance(0.1);
    EXPECT_EQ(denials, 1);
    EXPECT_EQ(closes, 1);
    // The flag is set on this way out too, although no measurement was made.
    EXPECT_TRUE(app.app->dependencies().sessionService->symptomsConfig->userDefaults->boolForKey(
        "symptomsOnboardingChanceDidRequest"));
    // Makes 1.15 s since the answer. The flow closed no earlier than 0.25 s, so a popup one second
    // later cannot be up before 1.25 s; the next advance reaches 1.65 s, past the latest moment of
    // 1.35 s.
    Launch::advance(0.8);
    EXPECT_FALSE(std::dynamic_pointer_cast<CameraPermissionViewController>(MainApp::top()));
    Launch::advance(0.5);
    EXPECT_TRUE(std::dynamic_pointer_cast<CameraPermissionViewController>(MainApp::top()));
}

} // namespace

} // namespace measure_flow_test
