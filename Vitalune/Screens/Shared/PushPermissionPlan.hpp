#pragma once
// What the pushes planned once the user allows notifications depend on, read when the permission
// is asked: the stored measurements, how many a heart score still needs and whether the last two
// heart scores differ. schedule() plans them on the local notification service. Main queue only.

#include <cstdint>
#include <memory>

namespace HealthMonitor {
class Service;
}

struct PushPermissionPlan {
    int measurementsCount = 0;
    int measurementsLeft = 0;
    bool heartScoreChanged = false;

    // From the stored measurements and heart scores (none without the service) and the number
    // of measurements a heart score needs.
    [[nodiscard]] static PushPermissionPlan make(
        const std::shared_ptr<HealthMonitor::Service>& service, std::int64_t heartScoreTarget);

    // The feature and heart-score pushes, each under the system's notification settings, and the
    // measurement reminders.
    void schedule() const;

    bool operator==(const PushPermissionPlan&) const = default;
};
