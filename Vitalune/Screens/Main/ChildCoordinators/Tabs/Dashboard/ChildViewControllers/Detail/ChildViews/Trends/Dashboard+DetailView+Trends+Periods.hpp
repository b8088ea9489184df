#pragma once
// How the trends page cuts measurements into periods: by measurement, day, week or month of the
// given calendar, each period with its axis label in the given locale, the seven latest, oldest
// first. Pure functions, any thread.

#include "Vitalune/Models/Storage/HealthVariability.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/Date.hpp"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace DashboardView::DetailView {

// The segments in their order; a case's position is its segment's index.
enum class TrendSegmentType { latest, days, weeks, months };

// The segment at a picked index: nothing below 0, `latest` from 4 on.
[[nodiscard]] std::optional<TrendSegmentType> trendSegment(int index);
// "latest", "days", "weeks", "months".
[[nodiscard]] std::string_view name(TrendSegmentType segment);
std::ostream& operator<<(std::ostream& out, TrendSegmentType segment);

// One period: its date (the measurement's instant, or the start of its day, week or month), its
// axis label (two lines) and its measurements in the order they were given. Never empty.
struct TrendPeriodGroup {
    Foundation::Date date;
    std::string label;
    std::vector<HealthVariability> items;

    bool operator==(const TrendPeriodGroup&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TrendPeriodGroup& group);

// At most this many periods reach the cards.
inline constexpr std::size_t trendPeriodCount = 7;

// The periods of `items` for `segment`, in `calendar` (its zone, locale and week rules); the
// seven latest, oldest first. A week starts on the calendar's first weekday, so a week across
// New Year is one period.
[[nodiscard]] std::vector<TrendPeriodGroup>
trendPeriods(const std::vector<HealthVariability>& items, TrendSegmentType segment,
             const Foundation::Calendar& calendar);

// The period a date falls in for `segment`: the date itself, or the start of its day, week or
// month; nothing when the calendar cannot form it.
[[nodiscard]] std::optional<Foundation::Date>
trendPeriodKey(Foundation::Date date, TrendSegmentType segment, const Foundation::Calendar& calendar);

// The plain mean of `value` over the period's measurements.
[[nodiscard]] double periodMean(const TrendPeriodGroup& group,
                                double (*value)(const HealthVariability&));
// The number in an HRV interpretation text: every "%" removed, the rest read as a decimal number
// (C locale) that must fill it; "nan", "inf", hexadecimal and any blank or word give nothing.
[[nodiscard]] std::optional<double> hrvNumber(std::string_view interpretation);

} // namespace DashboardView::DetailView
