#pragma once
// A bar of controls, most often shown on top of the keyboard as a text input's accessory view.
// Its owner adds the controls as subviews and lays them out; the bar itself is 44 points high
// unless its frame or a constraint says otherwise, and white unless given another background.
// On a desktop keyboard, which a phone's number pad lacks, Return presses the bar's default
// control and Escape its cancel control (see UIInput::pressDesktopKey). Main queue only.

#include "UIKit/UIView.hpp"

#include <memory>

class UIControl;

class UIToolbar : public UIView {
public:
    static constexpr CGFloat defaultHeight = 44;

    UIToolbar() : UIToolbar(CGRect::zero()) {}
    explicit UIToolbar(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "UIToolbar"; }
    // No intrinsic width; the default height.
    [[nodiscard]] CGSize intrinsicContentSize() const override;

    // Held weakly: the controls are the bar's subviews.
    [[nodiscard]] std::shared_ptr<UIControl> defaultControl() const { return defaultControl_.lock(); }
    void setDefaultControl(const std::shared_ptr<UIControl>& control) { defaultControl_ = control; }
    [[nodiscard]] std::shared_ptr<UIControl> cancelControl() const { return cancelControl_.lock(); }
    void setCancelControl(const std::shared_ptr<UIControl>& control) { cancelControl_ = control; }

private:
    std::weak_ptr<UIControl> defaultControl_;
    std::weak_ptr<UIControl> cancelControl_;
};
