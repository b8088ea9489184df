#pragma once
// A layer that draws a path: filled, then stroked, in its bounds' coordinates (the path is not
// clipped to the bounds). strokeStart and strokeEnd stroke only that fraction of the path's
// length. Main queue only, like every layer.

#include "CoreGraphics/CGColor.hpp"
#include "CoreGraphics/CGPath.hpp"
#include "QuartzCore/CALayer.hpp"

#include <optional>
#include <vector>

enum class CAShapeLayerLineCap { butt, round, square };
enum class CAShapeLayerLineJoin { miter, round, bevel };
enum class CAShapeLayerFillRule { nonZero, evenOdd };

class CAShapeLayer : public CALayer {
public:
    CAShapeLayer() = default;

    [[nodiscard]] const std::optional<CGPath>& path() const { return shape_.path; }
    void setPath(std::optional<CGPath> path);
    // Opaque black by default; nothing or clear fills nothing.
    [[nodiscard]] const std::optional<CGColor>& fillColor() const { return shape_.fillColor; }
    void setFillColor(std::optional<CGColor> color);
    // None by default.
    [[nodiscard]] const std::optional<CGColor>& strokeColor() const { return shape_.strokeColor; }
    void setStrokeColor(std::optional<CGColor> color);
    // 1 by default.
    [[nodiscard]] CGFloat lineWidth() const { return shape_.lineWidth; }
    void setLineWidth(CGFloat width);
    [[nodiscard]] CAShapeLayerLineCap lineCap() const { return shape_.lineCap; }
    void setLineCap(CAShapeLayerLineCap cap) {
        shape_.lineCap = cap;
        contentChanged();
    }
    [[nodiscard]] CAShapeLayerLineJoin lineJoin() const { return shape_.lineJoin; }
    void setLineJoin(CAShapeLayerLineJoin join) {
        shape_.lineJoin = join;
        contentChanged();
    }
    [[nodiscard]] CGFloat miterLimit() const { return shape_.miterLimit; }
    void setMiterLimit(CGFloat limit) {
        shape_.miterLimit = limit;
        contentChanged();
    }
    // Alternating dash and gap lengths; empty draws solid lines.
    [[nodiscard]] const std::vector<CGFloat>& lineDashPattern() const {
        return shape_.lineDashPattern;
    }
    void setLineDashPattern(std::vector<CGFloat> pattern);
    [[nodiscard]] CGFloat lineDashPhase() const { return shape_.lineDashPhase; }
    void setLineDashPhase(CGFloat phase);
    // Fractions of the path's length, 0 and 1 by default; clamped to 0..1 when drawn.
    [[nodiscard]] CGFloat strokeStart() const { return shape_.strokeStart; }
    void setStrokeStart(CGFloat start);
    [[nodiscard]] CGFloat strokeEnd() const { return shape_.strokeEnd; }
    void setStrokeEnd(CGFloat end);
    [[nodiscard]] CAShapeLayerFillRule fillRule() const { return shape_.fillRule; }
    void setFillRule(CAShapeLayerFillRule rule) {
        shape_.fillRule = rule;
        contentChanged();
    }

    void drawOwnContent(CGContext& context) const override;

protected:
    [[nodiscard]] std::shared_ptr<CALayer> makeCopy() const override;
    // "path", "fillColor", "strokeColor", "lineWidth", "lineDashPattern", "lineDashPhase",
    // "strokeStart", "strokeEnd".
    [[nodiscard]] std::optional<CAValue> ownValue(std::string_view keyPath) const override;
    bool applyValue(std::string_view keyPath, const CAValue& value) override;

private:
    struct Shape {
        std::optional<CGPath> path;
        std::optional<CGColor> fillColor = CGColor::black();
        std::optional<CGColor> strokeColor;
        CGFloat lineWidth = 1;
        CAShapeLayerLineCap lineCap = CAShapeLayerLineCap::butt;
        CAShapeLayerLineJoin lineJoin = CAShapeLayerLineJoin::miter;
        CGFloat miterLimit = 10;
        std::vector<CGFloat> lineDashPattern;
        CGFloat lineDashPhase = 0;
        CGFloat strokeStart = 0;
        CGFloat strokeEnd = 1;
        CAShapeLayerFillRule fillRule = CAShapeLayerFillRule::nonZero;
    };
    Shape shape_;
};
