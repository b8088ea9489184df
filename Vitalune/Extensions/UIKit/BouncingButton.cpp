#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"

#include <algorithm>

BouncingButton::BouncingButton() = default;
BouncingButton::BouncingButton(const CGRect& frame) : UIButton(frame) {}

CGFloat BouncingButton::dampingRatio() const {
    return 1 - 0.8 * std::clamp<CGFloat>(bounciness_, 0, 20) / 20;
}

void BouncingButton::setHighlighted(bool highlighted) {
    const bool changed = highlighted != isHighlighted();
    UIButton::setHighlighted(highlighted);
    if (!changed) return;
    // The animation blocks run at once, inside animate(). The press scales about the transform
    // the button rests in (a translation its owner gave it) and the release goes back to it.
    if (highlighted) {
        restingTransform_ = transform();
        UIView::animate(pressDuration, 0, UIViewAnimationOptions::curveEaseOut, [this] {
            setTransform(CGAffineTransform::scale(scale_, scale_).concatenating(restingTransform_));
        });
        return;
    }
    UIView::animate(releaseDuration, 0, dampingRatio(), 0,
                    UIViewAnimationOptions::allowUserInteraction,
                    [this] { setTransform(restingTransform_); });
}
