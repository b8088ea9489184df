#pragma once
// A request to show a notification (identifier, content, trigger), the notification it becomes
// when it fires, and the user's response to a delivered notification. Plain values; the trigger is
// shared and immutable.

#include "UserNotifications/UNNotificationContent.hpp"
#include "UserNotifications/UNNotificationTrigger.hpp"

#include "Foundation/Date.hpp"

#include <iosfwd>
#include <memory>
#include <string>

struct UNNotificationRequest {
    // A request with the identifier of a pending one replaces it.
    std::string identifier;
    UNNotificationContent content;
    // None fires at once.
    std::shared_ptr<const UNNotificationTrigger> trigger;
};

struct UNNotification {
    // When it was delivered.
    Foundation::Date date;
    UNNotificationRequest request;
};

// The action a plain tap on the notification reports.
inline constexpr const char* UNNotificationDefaultActionIdentifier =
    "UNNotificationDefaultActionIdentifier";

struct UNNotificationResponse {
    UNNotification notification;
    std::string actionIdentifier = UNNotificationDefaultActionIdentifier;
};

std::ostream& operator<<(std::ostream& out, const UNNotificationRequest& request);
