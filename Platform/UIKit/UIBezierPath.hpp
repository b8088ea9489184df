#pragma once
// A path with its stroke settings, over a CGPath, that fills and strokes itself into the current
// drawing context. Reference type, shared as std::shared_ptr<UIBezierPath>; used on one thread at a
// time.
//
// Angles are radians from the positive x axis; `clockwise = true` runs clockwise on the y-down
// screen (increasing angles).

#include "CoreGraphics/CGAffineTransform.hpp"
#include "CoreGraphics/CGContext.hpp"
#include "CoreGraphics/CGGeometry.hpp"
#include "CoreGraphics/CGPath.hpp"

#include <memory>
#include <vector>

// Which corners of a rectangle are rounded.
enum class UIRectCorner : unsigned {
    topLeft = 1,
    topRight = 2,
    bottomLeft = 4,
    bottomRight = 8,
    allCorners = 15,
};

[[nodiscard]] constexpr UIRectCorner operator|(UIRectCorner a, UIRectCorner b) {
    return static_cast<UIRectCorner>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
[[nodiscard]] constexpr bool contains(UIRectCorner set, UIRectCorner corner) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(corner)) ==
           static_cast<unsigned>(corner);
}

class UIBezierPath {
    struct Passkey {};

public:
    explicit UIBezierPath(Passkey) {}
    UIBezierPath(const UIBezierPath&) = delete;
    UIBezierPath& operator=(const UIBezierPath&) = delete;

    [[nodiscard]] static std::shared_ptr<UIBezierPath> make();
    [[nodiscard]] static std::shared_ptr<UIBezierPath> make(CGRect rect);
    // The radius is clamped to half the shorter side.
    [[nodiscard]] static std::shared_ptr<UIBezierPath> make(CGRect roundedRect,
                                                            CGFloat cornerRadius);
    // Only the given corners are rounded, each by the radii (clamped to half of each side).
    [[nodiscard]] static std::shared_ptr<UIBezierPath>
    make(CGRect roundedRect, UIRectCorner byRoundingCorners, CGSize cornerRadii);
    [[nodiscard]] static std::shared_ptr<UIBezierPath> makeOval(CGRect in);
    [[nodiscard]] static std::shared_ptr<UIBezierPath>
    make(CGPoint arcCenter, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise);
    [[nodiscard]] static std::shared_ptr<UIBezierPath> make(const CGPath& cgPath);

    [[nodiscard]] const CGPath& cgPath() const { return path_; }
    void setCGPath(const CGPath& path) { path_ = CGMutablePath(path); }

    void move(CGPoint to);
    void addLine(CGPoint to);
    void addCurve(CGPoint to, CGPoint controlPoint1, CGPoint controlPoint2);
    void addQuadCurve(CGPoint to, CGPoint controlPoint);
    void addArc(CGPoint withCenter, CGFloat radius, CGFloat startAngle, CGFloat endAngle,
                bool clockwise);
    void close();
    void removeAllPoints();
    void append(const UIBezierPath& path);
    void apply(const CGAffineTransform& transform);

    [[nodiscard]] bool isEmpty() const { return path_.isEmpty(); }
    // The tight box around the outline.
    [[nodiscard]] CGRect bounds() const { return path_.boundingBoxOfPath(); }
    [[nodiscard]] CGPoint currentPoint() const { return path_.currentPoint(); }
    [[nodiscard]] bool contains(CGPoint point) const;

    [[nodiscard]] CGFloat lineWidth() const { return lineWidth_; }
    void setLineWidth(CGFloat lineWidth) { lineWidth_ = lineWidth; }
    [[nodiscard]] CGLineCap lineCapStyle() const { return lineCapStyle_; }
    void setLineCapStyle(CGLineCap style) { lineCapStyle_ = style; }
    [[nodiscard]] CGLineJoin lineJoinStyle() const { return lineJoinStyle_; }
    void setLineJoinStyle(CGLineJoin style) { lineJoinStyle_ = style; }
    [[nodiscard]] CGFloat miterLimit() const { return miterLimit_; }
    void setMiterLimit(CGFloat limit) { miterLimit_ = limit; }
    [[nodiscard]] bool usesEvenOddFillRule() const { return usesEvenOddFillRule_; }
    void setUsesEvenOddFillRule(bool evenOdd) { usesEvenOddFillRule_ = evenOdd; }
    void setLineDash(const std::vector<CGFloat>& pattern, CGFloat phase);
    [[nodiscard]] const std::vector<CGFloat>& lineDashPattern() const { return dashPattern_; }

    // Fill or stroke with the current context's fill or stroke colour; the context's other state is
    // left as it was. Nothing happens without a current context.
    void fill() const;
    void stroke() const;
    // Intersects the current context's clip with the path.
    void addClip() const;

private:
    CGMutablePath path_;
    CGFloat lineWidth_ = 1;
    CGLineCap lineCapStyle_ = CGLineCap::butt;
    CGLineJoin lineJoinStyle_ = CGLineJoin::miter;
    CGFloat miterLimit_ = 10;
    bool usesEvenOddFillRule_ = false;
    std::vector<CGFloat> dashPattern_;
    CGFloat dashPhase_ = 0;
};
