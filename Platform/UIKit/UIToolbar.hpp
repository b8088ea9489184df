#pragma once
// A bar of controls, most often shown on top of the keyboard as a text input's accessory view.
// Its owner adds the controls as subviews and lays them out; the bar itself is 44 points high
// unless its frame or a constraint says otherwise, and white unless given another background.
// Main queue only.

#include "UIKit/UIView.hpp"

class UIToolbar : public UIView {
public:
    static constexpr CGFloat defaultHeight = 44;

    UIToolbar() : UIToolbar(CGRect::zero()) {}
    explicit UIToolbar(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "UIToolbar"; }
    // No intrinsic width; the default height.
    [[nodiscard]] CGSize intrinsicContentSize() const override;
};
