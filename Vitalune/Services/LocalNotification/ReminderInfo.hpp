#pragma once
// The measurement-reminder choice: one switch and the reminder ids, one per time of day in the
// person's order. A plain value, stored as JSON data under "reminderInfo" in the standard user
// defaults. An id is "measurementReminder" followed by the time as "HHmm" (locale "en").

#include <nlohmann/json_fwd.hpp>

#include <iosfwd>
#include <string>
#include <vector>

struct ReminderInfo {
    static constexpr const char* userDefaultsKey = "reminderInfo";

    bool isTurnedOn = false;
    std::vector<std::string> ids;

    // What stands in for the record while none is stored: 08:00 and 14:00, switched on.
    [[nodiscard]] static const std::vector<std::string>& defaultIds();

    bool operator==(const ReminderInfo&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ReminderInfo& info);
// Keys "isTurnedOn" and "ids", both required when reading; nlohmann's errors otherwise.
void to_json(nlohmann::ordered_json& json, const ReminderInfo& info);
void from_json(const nlohmann::json& json, ReminderInfo& info);
