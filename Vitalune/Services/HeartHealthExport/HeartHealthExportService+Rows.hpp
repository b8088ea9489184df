#pragma once
// The entries of the heart-health report's tables and the texts made from them: one measurement
// as a heart-rate row entry, one blood-pressure entry as a blood-pressure row entry, the day, time
// and value texts of their cells, and the statistics printed above each table. Pure functions of
// their inputs; main thread (texts come from the "Localization" table).

#include "Foundation/Date.hpp"
#include "Foundation/DateFormatter.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class NSAttributedString;
struct BloodPressureMeasurement;

namespace HeartHealthReport {

// A norm as (low, high): a value v is inside when low < v < high. A profile without gender or
// age has no norm, given as (0, 0): nothing can be compared with it.
using NormRange = std::pair<int, int>;

[[nodiscard]] inline bool hasNorm(NormRange norm) { return norm.first < norm.second; }

struct HeartRateData {
    Foundation::Date date;
    double bpm = 0; // mean heart rate, beats per minute
    double hrv = 0; // the HRV score shown to the user
    // How many of the collected intervals were left out; none where the count is not kept.
    std::optional<HealthVariability::IntervalCount> intervals = std::nullopt;

    // The value rounded to the nearest whole number in regular 7; outside a norm in bold 7
    // "secondary_red". Without a norm the value is never marked.
    [[nodiscard]] std::shared_ptr<NSAttributedString> bpmText(NormRange normRange) const;
    [[nodiscard]] std::shared_ptr<NSAttributedString> hrvText(NormRange normRange) const;
    // "13 of 100": the left-out and collected counts; "-" where the count is not kept.
    [[nodiscard]] std::string leftOutText() const;

    bool operator==(const HeartRateData&) const = default;
};

struct BloodPressureData {
    Foundation::Date date;
    std::int64_t systolic = 0;  // mmHg
    std::int64_t diastolic = 0; // mmHg

    // The category's word in bold 7, in the category's colour.
    [[nodiscard]] std::shared_ptr<NSAttributedString> statusText() const;

    bool operator==(const BloodPressureData&) const = default;
};

// Entries grouped by the calendar day they fall on: each day once, at its start, in ascending
// order, with at least one entry in the order given.
template <class Entry> struct DayGroup {
    Foundation::Date date;
    std::vector<Entry> entries;

    bool operator==(const DayGroup&) const = default;
};

// Groups by the start of each entry's day in the current calendar; an entry whose day cannot be
// formed is left out.
[[nodiscard]] std::vector<DayGroup<HeartRateData>>
groupedByDay(const std::vector<HeartRateData>& entries);
[[nodiscard]] std::vector<DayGroup<BloodPressureData>>
groupedByDay(const std::vector<BloodPressureData>& entries);

// The texts joined, each but the last followed by the separator in the attributes of its own
// first character (none when it is empty).
[[nodiscard]] std::shared_ptr<NSAttributedString>
joined(const std::vector<std::shared_ptr<NSAttributedString>>& texts, const std::string& separator);

// Whole values of one quantity (heart rate or HRV), each truncated toward zero and sorted: the
// first is the minimum, the last the maximum, the average the mean of the values truncated toward
// zero (summed in 64 bits). Values must be finite and within the range of int.
struct WholeValueStatistics {
    std::vector<int> sorted;

    [[nodiscard]] static WholeValueStatistics of(const std::vector<double>& values);
    [[nodiscard]] int minimum() const { return sorted.front(); }
    [[nodiscard]] int maximum() const { return sorted.back(); }
    [[nodiscard]] int average() const;
};

// Blood-pressure entries sorted by systolic, then diastolic: the minimum is the first, the
// maximum the last, the "average" the entry at count / 2 (the upper middle one of an even count).
struct BloodPressureStatistics {
    std::vector<BloodPressureData> sorted;

    [[nodiscard]] static BloodPressureStatistics of(std::vector<BloodPressureData> entries);
    [[nodiscard]] const BloodPressureData& minimum() const { return sorted.front(); }
    [[nodiscard]] const BloodPressureData& maximum() const { return sorted.back(); }
    [[nodiscard]] const BloodPressureData& average() const { return sorted[sorted.size() / 2]; }
};

// Whether a stored value can be a whole number of a table or the statistics: finite and within
// the range of int.
[[nodiscard]] bool isWholeNumberValue(double value);

// "MMM d, yyyy" in the current locale, each word capitalised ("Dec 14, 2026", "Déc. 14, 2026"):
// the date texts of the report screen, of the settings and of the report's day rows.
[[nodiscard]] std::string reportDateText(Foundation::Date date);
// The date such a text spells in the current locale; nothing when it does not parse.
[[nodiscard]] std::optional<Foundation::Date> reportDate(const std::string& text);
// The time in the short style of the default locale ("9:05 AM").
[[nodiscard]] std::string reportTimeText(Foundation::Date date);

// The two texts of a table row's day and times, as reportDateText and reportTimeText give them,
// through formatters made once for the whole table.
class ReportDateTexts {
public:
    ReportDateTexts();
    [[nodiscard]] std::string date(Foundation::Date date) const;
    [[nodiscard]] std::string time(Foundation::Date date) const;

private:
    Foundation::DateFormatter dateFormatter_;
    Foundation::DateFormatter timeFormatter_;
};

} // namespace HeartHealthReport
