/*
 * Draws a blur effect as a veil layer with a tint layer inside it, placed beneath a content view.
 * The effect's presence is expressed by the veil's opacity, 1 or 0, which setEffect can animate,
 * while the colours are repainted whenever the effect, traits or layout change. The content view
 * is added late, once a shared_ptr owns this view.
 */
#include "UIKit/UIVisualEffectView.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/detail/ViewAnimation.hpp"

UIVisualEffectView::UIVisualEffectView(std::optional<UIBlurEffect> effect)
    : effect_(std::move(effect)), contentView_(Foundation::makeShared<UIView>()),
      veil_(Foundation::makeShared<CALayer>()), tint_(Foundation::makeShared<CALayer>()) {
    veil_->addSublayer(tint_);
    veil_->setOpacity(effect_ ? 1 : 0);
    if (effect_) paintVeil(*effect_);
    // Index 0 keeps the veil behind the content view's layer, which is added later.
    layer()->insertSublayer(veil_, std::size_t{0});
}

void UIVisualEffectView::paintVeil(const UIBlurEffect& effect) {
    const auto shownIn = effectiveUserInterfaceStyle();
    veil_->setBackdropBlurRadius(effect.blurRadius);
    // A dark look is not lightened first.
    veil_->setBackgroundColor(effect.looksDark(shownIn)
                                  ? std::nullopt
                                  : std::optional(UIColor(1, 1, 1, 0.3).cgColor()));
    tint_->setBackgroundColor(effect.effectiveTint(shownIn).cgColor());
}

void UIVisualEffectView::traitCollectionDidChange(const std::optional<UITraitCollection>& previous) {
    UIView::traitCollectionDidChange(previous);
    if (effect_) paintVeil(*effect_);
}

void UIVisualEffectView::setEffect(std::optional<UIBlurEffect> effect) {
    effect_ = std::move(effect);
    // Fading out keeps the colours of the effect that goes.
    if (effect_) paintVeil(*effect_);
    const CGFloat target = effect_ ? 1 : 0;
    // Swapping one effect for another ends here: the colours are already repainted and the opacity
    // stays 1.
    if (veil_->opacity() == target) return;
    // The veil is no view's layer, so the open block's animation is asked for here.
    const auto animation = detail::actionForKey(*veil_, "opacity");
    // Starts from the opacity on screen, so an interrupted fade doesn't jump: removing the effect
    // when 0.4 is shown fades from 0.4 to 0.
    if (auto* basic = dynamic_cast<CABasicAnimation*>(animation.get()))
        basic->setFromValue(CAValue(shownEffectAmount()));
    veil_->setOpacity(target);
    if (animation) veil_->add(animation, "opacity");
}

CGFloat UIVisualEffectView::shownEffectAmount() const {
    return veil_->presentationOrSelf()->opacity();
}

const std::shared_ptr<UIView>& UIVisualEffectView::contentView() {
    installContent();
    return contentView_;
}

void UIVisualEffectView::installContent() {
    // Inside the constructor weak_from_this is still empty, so installing waits for a later call
    // from contentView, a superview change or layout.
    if (installed_ || !weak_from_this().lock()) return;
    // Set before addSubview, so a call that comes back here during it returns at once.
    installed_ = true;
    addSubview(contentView_);
    contentView_->setFrame(bounds());
}

void UIVisualEffectView::didMoveToSuperview() {
    UIView::didMoveToSuperview();
    installContent();
}

void UIVisualEffectView::layoutSubviews() {
    UIView::layoutSubviews();
    installContent();
    // The interface style it is shown in may have changed with its place.
    if (effect_) paintVeil(*effect_);
    contentView_->setFrame(bounds());
    const CGRect area{0, 0, bounds().width(), bounds().height()};
    // The veil and tint belong to no view, so their frames are set by hand at each layout.
    veil_->setFrame(area);
    tint_->setFrame(area);
}
