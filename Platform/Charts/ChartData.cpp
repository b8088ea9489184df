/*
 * Answers chart-wide questions by folding over the data sets, and lays bars out in groups. Ranges
 * and counts are computed afresh on each call, so they follow later edits to sets or entries. Sets
 * are dereferenced unchecked, so none may be null.
 */
#include "Charts/ChartData.hpp"

#include <algorithm>

namespace {
// An empty optional means nothing finite so far, which keeps a set without a range from pulling
// zero into the result.
void merge(std::optional<std::pair<double, double>>& into,
           const std::optional<std::pair<double, double>>& range) {
    if (!range) return;
    if (!into) {
        into = range;
    } else {
        into->first = std::min(into->first, range->first);
        into->second = std::max(into->second, range->second);
    }
}
// A vector of derived pointers does not convert to a vector of base pointers, so each element is
// converted; the sets themselves stay shared.
template <class Set>
std::vector<std::shared_ptr<ChartDataSet>> base(std::vector<std::shared_ptr<Set>> sets) {
    return {sets.begin(), sets.end()};
}
} // namespace

std::size_t ChartData::entryCount() const {
    std::size_t count = 0;
    for (const auto& set : dataSets_) count += set->entryCount();
    return count;
}

std::optional<std::pair<double, double>> ChartData::xRange() const {
    std::optional<std::pair<double, double>> range;
    for (const auto& set : dataSets_) merge(range, set->xRange());
    return range;
}

std::optional<std::pair<double, double>> ChartData::yRange() const {
    std::optional<std::pair<double, double>> range;
    for (const auto& set : dataSets_) merge(range, set->yRange());
    return range;
}

void ChartData::setDrawValues(bool draw) {
    for (const auto& set : dataSets_) set->drawValuesEnabled = draw;
}

void ChartData::setHighlightEnabled(bool enabled) {
    for (const auto& set : dataSets_) set->highlightEnabled = enabled;
}

bool ChartData::highlightEnabled() const {
    // Also true when there are no data sets.
    return std::all_of(dataSets_.begin(), dataSets_.end(),
                       [](const auto& set) { return set->highlightEnabled; });
}

BarChartData::BarChartData(std::vector<std::shared_ptr<BarChartDataSet>> dataSets)
    : ChartData(base(std::move(dataSets))) {}

double BarChartData::groupWidth(double groupSpace, double barSpace) const {
    return static_cast<double>(dataSetCount()) * (barWidth + barSpace) + groupSpace;
}

void BarChartData::groupBars(double fromX, double groupSpace, double barSpace) {
    const double width = groupWidth(groupSpace, barSpace);
    std::size_t groups = 0;
    for (const auto& set : dataSets()) groups = std::max(groups, set->entryCount());
    for (std::size_t k = 0; k < groups; ++k) {
        // With two sets, barWidth 0.3, barSpace 0.1, groupSpace 0.2 and fromX 0, a group is 1 wide
        // and its bars centre on 0.3 and 0.7.
        double x = fromX + static_cast<double>(k) * width + groupSpace / 2;
        for (const auto& set : dataSets()) {
            x += barSpace / 2 + barWidth / 2;
            // x advances even past a set that has run out of entries, so later sets keep their
            // place in the group.
            if (k < set->entryCount()) set->entry(k)->x = x;
            x += barWidth / 2 + barSpace / 2;
        }
    }
}

LineChartData::LineChartData(std::shared_ptr<LineChartDataSet> dataSet)
    : ChartData({std::move(dataSet)}) {}

LineChartData::LineChartData(std::vector<std::shared_ptr<LineChartDataSet>> dataSets)
    : ChartData(base(std::move(dataSets))) {}
