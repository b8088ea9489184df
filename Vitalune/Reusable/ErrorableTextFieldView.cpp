/*
 * Stacks the text field, a 1-point separator and the error label vertically and styles them from
 * named colours. The constructors look up the two underline colours first; setupViews() reads them
 * for the text and the separator, while setup() builds the hierarchy and its constraints. From
 * then on setValid() touches only the label's visibility and the separator's colour, so the text
 * keeps its colour in the error state.
 */
#include "Vitalune/Reusable/ErrorableTextFieldView.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"

#include <stdexcept>

namespace {

// Throws when the name is unknown, because the const colour members filled from it have no empty
// state to fall back on.
UIColor requiredColor(const char* name) {
    const auto color = UIColor::named(name);
    if (!color) {
        throw std::runtime_error(std::string("ErrorableTextFieldView: no colour named ") + name);
    }
    return *color;
}

} // namespace

ErrorableTextFieldView::ErrorableTextFieldView() : ErrorableTextFieldView(CGRect::zero()) {}

ErrorableTextFieldView::ErrorableTextFieldView(const CGRect& frame)
    : AppSubView(frame), activeUnderlineStateColor(requiredColor("primary_medium_black")),
      passiveUnderlineStateColor(requiredColor("secondary_light_gray")) {}

void ErrorableTextFieldView::setupViews() {
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    textField->setFont(UIFont::make("SFProDisplay-Semibold", 20));
    textField->setTextColor(activeUnderlineStateColor);
    textField->setAutocapitalizationType(UITextAutocapitalizationType::none);
    separatorView->setBackgroundColor(passiveUnderlineStateColor);
    rightButton->setImage(UIImage::named("Settings/Registration/ico_eye"), UIControlState::normal);
    rightButton->imageView()->setContentMode(UIViewContentMode::scaleAspectFit);
    // Unlike the underline colours, a missing error colour is replaced by plain red instead of
    // throwing.
    errorLabel->setTextColor(UIColor::named("secondary_red").value_or(UIColor::redColor()));
    setParagraphStyle(*errorLabel, TextStyle::medium13);
    errorLabel->setHidden(true);
}

void ErrorableTextFieldView::setup() {
    AppSubView::setup();
    addSubview(stackView);
    stackView->addArrangedSubview(textField);
    stackView->addArrangedSubview(separatorView);
    stackView->addArrangedSubview(errorLabel);
    stackView->setCustomSpacing(5, separatorView);
    stackView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    textField->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(64); });
    separatorView->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(1); });
}

void ErrorableTextFieldView::setValid(bool valid) {
    // Needs the view to be owned by a shared_ptr already. The weak copy lets the animation block
    // find the view gone and do nothing.
    std::weak_ptr<ErrorableTextFieldView> weak =
        std::static_pointer_cast<ErrorableTextFieldView>(shared_from_this());
    UIView::animate(0.25, [weak, valid] {
        const auto self = weak.lock();
        if (!self) return;
        self->errorLabel->setHidden(valid);
        // After setValid(false) and then setValid(true) the separator still has the error colour
        // until the owner sets another.
        if (!valid) {
            self->separatorView->setBackgroundColor(self->errorLabel->textColor());
        }
    });
}
