#include "UIKit/UIVisualEffectView.hpp"

#include "UIKit/UIBezierPath.hpp"

UIVisualEffectView::UIVisualEffectView(std::optional<UIBlurEffect> effect)
    : effect_(std::move(effect)), contentView_(std::make_shared<UIView>()) {}

void UIVisualEffectView::setEffect(std::optional<UIBlurEffect> effect) {
    effect_ = std::move(effect);
    setNeedsDisplay();
}

const std::shared_ptr<UIView>& UIVisualEffectView::contentView() {
    installContent();
    return contentView_;
}

void UIVisualEffectView::installContent() {
    if (installed_ || !weak_from_this().lock()) return;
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
    contentView_->setFrame(bounds());
}

void UIVisualEffectView::draw(const CGRect&) {
    if (!effect_) return;
    const auto b = bounds();
    const auto area = UIBezierPath::make(CGRect{0, 0, b.width(), b.height()});
    UIColor(1, 1, 1, 0.3).setFill();
    area->fill();
    effect_->effectiveTint().setFill();
    area->fill();
}
