/*
 * Draws a colour ramp over the layer's bounds and keeps its colours, locations and end points as
 * values that can be animated. The setters hand each new value to changeValue under its key path,
 * while ownValue and applyValue read and write the same keys and leave the rest to CALayer.
 * makeCopy carries the ramp into the copies that presentations and snapshots are made from.
 */
#include "QuartzCore/CAGradientLayer.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/detail/LayerPaths.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "CoreGraphics/CGGradient.hpp"

void CAGradientLayer::setColors(std::vector<CGColor> colors) {
    changeValue("colors", gradient_.colors, std::move(colors));
}

void CAGradientLayer::setLocations(std::optional<std::vector<CGFloat>> locations) {
    changeValue("locations", gradient_.locations, std::move(locations));
}

void CAGradientLayer::setStartPoint(CGPoint point) {
    changeValue("startPoint", gradient_.startPoint, point);
}

void CAGradientLayer::setEndPoint(CGPoint point) {
    changeValue("endPoint", gradient_.endPoint, point);
}

std::shared_ptr<CALayer> CAGradientLayer::makeCopy() const {
    auto copy = Foundation::makeShared<CAGradientLayer>();
    copy->copyStateFrom(*this);
    // Without this the copy would have no colours, and drawOwnContent would draw nothing.
    copy->gradient_ = gradient_;
    return copy;
}

std::optional<CAValue> CAGradientLayer::ownValue(std::string_view k) const {
    if (k == "colors") return gradient_.colors;
    // Read as a list; no locations reads as an empty one.
    if (k == "locations") return gradient_.locations.value_or(std::vector<CGFloat>{});
    if (k == "startPoint") return gradient_.startPoint;
    if (k == "endPoint") return gradient_.endPoint;
    return CALayer::ownValue(k);
}

bool CAGradientLayer::applyValue(std::string_view k, const CAValue& v) {
    if (k == "colors") return assignIfHolds(gradient_.colors, v);
    if (k == "locations") {
        const auto* list = std::get_if<std::vector<CGFloat>>(&v);
        if (!list) return false;
        // An empty list goes back to no value, the reverse of what ownValue does.
        gradient_.locations = list->empty() ? std::nullopt : std::optional(*list);
        return true;
    }
    if (k == "startPoint") return assignIfHolds(gradient_.startPoint, v);
    if (k == "endPoint") return assignIfHolds(gradient_.endPoint, v);
    return CALayer::applyValue(k, v);
}

void CAGradientLayer::drawOwnContent(CGContext& context) const {
    const auto& colors = gradient_.colors;
    if (colors.empty()) return;
    const CGRect b = bounds();
    if (b.isEmpty()) return;
    context.beginPath();
    context.addPath(detail::roundedRectPath(b, cornerRadius(), maskedCorners()));
    context.clip();
    // One colour makes no ramp, so it fills the clipped bounds.
    if (colors.size() == 1) {
        context.setFillColor(colors.front());
        context.fill(b);
        return;
    }
    std::vector<CGFloat> locations;
    if (gradient_.locations && gradient_.locations->size() == colors.size())
        locations = *gradient_.locations;
    const CGGradient gradient(colors, locations);
    // Unit to layer coordinates: in bounds (0, 0, 200, 100) the unit point (0.5, 1) becomes (100,
    // 100).
    const auto at = [&](CGPoint unit) {
        return CGPoint{b.minX() + unit.x * b.width(), b.minY() + unit.y * b.height()};
    };
    CGPoint start = at(gradient_.startPoint);
    CGPoint end = at(gradient_.endPoint);
    // Equal points give the ramp no direction. The tiny step down makes a hard edge there, with
    // the first colour above it and the last below.
    if (start == end) end.y += 1e-6;
    context.drawLinearGradient(gradient, start, end,
                               CGGradientDrawingOptions::drawsBeforeStartLocation |
                                   CGGradientDrawingOptions::drawsAfterEndLocation);
}
