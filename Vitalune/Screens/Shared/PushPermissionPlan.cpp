/*
 * Takes a snapshot of the stored measurements and heart scores and later plans local notifications
 * from it. make() does the reading and schedule() only passes the kept numbers on, so measurements
 * added between the two calls do not change the plan.
 */
#include "Vitalune/Screens/Shared/PushPermissionPlan.hpp"

#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/LocalNotification/LocalNotificationService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include "UserNotifications/UNUserNotificationCenter.hpp"

#include <vector>

PushPermissionPlan PushPermissionPlan::make(const std::shared_ptr<HealthMonitor::Service>& service,
                                            std::int64_t heartScoreTarget) {
    PushPermissionPlan plan;
    if (!service) {
        plan.measurementsLeft = static_cast<int>(heartScoreTarget);
        return plan;
    }
    plan.measurementsCount =
        static_cast<int>(service->storageService()->healthVariabilityCount());
    plan.measurementsLeft = static_cast<int>(heartScoreTarget) - plan.measurementsCount;
    const auto all = service->heartScores();
    std::vector<double> lastTwo;
    // end() - 2 needs at least two scores, so short lists start at begin(). Scores 70, 72, 75
    // leave 72 and 75, which count as changed.
    for (auto it = all.size() > 2 ? all.end() - 2 : all.begin(); it != all.end(); ++it)
        lastTwo.push_back(it->heartScore);
    // With a single score front() and back() are the same element, so the result is false.
    plan.heartScoreChanged = !lastTwo.empty() && lastTwo.front() != lastTwo.back();
    return plan;
}

void PushPermissionPlan::schedule() const {
    const auto local = LocalNotificationService::shared();
    // The closure keeps its own copy of the plan, so the settings may arrive after this object has
    // gone.
    local->currentCenter()->getNotificationSettings(
        [plan = *this](const UNNotificationSettings& settings) {
            LocalNotificationService::shared()->scheduleFeaturePushes(
                settings, plan.measurementsLeft, plan.measurementsCount);
        });
    local->currentCenter()->getNotificationSettings(
        [plan = *this](const UNNotificationSettings& settings) {
            LocalNotificationService::shared()->scheduleHeartScorePushes(
                settings, plan.heartScoreChanged, plan.measurementsLeft);
        });
    local->scheduleMeasurementReminders();
}
