/*
 * Holds the text checks, the styled field factory and the fade that the sign-in forms build on.
 * The functions keep no state between calls apart from one cached predicate; what they change is
 * the view they are given.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthFormFields.hpp"

#include "Foundation/Characters.hpp"
#include "Foundation/NSPredicate.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthLocalization.hpp"


namespace Authentification {

UIColor color(const char* name) {
    return UIColor::named(name).value_or(UIColor(0, 0, 0, 1));
}

bool isValidEmail(const std::string& text) {
    static const Foundation::NSPredicate predicate("SELF MATCHES %@", emailPattern);
    return predicate.evaluate(text);
}

bool isBlank(const std::string& text) {
    return Foundation::trimmingWhitespacesAndNewlines(text).empty();
}

std::string lowercased(const std::string& text) {
    return Foundation::lowercased(text);
}

void setStyledText(UILabel& label, const std::string& text, TextStyle style, bool isScaled) {
    auto string = NSMutableAttributedString::make(text);
    // Alignment and line breaks are read from the label now, so set them before calling this.
    applyLineHeight(*string, style, label.textAlignment(), label.lineBreakMode(), isScaled);
    label.setAttributedText(string);
}

std::shared_ptr<ErrorableTextFieldView>
makeFormField(const std::string& placeholderKey, const std::string& errorKey,
              const std::weak_ptr<UITextFieldDelegate>& delegate, bool isScaled) {
    auto view = make<ErrorableTextFieldView>();
    const auto& field = view->textField;
    auto placeholder = NSMutableAttributedString::make(
        localized(placeholderKey),
        {{NSAttributedString::Key::foregroundColor,
          UIColor::named("primary_medium_black").value_or(UIColor(0, 0, 0, 1)).withAlphaComponent(0.25)}});
    // Semibold 20 is 16 in the compact layout.
    applyLineHeight(*placeholder, TextStyle::semibold20, NSTextAlignment::natural, {}, isScaled);
    field->setAttributedPlaceholder(placeholder);
    field->setDelegate(delegate);
    field->setAutocorrectionType(UITextAutocorrectionType::no);
    // The error text passes false whatever the caller chose for isScaled; that choice reaches the
    // placeholder alone.
    setStyledText(*view->errorLabel, localized(errorKey), TextStyle::medium13, false);
    return view;
}

void fieldDidBeginEditing(ErrorableTextFieldView& view) {
    view.separatorView->setBackgroundColor(view.activeUnderlineStateColor);
    view.setValid(true);
}

void fieldDidEndEditing(ErrorableTextFieldView& view) {
    // Validity is left alone: ending an edit neither shows nor clears an error here.
    view.separatorView->setBackgroundColor(view.passiveUnderlineStateColor);
}

void fadeSwitch(const std::shared_ptr<UIView>& content, std::function<void()> whileHidden) {
    // The animation blocks hold the content weakly, so a screen closed in mid-fade is not kept
    // alive by them.
    const std::weak_ptr<UIView> weak = content;
    UIView::animate(
        0.3, 0, UIViewAnimationOptions::curveEaseOut,
        [weak] {
            if (const auto view = weak.lock()) {
                view->setAlpha(0);
                // Takes effect as the fade starts, not when it ends, so a second tap on a button
                // inside the content cannot start another switch.
                view->setUserInteractionEnabled(false);
            }
        },
        [weak, whileHidden = std::move(whileHidden)](bool) {
            // With the content gone, whileHidden does not run at all. The finished flag is ignored
            // on purpose of the fade-in: an interrupted fade-out must still bring the content back
            // from alpha 0.
            if (!weak.lock()) return;
            whileHidden();
            UIView::animate(0.3, 0, UIViewAnimationOptions::curveEaseIn, [weak] {
                if (const auto view = weak.lock()) {
                    view->setAlpha(1);
                    view->setUserInteractionEnabled(true);
                }
            });
        });
}

} // namespace Authentification
