#pragma once
// A ring of coloured segments, one per percentage of the full circle, separated by 4° gaps, built
// once on the first draw and revealed with one of five animation styles, optionally labelled with
// its percentages. Later draws add nothing: a new chart needs a new view. Segments beyond the last
// colour are left out (their share of the circle stays empty), and so are segments of no length
// (a share of 4/3.6 % or less, which the gap swallows) or of a share that is not finite. Main queue only.

#include "QuartzCore/CAShapeLayer.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIView.hpp"

#include <memory>
#include <optional>
#include <vector>

class Circular : public UIView {
public:
    enum class AnimationStyle {
        animationFanAll = 0,
        animationFan = 1,
        animationFadeIn = 2,
        animationthreeD = 3,
        none = 4,
    };
    enum class PercentageStyle { none = 0, inward = 1, outward = 2, over = 3 };
    // Nothing for a raw value outside 0-3.
    [[nodiscard]] static std::optional<PercentageStyle> percentageStyle(int rawValue);

    Circular(std::vector<CGFloat> percentages, std::vector<UIColor> colors,
             AnimationStyle aimationType, PercentageStyle showPercentageStyle);

    [[nodiscard]] std::string className() const override { return "Circular"; }

    // Degrees; -90 is twelve o'clock. Advanced past each segment while drawing.
    CGFloat startAngle = -90;
    bool rounded = true;
    std::vector<CGFloat> percentages;
    std::vector<UIColor> colors;
    [[nodiscard]] bool animatedOnce() const { return animatedOnce_; }

    [[nodiscard]] CGFloat lineWidth() const { return lineWidth_; }
    void setLineWidth(CGFloat width);
    [[nodiscard]] AnimationStyle animationType() const { return animationType_; }
    void setAnimationType(AnimationStyle style);
    [[nodiscard]] PercentageStyle showPercentageStyle() const { return showPercentageStyle_; }
    void setShowPercentageStyle(PercentageStyle style);

    // The segment layers in order, once drawn.
    [[nodiscard]] const std::vector<std::shared_ptr<CAShapeLayer>>& segmentLayers() const {
        return segmentLayers_;
    }
    // The label radius of the percentage style for the view's bounds; nothing for `none`.
    [[nodiscard]] std::optional<CGFloat> getRadiusOfPercentage() const;
    // A percentage as its label shows it ("25.0").
    [[nodiscard]] static std::string percentageText(CGFloat percentage);

    void draw(const CGRect& rect) override;

private:
    std::shared_ptr<CAShapeLayer> addArac(const UIColor& color, const CGRect& rect,
                                          CGFloat startAngle, CGFloat endAngle);
    void showAnimationStyle(std::size_t index, const std::shared_ptr<CAShapeLayer>& shapeLayer,
                            CGFloat startAngle, CGFloat endAngle);
    void maskEachLayerAnimation(CGFloat startAngal, CGFloat endAngal,
                                const std::shared_ptr<CAShapeLayer>& shape);
    void maskAnimation();
    void showPercentages(CGFloat midAngel, CGFloat percentage);
    // Sweeps `mask` open on `layer` and removes it from `layer` when the sweep has run.
    static void sweep(const std::shared_ptr<CALayer>& layer,
                      const std::shared_ptr<CAShapeLayer>& mask);

    CGFloat lineWidth_ = 10;
    AnimationStyle animationType_;
    PercentageStyle showPercentageStyle_;
    bool animatedOnce_ = false;
    std::vector<std::shared_ptr<CAShapeLayer>> segmentLayers_;
};
