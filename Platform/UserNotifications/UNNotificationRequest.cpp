/*
 * Prints a request on one line, with its trigger's own text or "none" when the trigger pointer is
 * null.
 */
#include "UserNotifications/UNNotificationRequest.hpp"

#include <ostream>

std::ostream& operator<<(std::ostream& out, const UNNotificationRequest& request) {
    out << "UNNotificationRequest(identifier: \"" << request.identifier
        << "\", content: " << request.content << ", trigger: ";
    if (request.trigger) return out << *request.trigger << ")";
    return out << "none)";
}
