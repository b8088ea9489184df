#pragma once
// What a notification shows: texts, sound and the app's own user info. A plain value; the mutable
// form the app fills in is the same type.

#include "Foundation/PropertyListValue.hpp"

#include <nlohmann/json_fwd.hpp>

#include <iosfwd>
#include <optional>
#include <string>

struct UNNotificationSound {
    // The system's default sound.
    [[nodiscard]] static UNNotificationSound defaultSound() { return {}; }
    bool operator==(const UNNotificationSound&) const = default;
};

struct UNNotificationContent {
    std::string title;
    std::string subtitle;
    std::string body;
    // No sound when absent.
    std::optional<UNNotificationSound> sound;
    Foundation::PropertyListValue::Dictionary userInfo;
    bool operator==(const UNNotificationContent&) const = default;
};

using UNMutableNotificationContent = UNNotificationContent;

std::ostream& operator<<(std::ostream& out, const UNNotificationContent& content);
void to_json(nlohmann::json& json, const UNNotificationContent& content);
void from_json(const nlohmann::json& json, UNNotificationContent& content);
