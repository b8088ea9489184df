#pragma once
// A text field with an underline and an error line beneath it. The owner switches the underline
// between the active and passive colours as editing begins and ends; setValid(false) shows the
// error and turns the underline the error's colour, setValid(true) hides the error only. Made with
// make<ErrorableTextFieldView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UITextField.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>

class ErrorableTextFieldView : public AppSubView {
public:
    ErrorableTextFieldView();
    explicit ErrorableTextFieldView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ErrorableTextFieldView"; }

    const UIColor activeUnderlineStateColor;
    const UIColor passiveUnderlineStateColor;
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<UITextField> textField = Foundation::makeShared<UITextField>();
    const std::shared_ptr<UIView> separatorView = Foundation::makeShared<UIView>();
    // Not placed by the view: an owner may put it into the text field.
    const std::shared_ptr<UIButton> rightButton =
        Foundation::makeShared<UIButton>(CGRect{0, 0, 50, 50});
    const std::shared_ptr<UILabel> errorLabel = Foundation::makeShared<UILabel>();

    // Animated over 0.25 s.
    void setValid(bool valid);

protected:
    void setupViews() override;
    void setup() override;
};
