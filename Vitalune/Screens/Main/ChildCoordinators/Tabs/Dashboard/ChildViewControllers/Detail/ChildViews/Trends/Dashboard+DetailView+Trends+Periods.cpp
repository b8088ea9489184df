/*
 * Sorts measurements into periods and reduces them to the numbers the trend cards plot.
 * trendPeriods asks trendPeriodKey for the start of each measurement's period, collects the
 * measurements under that date in an ordered map, keeps the latest periods and has PeriodLabeller
 * write their labels. The cards then call periodMean on a group, or hrvNumber on an interpretation
 * text. Keys and labels must come from the same calendar, or a label could name another day than
 * its group.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Trends/Dashboard+DetailView+Trends+Periods.hpp"

#include "Foundation/Characters.hpp"
#include "Foundation/DateFormatter.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <ostream>

namespace DashboardView::DetailView {

using Foundation::Calendar;
using Foundation::Date;
using Foundation::DateFormatter;

// Index 0 has no case of its own and reaches latest through the default. A negative index is what
// UIKit reports when no segment is selected (-1).
std::optional<TrendSegmentType> trendSegment(int index) {
    if (index < 0) return std::nullopt;
    switch (index) {
    case 1:
        return TrendSegmentType::days;
    case 2:
        return TrendSegmentType::weeks;
    case 3:
        return TrendSegmentType::months;
    default:
        return TrendSegmentType::latest;
    }
}

std::string_view name(TrendSegmentType segment) {
    switch (segment) {
    case TrendSegmentType::latest:
        return "latest";
    case TrendSegmentType::days:
        return "days";
    case TrendSegmentType::weeks:
        return "weeks";
    case TrendSegmentType::months:
        return "months";
    }
    return "latest";
}

std::ostream& operator<<(std::ostream& out, TrendSegmentType segment) { return out << name(segment); }

std::ostream& operator<<(std::ostream& out, const TrendPeriodGroup& group) {
    return out << "{" << group.date.timeIntervalSinceReferenceDate << ", \"" << group.label
               << "\", " << group.items.size() << " items}";
}

std::optional<Date> trendPeriodKey(Date date, TrendSegmentType segment, const Calendar& calendar) {
    using Component = Calendar::Component;
    switch (segment) {
    case TrendSegmentType::latest:
        // Nothing is rounded, so only measurements with exactly the same instant share a period.
        return date;
    case TrendSegmentType::days: {
        // Leaving out the time parts gives the start of the day: 14:35 on 5 March becomes 00:00 on
        // 5 March in the calendar's zone.
        const auto parts = calendar.dateComponents({Component::year, Component::month, Component::day}, date);
        return calendar.date(parts);
    }
    case TrendSegmentType::weeks: {
        // The week of (yearForWeekOfYear, weekOfYear) begins on the calendar's first weekday at
        // or before the day, whatever the rule for the year's first week.
        const auto day = calendar.dateComponents({Component::year, Component::month, Component::day}, date);
        const auto start = calendar.date(day);
        if (!start) return std::nullopt;
        const int weekday = calendar.component(Component::weekday, *start);
        // Days to step back to the first weekday, from 0 to 6. Weekdays count from Sunday = 1, so
        // with Monday (2) first a Sunday gives (1 - 2 + 7) % 7 = 6 and a Wednesday (4 - 2 + 7) % 7
        // = 2. Without the + 7 the Sunday would give -1, since % keeps the sign in C++.
        const int back = (weekday - calendar.effectiveFirstWeekday() + 7) % 7;
        // Steps in calendar days and not in blocks of 24 hours, so a clock change within the week
        // does not shift the start.
        return calendar.date(Component::day, -back, *start);
    }
    case TrendSegmentType::months: {
        const auto parts = calendar.dateComponents({Component::year, Component::month}, date);
        return calendar.date(Foundation::DateComponents{parts.year, parts.month, 1});
    }
    }
    return std::nullopt;
}

namespace {

// The formatters of one labelling pass, in the calendar's locale and zone.
class PeriodLabeller {
public:
    // Sets the patterns once for the whole pass. The line break between the two label lines comes
    // from the patterns, except for latest, where label() adds it.
    PeriodLabeller(const Calendar& calendar, TrendSegmentType segment)
        : calendar_(calendar), segment_(segment) {
        for (auto* formatter : {&first_, &second_}) {
            // A key is a midnight in the calendar's zone; read in another zone it could print the
            // day before, as midnight in Tokyo is 15:00 of the previous day in UTC.
            formatter->setLocale(calendar.locale);
            formatter->setTimeZone(calendar.timeZone);
        }
        switch (segment) {
        case TrendSegmentType::latest:
            first_.setTimeStyle(DateFormatter::Style::shortStyle);
            second_.setDateFormat("dd MMM");
            break;
        case TrendSegmentType::days:
            first_.setDateFormat("EEE\ndd MMM");
            break;
        case TrendSegmentType::weeks:
            first_.setDateFormat("dd MMM\n");
            second_.setDateFormat("dd MMM");
            break;
        case TrendSegmentType::months:
            first_.setDateFormat("MMM\nyyyy");
            break;
        }
    }

    [[nodiscard]] std::string label(Date key) const {
        using Foundation::capitalized;
        switch (segment_) {
        case TrendSegmentType::latest:
            return Foundation::uppercased(first_.string(key)) + "\n" +
                   capitalized(second_.string(key));
        case TrendSegmentType::weeks: {
            // The last day of the week is the start plus 6: a week from 3 March is labelled 03 Mar
            // over 09 Mar. If that day cannot be formed, the second line stays empty.
            const auto end = calendar_.date(Calendar::Component::day, 6, key);
            return capitalized(first_.string(key)) +
                   (end ? capitalized(second_.string(*end)) : std::string());
        }
        case TrendSegmentType::days:
        case TrendSegmentType::months:
            break;
        }
        return capitalized(first_.string(key));
    }

private:
    // Held by reference, so the calendar must outlive the labeller; trendPeriods keeps the
    // labeller local to the call.
    const Calendar& calendar_;
    TrendSegmentType segment_;
    DateFormatter first_;
    DateFormatter second_;
};

} // namespace

std::vector<TrendPeriodGroup> trendPeriods(const std::vector<HealthVariability>& items,
                                           TrendSegmentType segment, const Calendar& calendar) {
    // The map sorts the periods by date whatever the order of the input, while push_back keeps the
    // given order within a period.
    std::map<Date, std::vector<HealthVariability>> groups;
    for (const auto& item : items) {
        const auto key = trendPeriodKey(item.date, segment, calendar);
        // A measurement whose period cannot be formed is left out.
        if (key) groups[*key].push_back(item);
    }
    auto first = groups.begin();
    // Of 10 periods the first 3 are skipped and the last 7 kept. The size check also keeps the
    // unsigned subtraction from wrapping when there are fewer than 7.
    if (groups.size() > trendPeriodCount)
        std::advance(first, static_cast<std::ptrdiff_t>(groups.size() - trendPeriodCount));
    const PeriodLabeller labeller(calendar, segment);
    std::vector<TrendPeriodGroup> periods;
    // The measurements are moved out of the map, which is not read again afterwards; the date is a
    // const map key and is copied.
    for (auto it = first; it != groups.end(); ++it)
        periods.push_back({it->first, labeller.label(it->first), std::move(it->second)});
    return periods;
}

double periodMean(const TrendPeriodGroup& group, double (*value)(const HealthVariability&)) {
    double sum = 0;
    for (const auto& item : group.items) sum += value(item);
    // A group without measurements gives 0 instead of 0 / 0.
    return group.items.empty() ? 0 : sum / static_cast<double>(group.items.size());
}

std::optional<double> hrvNumber(std::string_view interpretation) {
    std::string text;
    for (const char c : interpretation)
        if (c != '%') text.push_back(c);
    if (text.empty()) return std::nullopt;
    double number = 0;
    const auto* end = text.data() + text.size();
    // from_chars ignores the locale and skips no leading blanks, so "45%" gives 45 while " 45"
    // fails.
    const auto [stop, error] = std::from_chars(text.data(), end, number, std::chars_format::general);
    // The end check rejects trailing text: "45 ms" stops at the blank and "0x1F" after the 0.
    // "inf" and "nan" do parse, and only isfinite turns them away.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

} // namespace DashboardView::DetailView
