// The result flow the launch shows for the first measurement: the questionnaire after it ends the
// flow and the launch moves on.

#include "HRVResultHarness.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireViewController.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UINavigationController.hpp"

namespace hrv_result_launch_flow_test {

using namespace result_harness;
using result_host::Reports;
using Seen = std::vector<std::string>;

// Launches the app with a finished first measurement and follows the result screen through two
// leave requests in one run. The first request pushes the questionnaire, whose close button then
// dismisses the screens and ends the flow; a second result, opened from the dashboard, closes on
// its first request. The steps depend on their order, because the second half relies on the
// questionnaire having been shown in the first. Event counts add up over the whole test, while
// push offers are compared with a number read at the start.
TEST(HRVResultFlowTest, TheQuestionnaireAfterTheLaunchResultEndsTheFlowAndTheLaunchMovesOn) {
    ResultApp app(nlohmann::json{{"onboarding_questionnaire", "after_results_long"},
                                 {"push_perm_popup", true}},
                  "en_US", measurement("first", 60));
    app.dependencies().sessionService->userDefaults->set(
        Foundation::Date::now().addingTimeInterval(-3 * 3600), "installDate");
    Reports reports(app.router());
    const int offersBefore = pushOffers();
    // Held weakly so that the test doesn't keep the coordinator alive; expired() can then prove
    // that the app has let the flow go.
    std::weak_ptr<HRVResultCoordinator> weak = app.resultFlow();
    ASSERT_FALSE(weak.expired()) << "the launch shows the first measurement";
    EXPECT_EQ(app.app->coordinator()->appState(), AppLaunchEntry::result);
    EXPECT_FALSE(app.passedResult());
    // Taken while the result is on screen, so the same stack can be examined after the push: one
    // controller for the result and one for the questionnaire make 2.
    const auto navigation = ResultApp::screen()->navigationController();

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
    EXPECT_EQ(reports.seen, (Seen{"disappeared"})) << "the questionnaire reports it itself";
    EXPECT_EQ(events("HRV_new_result_closed"), 1);
    EXPECT_TRUE(app.passedResult());
    EXPECT_TRUE(weak.expired()) << "the flow ends when another flow dismisses its screen";
    EXPECT_EQ(app.app->coordinator()->appState(), AppLaunchEntry::main) << "the launch moves on";
    EXPECT_EQ(pushOffers() - offersBefore, 1);

    // The weak pointer now follows the new flow, so the expiry below says nothing about the first
    // one.
    weak = app.open(measurement("second"), HRVResultSpot::dashboard);
    ResultApp::screen()->closeStep();
    Launch::advance(2);
    EXPECT_TRUE(weak.expired()) << "the second leave request closes at once";
    // The count is cumulative: one close from the launch result and one from this result.
    EXPECT_EQ(events("HRV_new_result_closed"), 2);
}

} // namespace hrv_result_launch_flow_test
