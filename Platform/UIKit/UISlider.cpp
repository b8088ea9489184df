#include "UIKit/UISlider.hpp"

#include "UIKit/UIBezierPath.hpp"
#include "UIKit/UITouch.hpp"

#include <algorithm>
#include <cmath>

UISlider::UISlider() : UISlider(CGRect::zero()) {}

UISlider::UISlider(const CGRect& frame) : UIControl(frame) {}

void UISlider::setValue(float value, bool) {
    const float clamped = std::isnan(value) ? minimum_ : std::clamp(value, minimum_, maximum_);
    if (clamped == value_) return;
    value_ = clamped;
    setNeedsDisplay();
}

void UISlider::setMinimumValue(float value) {
    minimum_ = value;
    if (maximum_ < minimum_) maximum_ = minimum_;
    setValue(value_);
}

void UISlider::setMaximumValue(float value) {
    maximum_ = value;
    if (minimum_ > maximum_) minimum_ = maximum_;
    setValue(value_);
}

CGFloat UISlider::fraction() const {
    return maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0;
}

bool UISlider::follow(const UITouch& touch) {
    const CGFloat travel = bounds().width() - thumbDiameter;
    if (!(travel > 0)) return false;
    const CGFloat x = touch.location(this).x - thumbDiameter / 2;
    const auto share = static_cast<float>(std::clamp<CGFloat>(x / travel, 0, 1));
    const float before = value_;
    setValue(minimum_ + share * (maximum_ - minimum_));
    return value_ != before;
}

bool UISlider::beginTracking(const UITouch& touch, const UIEvent* event) {
    UIControl::beginTracking(touch, event);
    movedSinceSent_ = false;
    if (follow(touch)) {
        if (continuous_) sendActions(Event::valueChanged);
        else movedSinceSent_ = true;
    }
    return true;
}

bool UISlider::continueTracking(const UITouch& touch, const UIEvent* event) {
    UIControl::continueTracking(touch, event);
    if (follow(touch)) {
        if (continuous_) sendActions(Event::valueChanged);
        else movedSinceSent_ = true;
    }
    return true;
}

void UISlider::endTracking(const UITouch* touch, const UIEvent* event) {
    UIControl::endTracking(touch, event);
    if (movedSinceSent_) sendActions(Event::valueChanged);
    movedSinceSent_ = false;
}

void UISlider::draw(const CGRect&) {
    const auto size = bounds().size;
    const CGFloat radius = thumbDiameter / 2;
    const CGFloat trackY = size.height / 2 - 2;
    const CGFloat travel = std::max<CGFloat>(size.width - thumbDiameter, 0);
    const CGFloat thumbX = travel * fraction();
    UIColor(0.47, 0.47, 0.5, 0.2).setFill();
    UIBezierPath::make(CGRect{radius, trackY, travel, 4}, 2)->fill();
    tintColor().setFill();
    UIBezierPath::make(CGRect{radius, trackY, thumbX, 4}, 2)->fill();
    const CGRect thumb{thumbX, size.height / 2 - radius, thumbDiameter, thumbDiameter};
    UIColor(0, 0, 0, 0.15).setFill();
    UIBezierPath::makeOval(thumb.offsetBy(0, 1))->fill();
    UIColor(1, 1, 1, 1).setFill();
    UIBezierPath::makeOval(thumb)->fill();
}
