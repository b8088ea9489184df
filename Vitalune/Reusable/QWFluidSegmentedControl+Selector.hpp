#pragma once
// The look of the segmented control's selector, as plain arithmetic: its outline (a rounded
// rectangle, or a capsule that deforms like a drop while it travels), the wide gradient strip it
// shows through that outline, and which segment a position rounds to. `QWGradientView` is the view
// that paints the strip. Any thread for the functions; the view is main queue only.

#include "CoreGraphics/CGPath.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIView.hpp"

#include <vector>

// A view painted by its CAGradientLayer.
class QWGradientView : public UIView {
public:
    QWGradientView();

    [[nodiscard]] std::string className() const override { return "QWGradientView"; }
};

namespace QWFluidSelector {

// Gap between two colour groups of the strip, in selector widths.
inline constexpr double gradientBackVelocity = 1.0;

// How far the top edge sinks at one end, in selector heights, for a progress s in [0, 1].
[[nodiscard]] double liquidEdgeCurve(double s);

// The deforming capsule of a `width` × `height` selector at progress `t` (negative values count
// from the next segment). At 0 it is the plain capsule.
[[nodiscard]] CGPath liquidSelectorPath(double t, CGFloat width, CGFloat height);

// The strip's colours and stops for the groups left bounce, each segment, right bounce. A group
// of one colour counts as two stops of it; an empty one gives none.
struct Gradient {
    std::vector<UIColor> colors;
    std::vector<double> locations;
};
[[nodiscard]] Gradient gradient(const std::vector<std::vector<UIColor>>& groups);

// The strip's width for `segments` segments, in selector widths: (n + 2) + v · (n + 1).
[[nodiscard]] double stripWidth(int segments);

// Where the strip's left edge lies relative to the control's left edge, for a selector of
// `width` at fractional position `position`: w · p - (1 + p) · (1 + v) · w.
[[nodiscard]] double stripOffset(double position, CGFloat width);

// The offset arithmetic of the selector's scroll view, for `segments` (n >= 2) segments and a
// scroll range L = (n - 1) selector widths (L > 0). Offsets run mirrored: segment k lies at
// L · (n - 1 - k) / (n - 1), the last segment at 0.
[[nodiscard]] double offsetForSegment(int segment, int segments, double range);
// The fractional position (n - 1) - (x / L) · (n - 1) of offset x.
[[nodiscard]] double positionForOffset(double offset, int segments, double range);
// The segment nearest to offset x: n - 1 - R, R being (x / L) · (n - 1) in 32-bit float rounded
// half away from zero; kept inside 0 … n - 1.
[[nodiscard]] int segmentForOffset(double offset, int segments, double range);
// Offset x moved to the segment nearest to it: (R / (n - 1)) · L.
[[nodiscard]] double snappedOffset(double offset, int segments, double range);
// The segment under a tap at `x` in the control: x / w in 32-bit float, rounded down, kept
// inside 0 … n - 1.
[[nodiscard]] int segmentForTap(double x, double selectorWidth, int segments);
// The progress of the outline at position p: the fractional part of p in 32-bit float.
[[nodiscard]] double progress(double position);

// The segment a fractional position rounds to, kept inside 0 … segments - 1. The rounding (in
// 32-bit float, halves away from zero) is of the distance from the last segment, so a selector
// half-way between two segments goes to the lower index. Fewer than two segments give 0.
[[nodiscard]] int nearestSegment(double position, int segments);

} // namespace QWFluidSelector
