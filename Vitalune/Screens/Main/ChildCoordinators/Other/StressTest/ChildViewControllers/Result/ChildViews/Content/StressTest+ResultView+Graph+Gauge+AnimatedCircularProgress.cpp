/*
 * Draws the half ring from two identical arc shapes, each masking a gradient of its own. The grey
 * one stays whole, while setProgress() animates the stroke end of the red one. make() puts the
 * view tree together, and layoutSubviews() hands the bounds down to gradients and masks, which do
 * not resize by themselves.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/ChildViews/Content/StressTest+ResultView+Graph+Gauge+AnimatedCircularProgress.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestStyle.hpp"

#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CAGradientLayer.hpp"
#include "QuartzCore/CAShapeLayer.hpp"
#include "UIKit/UIBezierPath.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

using AnimatedView = StressTestResultGaugeAnimatedCircularProgressView;

// The arc as a mask shape: a black 15-pt round-capped stroke around the bottom middle, mirrored
// so that its stroke end runs from the left end over the top to the right end.
class AnimatedView::CircularProgressView : public UIView {
public:
    static constexpr CGFloat lineWidth = 15;

    CircularProgressView() : progressLayer(Foundation::makeShared<CAShapeLayer>()) {
        progressLayer->setFillColor(UIColor::clearColor().cgColor());
        // A mask uses only the alpha of its content, so black merely means opaque. The clear fill
        // keeps the inside of the arc from showing the gradient.
        progressLayer->setStrokeColor(UIColor::blackColor().cgColor());
        progressLayer->setLineWidth(lineWidth);
        progressLayer->setLineCap(CAShapeLayerLineCap::round);
        progressLayer->setStrokeEnd(1);
        layer()->addSublayer(progressLayer);
        // The path is drawn from right to left; mirroring the view makes a growing stroke end move
        // from left to right.
        setTransform(CGAffineTransform::scale(-1, 1));
    }

    void layoutSubviews() override {
        UIView::layoutSubviews();
        const CGSize size = bounds().size;
        progressLayer->setFrame(bounds());
        // Half the line width is taken off so that the stroke's outer edge stays inside the box.
        // Bounds of 200 × 100 give 100 - 7.5 = 92.5, and the stroke covers radii 85 to 100.
        const CGFloat radius = std::min(size.height, size.width / 2) - lineWidth / 2;
        // A box whose height or half width is 7.5 pt or less has no room for the stroke. The old
        // path is cleared, and the division below never sees a zero radius.
        if (radius <= 0) {
            progressLayer->setPath(std::nullopt);
            return;
        }
        // Drawn from just above the right end over the top; with the round caps the stroke
        // ends on the horizontal through the centre.
        const CGFloat cap = (lineWidth / 2) / radius;
        // With y pointing down and clockwise false, the angle falls from -cap through the top at
        // -π/2 to the left end. For a radius of 92.5, cap is about 0.081 rad, so each end stops
        // about 7.5 pt short and the round cap fills that gap.
        progressLayer->setPath(
            UIBezierPath::make({size.width / 2, size.height}, radius, -cap, M_PI + cap, false)
                ->cgPath());
    }

    const std::shared_ptr<CAShapeLayer> progressLayer;
};

namespace {

// A left-to-right gradient of two colours inside `maskView`, seen through the stroke of `shape`.
void setUpMaskedGradient(UIView& maskView, const std::shared_ptr<CAGradientLayer>& gradient,
                         const std::shared_ptr<AnimatedView::CircularProgressView>& shape,
                         const UIColor& from, const UIColor& to) {
    gradient->setColors({from.cgColor(), to.cgColor()});
    gradient->setLocations(std::vector<CGFloat>{0, 1});
    gradient->setStartPoint({0, 0.5});
    gradient->setEndPoint({1, 0.5});
    maskView.layer()->addSublayer(gradient);
    // A mask view is not a subview, so its frame has to be set by hand in layOutMaskedGradient().
    maskView.setMask(shape);
}

void layOutMaskedGradient(const CGRect& bounds, UIView& maskView, CAGradientLayer& gradient,
                          UIView& shape) {
    // The mask view comes first, because the shape and the gradient take their frames from its
    // bounds, in its own coordinates.
    maskView.setFrame(bounds);
    shape.setFrame(maskView.bounds());
    gradient.setFrame(maskView.bounds());
}

} // namespace

// The grey track: the whole half ring, never animated.
class AnimatedView::BackgroundCircularProgressView : public UIView {
public:
    BackgroundCircularProgressView()
        : progressView(Foundation::makeShared<CircularProgressView>()),
          progressGradientLayer(Foundation::makeShared<CAGradientLayer>()),
          progressGradientMaskView(Foundation::makeShared<UIView>()) {
        // The same grey at both ends gives a flat colour while the track shares the gradient
        // set-up of the red arc.
        const UIColor grey = StressTestStyle::color("primary_gray").withAlphaComponent(0.2);
        setUpMaskedGradient(*progressGradientMaskView, progressGradientLayer, progressView, grey,
                            grey);
    }

    void layoutSubviews() override {
        UIView::layoutSubviews();
        layOutMaskedGradient(bounds(), *progressGradientMaskView, *progressGradientLayer,
                             *progressView);
    }

    const std::shared_ptr<CircularProgressView> progressView;
    const std::shared_ptr<CAGradientLayer> progressGradientLayer;
    const std::shared_ptr<UIView> progressGradientMaskView;
};

AnimatedView::StressTestResultGaugeAnimatedCircularProgressView(Passkey)
    : progressView(Foundation::makeShared<CircularProgressView>()),
      progressGradientLayer(Foundation::makeShared<CAGradientLayer>()),
      progressGradientMaskView(Foundation::makeShared<UIView>()),
      backgroundCircularProgressView(Foundation::makeShared<BackgroundCircularProgressView>()) {
    setUpMaskedGradient(*progressGradientMaskView, progressGradientLayer, progressView,
                        StressTestStyle::color("#FF0E4A"), StressTestStyle::color("#FF005C"));
}

std::shared_ptr<AnimatedView> AnimatedView::make() {
    auto view = Foundation::makeShared<AnimatedView>(Passkey{});
    // The children are attached here and not in the constructors. The track goes in before the red
    // gradient, so that the arc lies over it.
    view->backgroundCircularProgressView->addSubview(
        view->backgroundCircularProgressView->progressGradientMaskView);
    view->addSubview(view->backgroundCircularProgressView);
    view->addSubview(view->progressGradientMaskView);
    // The shape is built with a full stroke, so this call is what empties the arc.
    view->setProgress(0, 0);
    return view;
}

const std::shared_ptr<CAShapeLayer>& AnimatedView::progressLayer() const {
    return progressView->progressLayer;
}

const std::shared_ptr<CAShapeLayer>& AnimatedView::trackLayer() const {
    return backgroundCircularProgressView->progressView->progressLayer;
}

const std::shared_ptr<CAGradientLayer>& AnimatedView::trackGradientLayer() const {
    return backgroundCircularProgressView->progressGradientLayer;
}

void AnimatedView::setProgress(double progress, double duration) {
    // `progress` is not clamped here; callers keep it within 0 to 1. The shown value has to be
    // read before the animation is removed, because the presentation layer reflects that
    // animation.
    CAShapeLayer& layer = *progressLayer();
    // What the arc shows now: a running or kept animation's value, else nothing yet.
    const CGFloat shown =
        layer.hasAnimations()
            ? std::static_pointer_cast<CAShapeLayer>(layer.presentation())->strokeEnd()
            : 0;
    layer.removeAnimation("strokeEnd");
    layer.setStrokeEnd(shown);
    const auto animation = Foundation::makeShared<CABasicAnimation>("strokeEnd");
    // Each call grows from empty: after 0.4, a call with 0.6 runs from 0 to 0.6, not from 0.4.
    animation->setFromValue(CAValue(CGFloat(0)));
    animation->setToValue(CAValue(CGFloat(progress)));
    animation->setDuration(duration);
    animation->setTimingFunction(CAMediaTimingFunction(CAMediaTimingFunctionName::easeInEaseOut));
    // The layer's own stroke end is never set to `progress`. Only the kept animation holds the arc
    // at its final length; if it were removed on completion, the arc would fall back to `shown`.
    animation->setFillMode(CAMediaTimingFillMode::forwards);
    animation->setRemovedOnCompletion(false);
    layer.add(animation, "strokeEnd");
}

void AnimatedView::layoutSubviews() {
    UIView::layoutSubviews();
    layOutMaskedGradient(bounds(), *progressGradientMaskView, *progressGradientLayer,
                         *progressView);
    // The track lays out its own gradient and mask when this frame changes its size.
    backgroundCircularProgressView->setFrame(bounds());
}
