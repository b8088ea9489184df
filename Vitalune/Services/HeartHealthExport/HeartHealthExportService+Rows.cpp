/*
 * Turns measurements into the day groups, cell texts and statistics of the report. Entries are
 * first grouped by calendar day, then each entry makes its own cell texts, which joined() stacks
 * into one cell. The statistics work on separate sorted copies, where position gives the minimum
 * and maximum. Date texts are written and read with one format and locale, so a text shown to the
 * user can be turned back into its day.
 */
#include "Vitalune/Services/HeartHealthExport/HeartHealthExportService+Rows.hpp"

#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Models/Storage/BloodPressureMeasurement+Category.hpp"
#include "Vitalune/Services/HeartHealthExport/HeartHealthExportService+Fonts.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/Characters.hpp"
#include "Foundation/DateFormatter.hpp"
#include "UIKit/NSAttributedString.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

namespace HeartHealthReport {

namespace {

using Key = NSAttributedString::Key;

std::shared_ptr<NSAttributedString> valueText(double value, NormRange norm) {
    const auto v = roundedInt(value);
    auto text = NSMutableAttributedString::make(std::to_string(v), {{Key::font, regularFont(7)}});
    // The rounded number is compared, not the raw value, so the mark agrees with what is printed:
    // with a norm of (60, 100), 99.6 prints as 100 and is marked, while 99.4 prints as 99 and is
    // not.
    if (hasNorm(norm) && !(norm.first < v && v < norm.second)) {
        const NSRange all{0, text->length()};
        text->addAttribute(Key::foregroundColor, namedColor("secondary_red"), all);
        // Replaces the regular font set above over the whole text.
        text->addAttribute(Key::font, boldFont(7), all);
    }
    return text;
}

template <class Entry> std::vector<DayGroup<Entry>> grouped(const std::vector<Entry>& entries) {
    // Keyed by the start of the day in seconds, so iteration gives the days in ascending order
    // whatever the order of the input.
    std::map<double, std::vector<Entry>> days;
    const auto calendar = Foundation::Calendar::current();
    for (const auto& entry : entries) {
        using Component = Foundation::Calendar::Component;
        const auto parts = calendar.dateComponents(
            {Component::year, Component::month, Component::day}, entry.date);
        // Rebuilding a date from year, month and day alone drops the time, so entries at 09:00 and
        // 21:00 share one key.
        const auto day =
            calendar.date(Foundation::DateComponents{parts.year, parts.month, parts.day});
        if (!day) continue;
        days[day->timeIntervalSinceReferenceDate].push_back(entry);
    }
    std::vector<DayGroup<Entry>> result;
    for (auto& [start, dayEntries] : days)
        result.push_back({Foundation::Date{start}, std::move(dayEntries)});
    return result;
}

} // namespace

std::shared_ptr<NSAttributedString> HeartRateData::bpmText(NormRange normRange) const {
    return valueText(bpm, normRange);
}

std::shared_ptr<NSAttributedString> HeartRateData::hrvText(NormRange normRange) const {
    return valueText(hrv, normRange);
}

std::string HeartRateData::leftOutText() const {
    if (!intervals) return "-";
    return localized("health_report_left_out_value", {intervals->leftOut, intervals->collected});
}

std::shared_ptr<NSAttributedString> BloodPressureData::statusText() const {
    const auto category = bloodPressureCategory(systolic, diastolic);
    // The temporary string behind c_str() lives until the end of the full expression, long enough
    // for namedColor to read it.
    return NSAttributedString::make(
        localized(textKey(category)),
        {{Key::font, boldFont(7)},
         {Key::foregroundColor, namedColor(std::string(colorName(category)).c_str())}});
}

std::vector<DayGroup<HeartRateData>> groupedByDay(const std::vector<HeartRateData>& entries) {
    return grouped(entries);
}

std::vector<DayGroup<BloodPressureData>>
groupedByDay(const std::vector<BloodPressureData>& entries) {
    return grouped(entries);
}

std::shared_ptr<NSAttributedString>
joined(const std::vector<std::shared_ptr<NSAttributedString>>& texts,
       const std::string& separator) {
    auto result = NSMutableAttributedString::make();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        result->append(*texts[i]);
        // No separator follows the last text, so "72" and "75" joined by a line break give two
        // lines and no empty third.
        if (i + 1 == texts.size()) break;
        const auto attributes =
            texts[i]->length() > 0 ? texts[i]->attributes(0) : NSAttributedString::Attributes{};
        result->append(*NSAttributedString::make(separator, attributes));
    }
    return result;
}

WholeValueStatistics WholeValueStatistics::of(const std::vector<double>& values) {
    WholeValueStatistics statistics;
    // Truncation drops the fraction: 71.9 counts as 71 and -0.5 as 0.
    for (const double value : values)
        statistics.sorted.push_back(narrowedInt(truncatedInt(value)));
    std::sort(statistics.sorted.begin(), statistics.sorted.end());
    return statistics;
}

int WholeValueStatistics::average() const {
    // Guards the division below. minimum() and maximum() have no such answer and need at least one
    // value.
    if (sorted.empty()) return 0;
    std::int64_t sum = 0;
    for (const int value : sorted)
        sum += value;
    // The size is cast to a signed type so that a negative sum is not converted to unsigned. For
    // 71, 72 and 72 the sum is 215 and the result 71.
    return static_cast<int>(sum / static_cast<std::int64_t>(sorted.size()));
}

BloodPressureStatistics BloodPressureStatistics::of(std::vector<BloodPressureData> entries) {
    // (120, 80), (118, 85), (120, 75) sort to (118, 85), (120, 75), (120, 80), so average() gives
    // (120, 75), a pair that was really measured. Equal pairs keep their given order. An empty
    // list leaves the three accessors nothing to return.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.systolic != b.systolic ? a.systolic < b.systolic : a.diastolic < b.diastolic;
    });
    return {std::move(entries)};
}

bool isWholeNumberValue(double value) {
    // The limits lie one beyond int on each side because truncation pulls a fraction back: with a
    // 32-bit int, 2147483647.5 still becomes 2147483647, but 2147483648 is refused.
    return std::isfinite(value) && value > static_cast<double>(INT_MIN) - 1 &&
           value < static_cast<double>(INT_MAX) + 1;
}

ReportDateTexts::ReportDateTexts() {
    dateFormatter_.setDateFormat("MMM d, yyyy");
    dateFormatter_.setLocale(Foundation::Locale::current());
    // Without a date style the text holds the time alone.
    timeFormatter_.setDateStyle(Foundation::DateFormatter::Style::none);
    timeFormatter_.setTimeStyle(Foundation::DateFormatter::Style::shortStyle);
}

std::string ReportDateTexts::date(Foundation::Date date) const {
    return Foundation::capitalized(dateFormatter_.string(date));
}

std::string ReportDateTexts::time(Foundation::Date date) const {
    return timeFormatter_.string(date);
}

std::string reportDateText(Foundation::Date date) {
    // Builds both formatters for a single text; loops should keep one ReportDateTexts instead.
    return ReportDateTexts().date(date);
}

std::optional<Foundation::Date> reportDate(const std::string& text) {
    Foundation::DateFormatter formatter;
    // Format and locale must stay the same as in the ReportDateTexts constructor, or texts from
    // reportDateText() stop reading back. The text has no time, so only the day survives the round
    // trip.
    formatter.setDateFormat("MMM d, yyyy");
    formatter.setLocale(Foundation::Locale::current());
    return formatter.date(text);
}

std::string reportTimeText(Foundation::Date date) {
    return ReportDateTexts().time(date);
}

} // namespace HeartHealthReport
