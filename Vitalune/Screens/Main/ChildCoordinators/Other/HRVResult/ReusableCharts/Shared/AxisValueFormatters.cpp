/*
 * Turns axis values into label text. Each formatter reduces the value to a whole position, looks
 * it up in its own list and answers the empty text when nothing is there. Positions travel as
 * optionals, so a non-finite value stays empty through the skip and the lookup. Date text goes
 * through a formatter cache that each thread keeps for itself.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/AxisValueFormatters.hpp"

#include "Foundation/DateFormatter.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/TimeZone.hpp"

#include <cctype>
#include <map>
#include <memory>
#include <tuple>
#include <cmath>

namespace ChartLabelText {

std::optional<long long> position(double value) {
    // The bound keeps the cast inside long long and leaves room to subtract a label skip
    // afterwards; infinity and NaN fail the first test.
    if (!std::isfinite(value) || std::abs(value) > 1e15) return std::nullopt;
    return static_cast<long long>(std::trunc(value));
}

std::string formatted(Foundation::Date date, const std::string& pattern) {
    // Formatters are costly to make: one per pattern, locale and time zone, kept per thread.
    using Key = std::tuple<std::string, std::string, std::string>;
    thread_local std::map<Key, std::unique_ptr<Foundation::DateFormatter>> formatters;
    Key key{pattern, Foundation::Locale::current().identifier(), Foundation::TimeZone::current().identifier()};
    auto& formatter = formatters[key];
    if (!formatter) {
        // The lookup above has already added an empty slot, so the 65th distinct key clears the
        // cache. Clearing leaves `formatter` dangling, hence the immediate return through a second
        // call, which starts from an empty map and stores one entry.
        if (formatters.size() > 64) {
            formatters.clear();
            return formatted(date, pattern);
        }
        formatter = std::make_unique<Foundation::DateFormatter>();
        formatter->setDateFormat(pattern);
    }
    return formatter->string(date);
}

std::string shortTime(Foundation::Date date) {
    const auto region = Foundation::Locale::current().regionCode();
    // A locale without a region code gets the 24-hour form.
    const bool twelveHour = region && (*region == "US" || *region == "CA" || *region == "AU" ||
                                       *region == "IN" || *region == "PH");
    return formatted(date, twelveHour ? "h:mm a" : "HH:mm");
}

std::string uppercased(std::string text) {
    for (auto& c : text) {
        if (static_cast<unsigned char>(c) < 0x80) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

} // namespace ChartLabelText

namespace {
template <class List> const typename List::value_type* at(const List& list, std::optional<long long> i) {
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    if (!i || *i < 0 || *i >= static_cast<long long>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(*i)];
}
std::optional<long long> skipped(std::optional<long long> i, int skip) {
    // With skip 2, position 3 reads element 1, while position 1 becomes -1 and is rejected by
    // `at`.
    return i ? std::optional(*i - skip) : std::nullopt;
}
} // namespace

std::string LabelAxisValueFormatter::stringForValue(double value, const AxisBase*) const {
    const auto* text = at(values, skipped(ChartLabelText::position(value), amountOfLabelsToSkip));
    return text ? *text : std::string{};
}

std::string DateAxisValueFormatter::stringForValue(double value, const AxisBase*) const {
    const auto* date = at(dates, skipped(ChartLabelText::position(value), amountOfLabelsToSkip));
    return date ? ChartLabelText::uppercased(ChartLabelText::formatted(*date, format)) : std::string{};
}

std::string TimelineChartXAxisFormatter::stringForValue(double value, const AxisBase*) const {
    const auto i = ChartLabelText::position(value);
    if (isOneValueChart && i && *i > 0) return {};
    if (!dates) return {};
    const auto* date = at(*dates, i);
    if (!date) return {};
    return ChartLabelText::shortTime(*date) + ChartLabelText::formatted(*date, "\nd MMM");
}

std::string RestPulseChartXAxisFormatter::stringForValue(double value, const AxisBase*) const {
    if (!valuesToShow) return {};
    const auto* number = at(*valuesToShow, ChartLabelText::position(value));
    return number ? std::to_string(*number) : std::string{};
}
