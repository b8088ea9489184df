#include "Vitalune/Reusable/CircularProgressView.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CAMediaTimingFunction.hpp"
#include "UIKit/UIBezierPath.hpp"

#include <cmath>
#include <numbers>
#include <vector>

void CircularProgressView::setProgress(CGFloat progress) {
    progress_ = progress;
    setProgress(progress, timeToFill);
}

void CircularProgressView::setProgress(CGFloat progress, Foundation::TimeInterval duration) {
    // A ring not drawn yet (its layer in no layer tree, as on a card that never showed) takes
    // the value at once: nobody sees an animation there, and its drawing starts from the value.
    if (!progressLayer_->superlayer()) {
        progressLayer_->setStrokeEnd(progress);
        return;
    }
    auto animation = Foundation::makeShared<CABasicAnimation>("strokeEnd");
    animation->setDuration(duration);
    animation->setFromValue(CAValue{progressLayer_->strokeEnd()});
    animation->setToValue(CAValue{progress});
    animation->setTimingFunction(CAMediaTimingFunction(CAMediaTimingFunctionName::easeInEaseOut));
    progressLayer_->setStrokeEnd(progress);
    progressLayer_->add(animation, "animationProgress");
}

std::pair<CGFloat, CGFloat> CircularProgressView::angles() const {
    constexpr CGFloat pi = std::numbers::pi;
    const CGFloat k = 1 - cirlePartToDraw;
    // fmod keeps the dividend's sign, as the ring's angles need.
    return {-pi * std::fmod(2 * rotationKoificient + 0.5 - k, 2.0),
            pi * std::fmod(2 * rotationKoificient + 1.5 - k, 2.0)};
}

void CircularProgressView::draw(const CGRect& rect) {
    setBackgroundColor(UIColor::clearColor());
    for (const auto& sublayer : std::vector(layer()->sublayers())) {
        sublayer->removeFromSuperlayer();
    }
    const auto [start, end] = angles();
    const CGPoint centre{rect.size.width / 2 + rect.origin.x, rect.size.height / 2 + rect.origin.y};
    // Without a line width the strokes are half the view wide on a circle of a quarter of its
    // width: a pie exactly the view's width (a stroke as wide as the view would paint twice that).
    const CGFloat strokeWidth = lineWidth.value_or(rect.size.width / 2);
    const CGFloat radius = lineWidth ? (rect.size.width - *lineWidth) / 2 : rect.size.width / 4;
    const auto path = UIBezierPath::make(centre, radius, start, end, true);

    auto style = [&](CAShapeLayer& layer, const std::optional<UIColor>& color, CGFloat strokeEnd) {
        layer.setPath(path->cgPath());
        layer.setFillColor(std::nullopt);
        layer.setStrokeColor(color ? std::optional(color->cgColor()) : std::nullopt);
        layer.setStrokeEnd(strokeEnd);
        layer.setLineCap(lineCap);
        layer.setLineWidth(strokeWidth);
    };
    style(*trackLayer_, trackColor, 1);
    layer()->addSublayer(trackLayer_);
    style(*progressLayer_, progressColor, progress_);
    if (!lineWidth) {
        progressLayer_->setLineCap(CAShapeLayerLineCap::butt);
    }
    layer()->addSublayer(progressLayer_);
}
