/*
 * Computes the ranges a set contributes to the axes and picks its colours. The range methods pass
 * over the entries once, feeding widen, which drops non-finite values; an entry counts only when
 * its other coordinate is finite too. Bar sets replace the y range so that a stack counts by its
 * two ends rather than its sum.
 */
#include "Charts/ChartDataSet.hpp"

#include <algorithm>
#include <cmath>

namespace {
void widen(std::optional<std::pair<double, double>>& range, double value) {
    if (!std::isfinite(value)) return;
    if (!range) {
        range = std::pair{value, value};
    } else {
        range->first = std::min(range->first, value);
        range->second = std::max(range->second, value);
    }
}
} // namespace

ChartDataSet::ChartDataSet(Entries entries, std::string label)
    : label(std::move(label)), entries_(std::move(entries)) {}

std::optional<std::pair<double, double>> ChartDataSet::xRange() const {
    std::optional<std::pair<double, double>> range;
    for (const auto& e : entries_) {
        // Without this check a point that has no finite y would still stretch the x axis.
        if (std::isfinite(e->y)) widen(range, e->x);
    }
    return range;
}

std::optional<std::pair<double, double>> ChartDataSet::yRange() const {
    std::optional<std::pair<double, double>> range;
    for (const auto& e : entries_) {
        if (std::isfinite(e->x)) widen(range, e->y);
    }
    return range;
}

UIColor ChartDataSet::color(std::size_t index) const {
    // The empty check must come first, as a remainder by zero is undefined. With three colours,
    // index 4 gives colour 1.
    return colors.empty() ? UIColor::blackColor() : colors[index % colors.size()];
}

BarChartDataSet::BarChartDataSet(Entries entries, std::string label)
    : ChartDataSet(std::move(entries), std::move(label)) {}

std::optional<std::pair<double, double>> BarChartDataSet::yRange() const {
    std::optional<std::pair<double, double>> range;
    for (const auto& e : entries()) {
        if (!std::isfinite(e->x)) continue;
        const auto* bar = dynamic_cast<const BarChartDataEntry*>(e.get());
        if (bar && bar->yValues) {
            // Segments above and below zero add up separately: {3, -2, 4} spans -2 to 7, though
            // its y is 5. Both sums start at zero, so a stack's range includes zero, while a plain
            // bar contributes just its y.
            double positive = 0, negative = 0;
            for (double v : *bar->yValues) {
                if (!std::isfinite(v)) continue;
                (v >= 0 ? positive : negative) += v;
            }
            widen(range, positive);
            widen(range, negative);
        } else {
            widen(range, e->y);
        }
    }
    return range;
}

std::size_t BarChartDataSet::stackSize() const {
    // Starting at 1 covers plain bars, an empty set and a bar whose yValues is empty.
    std::size_t size = 1;
    for (const auto& e : entries()) {
        const auto* bar = dynamic_cast<const BarChartDataEntry*>(e.get());
        if (bar && bar->yValues) size = std::max(size, bar->yValues->size());
    }
    return size;
}

LineChartDataSet::LineChartDataSet(Entries entries, std::string label)
    : ChartDataSet(std::move(entries), std::move(label)) {}

UIColor LineChartDataSet::circleColor(std::size_t index) const {
    return circleColors.empty() ? UIColor::blackColor()
                                : circleColors[index % circleColors.size()];
}
