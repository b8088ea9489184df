#pragma once
// The chart's axes. Each keeps its look and its range; the chart computes the range it uses
// (`axisMinimum()` and `axisMaximum()` when set, else from the data) and the label positions
// (`entries()`) before it draws.
//
// Label positions: with a forced count n, exactly n positions evenly from the range's start to its
// end. Otherwise the step is the range divided by the label count, cut to one significant digit
// (1.07 gives 1, 23 gives 20), never below the granularity when granularity is on, and positions
// are the step's multiples inside the range.

#include "Charts/AxisValueFormatter.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"

#include <memory>
#include <optional>
#include <vector>

class AxisBase {
public:
    virtual ~AxisBase() = default;

    bool enabled = true;
    bool drawLabelsEnabled = true;
    UIFont labelFont = UIFont::systemFont(10);
    UIColor labelTextColor = UIColor::blackColor();
    bool drawAxisLineEnabled = true;
    UIColor axisLineColor = UIColor::grayColor();
    double axisLineWidth = 0.5;
    std::vector<double> axisLineDashLengths;
    double axisLineDashPhase = 0;
    bool drawGridLinesEnabled = true;
    UIColor gridColor = UIColor::colorWithRed(0.9, 0.9, 0.9, 1);
    double gridLineWidth = 0.5;
    std::vector<double> gridLineDashLengths;
    double gridLineDashPhase = 0;
    double xOffset = 5;
    double yOffset = 5;

    // A fixed end of the range; reset() goes back to the data's.
    [[nodiscard]] std::optional<double> customAxisMinimum() const { return customMinimum_; }
    [[nodiscard]] std::optional<double> customAxisMaximum() const { return customMaximum_; }
    void setAxisMinimum(double value) { customMinimum_ = value; }
    void setAxisMaximum(double value) { customMaximum_ = value; }
    void resetCustomAxisMin() { customMinimum_.reset(); }
    void resetCustomAxisMax() { customMaximum_.reset(); }

    [[nodiscard]] double granularity() const { return granularity_; }
    // Setting a granularity turns it on.
    void setGranularity(double granularity) {
        granularity_ = granularity;
        granularityEnabled = true;
    }
    bool granularityEnabled = false;

    [[nodiscard]] int labelCount() const { return labelCount_; }
    [[nodiscard]] bool isForceLabelsEnabled() const { return forceLabels_; }
    void setLabelCount(int count, bool force = false);

    // Without one of its own, the axis writes numbers with the default formatter.
    std::shared_ptr<AxisValueFormatter> valueFormatter;
    [[nodiscard]] std::string label(double value) const;

    // The range in use and the label positions, as last computed.
    [[nodiscard]] double axisMinimum() const { return minimum_; }
    [[nodiscard]] double axisMaximum() const { return maximum_; }
    [[nodiscard]] double axisRange() const { return maximum_ - minimum_; }
    [[nodiscard]] const std::vector<double>& entries() const { return entries_; }
    // Decimals the label step needs (for the default formatter).
    [[nodiscard]] int decimals() const { return decimals_; }

    // Sets the range in use from the data's (custom ends win) and the label positions.
    void calculate(double dataMinimum, double dataMaximum);
    void computeEntries();

protected:
    // Room added beyond the data's range (the y axis's space above and below).
    virtual std::pair<double, double> padded(double minimum, double maximum) const {
        return {minimum, maximum};
    }

private:
    std::optional<double> customMinimum_;
    std::optional<double> customMaximum_;
    double granularity_ = 1;
    int labelCount_ = 6;
    bool forceLabels_ = false;
    double minimum_ = 0;
    double maximum_ = 0;
    std::vector<double> entries_;
    int decimals_ = 0;
    std::shared_ptr<DefaultAxisValueFormatter> defaultFormatter_ =
        Foundation::makeShared<DefaultAxisValueFormatter>();
};

class XAxis : public AxisBase {
public:
    enum class LabelPosition { top, bottom };
    LabelPosition labelPosition = LabelPosition::top;

    // Measured by the chart before it lays out: the tallest label (all its lines).
    double labelHeight = 0;
    double labelWidth = 0;
};

class YAxis : public AxisBase {
public:
    enum class LabelPosition { outsideChart, insideChart };
    enum class Side { left, right };

    explicit YAxis(Side side = Side::left) : side(side) {}

    Side side;
    LabelPosition labelPosition = LabelPosition::outsideChart;
    bool drawZeroLineEnabled = false;
    double zeroLineWidth = 1;
    UIColor zeroLineColor = UIColor::grayColor();
    // Shares of the data's range added above and below it where the end is not fixed (none
    // below a range that starts at 0).
    double spaceTop = 0.1;
    double spaceBottom = 0.1;

protected:
    std::pair<double, double> padded(double minimum, double maximum) const override;
};
