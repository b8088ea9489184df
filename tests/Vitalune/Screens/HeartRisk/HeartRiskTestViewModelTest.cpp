// Storing a finished heart-risk test: the completion event, the stored result with its skip flags,
// the reminder flag and the reminder requests, over two finished runs.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestViewModel.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

#include "Backend/Analytics.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/UserDefaults.hpp"
#include "UserNotifications/UNNotificationTrigger.hpp"
#include "UserNotifications/UNUserNotificationCenter.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace heartRiskTestViewModel {

using HeartRiskTest::Step;

// Runs the view model inside a freshly launched process and reads each effect of saveResult from
// where it lands: events from the shared analytics, the flag from the standard user defaults, the
// reminder from the notification center and the result from the session's config. The session is
// handed to the view model when it is made, so the case can read the stored result through its own
// pointer. The run loop is drained after each save and before the checks.
class HeartRiskTestViewModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        session = Foundation::makeShared<SessionService>();
        viewModel = Foundation::makeShared<HeartRiskTestViewModel>(std::nullopt, nullptr, session,
                                                                   MediaSourceSettings{}, nullptr);
    }
    void TearDown() override {
        // Both objects go before the process is terminated, the view model ahead of the session it
        // was built on.
        viewModel.reset();
        session.reset();
        Foundation::Process::terminate();
    }

    // The events are those sent so far, not since the last call, so a second finished test must
    // bring the count to 2 and not to 1 again.
    static int completedCount() {
        const auto events = Backend::Analytics::shared()->events();
        return static_cast<int>(std::count_if(events.begin(), events.end(), [](const auto& e) {
            return e.name == "Risk_test_completed";
        }));
    }
    static bool reminderPending() {
        const auto ids = UNUserNotificationCenter::current()->pendingIdentifiers();
        return std::find(ids.begin(), ids.end(), "heartRiskTest") != ids.end();
    }

    std::shared_ptr<SessionService> session;
    std::shared_ptr<HeartRiskTestViewModel> viewModel;
};

TEST_F(HeartRiskTestViewModelTest, EachFinishedTestIsStoredAndRetiresTheReminder) {
    const auto center = UNUserNotificationCenter::current();
    // A one-shot trigger an hour ahead keeps the request pending for the whole case, so its
    // disappearance can only come from saving a result.
    center->add({"heartRiskTest", {}, UNTimeIntervalNotificationTrigger::make(3600, false)});
    Foundation::RunLoop::main().runUntilIdle();
    ASSERT_TRUE(reminderPending());
    const auto defaults = Foundation::UserDefaults::standard();
    EXPECT_FALSE(defaults->boolForKey(HeartRiskTestViewModel::pushScheduledKey));

    VitaluneRisk::UserParameters answers = HeartRiskTest::defaultUserParameters();
    answers.age = 55;
    answers.gender = Gender::female;
    answers.clinicData.hdlc = 50;
    VitaluneRisk::RiskParameters risk{1.9, 0.4, 30, 6};
    const auto factors = HeartRiskTest::makeRiskFactors(answers, HeartRiskTestViewModel::defaultRiskFactors(),
                                                        true, false);
    // Checked before saving, because the stored riskFactorCount is compared with 3 further down; a
    // change in the factor rules then shows here and not as a storage error.
    ASSERT_EQ(factors.size(), 3u); // age, low HDL, systolic 130 untreated
    const auto date = Foundation::Date{1'800'000'000};
    viewModel->saveResult(answers, factors, {Step::cholesterol, Step::hdlcholesterol}, date, risk);
    Foundation::RunLoop::main().runUntilIdle();

    EXPECT_EQ(completedCount(), 1);
    EXPECT_TRUE(defaults->boolForKey(HeartRiskTestViewModel::pushScheduledKey));
    EXPECT_FALSE(reminderPending());
    const auto& stored = session->heartRiskTestResultConfig->heartRiskTestResult();
    // Stops the case on an empty result, since the following lines dereference it.
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->date, date);
    EXPECT_EQ(stored->riskFactorCount, 3);
    EXPECT_EQ(stored->userRiskPercentage, 1.9);
    EXPECT_EQ(stored->optimalRiskPercentage, 0.4);
    // Counts the skipped steps handed in: cholesterol and hdlcholesterol make 2, and the retake's
    // single systolicbp makes 1.
    EXPECT_EQ(stored->ignoreQuestionNumbers, 2);
    EXPECT_EQ(stored->userParameters.age, 55);
    EXPECT_EQ(stored->userParameters.clinicData, answers.clinicData);
    EXPECT_TRUE(stored->skippedCholesterolStep);
    // systolicbp is not among the skipped steps of this first run, so its flag stays false while
    // the cholesterol flag is set.
    EXPECT_FALSE(stored->skippedSystolicStep);

    // A retake stores again and sends again; the flag stays set.
    viewModel->saveResult(answers, {}, {Step::systolicbp}, date.addingTimeInterval(60), risk);
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_EQ(completedCount(), 2);
    EXPECT_TRUE(defaults->boolForKey(HeartRiskTestViewModel::pushScheduledKey));
    ASSERT_TRUE(session->heartRiskTestResultConfig->heartRiskTestResult().has_value());
    const auto& again = *session->heartRiskTestResultConfig->heartRiskTestResult();
    EXPECT_EQ(again.riskFactorCount, 0);
    EXPECT_EQ(again.ignoreQuestionNumbers, 1);
    // The retake skips another step, so the cholesterol flag has to fall back to false: the new
    // result replaces the old one and merges nothing from it.
    EXPECT_FALSE(again.skippedCholesterolStep);
    EXPECT_TRUE(again.skippedSystolicStep);
}

} // namespace heartRiskTestViewModel
