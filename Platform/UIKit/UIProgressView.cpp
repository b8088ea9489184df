/*
 * Shows a fraction as two stacked layers, a track and a filled part. Style and tint setters
 * recolour the layers at once, while a new progress value only requests layout; layoutSubviews
 * then turns the fraction into the filled layer's width.
 */
#include "UIKit/UIProgressView.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"

#include <algorithm>
#include <cmath>

UIProgressView::UIProgressView() : UIProgressView(CGRect::zero()) {}

// Delegating to the frame constructor creates both layers before the style setter recolours them.
UIProgressView::UIProgressView(Style progressViewStyle) : UIProgressView(CGRect::zero()) {
    setProgressViewStyle(progressViewStyle);
}

UIProgressView::UIProgressView(const CGRect& frame)
    : UIView(frame), trackLayer_(Foundation::makeShared<CALayer>()),
      progressLayer_(Foundation::makeShared<CALayer>()) {
    layer()->addSublayer(trackLayer_);
    layer()->addSublayer(progressLayer_);
    updateColors();
}

void UIProgressView::setProgressViewStyle(Style style) {
    style_ = style;
    updateColors();
    // The styles differ in height, so the size reported earlier no longer holds.
    invalidateIntrinsicContentSize();
}

void UIProgressView::setProgress(float progress, bool /*animated*/) {
    // Not-a-number is tested first because clamp's comparisons are false for it and would let it
    // through; 1.7 becomes 1.
    progress_ = std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
    setNeedsLayout();
}

void UIProgressView::setProgressTintColor(std::optional<UIColor> color) {
    progressTint_ = color;
    updateColors();
}

void UIProgressView::setTrackTintColor(std::optional<UIColor> color) {
    trackTint_ = color;
    updateColors();
}

void UIProgressView::updateColors() {
    // An explicit tint wins in either style.
    const auto track = trackTint_ ? trackTint_
                       : style_ == Style::bar
                           ? std::nullopt
                           : std::optional<UIColor>(UIColor::systemGray5Color());
    trackLayer_->setBackgroundColor(track ? std::optional(track->cgColor()) : std::nullopt);
    progressLayer_->setBackgroundColor(progressTint_.value_or(UIColor::systemBlueColor()).cgColor());
}

CGSize UIProgressView::intrinsicContentSize() const {
    return {UIViewNoIntrinsicMetric, style_ == Style::bar ? 2.5 : 2.0};
}

void UIProgressView::layoutSubviews() {
    UIView::layoutSubviews();
    const auto size = bounds().size;
    trackLayer_->setFrame({0, 0, size.width, size.height});
    // At 200 points wide, a progress of 0.25 fills 50.
    progressLayer_->setFrame({0, 0, size.width * progress_, size.height});
}
