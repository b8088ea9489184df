#pragma once
// The readiness accuracy record kept in user defaults under "readinessLastAccuracyInfo", as JSON
// data {"date", "accuracy", "daysCountWithoutInterruption"} with the date in seconds since the
// reference date. Free functions over any suite; callable from any thread, as the defaults are.

#include "Foundation/Date.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string_view>

namespace Foundation {
class UserDefaults;
}

struct AccuracyInfo {
    static constexpr const char* userDefaultsKey = "readinessLastAccuracyInfo";

    Foundation::Date date; // the newest measurement counted
    double accuracy = 0;   // percent
    std::int64_t daysCountWithoutInterruption = 0;

    bool operator==(const AccuracyInfo&) const = default;
};

// Every key is required; a missing or mistyped one throws HMHealthMonitor::DecodingError.
void to_json(nlohmann::ordered_json& json, const AccuracyInfo& value);
void from_json(const nlohmann::ordered_json& json, AccuracyInfo& value);
std::ostream& operator<<(std::ostream& out, const AccuracyInfo& value);

// The record stored as JSON data under `forKey`; absent when the key holds no data. Throws
// HMHealthMonitor::DecodingError when the data is not the record's JSON.
[[nodiscard]] std::optional<AccuracyInfo> accuracyInfo(const Foundation::UserDefaults& defaults,
                                                       std::string_view forKey);
// Writes `info` under `forKey`; false (and nothing written) when a number is not finite.
bool storeAccuracyInfo(Foundation::UserDefaults& defaults, const AccuracyInfo& info,
                       std::string_view forKey = AccuracyInfo::userDefaultsKey);
