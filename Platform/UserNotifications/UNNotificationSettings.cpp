/*
 * Decides which authorisation statuses let notifications through, and gives statuses and settings
 * a printable form. Both stream operators end up in name(), so the text is defined in one place.
 */
#include "UserNotifications/UNNotificationSettings.hpp"

#include <ostream>

bool allowsDelivery(UNAuthorizationStatus status) {
    return status == UNAuthorizationStatus::authorized ||
           status == UNAuthorizationStatus::provisional ||
           status == UNAuthorizationStatus::ephemeral;
}

const char* name(UNAuthorizationStatus status) {
    // Without a default case, compilers can warn when a new status is not handled here.
    switch (status) {
    case UNAuthorizationStatus::notDetermined:
        return "notDetermined";
    case UNAuthorizationStatus::denied:
        return "denied";
    case UNAuthorizationStatus::authorized:
        return "authorized";
    case UNAuthorizationStatus::provisional:
        return "provisional";
    case UNAuthorizationStatus::ephemeral:
        return "ephemeral";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "notDetermined";
}

std::ostream& operator<<(std::ostream& out, UNAuthorizationStatus status) {
    return out << name(status);
}

std::ostream& operator<<(std::ostream& out, const UNNotificationSettings& settings) {
    return out << "UNNotificationSettings(authorizationStatus: " << settings.authorizationStatus
               << ")";
}
