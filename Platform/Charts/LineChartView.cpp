/*
 * Draws line data sets and finds the entry nearest to a touch. Each pass fetches the line data,
 * does nothing without it, and places entries with pixelForValues, so drawing and hit testing
 * agree on positions. drawData paints fills and lines, drawHighlights paints indicator lines from
 * the records in highlighted(), and drawUnclipped paints the circles. The fill and the line share
 * addLine, so the fill's upper edge follows the line in every mode.
 */
#include "Charts/BarLineChartViewBase.hpp"

#include "CoreGraphics/CGContext.hpp"

#include <cmath>
#include <numbers>

namespace {

struct Point {
    CGPoint at;
    // The entry's place in the set, not in the point list: if entry 1 of three is not finite, the
    // points carry 0 and 2, and circleColor is still asked for the right entry.
    std::size_t index;
};

// The set's drawable points in view coordinates, with their entries' indexes.
std::vector<Point> finitePoints(const LineChartView& view, const LineChartDataSet& set) {
    std::vector<Point> points;
    for (std::size_t i = 0; i < set.entryCount(); ++i) {
        const auto& e = set.entry(i);
        // A skipped entry leaves no gap in the line: its two neighbours become adjacent points and
        // are joined directly.
        if (std::isfinite(e->x) && std::isfinite(e->y)) points.push_back({view.pixelForValues(e->x, e->y), i});
    }
    return points;
}

// Adds the line through `points` (from the current point, which is the first) in `mode`.
void addLine(CGContext& context, const std::vector<Point>& points, const LineChartDataSet& set) {
    // Starts at 1 because the caller has already moved to points[0]; with fewer than two points
    // nothing is added.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const CGPoint p0 = points[i - 1].at;
        const CGPoint p1 = points[i].at;
        switch (set.mode) {
        case LineChartDataSet::Mode::linear:
            context.addLine(p1);
            break;
        case LineChartDataSet::Mode::horizontalBezier: {
            // Both controls sit halfway in x, each level with its own end, so the curve leaves and
            // arrives horizontally: from (0, 0) to (10, 20) they are (5, 0) and (5, 20).
            const double midX = p0.x + (p1.x - p0.x) / 2;
            context.addCurve(p1, {midX, p0.y}, {midX, p1.y});
            break;
        }
        case LineChartDataSet::Mode::cubicBezier: {
            // The tangent at each end follows the line between that point's neighbours; at the
            // ends of the list the point itself stands in for the missing one. With x at 0, 10, 20
            // and intensity 0.2, the first segment's controls lie at x 2 and 6.
            const CGPoint before = points[i >= 2 ? i - 2 : i - 1].at;
            const CGPoint after = points[i + 1 < points.size() ? i + 1 : i].at;
            const double k = set.cubicIntensity;
            const CGPoint c1{p0.x + (p1.x - before.x) * k, p0.y + (p1.y - before.y) * k};
            const CGPoint c2{p1.x - (after.x - p0.x) * k, p1.y - (after.y - p0.y) * k};
            context.addCurve(p1, c1, c2);
            break;
        }
        }
    }
}

} // namespace

void LineChartView::drawData(CGContext& context) {
    const auto line = lineData();
    if (!line) return;
    const auto plot = contentRect();
    for (const auto& base : line->dataSets()) {
        const auto* set = dynamic_cast<const LineChartDataSet*>(base.get());
        if (!set) continue;
        const auto points = finitePoints(*this, *set);
        if (points.empty()) continue;

        if (set->drawFilledEnabled && points.size() > 1) {
            const double fillValue = set->fillLine ? set->fillLine() : leftAxis.axisMinimum();
            // Just the y of the result is used, so the x passed is arbitrary. A fill level that is
            // not finite falls back to the value 0.
            const double fillY = pixelForValues(0, std::isfinite(fillValue) ? fillValue : 0).y;
            context.saveGState();
            context.beginPath();
            context.move(points.front().at);
            addLine(context, points, *set);
            // From the last point go straight to the fill level, back along it to below the first
            // point, and close, which bounds the area under the line.
            context.addLine({points.back().at.x, fillY});
            context.addLine({points.front().at.x, fillY});
            context.closePath();
            if (set->fill && set->fill->gradient) {
                // Clipping uses up the path, and the gradient then covers what is inside it;
                // restoreGState below lifts the clip again.
                context.clip();
                const double a = set->fill->angle * std::numbers::pi / 180;
                const CGPoint centre{plot.origin.x + plot.size.width / 2,
                                     plot.origin.y + plot.size.height / 2};
                // Half the plot's extent along the gradient's direction, so the ramp spans the
                // plot and not the filled shape. In a 200 by 100 plot, 90 degrees gives 50: the
                // ramp runs from the bottom edge to the top.
                const double reach = (std::abs(std::cos(a)) * plot.size.width +
                                      std::abs(std::sin(a)) * plot.size.height) / 2;
                // Counter-clockwise on screen: y grows downwards.
                const CGPoint d{std::cos(a) * reach, -std::sin(a) * reach};
                context.drawLinearGradient(*set->fill->gradient, {centre.x - d.x, centre.y - d.y},
                                           {centre.x + d.x, centre.y + d.y},
                                           CGGradientDrawingOptions::drawsBeforeStartLocation |
                                               CGGradientDrawingOptions::drawsAfterEndLocation);
            } else {
                // fillAlpha scales the colour's own alpha: 0.5 with a fillAlpha of 0.5 fills at
                // 0.25.
                context.setFillColor(set->fillColor.withAlphaComponent(set->fillColor.alpha() * set->fillAlpha).cgColor());
                context.fillPath();
            }
            context.restoreGState();
        }

        // A single point has no line to stroke; its circle can still appear through drawUnclipped.
        if (set->lineWidth > 0 && points.size() > 1) {
            context.saveGState();
            context.setStrokeColor(set->color(0).cgColor());
            context.setLineWidth(set->lineWidth);
            // An empty list of lengths gives a solid line, see CGContext::setLineDash.
            context.setLineDash(set->lineDashPhase, std::vector<CGFloat>(set->lineDashLengths.begin(),
                                                                         set->lineDashLengths.end()));
            context.beginPath();
            context.move(points.front().at);
            addLine(context, points, *set);
            context.strokePath();
            context.restoreGState();
        }

    }
}

void LineChartView::drawHighlights(CGContext& context) {
    const auto line = lineData();
    if (!line) return;
    const auto plot = contentRect();
    for (const auto& h : highlighted()) {
        const auto* set = dynamic_cast<const LineChartDataSet*>(
            line->dataSet(static_cast<std::size_t>(h.dataSetIndex)).get());
        if (!set || !set->highlightEnabled) continue;
        context.saveGState();
        context.setStrokeColor(set->highlightColor.cgColor());
        context.setLineWidth(set->highlightLineWidth);
        context.beginPath();
        if (set->drawVerticalHighlightIndicatorEnabled) {
            context.move({h.xPx, plot.origin.y});
            context.addLine({h.xPx, plot.origin.y + plot.size.height});
        }
        if (set->drawHorizontalHighlightIndicatorEnabled) {
            context.move({plot.origin.x, h.yPx});
            context.addLine({plot.origin.x + plot.size.width, h.yPx});
        }
        // With both indicators off the path has no points, and the stroke is skipped.
        if (!context.isPathEmpty()) context.strokePath();
        context.restoreGState();
    }
}

std::optional<Highlight> LineChartView::highlightByTouchPoint(CGPoint point) const {
    const auto line = lineData();
    if (!line) return std::nullopt;
    std::optional<Highlight> best;
    double bestDx = INFINITY, bestDy = INFINITY;
    for (std::size_t i = 0; i < line->dataSetCount(); ++i) {
        const auto& set = line->dataSets()[i];
        if (!set->highlightEnabled) continue;
        for (const auto& e : set->entries()) {
            if (!std::isfinite(e->x) || !std::isfinite(e->y)) continue;
            const auto at = pixelForValues(e->x, e->y);
            const double dx = std::abs(at.x - point.x);
            const double dy = std::abs(at.y - point.y);
            // The horizontal distance decides first; the vertical one breaks ties within 1e-9, as
            // when two sets share an x. At equal dx, a dy of 5 beats 12.
            if (dx < bestDx - 1e-9 || (std::abs(dx - bestDx) <= 1e-9 && dy < bestDy)) {
                bestDx = dx;
                bestDy = dy;
                best = makeHighlight(*e, static_cast<int>(i), -1);
            }
        }
    }
    // The distance limit is applied to the winner alone, as a straight line: dx 30 and dy 40 count
    // as 50.
    if (best && std::hypot(bestDx, bestDy) > maxHighlightDistance) return std::nullopt;
    return best;
}

void LineChartView::drawUnclipped(CGContext& context) {
    const auto line = lineData();
    if (!line) return;
    for (const auto& base : line->dataSets()) {
        const auto* set = dynamic_cast<const LineChartDataSet*>(base.get());
        if (!set) continue;
        const auto points = finitePoints(*this, *set);
        if (set->drawCirclesEnabled && set->circleRadius > 0) {
            for (const auto& p : points) {
                const double r = set->circleRadius;
                context.setFillColor(set->circleColor(p.index).cgColor());
                context.fillEllipse({p.at.x - r, p.at.y - r, 2 * r, 2 * r});
                // The hole is a smaller disc painted over the circle, so it must come second, and
                // it is left out when it would cover the whole circle.
                if (set->drawCircleHoleEnabled && set->circleHoleRadius > 0 && set->circleHoleRadius < r) {
                    const double h = set->circleHoleRadius;
                    context.setFillColor(set->circleHoleColor.cgColor());
                    context.fillEllipse({p.at.x - h, p.at.y - h, 2 * h, 2 * h});
                }
            }
        }
    }
}
