#pragma once
// A layer filled with a colour ramp across its bounds (inside its rounded corners), from
// startPoint to endPoint in unit coordinates, over its background. Main queue only.

#include "CoreGraphics/CGColor.hpp"
#include "QuartzCore/CALayer.hpp"

#include <optional>
#include <vector>

enum class CAGradientLayerType { axial };

class CAGradientLayer : public CALayer {
public:
    CAGradientLayer() = default;

    [[nodiscard]] const std::vector<CGColor>& colors() const { return gradient_.colors; }
    void setColors(std::vector<CGColor> colors);
    // One per colour in 0..1; nothing (or a list of another length) spreads the colours evenly.
    [[nodiscard]] const std::optional<std::vector<CGFloat>>& locations() const {
        return gradient_.locations;
    }
    void setLocations(std::optional<std::vector<CGFloat>> locations);
    // (0.5, 0) and (0.5, 1) by default: top to bottom.
    [[nodiscard]] CGPoint startPoint() const { return gradient_.startPoint; }
    void setStartPoint(CGPoint point);
    [[nodiscard]] CGPoint endPoint() const { return gradient_.endPoint; }
    void setEndPoint(CGPoint point);
    [[nodiscard]] CAGradientLayerType type() const { return gradient_.type; }
    void setType(CAGradientLayerType type) {
        gradient_.type = type;
        contentChanged();
    }

    void drawOwnContent(CGContext& context) const override;

protected:
    [[nodiscard]] std::shared_ptr<CALayer> makeCopy() const override;
    // "colors", "locations", "startPoint", "endPoint".
    [[nodiscard]] std::optional<CAValue> ownValue(std::string_view keyPath) const override;
    bool applyValue(std::string_view keyPath, const CAValue& value) override;

private:
    struct Gradient {
        std::vector<CGColor> colors;
        std::optional<std::vector<CGFloat>> locations;
        CGPoint startPoint{0.5, 0};
        CGPoint endPoint{0.5, 1};
        CAGradientLayerType type = CAGradientLayerType::axial;
    };
    Gradient gradient_;
};
