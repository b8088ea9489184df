#pragma once
// The one JSON dialect of every command's output: ISO 8601 UTC dates, enumerations by name.

#include "Foundation/Date.hpp"

#include <nlohmann/json_fwd.hpp>

#include <string>

struct HMHealthVariability;
struct HealthVariability;

namespace Tools {

// "2025-01-01T08:00:00Z": the instant in UTC, to the second.
[[nodiscard]] std::string isoDate(Foundation::Date date);

// The engine's keyed result record as the commands print it: the record's keys and order, its
// date as isoDate, the uniformity's state and the source's monitor by name. Throws
// HMHealthMonitor::EncodingError naming the key of a value that is not a number.
[[nodiscard]] nlohmann::ordered_json recordJSON(const HMHealthVariability& record);

// The names of the record's enumerations, as the text and JSON outputs give them.
[[nodiscard]] const char* uniformityName(int rawState);
[[nodiscard]] const char* monitorName(int rawMonitor);

// One stored measurement as the listing commands print it; "intervals" (collected, left out) only
// where the measurement's interval count is known.
[[nodiscard]] nlohmann::ordered_json measurementJSON(const HealthVariability& item);

} // namespace Tools
