#pragma once
// The device-name screen: a title with an explanation, a one-line field for the name of the
// user's device (an icon at its left) over a thin rule, and a send button that is active only
// while the name holds more than white space and that rides 33 points above the keyboard while it
// shows (20 above the bottom safe area otherwise). The field's delegate. The root view of
// FakedoorEnterDeviceViewController; main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UITextField.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"

#include <memory>

class FakedoorEnterDeviceView : public AppView, public UITextFieldDelegate {
public:
    FakedoorEnterDeviceView();
    explicit FakedoorEnterDeviceView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "FakedoorEnterDeviceView"; }

    const std::shared_ptr<TitleDescriptionView> titleView;
    const std::shared_ptr<UITextField> deviceNameTextField = Foundation::makeShared<UITextField>();
    const std::shared_ptr<UIView> deviceNameSeparatorView = Foundation::makeShared<UIView>();
    const std::shared_ptr<BounceBottomButton> sendButton;

    // The send button follows the field's text.
    void textFieldDidChangeSelection(UITextField& textField) override;

protected:
    void setup() override;

private:
    // The send button's bottom `inset` points above the view's bottom.
    void placeSendButton(CGFloat inset);
};
