/*
 * Prints a notification's content for reading and converts it to and from JSON. The two JSON
 * functions must keep the same keys and types, because reading requires every key that writing
 * produces.
 */
#include "UserNotifications/UNNotificationContent.hpp"

#include <nlohmann/json.hpp>

#include <ostream>

std::ostream& operator<<(std::ostream& out, const UNNotificationContent& content) {
    out << "UNNotificationContent(title: \"" << content.title << "\", body: \"" << content.body
        << "\", sound: " << (content.sound ? "default" : "none") << ", userInfo: [";
    const char* separator = "";
    for (const auto& [key, value] : content.userInfo) {
        out << separator << '"' << key << "\": " << value;
        separator = ", ";
    }
    return out << "])";
}

void to_json(nlohmann::json& json, const UNNotificationContent& content) {
    // The sound is stored only as present or absent, which loses nothing while the default sound
    // is the only value the type can hold.
    json = nlohmann::json{{"title", content.title},
                          {"subtitle", content.subtitle},
                          {"body", content.body},
                          {"sound", content.sound.has_value()},
                          {"userInfo", content.userInfo}};
}

void from_json(const nlohmann::json& json, UNNotificationContent& content) {
    // A missing key or a wrong type throws, and the fields assigned before that point keep their
    // new values.
    content.title = json.at("title").get<std::string>();
    content.subtitle = json.at("subtitle").get<std::string>();
    content.body = json.at("body").get<std::string>();
    content.sound = json.at("sound").get<bool>()
                        ? std::optional(UNNotificationSound::defaultSound())
                        : std::nullopt;
    content.userInfo = json.at("userInfo").get<Foundation::PropertyListValue::Dictionary>();
}
