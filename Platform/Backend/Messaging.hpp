#pragma once
// The hosted backend's cloud messaging: the app hands it the device's push token and every push
// it receives, and it hands the app its registration token through its delegate. The stand-in
// records what it was given; the registration token comes only when the driver delivers one.
// A shared instance of the Process; main queue only.

#include "Foundation/Data.hpp"
#include "Foundation/NotificationCenter.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Backend {

class Messaging;

class MessagingDelegate {
public:
    virtual ~MessagingDelegate() = default;
    virtual void didReceiveRegistrationToken(Messaging& messaging,
                                             const std::optional<std::string>& fcmToken) = 0;
};

class Messaging {
public:
    [[nodiscard]] static std::shared_ptr<Messaging> messaging();

    // Held weakly.
    [[nodiscard]] std::shared_ptr<MessagingDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<MessagingDelegate>& delegate) { delegate_ = delegate; }

    // The device's push token, as the system gave it.
    [[nodiscard]] const std::optional<Foundation::Data>& apnsToken() const { return apnsToken_; }
    void setAPNSToken(const Foundation::Data& token) { apnsToken_ = token; }

    // Every push payload handed over, oldest first.
    void appDidReceiveMessage(const Foundation::Notification::UserInfo& userInfo) {
        messages_.push_back(userInfo);
    }
    [[nodiscard]] const std::vector<Foundation::Notification::UserInfo>& messages() const {
        return messages_;
    }

    // The driver's side: a new registration token (or none) for the delegate.
    void deliverRegistrationToken(const std::optional<std::string>& fcmToken);

private:
    std::weak_ptr<MessagingDelegate> delegate_;
    std::optional<Foundation::Data> apnsToken_;
    std::vector<Foundation::Notification::UserInfo> messages_;
};

// The hosted backend's app set-up: configured once per process with the default options.
class App {
public:
    App() = delete;
    // Whether a default app is configured in this process.
    [[nodiscard]] static bool isConfigured();
    // Configures the default app: its document database then checks writes by the standard
    // rules.
    static void configure();
};

} // namespace Backend
