/*
 * Gives the reminder choice its printed form, its JSON form in both directions, and the two ids
 * that apply while no record is stored.
 */
#include "Vitalune/Services/LocalNotification/ReminderInfo.hpp"

#include <nlohmann/json.hpp>

#include <ostream>

const std::vector<std::string>& ReminderInfo::defaultIds() {
    static const std::vector<std::string> ids{"measurementReminder0800", "measurementReminder1400"};
    return ids;
}

std::ostream& operator<<(std::ostream& out, const ReminderInfo& info) {
    out << "ReminderInfo(isTurnedOn: " << (info.isTurnedOn ? "true" : "false") << ", ids: [";
    const char* separator = "";
    for (const auto& id : info.ids) {
        out << separator << '"' << id << '"';
        separator = ", ";
    }
    return out << "])";
}

void to_json(nlohmann::ordered_json& json, const ReminderInfo& info) {
    // Each inner pair starts with a string, so nlohmann builds an object, not an array; the
    // ordered type keeps the switch ahead of the ids.
    json = nlohmann::ordered_json{{"isTurnedOn", info.isTurnedOn}, {"ids", info.ids}};
}

void from_json(const nlohmann::json& json, ReminderInfo& info) {
    info.isTurnedOn = json.at("isTurnedOn").get<bool>();
    info.ids = json.at("ids").get<std::vector<std::string>>();
}
