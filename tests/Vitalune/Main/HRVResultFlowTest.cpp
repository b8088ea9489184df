// The result flow: what it reports when opened, closed and retaken, the push offer and the
// questionnaire for new users, a measurement that failed, and that the flow ends exactly once and
// is released.

#include "HRVResultHarness.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireViewController.hpp"

#include "Backend/Analytics.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UINavigationController.hpp"

#include <limits>

namespace hrv_result_flow_test {

using namespace result_harness;

namespace {

// The parameters of the logged events called `name`, oldest first.
std::vector<Backend::AnalyticsParameters> loggedParameters(const std::string& name) {
    // Names are compared whole, so asking for "HRV_new_result_shown" leaves out
    // "HRV_new_result_shown_retake_banner". An event that was not logged gives an empty list.
    std::vector<Backend::AnalyticsParameters> result;
    for (const auto& event : Backend::Analytics::shared()->events())
        if (event.name == name) result.push_back(event.parameters);
    return result;
}

// The result observers' events in order.
struct Reports {
    explicit Reports(Router& router) {
        auto& result = router.observers.result;
        // Builds one handler per subject. The generic parameter lets the same lambda accept
        // whatever element type a subject sends, since just the name is kept. The handlers capture
        // `this`, so a Reports must stay where it was constructed: a copy or a move would leave
        // them writing to the old object.
        const auto add = [this](const char* name) {
            return [this, name](const auto&) { seen.push_back(name); };
        };
        result.appearedSubject.asObservable().subscribe(add("appeared")).disposed(bag);
        result.appearedAllSpotsSubject.asObservable().subscribe(add("appearedAllSpots")).disposed(bag);
        result.disappearedSubject.asObservable().subscribe(add("disappeared")).disposed(bag);
        result.disappearedAfterSavedSubject.asObservable()
            .subscribe(add("disappearedAfterSaved"))
            .disposed(bag);
        result.retakeSubject.asObservable().subscribe(add("retake")).disposed(bag);
        result.showAICoachScreenSubject.asObservable().subscribe(add("showAICoach")).disposed(bag);
    }
    std::vector<std::string> seen;
    // Declared after `seen`, so it is destroyed first and the subscriptions are gone before the
    // vector they append to.
    Rx::DisposeBag bag;
};

using Seen = std::vector<std::string>;

TEST(HRVResultFlowTest, ShownIsReportedForTheDashboardStatisticsAndReadinessOnly) {
    {
        // The inner block destroys this app before the second one below is built. Each ResultApp
        // launches the process in its constructor and terminates it in its destructor, so two must
        // not overlap.
        ResultApp app(nlohmann::json{{"new_result_card", true}});
        auto imported = measurement("imported");
        imported.source.monitor = HMHealthVariability::Source::Monitor::healthKit;
        // Each flow is dismissed and given time to leave before the next one opens, because the
        // harness returns the first result flow it finds among the main flow's children and a
        // leftover would be taken for the new one.
        app.open(measurement("a"), HRVResultSpot::dashboard)->dismiss(false);
        Launch::advance(1);
        app.open(imported, HRVResultSpot::statistics)->dismiss(false);
        Launch::advance(1);
        app.open(measurement("c"), HRVResultSpot::afterMeasure)->dismiss(false);
        Launch::advance(1);
        const auto shown = loggedParameters("HRV_new_result_shown");
        // Three results were opened but two events are expected: the one opened with afterMeasure
        // adds none.
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0], (Backend::AnalyticsParameters{
                                {"spot", "dashboard"}, {"source", "camera"}, {"card", "new_black"}}));
        EXPECT_EQ(shown[1], (Backend::AnalyticsParameters{{"spot", "statistics"},
                                                          {"source", "healthKit"},
                                                          {"card", "new_black"}}));
    }
    ResultApp app;
    app.open(measurement("r"), HRVResultSpot::readiness)->dismiss(false);
    Launch::advance(1);
    const auto shown = loggedParameters("HRV_new_result_shown");
    // One event, not three: the log of the first app does not carry over. Without new_result_card
    // the card parameter changes from "new_black" to "standart".
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (Backend::AnalyticsParameters{
                            {"spot", "readiness"}, {"source", "camera"}, {"card", "standart"}}));
}

TEST(HRVResultFlowTest, ACloseAfterAMeasurementReportsTheDisappearanceAndEndsTheFlowOnce) {
    ResultApp app;
    Reports reports(app.router());
    // The count is taken as a baseline and compared by difference, so permission requests made
    // before this point do not matter.
    const int offersBefore = pushOffers();
    const auto item = measurement("closed");
    // The shared pointer returned by open dies at the end of this statement. The test therefore
    // keeps no flow alive, and expiry later proves that the app has dropped its own references
    // too.
    std::weak_ptr<HRVResultCoordinator> weak = app.open(item, HRVResultSpot::afterMeasure);
    ASSERT_FALSE(weak.expired());
    EXPECT_EQ(reports.seen, (Seen{"appearedAllSpots", "appeared"}));
    EXPECT_EQ(events("HRV_new_result_saved"), 1) << "saved when bound";
    // Reports keeps names alone, so a second subscription captures the value to check that the
    // event carries the measurement that was shown.
    HealthVariability disappeared;
    app.router().observers.result.disappearedAfterSavedSubject.asObservable()
        .subscribe([&](const HealthVariability& value) { disappeared = value; })
        .disposed(app.bag);

    ResultApp::screen()->closeStep();
    Launch::advance(2);
    EXPECT_EQ(reports.seen,
              (Seen{"appearedAllSpots", "appeared", "disappeared", "disappearedAfterSaved"}));
    EXPECT_EQ(disappeared.id, "closed");
    EXPECT_EQ(pushOffers() - offersBefore, 1) << "the first close offers push notifications";
    EXPECT_TRUE(Foundation::UserDefaults::standard()->boolForKey("isHrvResultShownAtLeastOneTime"));
    EXPECT_EQ(events("HRV_new_result_closed"), 1);
    EXPECT_TRUE(weak.expired()) << "the flow is released once it has ended";

    // Same app, so the flag stored by the first close is still set: this close raises the closed
    // count to 2 while the offer count stays at 1.
    weak = app.open(measurement("again"), HRVResultSpot::dashboard);
    ResultApp::screen()->closeStep();
    Launch::advance(2);
    EXPECT_EQ(pushOffers() - offersBefore, 1) << "once per installation";
    EXPECT_EQ(events("HRV_new_result_closed"), 2);
    EXPECT_TRUE(weak.expired());
}

TEST(HRVResultFlowTest, ARetakeSavesNothingAndReportsNoDisappearance) {
    ResultApp app;
    Reports reports(app.router());
    auto doubtful = measurement("doubtful");
    // This field alone turns the ordinary measurement into one that brings up the retake banner.
    // Without it the result would be saved as soon as it is bound, as in the test above.
    doubtful.spectral.frequency.absolute.total = 15001;
    std::weak_ptr<HRVResultCoordinator> weak = app.open(doubtful, HRVResultSpot::afterMeasure);
    EXPECT_EQ(events("HRV_new_result_shown_retake_banner"), 1);
    EXPECT_EQ(events("HRV_new_result_saved"), 0) << "nothing saved while the banner is up";

    ResultApp::screen()->retake();
    Launch::advance(2);
    // Neither disappearance event follows a retake, yet the flow still logs its close and is
    // released.
    EXPECT_EQ(reports.seen, (Seen{"appearedAllSpots", "appeared", "retake"}));
    EXPECT_TRUE(app.storage()->healthVariabilityItems().empty());
    EXPECT_EQ(events("HRV_new_result_closed"), 1);
    EXPECT_TRUE(weak.expired());
}

TEST(HRVResultFlowTest, ContinueWithADoubtfulMeasurementSavesIt) {
    ResultApp app;
    auto doubtful = measurement("kept");
    doubtful.spectral.frequency.absolute.total = 15001;
    // Holds the flow strongly for the rest of the test, which leaves the screen open and checks
    // the saving, not the release.
    const auto flow = app.open(doubtful, HRVResultSpot::afterMeasure);
    ResultApp::screen()->continueWithMeasurement();
    Launch::runUntilIdle();
    EXPECT_EQ(events("HRV_new_result_saved"), 1);
    ASSERT_EQ(app.storage()->healthVariabilityItems().size(), 1u);
    EXPECT_EQ(app.storage()->healthVariabilityItems().front().id, "kept");
}

TEST(HRVResultFlowTest, AFailedMeasurementOpensNoScreenAndEndsTheFlowAtOnce) {
    ResultApp app;
    Reports reports(app.router());
    auto failed = measurement("failed");
    // A NaN stress value is what makes this measurement count as failed.
    failed.bio.stress = std::numeric_limits<double>::quiet_NaN();
    const auto before = main_harness::MainApp::top();
    // If the flow has already ended inside open, the harness finds no child and returns null,
    // leaving `weak` empty from the start. The closed event below is then the evidence that a flow
    // ran and ended.
    std::weak_ptr<HRVResultCoordinator> weak = app.open(failed, HRVResultSpot::afterMeasure);
    Launch::advance(1);
    EXPECT_EQ(main_harness::MainApp::top(), before) << "no screen";
    EXPECT_EQ(ResultApp::screen(), nullptr);
    EXPECT_TRUE(logged("not shown: the measurement failed"));
    EXPECT_TRUE(reports.seen.empty());
    EXPECT_EQ(events("HRV_new_result_closed"), 1);
    EXPECT_EQ(events("HRV_new_result_saved"), 0);
    EXPECT_TRUE(app.storage()->healthVariabilityItems().empty());
    EXPECT_TRUE(weak.expired());
}

TEST(HRVResultFlowTest, TheQuestionnaireAfterTheLaunchResultEndsTheFlowAndTheLaunchMovesOn) {
    ResultApp app(nlohmann::json{{"onboarding_questionnaire", "after_results_long"},
                                 {"push_perm_popup", true}},
                  "en_US", measurement("first", 60));
    // Three hours since installation is recent enough for the questionnaire to be offered; the
    // next test uses thirty hours, where the close goes through without it. The date has to be in
    // place before closeStep, which leads to that decision.
    app.dependencies().sessionService->userDefaults->set(
        Foundation::Date::now().addingTimeInterval(-3 * 3600), "installDate");
    // Created after the launch has shown the result, so the appearance events are missed and the
    // list begins with whatever the close causes.
    Reports reports(app.router());
    const int offersBefore = pushOffers();
    // The launch opened this flow itself, so it is looked up among the children of the current
    // flow instead of being opened through the router.
    std::weak_ptr<HRVResultCoordinator> weak = app.resultFlow();
    ASSERT_FALSE(weak.expired()) << "the launch shows the first measurement";
    EXPECT_EQ(app.app->coordinator()->appState(), AppLaunchEntry::result);
    EXPECT_FALSE(app.passedResult());
    const auto navigation = ResultApp::screen()->navigationController();

    // This first leave request does not leave: it offers push notifications and pushes the
    // questionnaire on top of the result, giving a stack of two with the questionnaire last.
    ResultApp::screen()->closeStep();
    Launch::advance(2);
    ASSERT_EQ(navigation->viewControllers().size(), 2u) << "the questionnaire is pushed";
    const auto questionnaire = std::dynamic_pointer_cast<OnboardingQuestionnaireViewController>(
        navigation->viewControllers().back());
    ASSERT_NE(questionnaire, nullptr);
    EXPECT_EQ(pushOffers() - offersBefore, 1);
    EXPECT_TRUE(Foundation::UserDefaults::standard()->boolForKey("isOnboardingQuestionnaireShown"));
    EXPECT_EQ(events("HRV_new_result_closed"), 0) << "the result screen stays";
    EXPECT_TRUE(reports.seen.empty()) << "no disappearance while the questionnaire covers it";

    UIInput::tap(questionnaire->rootView()->closeButton);
    Launch::advance(2);
    EXPECT_EQ(events("questionnaire_start_closed"), 1);
    // There is no disappearedAfterSaved here, unlike an ordinary close after a measurement.
    EXPECT_EQ(reports.seen, (Seen{"disappeared"})) << "the questionnaire reports it itself";
    EXPECT_EQ(events("HRV_new_result_closed"), 1);
    // This was false while the result was up. The step counts as passed once the flow has ended,
    // and the launch state then goes from result to main.
    EXPECT_TRUE(app.passedResult());
    EXPECT_TRUE(weak.expired()) << "the flow ends when another flow dismisses its screen";
    EXPECT_EQ(app.app->coordinator()->appState(), AppLaunchEntry::main) << "the launch moves on";
    EXPECT_EQ(pushOffers() - offersBefore, 1);

    // The offer and the questionnaire have both been used up by now, so nothing stands between
    // closeStep and the end of the flow.
    weak = app.open(measurement("second"), HRVResultSpot::dashboard);
    ResultApp::screen()->closeStep();
    Launch::advance(2);
    EXPECT_TRUE(weak.expired()) << "the second leave request closes at once";
    EXPECT_EQ(events("HRV_new_result_closed"), 2);
}

TEST(HRVResultFlowTest, ALateQuestionnaireDecisionClosesButIsStillTaken) {
    ResultApp app(nlohmann::json{{"onboarding_questionnaire", "after_results_long"}});
    app.dependencies().sessionService->userDefaults->set(
        Foundation::Date::now().addingTimeInterval(-30 * 3600), "installDate");
    std::weak_ptr<HRVResultCoordinator> weak = app.open(measurement("late"), HRVResultSpot::dashboard);
    ResultApp::screen()->closeStep();
    Launch::advance(2);
    EXPECT_TRUE(weak.expired());
    // The flag is set even though the flow closed without waiting for a questionnaire, so it
    // records that the decision was made, not that the screen was seen.
    EXPECT_TRUE(Foundation::UserDefaults::standard()->boolForKey("isOnboardingQuestionnaireShown"));
}

TEST(HRVResultFlowTest, WithTheCoachOnTheFirstCloseAsksFirstAndTheSecondGoesStraightOn) {
    ResultApp app(nlohmann::json{{"chats_testing", "ai"}});
    Reports reports(app.router());
    // The returned pointer can be dropped because the main flow holds its children; the screen is
    // reached through the harness.
    app.open(measurement("coach"), HRVResultSpot::dashboard);
    ResultApp::screen()->closeStep();
    Launch::advance(1);
    // The alert is now the top controller, so ResultApp::screen() would not find the result until
    // it is gone.
    const auto alert = std::dynamic_pointer_cast<UIAlertController>(main_harness::MainApp::top());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), std::optional<std::string>("Have you seen everything?"));
    EXPECT_EQ(events("Chat_alert_shown"), 1);
    EXPECT_TRUE(Foundation::UserDefaults::standard()->boolForKey("isAiCoachAlertShown"));
    ASSERT_TRUE(alert->tapAction("Ask AI Coach"));
    Launch::advance(2);
    EXPECT_EQ(loggedParameters("Chat_button_tapped"), (std::vector<Backend::AnalyticsParameters>{{{"spot", "alert"}}}));
    // The coach is requested before the result reports its disappearance, and this order is part
    // of the check.
    EXPECT_EQ(reports.seen, (Seen{"appearedAllSpots", "showAICoach", "disappeared"}));

    // The alert flag is already stored, so the same closeStep now ends the flow directly and the
    // alert count stays at 1.
    std::weak_ptr<HRVResultCoordinator> weak = app.open(measurement("again"), HRVResultSpot::dashboard);
    ResultApp::screen()->closeStep();
    Launch::advance(2);
    EXPECT_EQ(events("Chat_alert_shown"), 1) << "asked once";
    EXPECT_TRUE(weak.expired());
}

// Releasing the flow is no dismissal: the screen was not closed, so the flow does not end (as
// when the app terminates on it).
TEST(HRVResultFlowTest, ATornDownTreeReleasesTheFlowWithoutClosingIt) {
    auto app = std::make_unique<ResultApp>();
    std::weak_ptr<HRVResultCoordinator> weak = app->open(measurement("torn"), HRVResultSpot::dashboard);
    ASSERT_FALSE(weak.expired());
    // Drops the parent's hold on its children without dismissing a screen. The flow must be freed
    // by this alone, while the app still exists, because destroying the app would release it
    // anyway.
    app->main()->removeChildCoordinatorsUpTheChain();
    Launch::runUntilIdle();
    EXPECT_TRUE(weak.expired());
    // The missing closed event is what tells a release from a real end of the flow.
    EXPECT_EQ(events("HRV_new_result_closed"), 0);
}

} // namespace

} // namespace hrv_result_flow_test
