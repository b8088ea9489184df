/*
 * Builds a button from a centred image-and-title stack with a shimmer covering the full area, and
 * ties the shimmer's alpha to the interaction state. didConstruct() assembles the parts once;
 * after that setUserInteractionEnabled() replaces the single stored animator at each fade.
 */
#include "Vitalune/Reusable/ImageSpringButton.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"

ImageSpringButton::ImageSpringButton() : ImageSpringButton(CGRect::zero()) {}

ImageSpringButton::ImageSpringButton(const CGRect& frame) : BouncingButton(frame) {}

void ImageSpringButton::didConstruct() {
    contentStack_->setSpacing(8);
    contentStack_->setAlignment(UIStackView::Alignment::center);
    // Keeps the stack from taking touches meant for the button beneath it.
    contentStack_->setUserInteractionEnabled(false);
    contentStack_->addArrangedSubview(customImageView);
    contentStack_->addArrangedSubview(customTitleLabel);
    addSubview(contentStack_);
    addSubview(shimmerView);
    contentStack_->makeConstraints([](ConstraintMaker& make) {
        make.center().equalToSuperview();
        // The edges are only limits: the stack stays at its content's size in the centre but may
        // not grow past the button.
        make.left().top().greaterThanOrEqualToSuperview();
        make.right().bottom().lessThanOrEqualToSuperview();
    });
    shimmerView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void ImageSpringButton::setUserInteractionEnabled(bool enabled) {
    BouncingButton::setUserInteractionEnabled(enabled);
    // Without the placeholder the shimmer's alpha stays as it is, and a fade already running is
    // left to finish.
    if (!placeholderEnabled) {
        return;
    }
    // The new fade starts from the alpha the old one reached, say 0.4, and two animators never
    // drive it together.
    if (animator_) {
        animator_->stopAnimation(true);
        animator_.reset();
    }
    std::weak_ptr<PlaceholderShimmerView> weakShimmer = shimmerView;
    animator_ = Foundation::makeShared<UIViewPropertyAnimator>(
        0.5, UIViewAnimationCurve::easeInOut, [weakShimmer, enabled] {
            if (const auto shimmer = weakShimmer.lock()) shimmer->setAlpha(enabled ? 1 : 0);
        });
    animator_->startAnimation();
}
