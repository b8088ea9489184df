/*
 * Builds outlines in a mutable path and draws them into the current graphics context. The
 * parameterless make creates the object for the other factories, which then fill in its outline;
 * the single-radius one goes through the per-corner one. Stroke settings and the fill rule stay on
 * this object and are handed over only when it draws or clips, so a change affects the next call
 * and nothing drawn before.
 */
#include "UIKit/UIBezierPath.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UIGraphics.hpp"

#include <algorithm>
#include <numbers>

namespace {

constexpr CGFloat quarterTurn = std::numbers::pi / 2;

// One quarter-ellipse corner (or a sharp corner when a radius is zero), from `angle` on.
void addCorner(CGMutablePath& path, CGPoint center, CGSize radii, CGFloat angle) {
    // Testing the width is enough because the caller zeroes both radii together. The centre is
    // then the corner itself, which the preceding line has already reached.
    if (radii.width == 0) return;
    // The unit circle is scaled first and moved second, so one quarter arc also serves elliptical
    // corners. With radii {10, 5} and centre (90, 5), angle 0 lands on (100, 5).
    const auto local = CGAffineTransform::scale(radii.width, radii.height)
                           .concatenating(CGAffineTransform::translation(center.x, center.y));
    path.addArc({0, 0}, 1, angle, angle + quarterTurn, false, local);
}

} // namespace

std::shared_ptr<UIBezierPath> UIBezierPath::make() {
    return Foundation::makeShared<UIBezierPath>(Passkey{});
}

std::shared_ptr<UIBezierPath> UIBezierPath::make(CGRect rect) {
    auto path = make();
    path->path_.addRect(rect);
    return path;
}

std::shared_ptr<UIBezierPath> UIBezierPath::make(CGRect roundedRect, CGFloat cornerRadius) {
    const CGRect r = roundedRect.standardized();
    // Standardizing first makes both sides non-negative, which keeps the clamp's upper limit from
    // falling below zero. A 100 by 40 rectangle asked for radius 30 gets 20, and a negative radius
    // gives sharp corners.
    const CGFloat radius = std::clamp(cornerRadius, 0.0, std::min(r.width(), r.height()) / 2);
    return make(r, UIRectCorner::allCorners, {radius, radius});
}

std::shared_ptr<UIBezierPath> UIBezierPath::make(CGRect roundedRect, UIRectCorner byRoundingCorners,
                                                 CGSize cornerRadii) {
    auto path = make();
    const CGRect r = roundedRect.standardized();
    // Each axis has its own limit, so a corner may become elliptical: {30, 30} in a 100 by 40
    // rectangle becomes {30, 20}.
    CGSize radii{std::clamp(cornerRadii.width, 0.0, r.width() / 2),
                 std::clamp(cornerRadii.height, 0.0, r.height() / 2)};
    // A corner with one zero radius would be flat, so either zero makes all corners sharp.
    if (radii.width == 0 || radii.height == 0) radii = {};
    const auto radiiOf = [&](UIRectCorner corner) {
        return ::contains(byRoundingCorners, corner) ? radii : CGSize{};
    };
    const CGSize tl = radiiOf(UIRectCorner::topLeft), tr = radiiOf(UIRectCorner::topRight),
                 br = radiiOf(UIRectCorner::bottomRight), bl = radiiOf(UIRectCorner::bottomLeft);
    auto& p = path->path_;
    // Runs from the end of the top-left corner along the top, right, bottom and left edges. Each
    // line ends where the next corner's arc begins, and each arc starts a quarter turn after the
    // one before, so order and angles must change together.
    p.move({r.minX() + tl.width, r.minY()});
    p.addLine({r.maxX() - tr.width, r.minY()});
    addCorner(p, {r.maxX() - tr.width, r.minY() + tr.height}, tr, -quarterTurn);
    p.addLine({r.maxX(), r.maxY() - br.height});
    addCorner(p, {r.maxX() - br.width, r.maxY() - br.height}, br, 0);
    p.addLine({r.minX() + bl.width, r.maxY()});
    addCorner(p, {r.minX() + bl.width, r.maxY() - bl.height}, bl, quarterTurn);
    p.addLine({r.minX(), r.minY() + tl.height});
    addCorner(p, {r.minX() + tl.width, r.minY() + tl.height}, tl, 2 * quarterTurn);
    p.closeSubpath();
    return path;
}

std::shared_ptr<UIBezierPath> UIBezierPath::makeOval(CGRect in) {
    auto path = make();
    path->path_.addEllipse(in);
    return path;
}

std::shared_ptr<UIBezierPath> UIBezierPath::make(CGPoint arcCenter, CGFloat radius,
                                                 CGFloat startAngle, CGFloat endAngle,
                                                 bool clockwise) {
    auto path = make();
    path->addArc(arcCenter, radius, startAngle, endAngle, clockwise);
    return path;
}

std::shared_ptr<UIBezierPath> UIBezierPath::make(const CGPath& cgPath) {
    auto path = make();
    path->path_ = CGMutablePath(cgPath);
    return path;
}

void UIBezierPath::move(CGPoint to) {
    path_.move(to);
}

void UIBezierPath::addLine(CGPoint to) {
    path_.addLine(to);
}

void UIBezierPath::addCurve(CGPoint to, CGPoint controlPoint1, CGPoint controlPoint2) {
    path_.addCurve(to, controlPoint1, controlPoint2);
}

void UIBezierPath::addQuadCurve(CGPoint to, CGPoint controlPoint) {
    path_.addQuadCurve(to, controlPoint);
}

void UIBezierPath::addArc(CGPoint withCenter, CGFloat radius, CGFloat startAngle, CGFloat endAngle,
                          bool clockwise) {
    // Clockwise on a y-down screen is the path's increasing-angle direction.
    path_.addArc(withCenter, radius, startAngle, endAngle, !clockwise);
}

void UIBezierPath::close() {
    path_.closeSubpath();
}

void UIBezierPath::removeAllPoints() {
    // Only the outline goes; line width, caps, dash and fill rule stay.
    path_ = CGMutablePath();
}

void UIBezierPath::append(const UIBezierPath& path) {
    path_.addPath(path.path_);
}

void UIBezierPath::apply(const CGAffineTransform& transform) {
    // The outline alone is transformed: line width and dash lengths keep their values, so scaling
    // by 2 does not thicken the stroke.
    path_ = CGMutablePath(path_.copy(transform));
}

bool UIBezierPath::contains(CGPoint point) const {
    return path_.contains(point,
                          usesEvenOddFillRule_ ? CGPathFillRule::evenOdd : CGPathFillRule::winding);
}

void UIBezierPath::setLineDash(const std::vector<CGFloat>& pattern, CGFloat phase) {
    dashPattern_ = pattern;
    dashPhase_ = phase;
}

void UIBezierPath::fill() const {
    const auto context = UIGraphicsGetCurrentContext();
    if (!context) return;
    context->saveGState();
    // Drops any path still pending in the context, which would otherwise be filled along with this
    // one.
    context->beginPath();
    context->addPath(path_);
    context->fillPath(usesEvenOddFillRule_ ? CGPathFillRule::evenOdd : CGPathFillRule::winding);
    context->restoreGState();
}

void UIBezierPath::stroke() const {
    const auto context = UIGraphicsGetCurrentContext();
    if (!context) return;
    context->saveGState();
    context->setLineWidth(lineWidth_);
    context->setLineCap(lineCapStyle_);
    context->setLineJoin(lineJoinStyle_);
    context->setMiterLimit(miterLimit_);
    context->setLineDash(dashPhase_, dashPattern_);
    context->beginPath();
    context->addPath(path_);
    context->strokePath();
    context->restoreGState();
}

void UIBezierPath::addClip() const {
    const auto context = UIGraphicsGetCurrentContext();
    if (!context) return;
    // There is no save and restore here, since restoring would undo the clip. A caller that wants
    // the clip lifted later saves the context's state before this call.
    context->beginPath();
    context->addPath(path_);
    context->clip(usesEvenOddFillRule_ ? CGPathFillRule::evenOdd : CGPathFillRule::winding);
}
