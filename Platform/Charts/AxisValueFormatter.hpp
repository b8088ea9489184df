#pragma once
// Texts of axis labels: the chart asks its axis's formatter for the text at each label position.

#include <memory>
#include <optional>
#include <string>
#include <vector>

class AxisBase;

class AxisValueFormatter {
public:
    virtual ~AxisValueFormatter() = default;
    [[nodiscard]] virtual std::string stringForValue(double value, const AxisBase* axis) const = 0;
};

// Labels by position: the value rounded to the nearest whole number picks the text; positions
// outside the list give the empty text.
class IndexAxisValueFormatter : public AxisValueFormatter {
public:
    explicit IndexAxisValueFormatter(std::vector<std::string> values) : values(std::move(values)) {}
    [[nodiscard]] std::string stringForValue(double value, const AxisBase* axis) const override;

    std::vector<std::string> values;
};

// Numbers with a fixed count of decimals, or, without one, as many as the axis's label step needs
// (0 for a step of 1 or more, 1 for 0.1 ...); grouped by thousands with ",".
class DefaultAxisValueFormatter : public AxisValueFormatter {
public:
    DefaultAxisValueFormatter() = default;
    explicit DefaultAxisValueFormatter(int decimals) : decimals(decimals) {}
    [[nodiscard]] std::string stringForValue(double value, const AxisBase* axis) const override;

    std::optional<int> decimals;
};
