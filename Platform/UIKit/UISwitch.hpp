#pragma once
// An on/off switch: a tap flips it and sends valueChanged; setting it in code sends nothing. It
// has the platform's fixed size of 51 × 31 points and draws its track and thumb. Main queue only.

#include "UIKit/UIControl.hpp"

#include <optional>

class UISwitch : public UIControl {
public:
    UISwitch();
    explicit UISwitch(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "UISwitch"; }

    [[nodiscard]] bool isOn() const { return on_; }
    void setOn(bool on, bool animated = false);
    [[nodiscard]] std::optional<UIColor> onTintColor() const { return onTint_; }
    void setOnTintColor(std::optional<UIColor> color);
    [[nodiscard]] std::optional<UIColor> thumbTintColor() const { return thumbTint_; }
    void setThumbTintColor(std::optional<UIColor> color);

    [[nodiscard]] CGSize intrinsicContentSize() const override { return {51, 31}; }
    [[nodiscard]] CGSize sizeThatFits(const CGSize&) const override { return {51, 31}; }
    void draw(const CGRect& rect) override;
    void endTracking(const UITouch* touch, const UIEvent* event) override;

private:
    std::optional<UIColor> onTint_;
    std::optional<UIColor> thumbTint_;
    bool on_ = false;
};
