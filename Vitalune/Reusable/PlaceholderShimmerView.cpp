#include "Vitalune/Reusable/PlaceholderShimmerView.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CAMediaTimingFunction.hpp"

#include <limits>

PlaceholderSweepView::PlaceholderSweepView(CGColor background, CGColor moving,
                                           Foundation::TimeInterval sweep,
                                           Foundation::TimeInterval pause)
    : UIView(CGRect::zero()), gradientBackgroundColor_(background), gradientMovingColor_(moving),
      movingAnimationDuration_(sweep), delayBetweenAnimationLoops_(pause) {
    setUserInteractionEnabled(false);
}

const std::shared_ptr<CAGradientLayer>& PlaceholderSweepView::gradientLayer() {
    if (!gradientLayer_) {
        gradientLayer_ = Foundation::makeShared<CAGradientLayer>();
        gradientLayer_->setFrame(bounds());
        gradientLayer_->setStartPoint({0, 1});
        gradientLayer_->setEndPoint({1, 1});
        gradientLayer_->setColors(
            {gradientBackgroundColor_, gradientMovingColor_, gradientBackgroundColor_});
        gradientLayer_->setLocations(startLocations);
        layer()->addSublayer(gradientLayer_);
    }
    return gradientLayer_;
}

void PlaceholderSweepView::draw(const CGRect& /*rect*/) {
    setClipsToBounds(true);
    auto sweep = Foundation::makeShared<CABasicAnimation>("locations");
    sweep->setFromValue(CAValue{startLocations});
    sweep->setToValue(CAValue{endLocations});
    sweep->setDuration(movingAnimationDuration_);
    sweep->setTimingFunction(CAMediaTimingFunction(CAMediaTimingFunctionName::easeInEaseOut));
    auto group = Foundation::makeShared<CAAnimationGroup>();
    group->setAnimations({sweep});
    group->setDuration(movingAnimationDuration_ + delayBetweenAnimationLoops_);
    group->setRepeatCount(std::numeric_limits<CGFloat>::infinity());
    gradientLayer()->add(group, "locations");
}

void PlaceholderSweepView::stopSweep() {
    layer()->removeAllAnimations();
    if (gradientLayer_) {
        gradientLayer_->removeAllAnimations();
    }
}

PlaceholderShimmerView::PlaceholderShimmerView()
    : PlaceholderSweepView(UIColor::clearColor().cgColor(),
                           UIColor::whiteColor().withAlphaComponent(0.3).cgColor(), 1.1, 1.0) {
    setAlpha(0.5);
}

PlaceholderShimmerView::PlaceholderShimmerView(const UIColor& gradientBackgroundColor,
                                               const UIColor& gradientMovingColor, CGFloat alpha)
    : PlaceholderSweepView(gradientBackgroundColor.cgColor(), gradientMovingColor.cgColor(), 1.1,
                           1.0) {
    setAlpha(alpha);
}

PlaceholderSpawnView::PlaceholderSpawnView()
    : PlaceholderSweepView(UIColor::grayColor().cgColor(), UIColor::whiteColor().cgColor(), 0.8,
                           0.7) {
    setClipsToBounds(true);
}
