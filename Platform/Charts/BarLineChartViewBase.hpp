#pragma once
// The chart views: a plot rectangle inside the view (the bounds less the offsets for labels,
// legend and the extra offsets), an x axis below or above it, a left and a right value axis, a
// legend row along the bottom, and the data drawn into the plot in value coordinates mapped
// linearly onto it. Drawing happens in the view's draw pass (setting data, a selection or a size
// change asks for one); subclasses that override draw(rect) call this one first and draw after it.
//
// Selection: a tap selects the nearest entry (line charts: the nearest x, then the nearest y,
// within `maxHighlightDistance` points; bar charts: the bar under the tap's x) and tells the
// delegate; a tap that selects nothing, or the same thing again, deselects and tells the delegate
// that nothing is selected. Setting data clears the selection. Dragging, scaling and zooming are
// settings only: the charts always show their whole range.
//
// Non-finite values are never drawn; an empty data set draws nothing. Main queue only.

#include "Charts/AxisBase.hpp"
#include "Charts/ChartData.hpp"
#include "Charts/ChartViewDelegate.hpp"
#include "Charts/Highlight.hpp"
#include "Charts/Legend.hpp"
#include "Charts/MarkerView.hpp"
#include "UIKit/UIView.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CGContext;

class BarLineChartViewBase : public UIView {
public:
    // Made with make<T>() (UIKit/UIViewController+Construction.hpp): subclasses that add subviews
    // do so in didConstruct(), calling the base first.
    using TwoPhaseRoot = BarLineChartViewBase;

    BarLineChartViewBase();
    explicit BarLineChartViewBase(const CGRect& frame);
    ~BarLineChartViewBase() override;

    [[nodiscard]] std::string className() const override { return "BarLineChartViewBase"; }

    // Data: setting it clears the selection and redraws.
    [[nodiscard]] const std::shared_ptr<ChartData>& data() const { return data_; }
    void setData(std::shared_ptr<ChartData> data);
    // Recomputes ranges, labels and offsets after the data or settings changed, and redraws.
    void notifyDataSetChanged();

    // The delegate is not owned. A chart may be its own delegate.
    void setDelegate(ChartViewDelegate* delegate) { delegate_ = delegate; }
    [[nodiscard]] ChartViewDelegate* delegate() const { return delegate_; }

    XAxis xAxis;
    YAxis leftAxis{YAxis::Side::left};
    YAxis rightAxis{YAxis::Side::right};
    Legend legend;

    bool dragEnabled = true;
    bool scaleXEnabled = true;
    bool scaleYEnabled = true;
    void setScaleEnabled(bool enabled) { scaleXEnabled = scaleYEnabled = enabled; }
    bool pinchZoomEnabled = false;
    bool doubleTapToZoomEnabled = true;
    bool highlightPerTapEnabled = true;
    double maxHighlightDistance = 500;

    double extraTopOffset = 0;
    double extraBottomOffset = 0;
    double extraLeftOffset = 0;
    double extraRightOffset = 0;
    double minOffset = 10;
    // Shown centred when there is no data; nothing is drawn for the empty text.
    std::string noDataText;
    UIColor noDataTextColor = UIColor::blackColor();
    UIFont noDataFont = UIFont::systemFont(12);

    // The marker is shown as a subview above the chart while something is selected (added when
    // first shown).
    [[nodiscard]] const std::shared_ptr<MarkerView>& marker() const { return marker_; }
    void setMarker(std::shared_ptr<MarkerView> marker);

    // Read-outs of the last layout of the chart.
    [[nodiscard]] CGRect contentRect() const { return contentRect_; }
    [[nodiscard]] double offsetTop() const { return contentRect_.origin.y; }
    [[nodiscard]] double offsetBottom() const;
    [[nodiscard]] double offsetLeft() const { return contentRect_.origin.x; }

    // Value coordinates to the view's points and back.
    [[nodiscard]] CGPoint pixelForValues(double x, double y, YAxis::Side axis = YAxis::Side::left) const;
    [[nodiscard]] double xValueForPixel(double px) const;
    [[nodiscard]] double yValueForPixel(double py, YAxis::Side axis = YAxis::Side::left) const;

    // Selection.
    [[nodiscard]] const std::vector<Highlight>& highlighted() const { return highlighted_; }
    // Selects the entry of data set `dataSetIndex` nearest x (a negative index or no such entry
    // deselects); the delegate hears of it only when `callDelegate`.
    void highlightValue(double x, int dataSetIndex, int stackIndex = -1, bool callDelegate = true);
    void highlightValue(std::optional<Highlight> highlight, bool callDelegate = false);
    // What a tap at `point` (view coordinates) would select.
    [[nodiscard]] virtual std::optional<Highlight> highlightByTouchPoint(CGPoint point) const = 0;
    // The entry a selection record refers to.
    [[nodiscard]] std::shared_ptr<ChartDataEntry> entryForHighlight(const Highlight& highlight) const;

    void draw(const CGRect& rect) override;
    void layoutSubviews() override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;

protected:
    friend struct TwoPhaseConstruction;
    virtual void didConstruct() {}

    // The data's x range as the axis should show it (bar charts pad it).
    [[nodiscard]] virtual std::pair<double, double> xDataRange() const;
    [[nodiscard]] virtual std::pair<double, double> yDataRange() const;
    virtual void drawData(CGContext& context) = 0;
    virtual void drawHighlights(CGContext& context) = 0;
    // Drawn after the data without the plot's clip (points at the plot's edge show whole).
    virtual void drawUnclipped(CGContext& context) { (void)context; }
    // The selection record of `entry` of data set `dataSetIndex`, positions included.
    [[nodiscard]] virtual Highlight makeHighlight(const ChartDataEntry& entry, int dataSetIndex,
                                                  int stackIndex) const;

    const YAxis& axis(YAxis::Side side) const { return side == YAxis::Side::left ? leftAxis : rightAxis; }

private:
    void commonInit();
    void prepare();
    void placeMarker();
    void select(std::optional<Highlight> highlight, bool callDelegate);
    void drawAxesBelowData(CGContext& context);
    void drawAxesAboveData(CGContext& context);
    void drawLegend(CGContext& context);

    std::shared_ptr<ChartData> data_;
    ChartViewDelegate* delegate_ = nullptr;
    std::shared_ptr<MarkerView> marker_;
    std::vector<Highlight> highlighted_;
    CGRect contentRect_ = CGRect::zero();
    std::optional<CGPoint> touchStart_;
};

class BarChartView : public BarLineChartViewBase {
public:
    using BarLineChartViewBase::BarLineChartViewBase;
    [[nodiscard]] std::string className() const override { return "BarChartView"; }

    // Pads the x range by half a bar so the outer bars show whole; without it each bar stands in
    // a slot one unit wide (the range is padded by half a unit).
    bool fitBars = false;
    bool highlightFullBarEnabled = false;

    [[nodiscard]] std::shared_ptr<BarChartData> barData() const {
        return std::dynamic_pointer_cast<BarChartData>(data());
    }
    [[nodiscard]] std::optional<Highlight> highlightByTouchPoint(CGPoint point) const override;
    // The bar's rectangle (a segment's with a stack index) in view coordinates.
    [[nodiscard]] CGRect barRect(const BarChartDataEntry& entry, int stackIndex = -1) const;

protected:
    [[nodiscard]] std::pair<double, double> xDataRange() const override;
    [[nodiscard]] std::pair<double, double> yDataRange() const override;
    void drawData(CGContext& context) override;
    void drawHighlights(CGContext& context) override;
    [[nodiscard]] Highlight makeHighlight(const ChartDataEntry& entry, int dataSetIndex,
                                          int stackIndex) const override;
};

class LineChartView : public BarLineChartViewBase {
public:
    using BarLineChartViewBase::BarLineChartViewBase;
    [[nodiscard]] std::string className() const override { return "LineChartView"; }

    [[nodiscard]] std::shared_ptr<LineChartData> lineData() const {
        return std::dynamic_pointer_cast<LineChartData>(data());
    }
    [[nodiscard]] std::optional<Highlight> highlightByTouchPoint(CGPoint point) const override;

protected:
    void drawData(CGContext& context) override;
    void drawHighlights(CGContext& context) override;
    void drawUnclipped(CGContext& context) override;
};
