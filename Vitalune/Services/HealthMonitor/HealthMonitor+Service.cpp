#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"

#include "Vitalune/Services/HealthMonitor/ColorOpenCVHelper.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitorCameraPermission.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "HealthMonitor/Service/HMHealthMonitor+Service.hpp"

namespace HealthMonitor {

Service::Service(std::shared_ptr<UserService> userService,
                 std::shared_ptr<NetworkService> networkService,
                 std::shared_ptr<RemoteConfigService> remoteConfigService)
    : hmHealthMonitor(std::make_shared<HMHealthMonitor::Service>(
          std::make_shared<ColorOpenCVHelper>(), HealthMonitorCameraPermission::make())),
      storageService(Private::StorageSystemService::make()), userService_(std::move(userService)),
      networkService_(std::move(networkService)),
      remoteConfigService_(std::move(remoteConfigService)) {}

Service::~Service() = default;

} // namespace HealthMonitor
