#pragma once
// The heart-health report screen's view model: the services the report is made from (the
// report export service, the user's profile and the engine's history). Main queue only.

#include "Vitalune/Screens/Placeholder/PlaceholderViewController.hpp"

#include <memory>

class HeartHealthExportService;
class UserService;

namespace HealthMonitor {
class Service;
}

class HeartHealthReportViewModel : public PlaceholderViewModel {
public:
    HeartHealthReportViewModel(std::shared_ptr<HeartHealthExportService> exportService,
                               std::shared_ptr<UserService> userService,
                               std::shared_ptr<HealthMonitor::Service> healthMonitorService);

    const std::shared_ptr<HeartHealthExportService> exportService;
    const std::shared_ptr<UserService> userService;
    const std::shared_ptr<HealthMonitor::Service> healthMonitorService;
};
