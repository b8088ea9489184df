/*
 * Builds the password-reset form and decides when its text may be sent. setupViews styles the
 * parts, setup places them and connects the button, and continueTapped either publishes the text
 * or marks the field. The button and the field check different things: any non-blank text
 * activates the button, while the e-mail pattern is tested only on a tap.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/ResetPassword/ResetPasswordView.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UITextInput.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthFormFields.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthLocalization.hpp"

ResetPasswordView::ResetPasswordView() : ResetPasswordView(CGRect::zero()) {}

ResetPasswordView::ResetPasswordView(const CGRect& frame)
    : AppSubView(frame), topTitleView(make<TitleDescriptionView>()) {}

// Created on first use, not in the constructor, because the field is given this view through
// shared_from_this(), which throws until a shared_ptr owns the view. Later calls return the same
// field.
const std::shared_ptr<ErrorableTextFieldView>& ResetPasswordView::emailView() {
    if (!emailView_) {
        emailView_ = Authentification::makeFormField(
            "registration_email", "registration_email_error",
            std::static_pointer_cast<ResetPasswordView>(shared_from_this()), false);
        emailView_->textField->setKeyboardType(UIKeyboardType::emailAddress);
    }
    return emailView_;
}

void ResetPasswordView::setupViews() {
    AppSubView::setupViews();
    closeButton->setImage(UIImage::named("NavigationItem/ico_close"), UIControlState::normal);
    closeButton->setAccessibilityIdentifier("reset.close");
    topTitleView->setStackAlignment(UIStackView::Alignment::center);
    topTitleView->stackView->setSpacing(8);
    const auto& title = topTitleView->titleLabel;
    title->setTextColor(UIColor::named("primary_gray").value_or(UIColor(0, 0, 0, 1)));
    title->setNumberOfLines(0);
    title->setTextAlignment(NSTextAlignment::center);
    Authentification::setStyledText(*title,
                                    Authentification::localized("registration_reset_password"),
                                    TextStyle::bold28, false);
    const auto& description = topTitleView->descriptionLabel;
    description->setTextColor(UIColor::named("primary_medium_black").value_or(UIColor(0, 0, 0, 1)));
    description->setNumberOfLines(0);
    description->setTextAlignment(NSTextAlignment::center);
    Authentification::setStyledText(
        *description, Authentification::localized("registration_reset_password_description"),
        TextStyle::regular17, false);
    continueButton->setTitle(Authentification::localized("registration_send_instructions"),
                             UIControlState::normal);
    continueButton->applyTitleAttributes();
    // Starts inactive; textFieldDidChangeSelection is what activates it.
    continueButton->setActive(false);
}

void ResetPasswordView::setup() {
    AppSubView::setup();
    // The views join the hierarchy before any constraint is made, since constraints between views
    // need a common ancestor.
    addSubview(closeButton);
    addSubview(topTitleView);
    addSubview(emailView());
    addSubview(continueButton);
    setBackgroundColor(UIColor::named("secondary_white"));
    // Offsets count rightwards and downwards, so -14 keeps the button 14 points inside the right
    // edge. It spans 11 to 39 points from the top, which puts the title below at 39 + 29 = 68.
    closeButton->makeConstraints([](ConstraintMaker& make) {
        make.width().height().equalTo(28);
        make.top().equalToSuperview().offset(11);
        make.right().equalToSuperview().offset(-14);
    });
    topTitleView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(closeButton->bottomAnchor()).offset(29);
        make.left().right().equalToSuperview().inset(32);
    });
    emailView()->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(topTitleView->bottomAnchor()).offset(24);
        // Field and button take their sides from the title, so the inset of 32 is set in one place
        // for all three.
        make.left().right().equalTo(topTitleView);
    });
    continueButton->makeConstraints([this](ConstraintMaker& make) {
        make.height().equalTo(56);
        make.top().equalTo(emailView()->bottomAnchor()).offset(25);
        make.left().right().equalTo(topTitleView);
    });
    // The subscription is held by the view's own disposeBag, so a strong capture would keep the
    // view alive for good.
    const auto weak = std::weak_ptr<ResetPasswordView>(
        std::static_pointer_cast<ResetPasswordView>(shared_from_this()));
    tap(continueButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->continueTapped();
        })
        .disposed(disposeBag);
}

void ResetPasswordView::continueTapped() {
    // Editing ends before the check, so the end-of-editing callback comes first and cannot follow
    // the error state set below.
    endEditing(*this, true);
    const auto text = emailView()->textField->text();
    if (Authentification::isValidEmail(text)) {
        sendToEmailSubject.onNext(text);
        return;
    }
    emailView()->setValid(false);
    // Stays inactive until the next selection change with non-blank text, so the same rejected
    // text is not sent again by a second tap.
    continueButton->setActive(false);
}

// The form has a single field, so the argument is not needed to tell which one is meant.
void ResetPasswordView::textFieldDidBeginEditing(UITextField&) {
    Authentification::fieldDidBeginEditing(*emailView());
}

void ResetPasswordView::textFieldDidEndEditing(UITextField&) {
    Authentification::fieldDidEndEditing(*emailView());
}

void ResetPasswordView::textFieldDidChangeSelection(UITextField& field) {
    // Text of spaces alone keeps the button inactive, while a single letter activates it although
    // continueTapped may still reject it.
    continueButton->setActive(!Authentification::isBlank(field.text()));
}
