#pragma once
// The notification permission and presentation vocabulary: authorisation status and options, the
// options a foreground notification is presented with, and the settings snapshot the centre hands
// out.

#include <cstdint>
#include <iosfwd>

enum class UNAuthorizationStatus { notDetermined, denied, authorized, provisional, ephemeral };

// Bit set of what a permission request asks for.
enum class UNAuthorizationOptions : std::uint32_t {
    none = 0,
    badge = 1u << 0,
    sound = 1u << 1,
    alert = 1u << 2,
    provisional = 1u << 3,
};

// Bit set of how a notification that arrives while the app is open is shown.
enum class UNNotificationPresentationOptions : std::uint32_t {
    none = 0,
    badge = 1u << 0,
    sound = 1u << 1,
    alert = 1u << 2,
    list = 1u << 3,
    banner = 1u << 4,
};

[[nodiscard]] constexpr UNAuthorizationOptions operator|(UNAuthorizationOptions a,
                                                         UNAuthorizationOptions b) {
    return UNAuthorizationOptions(std::uint32_t(a) | std::uint32_t(b));
}
[[nodiscard]] constexpr bool contains(UNAuthorizationOptions set, UNAuthorizationOptions option) {
    return (std::uint32_t(set) & std::uint32_t(option)) == std::uint32_t(option);
}
[[nodiscard]] constexpr UNNotificationPresentationOptions
operator|(UNNotificationPresentationOptions a, UNNotificationPresentationOptions b) {
    return UNNotificationPresentationOptions(std::uint32_t(a) | std::uint32_t(b));
}
[[nodiscard]] constexpr bool contains(UNNotificationPresentationOptions set,
                                      UNNotificationPresentationOptions option) {
    return (std::uint32_t(set) & std::uint32_t(option)) == std::uint32_t(option);
}

// A snapshot of the app's notification settings when it was asked for.
struct UNNotificationSettings {
    UNAuthorizationStatus authorizationStatus = UNAuthorizationStatus::notDetermined;
    bool operator==(const UNNotificationSettings&) const = default;
};

// Whether the status lets notifications through (authorised, provisional or ephemeral).
[[nodiscard]] bool allowsDelivery(UNAuthorizationStatus status);

// The status's own name ("notDetermined", "authorized", ...).
[[nodiscard]] const char* name(UNAuthorizationStatus status);
std::ostream& operator<<(std::ostream& out, UNAuthorizationStatus status);
std::ostream& operator<<(std::ostream& out, const UNNotificationSettings& settings);
