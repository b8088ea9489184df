#pragma once
// A progress ring: a track and a progress stroke over it, rebuilt on every draw. Setting
// `progress` animates the stroke from where it is to the new value over `timeToFill`. Without a
// `lineWidth` the two strokes paint a pie exactly as wide as the view, swept by the progress.
// Main queue only.

#include "Foundation/Shared.hpp"
#include "QuartzCore/CAShapeLayer.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIView.hpp"

#include <memory>
#include <optional>

class CircularProgressView : public UIView {
public:
    using UIView::UIView;

    [[nodiscard]] std::string className() const override { return "CircularProgressView"; }

    const std::shared_ptr<CAShapeLayer>& trackLayer() const { return trackLayer_; }
    const std::shared_ptr<CAShapeLayer>& progressLayer() const { return progressLayer_; }

    Foundation::TimeInterval timeToFill = 1.0;
    CAShapeLayerLineCap lineCap = CAShapeLayerLineCap::round;
    std::optional<CGFloat> lineWidth;
    std::optional<UIColor> progressColor = UIColor::whiteColor();
    std::optional<UIColor> trackColor = UIColor::whiteColor();
    // The fraction of the full circle the ring covers.
    CGFloat cirlePartToDraw = 1;
    // The ring's rotation in turns.
    CGFloat rotationKoificient = 0;

    [[nodiscard]] CGFloat progress() const { return progress_; }
    void setProgress(CGFloat progress);
    // Animates the stroke end from its current value to `progress` (0 to 1).
    void setProgress(CGFloat progress, Foundation::TimeInterval duration);

    // The ring's start and end angles (radians, clockwise on screen).
    [[nodiscard]] std::pair<CGFloat, CGFloat> angles() const;

    void draw(const CGRect& rect) override;

private:
    std::shared_ptr<CAShapeLayer> trackLayer_ = Foundation::makeShared<CAShapeLayer>();
    std::shared_ptr<CAShapeLayer> progressLayer_ = [] {
        auto layer = Foundation::makeShared<CAShapeLayer>();
        layer->setStrokeEnd(0);
        return layer;
    }();
    CGFloat progress_ = 0;
};
