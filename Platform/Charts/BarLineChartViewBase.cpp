/*
 * Lays out and draws a chart with one x axis and two y axes, converts between values and pixels,
 * and keeps the selection and its marker. prepare() is the hub: it works out legend entries, axis
 * ranges and the content rectangle, which the conversions then read, so they are valid only after
 * it. It runs on new data, on layout and on drawing. Selections made by tap and by code meet in
 * select(). A subclass such as BarChartView supplies the data drawing and hit testing, and can
 * widen the ranges or place highlights its own way.
 */
#include "Charts/BarLineChartViewBase.hpp"

#include "Charts/detail/ChartText.hpp"
#include "CoreGraphics/CGContext.hpp"
#include "UIKit/UIGraphics.hpp"
#include "UIKit/UITouch.hpp"

#include <algorithm>
#include <cmath>

using Charts::detail::drawText;
using Charts::detail::measure;

namespace {

// Tap movement (points) beyond which a touch is no tap.
constexpr double tapSlop = 10;

// Saving and restoring the state keeps a line's colour, width and dashes from carrying over into
// later drawing.
void strokeLine(CGContext& context, CGPoint from, CGPoint to, const UIColor& color, double width,
                const std::vector<double>& dashes, double phase) {
    if (width <= 0) return;
    context.saveGState();
    context.setStrokeColor(color.cgColor());
    context.setLineWidth(width);
    context.setLineDash(phase, std::vector<CGFloat>(dashes.begin(), dashes.end()));
    context.beginPath();
    context.move(from);
    context.addLine(to);
    context.strokePath();
    context.restoreGState();
}

} // namespace

BarLineChartViewBase::BarLineChartViewBase() {
    commonInit();
}

BarLineChartViewBase::BarLineChartViewBase(const CGRect& frame) : UIView(frame) {
    commonInit();
}

BarLineChartViewBase::~BarLineChartViewBase() {
    // The marker is shared and may outlive the view, so its pointer back must not dangle. It is
    // cleared only while it still points here, since another chart may have taken the marker over.
    if (marker_ && marker_->chartView == this) marker_->chartView = nullptr;
}

void BarLineChartViewBase::commonInit() {
    // Has the view drawn anew when its bounds change, instead of stretching the old picture.
    setContentMode(UIViewContentMode::redraw);
    leftAxis.setGranularity(1);
    // Must follow setGranularity(), which turns granularity on as a side effect.
    leftAxis.granularityEnabled = false;
}

void BarLineChartViewBase::setData(std::shared_ptr<ChartData> data) {
    data_ = std::move(data);
    // Cleared before notifyDataSetChanged(), or prepare() would look up the old selection in the
    // new data. The marker is hidden as a result, and the delegate is not told.
    highlighted_.clear();
    notifyDataSetChanged();
}

void BarLineChartViewBase::notifyDataSetChanged() {
    prepare();
    setNeedsDisplay();
}

void BarLineChartViewBase::setMarker(std::shared_ptr<MarkerView> marker) {
    // Setting the same marker again leaves it in the view. A new one stays hidden, and
    // placeMarker() adds it as a subview once something is selected.
    if (marker_ && marker_ != marker) marker_->removeFromSuperview();
    marker_ = std::move(marker);
    if (marker_) marker_->setHidden(true);
}

double BarLineChartViewBase::offsetBottom() const {
    return bounds().size.height - (contentRect_.origin.y + contentRect_.size.height);
}

std::pair<double, double> BarLineChartViewBase::xDataRange() const {
    const auto range = data_ ? data_->xRange() : std::nullopt;
    // Without data the range is 0 to 0, which AxisBase::calculate() widens to 0 to 1 unless custom
    // ends are set.
    return range.value_or(std::pair{0.0, 0.0});
}

std::pair<double, double> BarLineChartViewBase::yDataRange() const {
    const auto range = data_ ? data_->yRange() : std::nullopt;
    return range.value_or(std::pair{0.0, 0.0});
}

// The order of the steps matters: labels can be measured only once the axes have their entries,
// the content rectangle needs those measurements, and highlights and marker need the rectangle.
void BarLineChartViewBase::prepare() {
    // Legend entries: custom ones, else one per named data set or stack label.
    legend.entries.clear();
    if (legend.custom()) {
        legend.entries = *legend.custom();
    } else if (data_) {
        for (const auto& set : data_->dataSets()) {
            const auto* bars = dynamic_cast<const BarChartDataSet*>(set.get());
            // Colour i goes with label i, the same pairing the bars' segments are drawn with. A
            // stacked set without stack labels falls back to its own name.
            if (bars && bars->stackSize() > 1 && !bars->stackLabels.empty()) {
                for (std::size_t i = 0; i < bars->stackLabels.size(); ++i) {
                    legend.entries.push_back({bars->stackLabels[i], bars->color(i)});
                }
            } else if (!set->label.empty()) {
                legend.entries.push_back({set->label, set->color(0)});
            }
        }
    }

    const auto [xMin, xMax] = xDataRange();
    xAxis.calculate(xMin, xMax);
    const auto [yMin, yMax] = yDataRange();
    leftAxis.calculate(yMin, yMax);
    // Both y axes get the same data range, but their custom ends and spacing may still make their
    // scales differ, so conversions take a side.
    rightAxis.calculate(yMin, yMax);

    // Room for the labels.
    xAxis.labelHeight = 0;
    xAxis.labelWidth = 0;
    for (double value : xAxis.entries()) {
        const auto size = measure(xAxis.label(value), xAxis.labelFont);
        xAxis.labelHeight = std::max<double>(xAxis.labelHeight, size.height);
        xAxis.labelWidth = std::max<double>(xAxis.labelWidth, size.width);
    }
    if (xAxis.entries().empty()) xAxis.labelHeight = xAxis.labelFont.lineHeight();
    // Width to reserve beside the content: the widest label plus xOffset on both sides of it. With
    // a widest label of 20 and an xOffset of 5 that is 30. Labels inside the chart reserve
    // nothing.
    const auto outsideWidth = [](const YAxis& axis) {
        if (!axis.enabled || !axis.drawLabelsEnabled ||
            axis.labelPosition == YAxis::LabelPosition::insideChart) {
            return 0.0;
        }
        double width = 0;
        for (double value : axis.entries()) {
            width = std::max<double>(width, measure(axis.label(value), axis.labelFont).width);
        }
        return width + axis.xOffset * 2;
    };
    const double xLabels =
        xAxis.enabled && xAxis.drawLabelsEnabled ? xAxis.labelHeight + xAxis.yOffset : 0;
    const double legendHeight =
        legend.enabled && !legend.entries.empty() ? legend.neededHeight() + legend.yOffset : 0;
    const bool labelsBelow = xAxis.labelPosition == XAxis::LabelPosition::bottom;

    // The minimum offset is a floor, not an addition: with a minimum of 10, labels needing 17
    // reserve 17, not 27. The extra offsets, and the legend's height at the bottom, come on top of
    // that.
    const double top = extraTopOffset + std::max(minOffset, labelsBelow ? 0.0 : xLabels);
    const double bottom =
        extraBottomOffset + legendHeight + std::max(minOffset, labelsBelow ? xLabels : 0.0);
    const double left = extraLeftOffset + std::max(minOffset, outsideWidth(leftAxis));
    const double right = extraRightOffset + std::max(minOffset, outsideWidth(rightAxis));
    const auto size = bounds().size;
    // A view smaller than its margins gets an empty rectangle rather than a negative size; the
    // pixel-to-value conversions test for that case.
    contentRect_ = CGRect{left, top, std::max(0.0, size.width - left - right),
                          std::max(0.0, size.height - top - bottom)};

    // Selections keep their values; their positions follow the layout.
    for (auto& h : highlighted_) {
        // makeHighlight() is asked again, so that a subclass's own placement, such as the end of a
        // stack segment, is kept. A highlight whose entry can't be found stays as it was.
        if (const auto entry = entryForHighlight(h)) h = makeHighlight(*entry, h.dataSetIndex, h.stackIndex);
    }
    placeMarker();
}

void BarLineChartViewBase::layoutSubviews() {
    UIView::layoutSubviews();
    // A new size moves the content rectangle, and the highlights and marker with it.
    prepare();
}

// With an x axis of 0 to 10 and content starting at 40 and 200 wide, x = 5 lands on 140. Pixel y
// grows downwards, so y values are measured up from the content's bottom. An axis without a range
// maps everything to its starting edge. Values outside the range are not clamped and land outside
// the content.
CGPoint BarLineChartViewBase::pixelForValues(double x, double y, YAxis::Side side) const {
    const auto& yAxis = axis(side);
    const double xRange = xAxis.axisRange();
    const double yRange = yAxis.axisRange();
    const double px = contentRect_.origin.x +
                      (xRange > 0 ? (x - xAxis.axisMinimum()) / xRange : 0) * contentRect_.size.width;
    const double py = contentRect_.origin.y + contentRect_.size.height -
                      (yRange > 0 ? (y - yAxis.axisMinimum()) / yRange : 0) * contentRect_.size.height;
    return {px, py};
}

double BarLineChartViewBase::xValueForPixel(double px) const {
    // Avoids dividing by zero before the first layout or in a view too small for any content.
    if (contentRect_.size.width <= 0) return xAxis.axisMinimum();
    return xAxis.axisMinimum() + (px - contentRect_.origin.x) / contentRect_.size.width * xAxis.axisRange();
}

double BarLineChartViewBase::yValueForPixel(double py, YAxis::Side side) const {
    const auto& yAxis = axis(side);
    if (contentRect_.size.height <= 0) return yAxis.axisMinimum();
    // Undoes the flip made in pixelForValues(): a pixel on the content's bottom edge gives the
    // axis minimum.
    const double fromBottom = contentRect_.origin.y + contentRect_.size.height - py;
    return yAxis.axisMinimum() + fromBottom / contentRect_.size.height * yAxis.axisRange();
}

// Finds the entry nearest in x, however far away it is; the highlight's y is not compared. Among x
// values 1, 2 and 4, a highlight at 3 gives 2, as the first of equally near entries wins. Null
// means no data, no such set, or no finite entry in it.
std::shared_ptr<ChartDataEntry> BarLineChartViewBase::entryForHighlight(const Highlight& h) const {
    if (!data_ || h.dataSetIndex < 0) return nullptr;
    const auto set = data_->dataSet(static_cast<std::size_t>(h.dataSetIndex));
    if (!set) return nullptr;
    std::shared_ptr<ChartDataEntry> best;
    double distance = INFINITY;
    for (const auto& e : set->entries()) {
        if (!std::isfinite(e->x) || !std::isfinite(e->y)) continue;
        const double d = std::abs(e->x - h.x);
        if (d < distance) {
            distance = d;
            best = e;
        }
    }
    return best;
}

Highlight BarLineChartViewBase::makeHighlight(const ChartDataEntry& entry, int dataSetIndex,
                                              int stackIndex) const {
    const auto point = pixelForValues(entry.x, entry.y);
    return Highlight{entry.x, entry.y, point.x, point.y, dataSetIndex, stackIndex};
}

void BarLineChartViewBase::highlightValue(double x, int dataSetIndex, int stackIndex,
                                          bool callDelegate) {
    std::optional<Highlight> highlight;
    if (dataSetIndex >= 0) {
        // The zeros are mere fillers, because the lookup reads just x and the data set's index.
        // The highlight stored afterwards is built from the entry found, so its x snaps to real
        // data.
        if (const auto entry = entryForHighlight(Highlight{x, 0, 0, 0, dataSetIndex, stackIndex})) {
            highlight = makeHighlight(*entry, dataSetIndex, stackIndex);
        }
    }
    // A negative data set index or a failed lookup arrives here as no highlight and clears the
    // selection.
    select(highlight, callDelegate);
}

void BarLineChartViewBase::highlightValue(std::optional<Highlight> highlight, bool callDelegate) {
    // The caller's pixel positions are used as given until the next prepare() works them out anew.
    select(highlight, callDelegate);
}

// Replaces the selection, which holds one highlight at most. A highlight that leads to no entry
// counts as none: the selection ends up empty and the delegate hears that nothing is selected.
void BarLineChartViewBase::select(std::optional<Highlight> highlight, bool callDelegate) {
    std::shared_ptr<ChartDataEntry> entry = highlight ? entryForHighlight(*highlight) : nullptr;
    highlighted_.clear();
    if (entry) highlighted_.push_back(*highlight);
    // The delegate hears first, so the marker shows what it set.
    if (callDelegate && delegate_) {
        if (entry) {
            delegate_->chartValueSelected(*this, entry, *highlight);
        } else {
            delegate_->chartValueNothingSelected(*this);
        }
    }
    // Reads the stored selection again, so if the delegate changed it during its callback, the
    // marker follows the newer one.
    placeMarker();
    setNeedsDisplay();
}

void BarLineChartViewBase::placeMarker() {
    if (!marker_) return;
    if (highlighted_.empty()) {
        marker_->setHidden(true);
        return;
    }
    const auto& h = highlighted_.front();
    const auto entry = entryForHighlight(h);
    if (!entry) {
        marker_->setHidden(true);
        return;
    }
    // The content is refreshed before the frame is read, so that a size the marker takes on for
    // its new text is the one used.
    marker_->refreshContent(*entry, h);
    const auto frame = marker_->frame();
    marker_->setFrame(CGRect{h.xPx + marker_->offset.x, h.yPx + marker_->offset.y,
                             frame.size.width, frame.size.height});
    marker_->setHidden(false);
    // Added only when it is not already a subview here, then raised above any other subviews.
    if (marker_->superview().get() != this) addSubview(marker_);
    bringSubviewToFront(marker_);
}

void BarLineChartViewBase::touchesBegan(const UITouchSet& touches, const UIEvent* event) {
    (void)event;
    // Anything other than a single new touch drops the pending tap, so a second finger cancels it.
    touchStart_.reset();
    if (touches.size() == 1) touchStart_ = touches.front()->location(this);
}

void BarLineChartViewBase::touchesEnded(const UITouchSet& touches, const UIEvent* event) {
    (void)event;
    if (!touchStart_ || touches.size() != 1) return;
    const auto point = touches.front()->location(this);
    // The straight distance counts: a move of 6 across and 8 down is exactly 10 and still a tap.
    const bool isTap = std::hypot(point.x - touchStart_->x, point.y - touchStart_->y) <= tapSlop;
    touchStart_.reset();
    if (!isTap || !highlightPerTapEnabled || !data_ || !data_->highlightEnabled()) return;
    auto highlight = highlightByTouchPoint(point);
    // Tapping the selected value again clears it. A tap that hits no value also passes an empty
    // highlight on, so either way the delegate hears that nothing is selected.
    if (highlight && !highlighted_.empty() && highlighted_.front().selectsSame(*highlight)) {
        highlight.reset();
    }
    select(highlight, true);
}

void BarLineChartViewBase::draw(const CGRect& rect) {
    (void)rect;
    const auto context = UIGraphicsGetCurrentContext();
    if (!context) return;
    // Axis fields such as fonts and offsets can be set without notifying the chart, so the layout
    // is worked out again here to match what is about to be drawn.
    prepare();
    if (!data_) {
        if (!noDataText.empty()) {
            const auto size = measure(noDataText, noDataFont);
            drawText(*context, noDataText, noDataFont, noDataTextColor,
                     {(bounds().size.width - size.width) / 2,
                      (bounds().size.height - size.height) / 2});
        }
        return;
    }
    // The order sets the layers: grid lines behind the data, axis lines, labels and legend over
    // it.
    drawAxesBelowData(*context);
    context->saveGState();
    context->clip(contentRect_);
    drawData(*context);
    drawHighlights(*context);
    // The clip must end here, because outside labels and the legend lie beyond the content
    // rectangle and would be cut away.
    context->restoreGState();
    drawUnclipped(*context);
    drawAxesAboveData(*context);
    drawLegend(*context);
}

void BarLineChartViewBase::drawAxesBelowData(CGContext& context) {
    const auto& r = contentRect_;
    if (xAxis.enabled && xAxis.drawGridLinesEnabled) {
        for (double value : xAxis.entries()) {
            // Only the x of the result is used, so the y passed in doesn't matter; the horizontal
            // lines below do the reverse.
            const double px = pixelForValues(value, 0).x;
            strokeLine(context, {px, r.origin.y}, {px, r.origin.y + r.size.height}, xAxis.gridColor,
                       xAxis.gridLineWidth, xAxis.gridLineDashLengths, xAxis.gridLineDashPhase);
        }
    }
    for (const YAxis* yAxis : {&leftAxis, &rightAxis}) {
        if (!yAxis->enabled) continue;
        if (yAxis->drawGridLinesEnabled) {
            for (double value : yAxis->entries()) {
                const double py = pixelForValues(0, value, yAxis->side).y;
                strokeLine(context, {r.origin.x, py}, {r.origin.x + r.size.width, py},
                           yAxis->gridColor, yAxis->gridLineWidth, yAxis->gridLineDashLengths,
                           yAxis->gridLineDashPhase);
            }
        }
        // This pass is not clipped, so a zero outside the axis's range would put the line beyond
        // the content.
        if (yAxis->drawZeroLineEnabled && yAxis->axisMinimum() <= 0 && yAxis->axisMaximum() >= 0) {
            const double py = pixelForValues(0, 0, yAxis->side).y;
            strokeLine(context, {r.origin.x, py}, {r.origin.x + r.size.width, py},
                       yAxis->zeroLineColor, yAxis->zeroLineWidth, {}, 0);
        }
    }
}

void BarLineChartViewBase::drawAxesAboveData(CGContext& context) {
    const auto& r = contentRect_;
    const double bottom = r.origin.y + r.size.height;
    const bool below = xAxis.labelPosition == XAxis::LabelPosition::bottom;
    if (xAxis.enabled) {
        const double lineY = below ? bottom : r.origin.y;
        if (xAxis.drawAxisLineEnabled) {
            strokeLine(context, {r.origin.x, lineY}, {r.origin.x + r.size.width, lineY},
                       xAxis.axisLineColor, xAxis.axisLineWidth, xAxis.axisLineDashLengths,
                       xAxis.axisLineDashPhase);
        }
        if (xAxis.drawLabelsEnabled) {
            for (double value : xAxis.entries()) {
                const std::string text = xAxis.label(value);
                // A formatter may give no text for a position, as IndexAxisValueFormatter does
                // outside its list.
                if (text.empty()) continue;
                const auto size = measure(text, xAxis.labelFont);
                const double px = pixelForValues(value, 0).x;
                // Below the chart the text starts yOffset under the content; above it, the text's
                // own height is taken off too, so that it ends yOffset over the content.
                const double y = below ? bottom + xAxis.yOffset
                                       : r.origin.y - xAxis.yOffset - size.height;
                drawText(context, text, xAxis.labelFont, xAxis.labelTextColor,
                         {px - size.width / 2, y});
            }
        }
    }
    for (const YAxis* yAxis : {&leftAxis, &rightAxis}) {
        if (!yAxis->enabled) continue;
        const bool isLeft = yAxis->side == YAxis::Side::left;
        const double lineX = isLeft ? r.origin.x : r.origin.x + r.size.width;
        if (yAxis->drawAxisLineEnabled) {
            strokeLine(context, {lineX, r.origin.y}, {lineX, bottom}, yAxis->axisLineColor,
                       yAxis->axisLineWidth, yAxis->axisLineDashLengths, yAxis->axisLineDashPhase);
        }
        if (!yAxis->drawLabelsEnabled) continue;
        const bool inside = yAxis->labelPosition == YAxis::LabelPosition::insideChart;
        for (double value : yAxis->entries()) {
            const std::string text = yAxis->label(value);
            if (text.empty()) continue;
            const auto size = measure(text, yAxis->labelFont);
            const double py = pixelForValues(0, value, yAxis->side).y;
            double x = 0;
            if (isLeft) {
                // With the line at 40, an xOffset of 5 and a text 20 wide, an outside label starts
                // at 15 and ends 5 short of the line, while an inside one starts at 45. The right
                // axis mirrors this.
                x = inside ? lineX + yAxis->xOffset : lineX - yAxis->xOffset - size.width;
            } else {
                x = inside ? lineX - yAxis->xOffset - size.width : lineX + yAxis->xOffset;
            }
            // Outside labels are centred on their line. Inside ones start 0.6 of their height
            // above it, moved down by `yOffset` (a negative offset lifts them), and stay inside
            // the view.
            double top = py - size.height / 2;
            if (inside) {
                top = py - 0.6 * size.height + yAxis->yOffset;
                // The inner max keeps the upper bound from falling below 0 when the label is
                // taller than the view; std::clamp requires ordered bounds.
                top = std::clamp(top, 0.0, std::max(0.0, bounds().size.height - size.height));
            }
            drawText(context, text, yAxis->labelFont, yAxis->labelTextColor, {x, top});
        }
    }
}

void BarLineChartViewBase::drawLegend(CGContext& context) {
    if (!legend.enabled || legend.entries.empty()) return;
    const bool hasForm = legend.form != Legend::Form::none;
    // All widths are needed before anything is drawn, since centred and right-aligned rows start
    // at a point that depends on the total.
    std::vector<double> widths;
    double total = 0;
    for (const auto& entry : legend.entries) {
        const double textWidth = measure(entry.label, legend.font).width;
        const double width = (hasForm ? legend.formSize + legend.formToTextSpace : 0) + textWidth;
        widths.push_back(width);
        total += width;
    }
    // There is one space fewer than there are entries. The early return for an empty legend keeps
    // size() - 1 from wrapping around.
    total += legend.xEntrySpace * static_cast<double>(legend.entries.size() - 1);
    const double rowHeight = legend.neededHeight();
    // The row is placed up from the view's bottom edge, in the room prepare() kept free below the
    // content.
    const double rowTop = bounds().size.height - legend.yOffset - rowHeight;
    double x = 0;
    switch (legend.horizontalAlignment) {
    case Legend::HorizontalAlignment::left: x = offsetLeft(); break;
    case Legend::HorizontalAlignment::center: x = (bounds().size.width - total) / 2; break;
    case Legend::HorizontalAlignment::right:
        // Works out to the content's right edge minus the total, so the row ends flush with the
        // content, not with the view.
        x = bounds().size.width - (bounds().size.width - contentRect_.origin.x - contentRect_.size.width) - total;
        break;
    }
    for (std::size_t i = 0; i < legend.entries.size(); ++i) {
        const auto& entry = legend.entries[i];
        if (hasForm) {
            const CGRect form{x, rowTop + (rowHeight - legend.formSize) / 2, legend.formSize,
                              legend.formSize};
            context.setFillColor(entry.formColor.cgColor());
            if (legend.form == Legend::Form::circle) {
                context.fillEllipse(form);
            } else {
                context.fill(form);
            }
            x += legend.formSize + legend.formToTextSpace;
        }
        const auto size = measure(entry.label, legend.font);
        drawText(context, entry.label, legend.font, legend.textColor,
                 {x, rowTop + (rowHeight - size.height) / 2});
        // x has already moved past the form, so only the text's width and the space between
        // entries remain. With a form of 8, a gap of 5 and a text of 30, the stored width is 43
        // and 30 of it is added here.
        x += widths[i] - (hasForm ? legend.formSize + legend.formToTextSpace : 0) + legend.xEntrySpace;
    }
}
