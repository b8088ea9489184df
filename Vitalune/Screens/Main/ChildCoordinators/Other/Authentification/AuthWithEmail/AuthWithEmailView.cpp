#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthWithEmail/AuthWithEmailView.hpp"

#include "Foundation/Characters.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/NSRegularExpression.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UITextInput.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/String+Ranges.hpp"
#include "Vitalune/Extensions/UIKit/TextStyle.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthFormFields.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthLocalization.hpp"

#include <algorithm>

namespace {

void setStyledText(UILabel& label, const std::string& text, TextStyle style) {
    Authentification::setStyledText(label, text, style, true);
}

} // namespace

AuthWithEmailView::AuthWithEmailView() : AuthWithEmailView(CGRect::zero()) {}

AuthWithEmailView::AuthWithEmailView(const CGRect& frame) : AppSubView(frame) {}

std::shared_ptr<ErrorableTextFieldView>
AuthWithEmailView::makeField(const std::string& placeholder, const std::string& error) {
    return Authentification::makeFormField(
        placeholder, error, std::static_pointer_cast<AuthWithEmailView>(shared_from_this()), true);
}

const std::shared_ptr<ErrorableTextFieldView>& AuthWithEmailView::emailView() {
    if (!emailView_) {
        emailView_ = makeField("registration_email", "registration_email_error");
        emailView_->textField->setTextContentType(UITextContentType::username);
        emailView_->textField->setKeyboardType(UIKeyboardType::emailAddress);
        emailView_->textField->setAccessibilityIdentifier("auth.email");
    }
    return emailView_;
}

const std::shared_ptr<ErrorableTextFieldView>& AuthWithEmailView::passwordView() {
    if (!passwordView_) {
        passwordView_ = makeField("registration_password", "registration_password_error");
        passwordView_->textField->setRightView(passwordView_->rightButton);
        passwordView_->textField->setRightViewMode(UITextField::ViewMode::always);
        passwordView_->textField->setAccessibilityIdentifier("auth.password");
    }
    return passwordView_;
}

void AuthWithEmailView::setupViews() {
    AppSubView::setupViews();
    titleLabel->setTextColor(Authentification::color("primary_medium_black"));
    titleLabel->setTextAlignment(NSTextAlignment::center);
    setStyledText(*titleLabel, Authentification::localized("registration_sign_in_title"),
                  TextStyle::bold28);
    formStackView->setAxis(UILayoutConstraintAxis::vertical);
    forgotPasswordButton->setTitle(Authentification::localized("registration_forgot_password"),
                                   UIControlState::normal);
    forgotPasswordButton->setTitleColor(Authentification::color("primary_medium_black"),
                                        UIControlState::normal);
    forgotPasswordButton->titleLabel()->setNumberOfLines(0);
    if (const auto font = TextStyle(TextStyle::semibold17).font())
        forgotPasswordButton->titleLabel()->setFont(*font);
    forgotPasswordButton->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::left);
    continueButton->setActive(false);
    haveAccButton->titleLabel()->setNumberOfLines(2);
}

void AuthWithEmailView::setup() {
    AppSubView::setup();
    addSubview(contentView);
    contentView->addSubview(titleLabel);
    contentView->addSubview(formStackView);
    contentView->addSubview(haveAccButton);
    formStackView->addArrangedSubview(emailView());
    formStackView->addArrangedSubview(passwordView());
    formStackView->addArrangedSubview(forgotPasswordButton);
    formStackView->addArrangedSubview(continueButton);
    setBackgroundColor(UIColor::named("secondary_white"));

    contentView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor()).offset(16);
        make.left().right().equalToSuperview().inset(32);
    });
    formStackView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(24);
        make.left().right().equalTo(titleLabel);
    });
    forgotPasswordButton->makeConstraints(
        [](ConstraintMaker& make) { make.height().equalTo(70); });
    continueButton->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(56); });
    haveAccButton->makeConstraints([this](ConstraintMaker& make) {
        make.left().right().equalTo(titleLabel);
        make.bottom().equalTo(safeAreaLayoutGuide()->bottomAnchor()).offset(-20);
    });

    const auto weak = std::weak_ptr<AuthWithEmailView>(
        std::static_pointer_cast<AuthWithEmailView>(shared_from_this()));
    const auto onTap = [weak](void (AuthWithEmailView::*action)()) {
        return [weak, action](const std::monostate&) {
            if (const auto self = weak.lock()) ((*self).*action)();
        };
    };
    tap(passwordView()->rightButton)
        .subscribe(onTap(&AuthWithEmailView::togglePasswordVisibility))
        .disposed(disposeBag);
    passwordView()->rightButton->sendActions(UIControlEvents::touchUpInside);
    tap(continueButton).subscribe(onTap(&AuthWithEmailView::submit)).disposed(disposeBag);
    tap(haveAccButton)
        .subscribe(onTap(&AuthWithEmailView::switchTypeAnimated))
        .disposed(disposeBag);
}

void AuthWithEmailView::setType(AuthType type) {
    type_ = type;
    const bool signUp = type == AuthType::signUp;
    passwordView()->textField->setTextContentType(signUp ? UITextContentType::newPassword
                                                         : UITextContentType::password);
    screenTypeChangedSubject.onNext(type);
    setStyledText(*titleLabel,
                  Authentification::localized(signUp ? "registration_sign_up_title"
                                                     : "registration_sign_in_title"),
                  TextStyle::bold28);
    forgotPasswordButton->setHidden(signUp);
    formStackView->setCustomSpacing(signUp ? 25 : 0, passwordView());
    haveAccButton->setAttributedTitle(
        switchTitle(Authentification::localized(signUp ? "registration_have_already_acc"
                                                       : "registration_dont_have_acc")),
        UIControlState::normal);
}

std::shared_ptr<NSAttributedString> AuthWithEmailView::switchTitle(const std::string& text) {
    std::string shown = text;
    std::erase_if(shown, [](char c) { return c == '<' || c == '>'; });
    auto title = NSMutableAttributedString::make(shown);
    applyParagraphStyle(*title, std::nullopt, Authentification::color("primary_gray"),
                        TextStyle::regular17, NSTextAlignment::center);
    try {
        const Foundation::NSRegularExpression links("<[^<>]*>");
        for (const auto& match : links.matches(text)) {
            auto part = Foundation::substring(text, match.range());
            part = part.substr(1, part.size() - 2);
            for (const auto& range : ranges(shown, part)) {
                NSAttributedString::Attributes attributes{
                    {NSAttributedString::Key::foregroundColor,
                     Authentification::color("primary_medium_black")},
                    {NSAttributedString::Key::underlineStyle, NSUnderlineStyle::none}};
                if (const auto font = TextStyle(TextStyle::semibold17).font())
                    attributes.insert_or_assign(NSAttributedString::Key::font, *font);
                title->addAttributes(attributes, range);
            }
        }
    } catch (const Foundation::NSRegularExpression::Error& error) {
        Foundation::print(std::string("invalid regex: ") + error.what());
    }
    return title;
}

void AuthWithEmailView::togglePasswordVisibility() {
    const auto& field = passwordView()->textField;
    field->setSecureTextEntry(!field->isSecureTextEntry());
    passwordView()->rightButton->setImage(
        UIImage::named(field->isSecureTextEntry() ? "Settings/Registration/ico_eye"
                                                  : "Settings/Registration/ico_crossed_eye"),
        UIControlState::normal);
}

void AuthWithEmailView::submit() {
    endEditing(*this, true);
    const auto email = emailView()->textField->text();
    const auto password = passwordView()->textField->text();
    const bool emailValid = Authentification::isValidEmail(email);
    const bool passwordValid = Foundation::characterCount(password) >= minimumPasswordLength;
    if (emailValid && passwordValid) {
        performAuthSubject.onNext({email, password});
        return;
    }
    if (!emailValid) emailView()->setValid(false);
    if (!passwordValid) passwordView()->setValid(false);
}

void AuthWithEmailView::updateContinueButton() {
    continueButton->setActive(!Authentification::isBlank(emailView()->textField->text()) &&
                              !passwordView()->textField->text().empty());
}

void AuthWithEmailView::switchTypeAnimated() {
    const auto weak = std::weak_ptr<AuthWithEmailView>(std::static_pointer_cast<AuthWithEmailView>(shared_from_this()));
    Authentification::fadeSwitch(contentView, [weak] {
        if (const auto self = weak.lock())
            self->setType(self->type_ == AuthType::signUp ? AuthType::signIn : AuthType::signUp);
    });
}

ErrorableTextFieldView* AuthWithEmailView::fieldView(const UITextField& field) {
    if (emailView_ && emailView_->textField.get() == &field) return emailView_.get();
    if (passwordView_ && passwordView_->textField.get() == &field) return passwordView_.get();
    return nullptr;
}

void AuthWithEmailView::textFieldDidBeginEditing(UITextField& field) {
    if (auto* view = fieldView(field)) Authentification::fieldDidBeginEditing(*view);
}

void AuthWithEmailView::textFieldDidEndEditing(UITextField& field) {
    if (auto* view = fieldView(field)) Authentification::fieldDidEndEditing(*view);
}

void AuthWithEmailView::textFieldDidChangeSelection(UITextField&) { updateContinueButton(); }
