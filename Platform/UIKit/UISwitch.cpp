#include "UIKit/UISwitch.hpp"

#include "UIKit/UIBezierPath.hpp"

UISwitch::UISwitch() : UISwitch(CGRect::zero()) {}

UISwitch::UISwitch(const CGRect& frame) : UIControl(frame) {
    setFrame({frame.origin, {51, 31}});
}

void UISwitch::setOn(bool on, bool) {
    on_ = on;
    setNeedsDisplay();
}

void UISwitch::setOnTintColor(std::optional<UIColor> color) {
    onTint_ = color;
    setNeedsDisplay();
}

void UISwitch::setThumbTintColor(std::optional<UIColor> color) {
    thumbTint_ = color;
    setNeedsDisplay();
}

void UISwitch::endTracking(const UITouch* touch, const UIEvent* event) {
    UIControl::endTracking(touch, event);
    if (!touch || !isInside(*touch)) return;
    setOn(!on_, true);
    sendActions(Event::valueChanged);
}

void UISwitch::draw(const CGRect&) {
    const auto size = bounds().size;
    const auto track = UIBezierPath::make(CGRect{0, 0, size.width, size.height}, size.height / 2);
    (on_ ? onTint_.value_or(UIColor(0.2, 0.78, 0.35, 1)) : UIColor(0.9, 0.9, 0.92, 1)).setFill();
    track->fill();
    const auto d = size.height - 4;
    const auto thumb = UIBezierPath::makeOval(CGRect{on_ ? size.width - d - 2 : 2, 2, d, d});
    thumbTint_.value_or(UIColor(1, 1, 1, 1)).setFill();
    thumb->fill();
}
