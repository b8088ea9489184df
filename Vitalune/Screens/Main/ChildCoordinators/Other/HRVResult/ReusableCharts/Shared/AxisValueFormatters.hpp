#pragma once
// The app's axis label formatters. Each turns an axis value into a position by dropping its
// fraction (2.7 gives 2, -0.5 gives 0) and answers the empty text outside its data.
//
// - LabelAxisValueFormatter: the text at position − amountOfLabelsToSkip.
// - DateAxisValueFormatter: the date at position − amountOfLabelsToSkip in `format`, current
//   locale, upper-cased.
// - TimelineChartXAxisFormatter: the date at the position as two lines, the short time and
//   "d MMM" ("10:30" over "5 Mar"); a one-value chart labels only position 0.
// - RestPulseChartXAxisFormatter: the whole number at the position.

#include "Charts/AxisValueFormatter.hpp"
#include "Foundation/Date.hpp"

#include <optional>
#include <string>
#include <vector>

class LabelAxisValueFormatter : public AxisValueFormatter {
public:
    explicit LabelAxisValueFormatter(std::vector<std::string> values) : values(std::move(values)) {}
    [[nodiscard]] std::string stringForValue(double value, const AxisBase* axis) const override;

    std::vector<std::string> values;
    int amountOfLabelsToSkip = 0;
};

class DateAxisValueFormatter : public AxisValueFormatter {
public:
    DateAxisValueFormatter(std::vector<Foundation::Date> dates, std::string format, bool isUppercased)
        : dates(std::move(dates)), format(std::move(format)), isUppercased(isUppercased) {}
    [[nodiscard]] std::string stringForValue(double value, const AxisBase* axis) const override;

    std::vector<Foundation::Date> dates;
    std::string format;
    bool isUppercased = false;
    int amountOfLabelsToSkip = 0;
};

class TimelineChartXAxisFormatter : public AxisValueFormatter {
public:
    [[nodiscard]] std::string stringForValue(double value, const AxisBase* axis) const override;

    std::optional<std::vector<Foundation::Date>> dates;
    bool isOneValueChart = false;
};

class RestPulseChartXAxisFormatter : public AxisValueFormatter {
public:
    [[nodiscard]] std::string stringForValue(double value, const AxisBase* axis) const override;

    std::optional<std::vector<int>> valuesToShow;
};

namespace ChartLabelText {
// The position an axis value stands for: its fraction dropped; nothing when not finite.
[[nodiscard]] std::optional<long long> position(double value);
// The short time of `date` in the current locale ("10:30 AM" in English, "10:30" elsewhere).
[[nodiscard]] std::string shortTime(Foundation::Date date);
// `date` in `pattern`, current locale.
[[nodiscard]] std::string formatted(Foundation::Date date, const std::string& pattern);
// Upper-cased (ASCII and the common Latin and Cyrillic letters by the locale-free rule).
[[nodiscard]] std::string uppercased(std::string text);
} // namespace ChartLabelText
