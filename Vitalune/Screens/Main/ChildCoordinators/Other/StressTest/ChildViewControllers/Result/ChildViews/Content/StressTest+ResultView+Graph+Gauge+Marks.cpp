/*
 * Builds the marks as two paths, one for each shape layer, and makes them anew on every layout
 * pass from the current bounds. Both layers share one translucent colour for line and dot.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/ChildViews/Content/StressTest+ResultView+Graph+Gauge+Marks.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestStyle.hpp"

#include "CoreGraphics/CGPath.hpp"
#include "QuartzCore/CAShapeLayer.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr CGFloat dotRadius = 1.5;
// The lift of the two end marks (points).
constexpr CGFloat endRaise = 5;

} // namespace

StressTestResultGaugeMarksView::StressTestResultGaugeMarksView()
    : lineColor(StressTestStyle::color("primary_gray").withAlphaComponent(0.2)),
      longMarksLayer(Foundation::makeShared<CAShapeLayer>()),
      mediumMarksLayer(Foundation::makeShared<CAShapeLayer>()) {
    for (const auto& marks : {longMarksLayer, mediumMarksLayer}) {
        marks->setFillColor(lineColor.cgColor());
        marks->setStrokeColor(lineColor.cgColor());
        layer()->addSublayer(marks);
    }
}

void StressTestResultGaugeMarksView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGSize size = bounds().size;
    const CGFloat outer = std::min(size.height, size.width / 2);
    // Angle 0 points right and angles grow over the top. The sine is subtracted because y points
    // down, and so `raise` moves a mark up.
    const auto at = [&](CGFloat radius, double angle, CGFloat raise) {
        return CGPoint{size.width / 2 + radius * std::cos(angle),
                       size.height - radius * std::sin(angle) - raise};
    };
    CGMutablePath longMarks;
    CGMutablePath mediumMarks;
    // One step is 3 degrees, so k = 15 is a medium mark at 45 degrees and k = 20 a long one at 60.
    // Both ends, 0 and 60, are included.
    for (int k = 0; k <= dashesCount; k += 5) {
        const double angle = k * M_PI / dashesCount;
        const CGFloat raise = (k == 0 || k == dashesCount) ? endRaise : 0;
        const CGPoint dot = at(outer - lineLength, angle, raise);
        CGMutablePath& marks = k % 20 == 0 ? longMarks : mediumMarks;
        marks.move(at(outer, angle, raise));
        // The line ends at the dot's right edge, not its centre. At the top with outer = 100, the
        // dot's centre is 97 pt above the bottom edge and its circle is 3 pt wide.
        marks.addLine({dot.x + dotRadius, dot.y});
        marks.addEllipse({dot.x - dotRadius, dot.y - dotRadius, 2 * dotRadius, 2 * dotRadius});
    }
    longMarksLayer->setPath(longMarks);
    mediumMarksLayer->setPath(mediumMarks);
}
