#pragma once
// Data sets: a list of entries in x order with the look they are drawn in. A bar set draws plain
// or stacked bars (segment i of a stacked bar takes colour i, a plain bar j takes colour j); a
// line set draws a line through its points with optional dashes, circles and a fill.

#include "Charts/ChartDataEntry.hpp"
#include "CoreGraphics/CGGradient.hpp"
#include "UIKit/UIColor.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ChartDataSet {
public:
    using Entries = std::vector<std::shared_ptr<ChartDataEntry>>;

    ChartDataSet(Entries entries, std::string label);
    virtual ~ChartDataSet() = default;

    [[nodiscard]] const Entries& entries() const { return entries_; }
    [[nodiscard]] std::size_t entryCount() const { return entries_.size(); }
    [[nodiscard]] const std::shared_ptr<ChartDataEntry>& entry(std::size_t index) const {
        return entries_.at(index);
    }
    // Replaces every entry's x (grouping does).
    void setEntries(Entries entries) { entries_ = std::move(entries); }

    // Finite ranges of the entries; nothing when there is no finite entry.
    [[nodiscard]] std::optional<std::pair<double, double>> xRange() const;
    [[nodiscard]] virtual std::optional<std::pair<double, double>> yRange() const;

    std::string label;
    std::vector<UIColor> colors{UIColor::colorWithRed(140 / 255.0, 234 / 255.0, 1, 1)};
    void setColor(const UIColor& color) { colors = {color}; }
    // The colour at `index`, cycling; black without colours.
    [[nodiscard]] UIColor color(std::size_t index) const;
    bool drawValuesEnabled = true;
    bool drawIconsEnabled = true;
    bool highlightEnabled = true;
    UIColor highlightColor = UIColor::colorWithRed(1, 187 / 255.0, 115 / 255.0, 1);

private:
    Entries entries_;
};

class BarChartDataSet : public ChartDataSet {
public:
    BarChartDataSet(Entries entries, std::string label);

    // A stacked set's y range covers its bars' totals.
    [[nodiscard]] std::optional<std::pair<double, double>> yRange() const override;
    // The most segments of any bar (1 for plain bars).
    [[nodiscard]] std::size_t stackSize() const;

    std::vector<std::string> stackLabels;
    double highlightAlpha = 120 / 255.0;
    double highlightLineWidth = 1;
};

// A fill of the area under a line with a linear gradient, its location 0 to 1 running along the
// direction `angle` degrees counter-clockwise from the x axis (90: from the plot's bottom to its
// top) across the plot.
struct LinearGradientFill {
    std::shared_ptr<CGGradient> gradient;
    double angle = 0;
};

class LineChartDataSet : public ChartDataSet {
public:
    enum class Mode { linear, cubicBezier, horizontalBezier };

    LineChartDataSet(Entries entries, std::string label);

    double lineWidth = 1;
    Mode mode = Mode::linear;
    double cubicIntensity = 0.2;
    std::vector<double> lineDashLengths;
    double lineDashPhase = 0;

    bool drawCirclesEnabled = true;
    double circleRadius = 8;
    double circleHoleRadius = 4;
    bool drawCircleHoleEnabled = true;
    UIColor circleHoleColor = UIColor::whiteColor();
    // Circle i takes colour i, cycling.
    std::vector<UIColor> circleColors{UIColor::colorWithRed(140 / 255.0, 234 / 255.0, 1, 1)};
    [[nodiscard]] UIColor circleColor(std::size_t index) const;

    bool drawVerticalHighlightIndicatorEnabled = true;
    bool drawHorizontalHighlightIndicatorEnabled = true;
    double highlightLineWidth = 0.5;

    bool drawFilledEnabled = false;
    UIColor fillColor = UIColor::colorWithRed(140 / 255.0, 234 / 255.0, 1, 1);
    double fillAlpha = 0.33;
    std::optional<LinearGradientFill> fill;
    // The y value the fill reaches; without it the left axis's minimum.
    std::function<double()> fillLine;
};
