/*
 * Puts a box and a styled, localized text side by side and keeps the box's tint in step with its
 * selected state. The label is built during construction, setupViews sets the looks, and setup
 * builds the hierarchy, then the constraints, then the tap handler. The selected state lives in
 * the button itself, so there is no second flag to keep equal.
 */
#include "Vitalune/Reusable/CheckBoxView.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"

#include <stdexcept>

namespace {

// A colour name that is not found gives black, still with the asked alpha.
UIColor color(const char* name, CGFloat alpha = 1) {
    return UIColor::named(name).value_or(UIColor::blackColor()).withAlphaComponent(alpha);
}

std::shared_ptr<KXHyperLabel> makeTitleLabel() {
    const auto font = UIFont::make("SFProDisplay-Semibold", 15);
    // The label is built from a real font, so a missing one ends the construction with an
    // exception instead of falling back as the colours do.
    if (!font) {
        throw std::runtime_error("CheckBoxView: the font SFProDisplay-Semibold does not load");
    }
    auto label = Foundation::makeShared<KXHyperLabel>(*font, color("primary_medium_black"),
                                                      color("primary_medium_black", 0.4), false);
    // Zero means no line limit, so a long translation wraps instead of being cut.
    label->setNumberOfLines(0);
    const auto text = NSMutableAttributedString::make(
        Foundation::Bundle::main()->localizedString("registration_birthday_agreement", "",
                                                    "Localization"),
        {{NSAttributedString::Key::foregroundColor, color("primary_medium_gray")}});
    applyLineHeight(*text, TextStyle::regular15, NSTextAlignment::left);
    label->setAttributedText(text);
    return label;
}

} // namespace

CheckBoxView::CheckBoxView() : CheckBoxView(CGRect::zero()) {}

CheckBoxView::CheckBoxView(const CGRect& frame) : AppSubView(frame), titleLabel(makeTitleLabel()) {}

void CheckBoxView::setupViews() {
    stackView->setSpacing(14);
    // Top alignment keeps the box level with the first line when the text wraps.
    stackView->setAlignment(UIStackView::Alignment::top);
    checkboxButton->setImage(UIImage::named("Consent/ico_checkbox_unselected"), UIControlState::normal);
    checkboxButton->setImage(UIImage::named("Consent/ico_checkbox_selected"), UIControlState::selected);
    checkboxButton->imageView()->setTintColor(color("primary_medium_gray"));
    checkboxButton->setAdjustsImageWhenDisabled(false);
    checkboxButton->setAdjustsImageWhenHighlighted(false);
}

void CheckBoxView::setup() {
    AppSubView::setup();
    addSubview(stackView);
    stackView->addArrangedSubview(checkboxButton);
    stackView->addArrangedSubview(titleLabel);
    stackView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    checkboxButton->makeConstraints(
        [](ConstraintMaker& make) { make.size().equalTo(CGSize{20, 20}); });
    // The view's own bag keeps the subscription, so a strong capture would form a cycle and the
    // view would never be freed. shared_from_this needs an owning shared_ptr, so this cannot run
    // from the constructor.
    std::weak_ptr<CheckBoxView> weak = std::static_pointer_cast<CheckBoxView>(shared_from_this());
    tap(checkboxButton)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            const bool selected = !self->checkboxButton->isSelected();
            self->checkboxButton->setSelected(selected);
            self->checkboxButton->imageView()->setTintColor(
                color(selected ? "primary_medium_black" : "primary_medium_gray"));
        })
        .disposed(disposeBag);
}
