#pragma once
// The device's notification centre for this app: pending requests, delivered notifications and the
// permission. `current()` is a shared instance of the Process; what the device keeps across app
// launches (the permission and the pending requests) is stored in the sandbox, so a relaunch finds
// it again and re-arms the pending requests.
//
// Completions run on the centre's own serial queue ("usernotifications.center") in a later turn,
// never inside the call. Delegate calls run on the main queue. Requests fire on the process clock:
// at its fire date a request becomes a delivered notification (and a repeating one is re-armed for
// its next date), provided the permission allows delivery; while the app is active the delegate is
// then asked how to present it. Thread-safe: the state below is guarded by the centre's mutex, and
// nothing is called out while it is held.

#include "UserNotifications/UNNotificationRequest.hpp"
#include "UserNotifications/UNNotificationSettings.hpp"

#include "Foundation/DispatchQueue.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class UNUserNotificationCenter;

// An error a completion receives.
struct UNError {
    std::string localizedDescription;
    bool operator==(const UNError&) const = default;
};

// The app's side of the centre. Both calls come on the main queue; each must call its completion.
class UNUserNotificationCenterDelegate {
public:
    virtual ~UNUserNotificationCenterDelegate() = default;
    // A notification arrived while the app is active; the default shows nothing.
    virtual void willPresent(const std::shared_ptr<UNUserNotificationCenter>& center,
                             const UNNotification& notification,
                             std::function<void(UNNotificationPresentationOptions)> completion);
    // The user opened a delivered notification.
    virtual void didReceive(const std::shared_ptr<UNUserNotificationCenter>& center,
                            const UNNotificationResponse& response,
                            std::function<void()> completion);
};

class UNUserNotificationCenter : public std::enable_shared_from_this<UNUserNotificationCenter> {
public:
    using AuthorizationCompletion = std::function<void(bool granted, std::optional<UNError>)>;
    using AddCompletion = std::function<void(std::optional<UNError>)>;

    // A delivered notification as the tests see it: how the delegate chose to present it (none
    // until the delegate has answered, or when there was no delegate or the app was inactive).
    struct Delivery {
        UNNotification notification;
        std::optional<UNNotificationPresentationOptions> presentation;
    };

    // Reads what the device kept in `storePath`. A damaged store is set aside and the centre starts
    // empty.
    explicit UNUserNotificationCenter(std::filesystem::path storePath);
    UNUserNotificationCenter(const UNUserNotificationCenter&) = delete;
    UNUserNotificationCenter& operator=(const UNUserNotificationCenter&) = delete;
    ~UNUserNotificationCenter();

    // The current process's centre, with its pending requests armed.
    [[nodiscard]] static std::shared_ptr<UNUserNotificationCenter> current();

    [[nodiscard]] std::shared_ptr<UNUserNotificationCenterDelegate> delegate() const;
    // Held weakly.
    void setDelegate(const std::shared_ptr<UNUserNotificationCenterDelegate>& delegate);

    // Shows the permission prompt while the status is not determined, and the simulated user
    // answers it; otherwise answers from the current status without a prompt. Asking for
    // provisional permission grants it without a prompt.
    void requestAuthorization(UNAuthorizationOptions options, AuthorizationCompletion completion);
    void getNotificationSettings(std::function<void(UNNotificationSettings)> completion) const;

    // Replaces a pending request with the same identifier.
    void add(UNNotificationRequest request, AddCompletion completion = {});
    void getPendingNotificationRequests(
        std::function<void(std::vector<UNNotificationRequest>)> completion) const;
    void removePendingNotificationRequests(const std::vector<std::string>& withIdentifiers);
    void removeAllPendingNotificationRequests();
    void
    getDeliveredNotifications(std::function<void(std::vector<UNNotification>)> completion) const;
    void removeDeliveredNotifications(const std::vector<std::string>& withIdentifiers);
    void removeAllDeliveredNotifications();

    // --- Inspection and controls for tests and the command-line driver.

    // The pending requests, in the order they were first added.
    [[nodiscard]] std::vector<UNNotificationRequest> pendingRequests() const;
    [[nodiscard]] std::vector<std::string> pendingIdentifiers() const;
    // When the pending request fires next; none when it is not pending or never fires.
    [[nodiscard]] std::optional<Foundation::Date> nextFireDate(const std::string& identifier) const;
    [[nodiscard]] std::vector<Delivery> deliveries() const;
    [[nodiscard]] UNAuthorizationStatus authorizationStatus() const;
    // The user changing the permission in the device settings.
    void setAuthorizationStatus(UNAuthorizationStatus status);
    // What the simulated user taps when the permission prompt shows (allow by default).
    void setSimulatedUserAnswer(bool allows);
    [[nodiscard]] int authorizationPromptCount() const;
    // While set, the permission prompt stays on screen until answerAuthorizationPrompt (a
    // driver's script answers it).
    void setAuthorizationPromptWaitsForAnswer(bool waits);
    [[nodiscard]] bool isAuthorizationPromptShowing() const;
    // The user answers the prompt on screen; false when none is showing.
    bool answerAuthorizationPrompt(bool allows);
    // The next add fails with `error` and stores nothing.
    void failNextAdd(UNError error);
    // Whether the app is in the foreground (true by default): only then is the delegate asked
    // to present an arriving notification.
    void setApplicationActive(bool active);
    // The user taps the delivered notification with `identifier`; false when there is none.
    bool simulateOpen(const std::string& identifier);
    [[nodiscard]] Foundation::DispatchQueue callbackQueue() const { return queue_; }

private:
    struct Pending {
        UNNotificationRequest request;
        Foundation::Date addedAt;
        std::optional<Foundation::Date> fireDate;
        std::uint64_t serial = 0;
    };

    void armAll();
    void arm(const std::string& identifier, std::uint64_t serial, Foundation::Date fireDate);
    void fire(const std::string& identifier, std::uint64_t serial);
    void present(const UNNotification& notification);
    // Stores the permission and the pending requests; a failure is logged and gives false.
    bool persistLocked() const;
    [[nodiscard]] Pending* findLocked(const std::string& identifier);

    std::filesystem::path storePath_;
    Foundation::DispatchQueue queue_;
    mutable std::mutex mutex_; // guards everything below
    std::weak_ptr<UNUserNotificationCenterDelegate> delegate_;
    UNAuthorizationStatus status_ = UNAuthorizationStatus::notDetermined;
    std::vector<Pending> pending_;
    std::vector<Delivery> deliveries_;
    std::uint64_t nextSerial_ = 1;
    bool simulatedUserAllows_ = true;
    bool promptWaitsForAnswer_ = false;
    // The completions of the requests waiting for the prompt on screen.
    std::vector<AuthorizationCompletion> waitingForAnswer_;
    int promptCount_ = 0;
    std::optional<UNError> nextAddError_;
    bool applicationActive_ = true;
};
