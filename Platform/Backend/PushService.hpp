#pragma once
// The push-notification service kit: initialised with the app's push app id, it asks for the
// notification permission (through the device's notification centre, so one answer covers local
// notifications too), tells permission observers when the permission changes, reports taps on push
// notifications to click listeners, and keeps the push user's login and tags. There is no push
// server here: the push token and the clicked notifications come from tests or the command-line
// driver. Callbacks run on the kit's own serial queue ("backend.push"). The app id is not kept
// (the kit notes only that it was set) and the push token is redacted wherever the kit prints;
// neither is written anywhere. A shared instance of the Process, callable from any thread (a mutex
// guards the state; no callback runs under it).

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/PropertyListValue.hpp"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Backend {

enum class PushLogLevel { none, fatal, error, warn, info, debug, verbose };

// The device's permission as the kit reports it.
enum class PushPermissionState { notDetermined, denied, authorized, provisional, ephemeral };

struct PushNotification {
    std::optional<std::string> notificationId{};
    std::optional<std::string> title{};
    std::optional<std::string> subtitle{};
    std::optional<std::string> body{};
    bool operator==(const PushNotification&) const = default;
};

class PushPermissionObserver {
public:
    virtual ~PushPermissionObserver() = default;
    // `permission`: whether notifications may be shown (authorised, provisional or ephemeral).
    virtual void onNotificationPermissionDidChange(bool permission) = 0;
};

class PushClickListener {
public:
    virtual ~PushClickListener() = default;
    virtual void onClickNotification(const PushNotification& notification) = 0;
};

class PushService : public std::enable_shared_from_this<PushService> {
public:
    PushService();
    PushService(const PushService&) = delete;
    PushService& operator=(const PushService&) = delete;

    [[nodiscard]] static std::shared_ptr<PushService> shared();

    void setLogLevel(PushLogLevel level);
    // An empty app id leaves the kit uninitialised and prints why.
    void initialize(const std::string& appId,
                    const std::optional<Foundation::PropertyListValue::Dictionary>& launchOptions);
    void setLocationShared(bool shared);

    // Observers and listeners are held weakly.
    void addPermissionObserver(const std::shared_ptr<PushPermissionObserver>& observer);
    void removePermissionObserver(const PushPermissionObserver* observer);
    void addClickListener(const std::shared_ptr<PushClickListener>& listener);
    void removeClickListener(const PushClickListener* listener);

    // The device's current permission, read from the notification centre.
    [[nodiscard]] PushPermissionState permissionNative() const;
    [[nodiscard]] bool permission() const;
    // Shows the device's prompt while the permission is not determined; the completion gets
    // whether notifications are allowed, after the observers heard of a change.
    void requestPermission(std::function<void(bool accepted)> completion);
    // Reads the permission again (as when the app returns to the foreground) and tells the
    // observers when it changed since the kit last looked.
    void refreshPermission();

    void login(const std::string& externalId);
    void logout();
    void sendTag(const std::string& key, const std::string& value);
    void deleteTag(const std::string& key);

    [[nodiscard]] PushLogLevel logLevel() const;
    [[nodiscard]] bool isInitialized() const;
    [[nodiscard]] bool isLocationShared() const;
    [[nodiscard]] std::optional<std::string> externalId() const;
    [[nodiscard]] std::map<std::string, std::string> tags() const;
    [[nodiscard]] std::optional<std::string> pushToken() const;
    [[nodiscard]] Foundation::DispatchQueue callbackQueue() const { return queue_; }

    // --- Feeding, for tests and the command-line driver.
    // The device registered for pushes with `token`.
    void setPushToken(const std::string& token);
    // The user tapped a push notification; the click listeners hear of it.
    void simulateClick(PushNotification notification);

    // A token as the kit prints it: its length and last four characters, the rest hidden.
    [[nodiscard]] static std::string redacted(std::string_view token);

private:
    void logInfo(const std::string& line) const;
    void notifyIfChanged(bool permission);

    Foundation::DispatchQueue queue_;
    mutable std::mutex mutex_; // guards the members below
    PushLogLevel logLevel_ = PushLogLevel::warn;
    bool initialized_ = false;
    bool locationShared_ = false;
    std::vector<std::weak_ptr<PushPermissionObserver>> permissionObservers_;
    std::vector<std::weak_ptr<PushClickListener>> clickListeners_;
    std::optional<bool> lastPermission_;
    std::optional<std::string> externalId_;
    std::map<std::string, std::string> tags_;
    std::optional<std::string> pushToken_;
};

} // namespace Backend
