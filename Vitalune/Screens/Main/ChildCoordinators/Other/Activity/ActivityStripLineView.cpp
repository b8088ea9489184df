/*
 * Collects one rectangle per paintable point into a single path and fills it in one go, with the
 * subclass's stretch() deciding where each lies.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/ActivityStripLineView.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "UIKit/UIGraphics.hpp"

#include <cmath>

ActivityStripLineView::ActivityStripLineView(std::vector<CGPoint> points, UIColor color)
    : AppSubView(CGRect::zero()), points(std::move(points)), color(color) {}

void ActivityStripLineView::draw(const CGRect& rect) {
    const auto context = UIGraphicsGetCurrentContext();
    if (!context || points.empty()) return;
    context->beginPath();
    for (const auto& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        const auto part = stretch(p, rect.size.width);
        // The result is checked too, since finite input can still overflow or divide into a number
        // that is not finite.
        if (!part || !std::isfinite(part->first) || !std::isfinite(part->second)) continue;
        context->addRect({part->first, 0, part->second, rect.size.height});
    }
    if (context->isPathEmpty()) return;
    context->setFillColor(color.cgColor());
    // Overlapping rectangles stay filled under this rule, and a translucent colour is not laid on
    // twice.
    context->fillPath(CGPathFillRule::winding);
}
