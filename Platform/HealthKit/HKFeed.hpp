#pragma once
// Reading and writing what feeds a health database: the JSON form and the CSV export.
//
// JSON: { "available", "unavailableTypes", "sheetAnswer" ("allowAll" | "denyAll" | "hold"),
// "readRefused", "characteristics": { "dateOfBirth": "YYYY-MM-DD", "biologicalSex":
// "notSet" | "female" | "male" | "other" }, "samples": [...], "heartbeatSeries": [...] }; a sample
// has "type", "uuid" (optional), "start", "end", and by kind "value" + "unit" (quantities), "value"
// (categories), "activityType", "duration", "energy", "distance" (workouts); a series has "beats":
// [{ "t": seconds, "gap": bool }]. Every sample may have "device" and "source", and "workout" (the
// uuid of the workout it was recorded during).
//
// CSV: a header row naming columns (any order; unknown columns are refused), then one sample a
// row, a heartbeat series one row per beat under its uuid. Columns: type, uuid, start, end,
// value, unit, sourceName, bundleIdentifier, sourceVersion, productType, deviceName,
// manufacturer, model, hardwareVersion, firmwareVersion, beatTime, gap.
//
// Dates are ISO 8601 texts ("2024-03-14T07:58:00Z", fractional seconds allowed) or, in JSON,
// seconds since 1970. A feed is checked whole: an unknown type or unit, a bad date, a start
// after its end, a unit of the wrong dimension, beat times that are not finite and strictly
// increasing: HKFeedError naming the line (CSV) or JSON path and the field.

#include "HealthKit/HKHealthDatabase.hpp"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

class HKFeedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace HKFeedFormat {

[[nodiscard]] HKFeed parseJSON(std::string_view text);
[[nodiscard]] HKFeed parseCSV(std::string_view text);
// By content: JSON when the first non-blank character is '{', else CSV. Throws HKFeedError
// (also for a file that cannot be read).
[[nodiscard]] HKFeed load(const std::filesystem::path& file);
// A heartbeat series from an RR list in milliseconds (one a line, "#" comments; a blank or
// non-positive entry is a missing beat): beat times are the running sum from 0, a gap where an
// interval is missing; the series ends at `end`.
[[nodiscard]] HKFeed seriesFromRR(std::string_view rrText, Foundation::Date end);

// The JSON form of a feed (dates as seconds since 1970, so they read back exactly).
[[nodiscard]] nlohmann::json toJSON(const HKFeed& feed);
// Checks samples fed in code; `where` names each sample in messages.
void check(const HKSample& sample, const std::string& where);
// Counts by type identifier.
[[nodiscard]] std::map<std::string, std::size_t> countsByType(const HKFeed& feed);

} // namespace HKFeedFormat
