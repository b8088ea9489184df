#pragma once
// The one service container of the process: made by the application delegate at launch, it makes
// every long-lived service in a fixed order and keeps them for the life of the process; every
// coordinator is handed it. The engine and coach services need the remote settings and come with
// setupServices(), which the app coordinator calls after the start-up chain. The container also
// holds the deployment's settings (service keys, server, app ids), read once from the bundle's
// "Settings" resources and the untracked secrets file, never logged. Main thread.

#include "Vitalune/Application/AppSettings.hpp"
#include "Backend/ServiceKeys.hpp"
#include "Foundation/PropertyListValue.hpp"

#include <memory>
#include <optional>

class AICoachService;
class ConnectionService;
class CourseService;
class FirebaseLoginService;
class HealthKitService;
class HeartHealthExportService;
class InstaContentService;
class NetworkService;
class NotificationService;
class RateUsService;
class RemoteConfigService;
class Router;
class SessionService;
class UserService;
class VideoService;

namespace HealthMonitor {
class Service;
}

class Dependencies : public std::enable_shared_from_this<Dependencies> {
public:
    using LaunchOptions = Foundation::PropertyListValue::Dictionary;

    // Logs the project directory and the device, configures product analytics and the hosted
    // backend, and makes the services (the remote settings start fetching).
    explicit Dependencies(std::optional<LaunchOptions> launchOptions);
    Dependencies(const Dependencies&) = delete;
    Dependencies& operator=(const Dependencies&) = delete;
    ~Dependencies();

    std::shared_ptr<FirebaseLoginService> firebaseLoginService;
    std::shared_ptr<SessionService> sessionService;
    std::shared_ptr<RemoteConfigService> remoteConfigService;
    std::shared_ptr<RateUsService> rateUsService;
    std::shared_ptr<InstaContentService> instaContentService;
    std::shared_ptr<ConnectionService> connectionService;
    std::shared_ptr<NetworkService> networkService;
    std::shared_ptr<UserService> userService;
    // None until setupServices().
    std::shared_ptr<HealthMonitor::Service> healthMonitorService;
    std::shared_ptr<HeartHealthExportService> heartHealthExportService;
    std::shared_ptr<VideoService> videoService;
    std::shared_ptr<CourseService> courseService;
    std::shared_ptr<NotificationService> notificationService;
    std::shared_ptr<HealthKitService> healthKitService;
    std::optional<LaunchOptions> launchOptions;
    // None until setupServices().
    std::shared_ptr<AICoachService> aiCoachService;

    // The deployment's settings.
    [[nodiscard]] const Backend::ServiceKeys& serviceKeys() const { return serviceKeys_; }
    [[nodiscard]] const AppSettings& appSettings() const { return appSettings_; }

    // The remote switch "new_onb_after_measurement" of the settings in force at the first read
    // (false when not set); the same answer for the rest of the process.
    [[nodiscard]] bool isNewOnboardingFlow();

    // Makes (again, on each call) the engine and coach services.
    void setupServices();
    // Identifies the user (the user service's identity pair) to analytics, crash reports and the
    // push kit, then sets the user properties and "abBundleVideo".
    void identifyUser();
    // The analytics user properties of the stored profile, the install and the settings.
    void updateUserProperties();

    // The router, made on first read with this container (which must be held by a shared
    // pointer) and kept; the same router on every read.
    [[nodiscard]] Router& _router();

private:
    std::shared_ptr<Router> router_;
    Backend::ServiceKeys serviceKeys_;
    AppSettings appSettings_;
    std::optional<bool> isNewOnboardingFlow_;
};
