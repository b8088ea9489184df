#pragma once
// The one service container of the process, handed to every coordinator: the application
// assembles it at launch from its services, the deployment's settings and the makers of the
// later services and of the router, and nobody replaces a service afterwards. The engine and
// coach services come with setupServices(), after the start-up chain; main thread.

#include "Foundation/PropertyListValue.hpp"

#include <functional>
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
struct AppSettings;

namespace Backend {
struct ServiceKeys;
}

namespace HealthMonitor {
class Service;
}

class Dependencies : public std::enable_shared_from_this<Dependencies> {
    // The two services setupServices() sets; read through the const references below.
    std::shared_ptr<HealthMonitor::Service> healthMonitorService_;
    std::shared_ptr<AICoachService> aiCoachService_;

public:
    using LaunchOptions = Foundation::PropertyListValue::Dictionary;

    // The services made with the container, in its order.
    struct Services {
        std::shared_ptr<FirebaseLoginService> firebaseLoginService;
        std::shared_ptr<SessionService> sessionService;
        std::shared_ptr<RemoteConfigService> remoteConfigService;
        std::shared_ptr<RateUsService> rateUsService;
        std::shared_ptr<InstaContentService> instaContentService;
        std::shared_ptr<ConnectionService> connectionService;
        std::shared_ptr<NetworkService> networkService;
        std::shared_ptr<UserService> userService;
        std::shared_ptr<HeartHealthExportService> heartHealthExportService;
        std::shared_ptr<VideoService> videoService;
        std::shared_ptr<CourseService> courseService;
        std::shared_ptr<NotificationService> notificationService;
        std::shared_ptr<HealthKitService> healthKitService;
    };
    // The services setupServices() makes, from the container as it stands.
    struct SettingsServices {
        std::shared_ptr<HealthMonitor::Service> healthMonitorService;
        std::shared_ptr<AICoachService> aiCoachService;
    };
    // What the application installs in the container: the deployment's settings (service keys,
    // server, app ids; never logged), the maker of the later services and the router's factory.
    struct Installation {
        std::shared_ptr<const Backend::ServiceKeys> serviceKeys;
        std::shared_ptr<const AppSettings> appSettings;
        std::function<SettingsServices(const Dependencies&)> makeSettingsServices;
        std::function<std::shared_ptr<Router>(const std::shared_ptr<Dependencies>&)> makeRouter;
    };

    // A container holding `services` and `installation` (settings present). The app gives every
    // service; a screen's test gives only those its screens read, the rest left empty.
    Dependencies(std::optional<LaunchOptions> launchOptions, Services services,
                 Installation installation);
    Dependencies(const Dependencies&) = delete;
    Dependencies& operator=(const Dependencies&) = delete;
    ~Dependencies();

    const std::shared_ptr<FirebaseLoginService> firebaseLoginService;
    const std::shared_ptr<SessionService> sessionService;
    const std::shared_ptr<RemoteConfigService> remoteConfigService;
    const std::shared_ptr<RateUsService> rateUsService;
    const std::shared_ptr<InstaContentService> instaContentService;
    const std::shared_ptr<ConnectionService> connectionService;
    const std::shared_ptr<NetworkService> networkService;
    const std::shared_ptr<UserService> userService;
    // None until setupServices().
    const std::shared_ptr<HealthMonitor::Service>& healthMonitorService = healthMonitorService_;
    const std::shared_ptr<HeartHealthExportService> heartHealthExportService;
    const std::shared_ptr<VideoService> videoService;
    const std::shared_ptr<CourseService> courseService;
    const std::shared_ptr<NotificationService> notificationService;
    const std::shared_ptr<HealthKitService> healthKitService;
    const std::optional<LaunchOptions> launchOptions;
    // None until setupServices().
    const std::shared_ptr<AICoachService>& aiCoachService = aiCoachService_;

    // The deployment's settings.
    [[nodiscard]] const Backend::ServiceKeys& serviceKeys() const { return *serviceKeys_; }
    [[nodiscard]] const AppSettings& appSettings() const { return *appSettings_; }

    // The remote switch "new_onb_after_measurement" of the settings in force at the first read
    // (false when not set); the same answer for the rest of the process.
    [[nodiscard]] bool isNewOnboardingFlow();

    // Makes (again, on each call) the engine and coach services with the installed maker.
    void setupServices();
    // Identifies the user (the user service's identity pair) to analytics, crash reports and the
    // push kit, then sets the user properties and "abBundleVideo".
    void identifyUser();
    // The analytics user properties of the stored profile, the install and the settings.
    void updateUserProperties();

    // The router, made on first read by the installed factory with this container (which must
    // be held by a shared pointer) and kept; the same router on every read.
    [[nodiscard]] Router& _router();

private:
    std::shared_ptr<const Backend::ServiceKeys> serviceKeys_;
    std::shared_ptr<const AppSettings> appSettings_;
    std::function<SettingsServices(const Dependencies&)> makeSettingsServices_;
    std::function<std::shared_ptr<Router>(const std::shared_ptr<Dependencies>&)> makeRouter_;
    std::shared_ptr<Router> router_;
    std::optional<bool> isNewOnboardingFlow_;
};
