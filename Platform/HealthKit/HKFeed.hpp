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
// seconds since 1970. A feed is checked whole: an unknown type, unit or top-level key, a bad
// date, a start after its end, a unit of the wrong dimension, a number too large for a double, a
// value outside its plausible range, a uuid given twice: HKFeedError naming the line (CSV) or
// JSON path and the field.
//
// Plausible values (both ends included): heart rate 20-300 count/min, and so beat-to-beat
// intervals of 200-3,000 ms between two beats of a series that no gap parts, HRV (SDNN) 0-1,000 ms,
// body mass 1-500 kg, height 0.3-3 m; a workout's energy 0-20,000 kcal, distance 0-1,000 km,
// duration 0-86,400 s and activityType 1-76 or 3000 (other); sleep analysis values 0-5; dates
// from 1970-01-01 to 2100-01-01; beats from 0 to the series' length, strictly increasing; a
// date of birth a real day, not after today.

#include "HealthKit/HKHealthDatabase.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class HKFeedError : public std::runtime_error {
public:
    // A NUL of the input quoted in `message` is shown as \x00, so that what() holds all of it.
    explicit HKFeedError(const std::string& message);
};

// The health database's own file: the JSON form with each sample's "anchor" and the root's
// "nextAnchor", so a reload keeps every anchor. Samples of an older file without anchors are
// numbered in file order after the largest anchor it holds. Its values are not held to the
// plausible ranges: what was stored once is read back.
struct HKStoredFeed {
    HKFeed feed;
    std::vector<std::uint64_t> anchors; // one per sample of `feed`
    std::uint64_t nextAnchor = 1;
};

namespace HKFeedFormat {

// The rates a heart beats at (count/min, both ends taken), and the intervals between two of its
// beats that they give (ms).
inline constexpr double leastHeartRate = 20;
inline constexpr double mostHeartRate = 300;
inline constexpr double shortestBeatInterval = 60000 / mostHeartRate;
inline constexpr double longestBeatInterval = 60000 / leastHeartRate;
// An interval taken between two beat times in seconds carries their rounding.
inline constexpr double beatIntervalTolerance = 1e-6;
inline constexpr const char* noBeatIntervalText = "no beat-to-beat interval (200 to 3000 ms)";
[[nodiscard]] bool isBeatInterval(double milliseconds);

[[nodiscard]] HKFeed parseJSON(std::string_view text);
[[nodiscard]] HKStoredFeed parseStored(std::string_view text);
// Writes the database's own file: the settings of `settings` (which holds no samples) and
// `samples` with their anchors, each written as it comes rather than the whole file made first.
void writeStored(std::ostream& out, const HKFeed& settings, const std::vector<HKHealthDatabase::Stored>& samples,
                 std::uint64_t nextAnchor);
[[nodiscard]] HKFeed parseCSV(std::string_view text);
// By content, after a UTF-8 byte-order mark if there is one: JSON when the first non-blank
// character is '{' or '[' or the whole text is one JSON value, else CSV. Throws HKFeedError (also
// for a file that cannot be read, a JSON document that is not an object, and text that is not
// UTF-8, with the line or JSON path and the field).
[[nodiscard]] HKFeed load(const std::filesystem::path& file);
// The longest files read (bytes): a longer one is refused once it passes the bound, naming it,
// with nothing past it held.
inline constexpr std::size_t maximumFeedSize = 256u << 20;
inline constexpr std::size_t maximumRRFileSize = 16u << 20;
// seriesFromRR of the file's text. Throws HKFeedError (also for a file that cannot be read).
[[nodiscard]] HKFeed loadRR(const std::filesystem::path& file, Foundation::Date end);
// A heartbeat series from an RR list in milliseconds (one a line, "#" comments; a blank or
// non-positive entry is a missing beat): beat times are the running sum from 0, a gap where an
// interval is missing; the series ends at `end`. An entry that is no number, or an interval no
// heart beats at, is refused naming its line.
[[nodiscard]] HKFeed seriesFromRR(std::string_view rrText, Foundation::Date end);

// The JSON form of a feed (dates as seconds since 1970, so they read back exactly).
[[nodiscard]] nlohmann::json toJSON(const HKFeed& feed);
// Checks samples fed in code, plausible ranges included; `where` names each sample in messages.
void check(const HKSample& sample, const std::string& where);
// Refuses a uuid given twice in one feed, and two equal samples without uuid, naming both places.
void checkRepeats(const HKFeed& feed);
// Whether two samples are the same reading: type, start, end, value and source.
[[nodiscard]] bool isSameSample(const HKSample& a, const HKSample& b);
// Counts by type identifier.
[[nodiscard]] std::map<std::string, std::size_t> countsByType(const HKFeed& feed);

} // namespace HKFeedFormat
