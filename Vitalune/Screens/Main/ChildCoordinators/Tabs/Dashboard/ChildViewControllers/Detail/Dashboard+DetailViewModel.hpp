#pragma once
// The heart-score page's view model: the last seven stored heart scores as chart points, read
// afresh at every call. Owned by the detail screen; main queue only.

#include "Vitalune/Models/HeartAge/HeartAgePoint.hpp"

#include <memory>
#include <vector>

class SessionService;
namespace HealthMonitor {
class Service;
}

namespace DashboardView {

class DetailViewModel {
public:
    DetailViewModel(std::shared_ptr<HealthMonitor::Service> healthMonitorService,
                    std::shared_ptr<SessionService> sessionService)
        : healthMonitorService(std::move(healthMonitorService)),
          sessionService(std::move(sessionService)) {}

    const std::shared_ptr<HealthMonitor::Service> healthMonitorService;
    // Held, not read.
    const std::shared_ptr<SessionService> sessionService;

    // The last seven heart scores in their stored (time) order, each with index 0.
    [[nodiscard]] std::vector<HeartAgePoint> heartAgePoints() const;
};

} // namespace DashboardView
