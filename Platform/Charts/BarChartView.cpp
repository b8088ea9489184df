/*
 * Draws plain and stacked bars and finds the bar and segment under a tap. segmentSpans() is the
 * common source of stack geometry: drawing, highlight rectangles, highlight positions and hit
 * testing use it, so a segment index means the same in each. The ranges overridden here widen the
 * axes to hold whole bars and the zero line, while pixel mapping and selection come from the base
 * class.
 */
#include "Charts/BarLineChartViewBase.hpp"

#include "CoreGraphics/CGContext.hpp"

#include <algorithm>
#include <cmath>

namespace {

bool isFinite(const ChartDataEntry& e) {
    return std::isfinite(e.x) && std::isfinite(e.y);
}

// The segments' value spans [from, to] of a bar, bottom up (negative segments down from 0).
std::vector<std::pair<double, double>> segmentSpans(const BarChartDataEntry& entry) {
    // Positive and negative values pile up separately from 0: the values 3, -2, 4 give [0, 3], [0,
    // -2], [3, 7]. A plain bar has the single span from 0 to its y.
    std::vector<std::pair<double, double>> spans;
    if (!entry.yValues) {
        spans.emplace_back(0, entry.y);
        return spans;
    }
    double positive = 0, negative = 0;
    for (double v : *entry.yValues) {
        if (!std::isfinite(v)) {
            // The placeholder keeps span indexes equal to value indexes, and the running sums skip
            // the value. Callers must test a span for finiteness before using it.
            spans.emplace_back(NAN, NAN);
        } else if (v >= 0) {
            spans.emplace_back(positive, positive + v);
            positive += v;
        } else {
            spans.emplace_back(negative, negative + v);
            negative += v;
        }
    }
    return spans;
}

} // namespace

std::pair<double, double> BarChartView::xDataRange() const {
    auto [low, high] = BarLineChartViewBase::xDataRange();
    const auto bars = barData();
    if (!bars || !bars->xRange()) return {low, high};
    // Bars are centred on their x, so without padding the first and last would be cut in half by
    // the content's edge. A bar width of 0.6 pads 0.3 with fitBars, otherwise 0.5.
    const double pad = fitBars ? bars->barWidth / 2 : 0.5;
    return {low - pad, high + pad};
}

std::pair<double, double> BarChartView::yDataRange() const {
    auto [low, high] = BarLineChartViewBase::yDataRange();
    // Bars grow from 0, so 0 must be in the range: data from 5 to 9 becomes 0 to 9. A low end of
    // exactly 0 also makes YAxis::padded() add no space below.
    return {std::min(0.0, low), std::max(0.0, high)};
}

CGRect BarChartView::barRect(const BarChartDataEntry& entry, int stackIndex) const {
    const auto bars = barData();
    const double half = (bars ? bars->barWidth : 0.85) / 2;
    double from = 0, to = entry.y;
    // An index from 0 up picks one segment; one past the last segment falls back to the span from
    // 0 to entry.y. A negative index on a stacked entry covers the whole stack, from its lowest to
    // its highest end.
    if (stackIndex >= 0 && entry.yValues) {
        const auto spans = segmentSpans(entry);
        if (static_cast<std::size_t>(stackIndex) < spans.size()) {
            std::tie(from, to) = spans[static_cast<std::size_t>(stackIndex)];
        }
    } else if (entry.yValues) {
        const auto spans = segmentSpans(entry);
        double low = 0, high = 0;
        for (const auto& [a, b] : spans) {
            if (!std::isfinite(a)) continue;
            low = std::min({low, a, b});
            high = std::max({high, a, b});
        }
        from = low;
        to = high;
    }
    const auto a = pixelForValues(entry.x - half, from);
    const auto b = pixelForValues(entry.x + half, to);
    // Pixel y grows downwards and negative bars run the other way, so the corners are sorted to
    // give a rectangle with a positive size.
    return CGRect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void BarChartView::drawData(CGContext& context) {
    const auto bars = barData();
    if (!bars) return;
    for (const auto& set : bars->dataSets()) {
        for (std::size_t j = 0; j < set->entryCount(); ++j) {
            const auto* entry = dynamic_cast<const BarChartDataEntry*>(set->entry(j).get());
            // Entries of another type are skipped, and so is a stacked entry whose own x or y is
            // not finite, whatever its segments hold.
            if (!entry || !isFinite(*entry)) continue;
            if (entry->yValues) {
                const auto spans = segmentSpans(*entry);
                for (std::size_t s = 0; s < spans.size(); ++s) {
                    if (!std::isfinite(spans[s].first)) continue;
                    // In a stack the colour follows the segment, matching the legend's stack
                    // labels; for a plain bar it follows the entry's position in the set.
                    context.setFillColor(set->color(s).cgColor());
                    context.fill(barRect(*entry, static_cast<int>(s)));
                }
            } else {
                context.setFillColor(set->color(j).cgColor());
                context.fill(barRect(*entry));
            }
        }
    }
}

void BarChartView::drawHighlights(CGContext& context) {
    const auto bars = barData();
    if (!bars) return;
    for (const auto& h : highlighted()) {
        const auto set = std::dynamic_pointer_cast<BarChartDataSet>(
            bars->dataSet(static_cast<std::size_t>(h.dataSetIndex)));
        const auto entry = std::dynamic_pointer_cast<BarChartDataEntry>(entryForHighlight(h));
        if (!set || !entry || !set->highlightEnabled) continue;
        // -1 makes barRect() cover the full stack, even if the highlight names a segment.
        const int stack = highlightFullBarEnabled ? -1 : h.stackIndex;
        context.saveGState();
        context.setFillColor(set->highlightColor.withAlphaComponent(set->highlightAlpha).cgColor());
        context.fill(barRect(*entry, stack));
        context.restoreGState();
    }
}

Highlight BarChartView::makeHighlight(const ChartDataEntry& entry, int dataSetIndex,
                                      int stackIndex) const {
    const auto* bar = dynamic_cast<const BarChartDataEntry*>(&entry);
    double y = entry.y;
    if (bar && bar->yValues && stackIndex >= 0) {
        const auto spans = segmentSpans(*bar);
        if (static_cast<std::size_t>(stackIndex) < spans.size()) {
            // The span's second value is its end away from 0, so the highlight sits on the top of
            // a positive segment and on the bottom of a negative one.
            y = spans[static_cast<std::size_t>(stackIndex)].second;
        }
    }
    const auto point = pixelForValues(entry.x, y);
    return Highlight{entry.x, y, point.x, point.y, dataSetIndex, stackIndex};
}

std::optional<Highlight> BarChartView::highlightByTouchPoint(CGPoint point) const {
    const auto bars = barData();
    if (!bars) return std::nullopt;
    const double x = xValueForPixel(point.x);
    const double half = bars->barWidth / 2;
    std::optional<Highlight> best;
    double distance = INFINITY;
    for (std::size_t i = 0; i < bars->dataSetCount(); ++i) {
        const auto& set = bars->dataSets()[i];
        if (!set->highlightEnabled) continue;
        for (const auto& e : set->entries()) {
            const auto* entry = dynamic_cast<const BarChartDataEntry*>(e.get());
            // Only the horizontal distance decides which bar is hit, so a tap far above a short
            // bar still selects it. A tap in the gap between bars finds nothing.
            if (!entry || !isFinite(*entry) || std::abs(entry->x - x) > half) continue;
            const double d = std::abs(entry->x - x);
            // On equal distance the earlier data set, or the earlier entry in a set, wins.
            if (d >= distance) continue;
            distance = d;
            int stack = -1;
            if (entry->yValues && !highlightFullBarEnabled && !entry->yValues->empty()) {
                // The segment under the tap; above the bar the top one, below it the first.
                const double y = yValueForPixel(point.y);
                const auto spans = segmentSpans(*entry);
                // The fallback when no span holds y. With spans [0, 3] and [3, 7], a tap at 9
                // gives segment 1 and one at -1 gives segment 0.
                stack = y < 0 ? 0 : static_cast<int>(spans.size()) - 1;
                for (std::size_t s = 0; s < spans.size(); ++s) {
                    const auto [a, b] = spans[s];
                    // The ends are sorted because negative spans run downwards. A tap exactly on a
                    // shared edge goes to the lower index.
                    if (std::isfinite(a) && y >= std::min(a, b) && y <= std::max(a, b)) {
                        stack = static_cast<int>(s);
                        break;
                    }
                }
            }
            best = makeHighlight(*entry, static_cast<int>(i), stack);
        }
    }
    return best;
}
