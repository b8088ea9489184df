#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartHealthReport/HeartHealthReportViewModel.hpp"

HeartHealthReportViewModel::HeartHealthReportViewModel(
    std::shared_ptr<HeartHealthExportService> exportService_,
    std::shared_ptr<UserService> userService_,
    std::shared_ptr<HealthMonitor::Service> healthMonitorService_)
    : exportService(std::move(exportService_)), userService(std::move(userService_)),
      healthMonitorService(std::move(healthMonitorService_)) {
    title = "Heart health report";
}
