#pragma once
// The app-side engine service: holds the engine facade (over the app's colour checks and camera
// permission) and the store of measurements and blood-pressure entries. Made by the service
// container once the remote settings are active; main thread.
// TODO: the measurement analysis, interpretation, sync and heart scores join this service with
// the measurement flow; the launch needs only the facade and the store.

#include <memory>

class NetworkService;
class RemoteConfigService;
class UserService;

namespace HMHealthMonitor {
class Service;
}

namespace HealthMonitor {

namespace Private {
class StorageSystemService;
}

class Service {
public:
    Service(std::shared_ptr<UserService> userService,
            std::shared_ptr<NetworkService> networkService,
            std::shared_ptr<RemoteConfigService> remoteConfigService);
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    ~Service();

    const std::shared_ptr<HMHealthMonitor::Service> hmHealthMonitor;
    const std::shared_ptr<Private::StorageSystemService> storageService;

private:
    std::shared_ptr<UserService> userService_;
    std::shared_ptr<NetworkService> networkService_;
    std::shared_ptr<RemoteConfigService> remoteConfigService_;
};

} // namespace HealthMonitor
