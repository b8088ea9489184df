/*
 * A layer that fills and strokes one path, with its settings held together in shape_. The setters
 * pass a key, the stored field and the new value to changeValue, while ownValue and applyValue
 * read and write the same fields by key. drawOwnContent turns the current values into context
 * calls, filling first and stroking second.
 */
#include "QuartzCore/CAShapeLayer.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/detail/LayerPaths.hpp"

#include "CoreGraphics/CGContext.hpp"

#include <algorithm>

void CAShapeLayer::setPath(std::optional<CGPath> path) {
    changeValue("path", shape_.path, std::move(path));
}

void CAShapeLayer::setFillColor(std::optional<CGColor> color) {
    changeValue("fillColor", shape_.fillColor, color);
}

void CAShapeLayer::setStrokeColor(std::optional<CGColor> color) {
    changeValue("strokeColor", shape_.strokeColor, color);
}

void CAShapeLayer::setLineWidth(CGFloat width) {
    changeValue("lineWidth", shape_.lineWidth, width);
}

void CAShapeLayer::setLineDashPattern(std::vector<CGFloat> pattern) {
    changeValue("lineDashPattern", shape_.lineDashPattern, std::move(pattern));
}

void CAShapeLayer::setLineDashPhase(CGFloat phase) {
    changeValue("lineDashPhase", shape_.lineDashPhase, phase);
}

// Stored as given, as is strokeEnd. The range is enforced only when drawing, so reading the key
// back returns the unclamped number.
void CAShapeLayer::setStrokeStart(CGFloat start) {
    changeValue("strokeStart", shape_.strokeStart, start);
}

void CAShapeLayer::setStrokeEnd(CGFloat end) {
    changeValue("strokeEnd", shape_.strokeEnd, end);
}

// The shape fields are assigned separately after copyStateFrom. A field added to shape_ is carried
// along by that assignment, but one added beside it would need its own line.
std::shared_ptr<CALayer> CAShapeLayer::makeCopy() const {
    auto copy = Foundation::makeShared<CAShapeLayer>();
    copy->copyStateFrom(*this);
    copy->shape_ = shape_;
    return copy;
}

// These keys must match the strings used in the setters and in applyValue, so a new keyed property
// needs an entry in all three places. Other keys go to CALayer.
std::optional<CAValue> CAShapeLayer::ownValue(std::string_view k) const {
    if (k == "path") return shape_.path;
    if (k == "fillColor") return shape_.fillColor;
    if (k == "strokeColor") return shape_.strokeColor;
    if (k == "lineWidth") return shape_.lineWidth;
    if (k == "lineDashPattern") return shape_.lineDashPattern;
    if (k == "lineDashPhase") return shape_.lineDashPhase;
    if (k == "strokeStart") return shape_.strokeStart;
    if (k == "strokeEnd") return shape_.strokeEnd;
    return CALayer::ownValue(k);
}

// The counterpart of ownValue: it writes straight to the field without going through the setter's
// changeValue call, and returns what assignIfHolds reports.
bool CAShapeLayer::applyValue(std::string_view k, const CAValue& v) {
    if (k == "path") return assignIfHolds(shape_.path, v);
    if (k == "fillColor") return assignIfHolds(shape_.fillColor, v);
    if (k == "strokeColor") return assignIfHolds(shape_.strokeColor, v);
    if (k == "lineWidth") return assignIfHolds(shape_.lineWidth, v);
    if (k == "lineDashPattern") return assignIfHolds(shape_.lineDashPattern, v);
    if (k == "lineDashPhase") return assignIfHolds(shape_.lineDashPhase, v);
    if (k == "strokeStart") return assignIfHolds(shape_.strokeStart, v);
    if (k == "strokeEnd") return assignIfHolds(shape_.strokeEnd, v);
    return CALayer::applyValue(k, v);
}

void CAShapeLayer::drawOwnContent(CGContext& context) const {
    if (!shape_.path || shape_.path->isEmpty()) return;
    const CGPath& path = *shape_.path;
    // Filling comes before stroking so that the inner half of the line lies on top of the fill.
    // The whole path is filled, whatever strokeStart and strokeEnd say.
    if (shape_.fillColor && shape_.fillColor->alpha > 0) {
        context.setFillColor(*shape_.fillColor);
        context.beginPath();
        context.addPath(path);
        context.fillPath(shape_.fillRule == CAShapeLayerFillRule::evenOdd
                             ? CGPathFillRule::evenOdd
                             : CGPathFillRule::winding);
    }
    // Returning here leaves the fill already drawn, so a shape without a visible stroke still
    // shows its interior.
    if (!shape_.strokeColor || shape_.strokeColor->alpha <= 0 || shape_.lineWidth <= 0) return;
    const CGFloat start = std::clamp(shape_.strokeStart, 0.0, 1.0);
    const CGFloat end = std::clamp(shape_.strokeEnd, 0.0, 1.0);
    // Nothing is stroked for an empty or reversed range. Values 0.7 to 0.3 stop here, and so does
    // a start of 1.2, which clamps to 1.
    if (end <= start) return;
    context.setStrokeColor(*shape_.strokeColor);
    context.setLineWidth(shape_.lineWidth);
    // The casts carry over the numeric values, so the layer's cap and join enumerators must keep
    // the same numbering as the CoreGraphics ones.
    context.setLineCap(static_cast<CGLineCap>(shape_.lineCap));
    context.setLineJoin(static_cast<CGLineJoin>(shape_.lineJoin));
    context.setMiterLimit(shape_.miterLimit);
    context.setLineDash(shape_.lineDashPhase, shape_.lineDashPattern);
    // The path is built again because filling consumes the context's current path, and the stroke
    // needs only the trimmed part. A range of 0.25 to 0.75 passes those two fractions to
    // trimmedPath.
    context.beginPath();
    context.addPath(detail::trimmedPath(path, start, end));
    context.strokePath();
}
