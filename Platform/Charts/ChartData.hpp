#pragma once
// The data a chart draws: its data sets, and for bars their width and grouping.

#include "Charts/ChartDataSet.hpp"

#include <memory>
#include <optional>
#include <vector>

class ChartData {
public:
    explicit ChartData(std::vector<std::shared_ptr<ChartDataSet>> dataSets)
        : dataSets_(std::move(dataSets)) {}
    virtual ~ChartData() = default;

    [[nodiscard]] const std::vector<std::shared_ptr<ChartDataSet>>& dataSets() const {
        return dataSets_;
    }
    [[nodiscard]] std::size_t dataSetCount() const { return dataSets_.size(); }
    [[nodiscard]] std::size_t entryCount() const;
    [[nodiscard]] std::shared_ptr<ChartDataSet> dataSet(std::size_t index) const {
        return index < dataSets_.size() ? dataSets_[index] : nullptr;
    }
    [[nodiscard]] std::optional<std::pair<double, double>> xRange() const;
    [[nodiscard]] std::optional<std::pair<double, double>> yRange() const;

    // Sets every data set's drawing of values.
    void setDrawValues(bool draw);
    // Sets, and reads, whether every data set allows selection.
    void setHighlightEnabled(bool enabled);
    [[nodiscard]] bool highlightEnabled() const;

private:
    std::vector<std::shared_ptr<ChartDataSet>> dataSets_;
};

class BarChartData : public ChartData {
public:
    explicit BarChartData(std::vector<std::shared_ptr<BarChartDataSet>> dataSets);

    double barWidth = 0.85;

    // The width of one group of all data sets' bars.
    [[nodiscard]] double groupWidth(double groupSpace, double barSpace) const;
    // Places entry k of every set into group k: group k spans fromX + k × groupWidth onwards,
    // groupSpace / 2 free at each end, the sets' bars side by side barSpace apart.
    void groupBars(double fromX, double groupSpace, double barSpace);
};

class LineChartData : public ChartData {
public:
    explicit LineChartData(std::shared_ptr<LineChartDataSet> dataSet);
    explicit LineChartData(std::vector<std::shared_ptr<LineChartDataSet>> dataSets);
};
