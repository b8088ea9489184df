// The result flow opened through the router over a host and the result screens' services: what
// it reports when opened, closed and retaken, the push offer and the questionnaire for new users,
// a measurement that failed, and that the flow ends exactly once and is released.

#include "ResultHostTestSupport.hpp"
#include "ResultMeasurementTestSupport.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireViewController.hpp"

#include "Backend/Analytics.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UINavigationController.hpp"

#include <limits>

namespace hrv_result_flow_test {

using Launch = screen_host::ScreenHost;
using ResultApp = result_host::ResultHost;
using result_harness::measurement;
using result_host::loggedParameters;
using result_host::pushOffers;
using result_host::Reports;

namespace {

// The number of analytics events whose line contains `part`.
int events(const std::string& part) { return screen_host::trackedEvents(part); }
// Searches the console text rather than the analytics events, so it tells whether a message was
// printed but not how many times.
bool logged(const std::string& part) { return screen_host::consoleContains(part); }

using Seen = std::vector<std::string>;

// Opens a result from all four spots used here and compares the complete parameters of the shown
// event. The afterMeasure opening is the negative case: three results open under the first host,
// yet two events are expected.
TEST(HRVResultFlowTest, ShownIsReportedForTheDashboardStatisticsAndReadinessOnly) {
    {
        ResultApp app(nlohmann::json{{"new_result_card", true}});
        auto imported = measurement("imported");
        // The monitor decides the reported source: this item is logged as "healthKit", while the
        // untouched fixture is logged as "camera".
        imported.source.monitor = HMHealthVariability::Source::Monitor::healthKit;
        app.open(measurement("a"), HRVResultSpot::dashboard)->dismiss(false);
        Launch::advance(1);
        app.open(imported, HRVResultSpot::statistics)->dismiss(false);
        Launch::advance(1);
        app.open(measurement("c"), HRVResultSpot::afterMeasure)->dismiss(false);
        Launch::advance(1);
        const auto shown = loggedParameters("HRV_new_result_shown");
        // An assertion that stops the test, because the lines below index into the vector and a
        // shorter one would be read out of bounds.
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0], (Backend::AnalyticsParameters{
                                {"spot", "dashboard"}, {"source", "camera"}, {"card", "new_black"}}));
        EXPECT_EQ(shown[1], (Backend::AnalyticsParameters{{"spot", "statistics"},
                                                          {"source", "healthKit"},
                                                          {"card", "new_black"}}));
    }
    // The first host has gone out of scope by now. This one starts without the new_result_card
    // flag, which turns the card parameter from "new_black" to "standart", and its log is expected
    // to hold one event, not three.
    ResultApp app;
    app.open(measurement("r"), HRVResultSpot::readiness)->dismiss(false);
    Launch::advance(1);
    const auto shown = loggedParameters("HRV_new_result_shown");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (Backend::AnalyticsParameters{
                            {"spot", "readiness"}, {"source", "camera"}, {"card", "standart"}}));
}

TEST(HRVResultFlowTest, ACloseAfterAMeasurementReportsTheDisappearanceAndEndsTheFlowOnce) {
    ResultApp app;
    Reports reports(app.router());
    // Push offers are compared as a difference from this count, so offers made before the flow
    // opened do not matter.
    const int offersBefore = pushOffers();
    const auto item = measurement("closed");
    // Held weakly on purpose: a shared pointer kept here would keep the flow alive and the expiry
    // checks below could not pass.
    std::weak_ptr<HRVResultCoordinator> weak = app.open(item, HRVResultSpot::afterMeasure);
    ASSERT_FALSE(weak.expired());
    EXPECT_EQ(reports.seen, (Seen{"appearedAllSpots", "appeared"}));
    EXPECT_EQ(events("HRV_new_result_saved"), 1) << "saved when bound";
    HealthVariability disappeared;
    // Subscribed after opening but before the close, in time for the value that the close sends;
    // the id checked below shows that it is the closed measurement.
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

    // The second close comes from the dashboard with the shown flag already set: the closed events
    // rise from 1 to 2 while the offer difference stays at 1.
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
    // This one field makes the measurement doubtful. An unchanged fixture is saved on opening,
    // whereas with 15001 the retake banner comes up and saving waits for the user's choice.
    doubtful.spectral.frequency.absolute.total = 15001;
    std::weak_ptr<HRVResultCoordinator> weak = app.open(doubtful, HRVResultSpot::afterMeasure);
    EXPECT_EQ(events("HRV_new_result_shown_retake_banner"), 1);
    EXPECT_EQ(events("HRV_new_result_saved"), 0) << "nothing saved while the banner is up";

    ResultApp::screen()->retake();
    Launch::advance(2);
    EXPECT_EQ(reports.seen, (Seen{"appearedAllSpots", "appeared", "retake"}));
    EXPECT_TRUE(app.storage()->healthVariabilityItems().empty());
    // A retake still ends the flow, so the closed event is logged although no disappearance
    // reaches the router's observers.
    EXPECT_EQ(events("HRV_new_result_closed"), 1);
    EXPECT_TRUE(weak.expired());
}

TEST(HRVResultFlowTest, ContinueWithADoubtfulMeasurementSavesIt) {
    ResultApp app;
    auto doubtful = measurement("kept");
    doubtful.spectral.frequency.absolute.total = 15001;
    const auto flow = app.open(doubtful, HRVResultSpot::afterMeasure);
    ResultApp::screen()->continueWithMeasurement();
    Launch::runUntilIdle();
    EXPECT_EQ(events("HRV_new_result_saved"), 1);
    // Has to hold before front() is called, which is undefined on an empty container.
    ASSERT_EQ(app.storage()->healthVariabilityItems().size(), 1u);
    EXPECT_EQ(app.storage()->healthVariabilityItems().front().id, "kept");
}

TEST(HRVResultFlowTest, AFailedMeasurementOpensNoScreenAndEndsTheFlowAtOnce) {
    ResultApp app;
    Reports reports(app.router());
    auto failed = measurement("failed");
    // NaN in the stress value is what makes this measurement count as failed.
    failed.bio.stress = std::numeric_limits<double>::quiet_NaN();
    // Remembered before opening, so that the same pointer on top afterwards proves nothing was
    // presented.
    const auto before = ResultApp::top();
    std::weak_ptr<HRVResultCoordinator> weak = app.open(failed, HRVResultSpot::afterMeasure);
    Launch::advance(1);
    EXPECT_EQ(ResultApp::top(), before) << "no screen";
    EXPECT_EQ(ResultApp::screen(), nullptr);
    EXPECT_TRUE(logged("not shown: the measurement failed"));
    EXPECT_TRUE(reports.seen.empty());
    // The closed event follows the end of the flow, not of a screen: it is logged once here even
    // though no screen appeared and no observer was told anything.
    EXPECT_EQ(events("HRV_new_result_closed"), 1);
    EXPECT_EQ(events("HRV_new_result_saved"), 0);
    EXPECT_TRUE(app.storage()->healthVariabilityItems().empty());
    EXPECT_TRUE(weak.expired());
}

TEST(HRVResultFlowTest, ALateQuestionnaireDecisionClosesButIsStillTaken) {
    ResultApp app(nlohmann::json{{"onboarding_questionnaire", "after_results_long"}});
    // Puts the installation 30 hours (108000 seconds) back, before the flow opens. With 3 hours
    // the end-to-end test gets the questionnaire on closing; here the flow simply ends, yet the
    // questionnaire is still marked as shown.
    app.dependencies().sessionService->userDefaults->set(
        Foundation::Date::now().addingTimeInterval(-30 * 3600), "installDate");
    std::weak_ptr<HRVResultCoordinator> weak = app.open(measurement("late"), HRVResultSpot::dashboard);
    ResultApp::screen()->closeStep();
    Launch::advance(2);
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(Foundation::UserDefaults::standard()->boolForKey("isOnboardingQuestionnaireShown"));
}

TEST(HRVResultFlowTest, WithTheCoachOnTheFirstCloseAsksFirstAndTheSecondGoesStraightOn) {
    ResultApp app(nlohmann::json{{"chats_testing", "ai"}});
    Reports reports(app.router());
    app.open(measurement("coach"), HRVResultSpot::dashboard);
    ResultApp::screen()->closeStep();
    Launch::advance(1);
    // The cast yields null when something other than an alert is on top, so the check after it
    // must come before any use of the alert.
    const auto alert = std::dynamic_pointer_cast<UIAlertController>(ResultApp::top());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), std::optional<std::string>("Have you seen everything?"));
    EXPECT_EQ(events("Chat_alert_shown"), 1);
    EXPECT_TRUE(Foundation::UserDefaults::standard()->boolForKey("isAiCoachAlertShown"));
    ASSERT_TRUE(alert->tapAction("Ask AI Coach"));
    Launch::advance(2);
    EXPECT_EQ(loggedParameters("Chat_button_tapped"), (std::vector<Backend::AnalyticsParameters>{{{"spot", "alert"}}}));
    // Order matters: the coach is requested before the disappearance is reported. A dashboard
    // opening gives no "appeared", unlike one after a measurement.
    EXPECT_EQ(reports.seen, (Seen{"appearedAllSpots", "showAICoach", "disappeared"}));

    // The alert flag is set by now, so this close ends the flow without a question and the alert
    // count stays at 1.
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
    // Shows that the coordinator tree keeps the flow alive; without this check, a flow that had
    // never lived would also pass the expiry test below.
    ASSERT_FALSE(weak.expired());
    // Detaches the children without going through closeStep or dismiss, so the flow is released
    // while the closed count stays at 0.
    app->main()->removeChildCoordinatorsUpTheChain();
    Launch::runUntilIdle();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(events("HRV_new_result_closed"), 0);
}

} // namespace

} // namespace hrv_result_flow_test
