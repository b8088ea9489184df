#pragma once
// The app's side of the push-notification kit: starts the kit with the app's push app id, asks for
// the notification permission (which covers the local notifications too), reports the permission
// to analytics, tags the push user with age, gender and measurement count, and reports taps on
// pushes. Made once by the service container with make() and kept for the life of the process.
//
// Threads: made and started on the main thread; the permission answer and the observer and click
// callbacks run on the kit's queue, where the service only reads and writes user-defaults keys,
// calls the caller's completion and hands events to analytics. The linked measurement store is
// guarded by the service's mutex. The push app id is kept only to hand it to the kit; it is never
// printed.

#include "Backend/PushService.hpp"

#include "Foundation/PropertyListValue.hpp"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class RemoteConfigService;
class UserService;

namespace Backend {
struct ServiceKeys;
}

namespace Foundation {
class UserDefaults;
}

namespace HealthMonitor::Private {
class StorageSystemService;
}

class NotificationService : public Backend::PushPermissionObserver,
                            public Backend::PushClickListener,
                            public std::enable_shared_from_this<NotificationService> {
    struct Passkey {};

public:
    static constexpr const char* didInitConfigurationKey = "didInitConfiguration";
    static constexpr const char* permissionResolvedKey = "permissionResolved";

    // Registers "didInitConfiguration" = false, keeps the two services and the push app id of
    // `keys`, observes the kit's permission and, while the permission is not determined, sets the
    // "push_permission_status" user property to none.
    [[nodiscard]] static std::shared_ptr<NotificationService>
    make(std::shared_ptr<RemoteConfigService> remoteConfigService,
         std::shared_ptr<UserService> userService, const Backend::ServiceKeys& keys);

    NotificationService(Passkey, std::shared_ptr<RemoteConfigService> remoteConfigService,
                        std::shared_ptr<UserService> userService, std::string pushAppID);
    NotificationService(const NotificationService&) = delete;
    NotificationService& operator=(const NotificationService&) = delete;
    // Stops observing the kit's permission.
    ~NotificationService() override;

    // Starts the kit: no logging, the push app id and the launch options, no location sharing,
    // and this service as the click listener.
    void
    setupPushService(const std::optional<Foundation::PropertyListValue::Dictionary>& launchOptions);
    // Links the measurement store of the app-side engine service, whose user defaults count the
    // analysed measurements ("didMeasurementCount").
    void
    configure(std::shared_ptr<HealthMonitor::Private::StorageSystemService> healthMonitorService);
    // Asks the kit for the permission. On the answer, on the kit's queue: prints "User accepted
    // notifications: true|false", calls `completion`, reports a changed answer to analytics and,
    // at the first acceptance of the installation, sends the three tags.
    void requestPushPermission(std::function<void(bool accepted)> completion);

    // "age_range": the stored profile's age; nothing without one.
    void sendAgeRangeTag();
    // "gender": the gender's word in the device language, lower-cased; nothing without one.
    void sendGenderTag();
    // "points": "didMeasurementCount" ("0" when absent); nothing until a store is linked.
    void sendPointsTag();

    // "push_permission_status": true only for an authorised permission.
    void onNotificationPermissionDidChange(bool permission) override;
    // Tracks "Push_tapped" with the notification's id, title, subtitle and body ("" when missing).
    void onClickNotification(const Backend::PushNotification& notification) override;

    const std::shared_ptr<Foundation::UserDefaults> userDefaults;
    // Kept for the service's life; no operation calls it.
    const std::shared_ptr<RemoteConfigService> remoteConfigService;
    const std::shared_ptr<UserService> userService;

private:
    void handlePermissionAnswer(bool accepted);

    const std::string pushAppID_;
    const std::shared_ptr<Backend::PushService> kit_;
    mutable std::mutex mutex_; // guards healthMonitorService_
    std::shared_ptr<HealthMonitor::Private::StorageSystemService> healthMonitorService_;
};
