#pragma once
// The e-mail screen's form: a title, an e-mail field, a password field with a show/hide eye, a
// forgot-password link (sign-in only), a continue button and a mode switch. It checks the two
// fields itself and reports a valid (e-mail, password) pair on performAuthSubject; every mode set
// goes out on screenTypeChangedSubject. The password is secure entry (shown only while the eye is
// open) and is never put anywhere but the pair it reports. Made with make<AuthWithEmailView>();
// main queue only.

#include "Foundation/Shared.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UITextField.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Reusable/ErrorableTextFieldView.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>

class AuthWithEmailView : public AppSubView, public UITextFieldDelegate {
public:
    enum class AuthType { signIn, signUp };

    // Passwords need at least this many characters, counted as the user sees them.
    static constexpr std::size_t minimumPasswordLength = 8;

    AuthWithEmailView();
    explicit AuthWithEmailView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "AuthWithEmailView"; }

    [[nodiscard]] std::optional<AuthType> type() const { return type_; }
    void setType(AuthType type);

    Rx::PublishSubject<AuthType> screenTypeChangedSubject;
    Rx::PublishSubject<std::pair<std::string, std::string>> performAuthSubject;

    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIStackView> formStackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<ErrorableTextFieldView>& emailView();
    const std::shared_ptr<ErrorableTextFieldView>& passwordView();
    const std::shared_ptr<UIButton> forgotPasswordButton =
        Foundation::makeShared<UIButton>(UIButton::ButtonType::system);
    const std::shared_ptr<BounceBottomButton> continueButton =
        Foundation::makeShared<BounceBottomButton>();
    const std::shared_ptr<UIButton> haveAccButton =
        Foundation::makeShared<UIButton>(UIButton::ButtonType::system);

    void togglePasswordVisibility();
    void submit();
    void updateContinueButton();
    void switchTypeAnimated();

    // The mode switch's title for a localised text whose link parts are in angle brackets: the
    // text without brackets in "primary_gray" regular 17, centred, each bracketed part (wherever
    // it occurs) in "primary_medium_black" semibold 17.
    [[nodiscard]] static std::shared_ptr<NSAttributedString> switchTitle(const std::string& text);

    // ---- Field delegate.
    void textFieldDidBeginEditing(UITextField& field) override;
    void textFieldDidEndEditing(UITextField& field) override;
    void textFieldDidChangeSelection(UITextField& field) override;

protected:
    void setupViews() override;
    void setup() override;

private:
    [[nodiscard]] ErrorableTextFieldView* fieldView(const UITextField& field);
    [[nodiscard]] std::shared_ptr<ErrorableTextFieldView> makeField(const std::string& placeholder,
                                                                    const std::string& error);

    std::optional<AuthType> type_;
    std::shared_ptr<ErrorableTextFieldView> emailView_;
    std::shared_ptr<ErrorableTextFieldView> passwordView_;
};
