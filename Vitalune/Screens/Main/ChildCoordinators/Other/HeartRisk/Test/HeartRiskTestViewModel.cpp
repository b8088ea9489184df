/*
 * Keeps what the flow was opened with and records a finished test through the analytics, session,
 * defaults and notification services. The session service is used without a check in saveResult,
 * so the model needs one by then.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestViewModel.hpp"

#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/LocalNotification/LocalNotificationService.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

#include "Foundation/UserDefaults.hpp"

#include <utility>

HeartRiskTestViewModel::HeartRiskTestViewModel(
    std::optional<HeartRiskTestResult> item, std::shared_ptr<UserService> userService,
    std::shared_ptr<SessionService> sessionService, MediaSourceSettings mediaSettings,
    std::shared_ptr<HealthMonitor::Service> healthMonitorService)
    : item(std::move(item)), userService(std::move(userService)),
      sessionService(std::move(sessionService)), mediaSettings(std::move(mediaSettings)),
      healthMonitorService(std::move(healthMonitorService)) {}

void HeartRiskTestViewModel::saveResult(const VitaluneRisk::UserParameters& userParameters,
                                        const std::vector<HeartRiskFactor>& riskFactors,
                                        const std::vector<HeartRiskTest::Step>& ignoredSteps,
                                        Foundation::Date date,
                                        const VitaluneRisk::RiskParameters& riskParameters) {
    // The store does not get the list of skipped steps, only its length and two flags: with three
    // skipped steps it receives 3 and whether cholesterol and systolic were among them.
    const auto skipped = HeartRiskTest::skippedSteps(ignoredSteps);
    AnalyticsService::shared()->track(
        AnalyticsEvent::heartRiskTest(AnalyticsHeartRiskTestEvent::completed()));
    sessionService->heartRiskTestResultConfig->save(
        userParameters, riskFactors, static_cast<std::int64_t>(ignoredSteps.size()),
        skipped.cholesterol, skipped.systolic, date, riskParameters);
    const auto defaults = Foundation::UserDefaults::standard();
    // Written only while unset, so a repeated test leaves the defaults untouched.
    if (!defaults->boolForKey(pushScheduledKey)) {
        defaults->set(true, pushScheduledKey);
    }
    // Outside the check above, so a retake clears reminders as well, even when the flag was set
    // long before.
    LocalNotificationService::shared()->removeNotifications(
        LocalNotificationService::NotificationType::Case::heartRiskTest);
}
