#pragma once
// The password-reset screen's view: a close button, a title and description, one e-mail field and
// the send button. A text that matches the e-mail pattern whole goes out unchanged on
// sendToEmailSubject; any other shows the field's error and makes the button inactive. The button
// is active exactly while the text, trimmed, is not empty, as the field reports selection
// changes (a prefill set in code does not count). Made with make<ResetPasswordView>(); main
// queue only.

#include "Foundation/Shared.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UITextField.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Reusable/ErrorableTextFieldView.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"

#include <memory>
#include <string>

class ResetPasswordView : public AppSubView, public UITextFieldDelegate {
public:
    ResetPasswordView();
    explicit ResetPasswordView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ResetPasswordView"; }

    Rx::PublishSubject<std::string> sendToEmailSubject;
    const std::shared_ptr<UIButton> closeButton = Foundation::makeShared<UIButton>();
    const std::shared_ptr<TitleDescriptionView> topTitleView;
    const std::shared_ptr<ErrorableTextFieldView>& emailView();
    const std::shared_ptr<BounceBottomButton> continueButton =
        Foundation::makeShared<BounceBottomButton>();

    void continueTapped();

    void textFieldDidBeginEditing(UITextField& field) override;
    void textFieldDidEndEditing(UITextField& field) override;
    void textFieldDidChangeSelection(UITextField& field) override;

protected:
    void setupViews() override;
    void setup() override;

private:
    std::shared_ptr<ErrorableTextFieldView> emailView_;
};
