/*
 * Builds one consent row out of a check box and a linked statement, both shaped by the Style
 * passed in. The box's selected flag is the row's record of the answer: a tap in setup() flips the
 * flag, then feeds it through a subject that swaps the image. Link taps take a separate path, from
 * the label's handlers in setupLinks() to openURLSubject, and never touch the flag.
 */
#include "Vitalune/Screens/Entry/Consent/ConsentView+CheckBoxItemView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Components/Controls/KXHyperLabel.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"

#include "Rx/BehaviorSubject.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/NSParagraphStyle.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"

namespace {

// Template rendering drops the asset's own colours, so the tint the constructor sets on the
// button's image view colours both states. A missing asset gives null.
std::shared_ptr<UIImage> boxImage(bool ticked) {
    const auto image = UIImage::named(ticked ? "Consent/ico_checkbox_selected"
                                             : "Consent/ico_checkbox_unselected");
    return image ? image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate) : nullptr;
}

} // namespace

ConsentCheckBoxItemView::Style ConsentCheckBoxItemView::consentStyle() {
    return {24,
            10,
            {{"new_consent_terms", ConsentURLType::terms},
             {"new_consent_privacy_policy", ConsentURLType::privacy}},
            EntryStyle::color("primary_medium_black").withAlphaComponent(0.4),
            true,
            true};
}

ConsentCheckBoxItemView::Style ConsentCheckBoxItemView::newConsentStyle() {
    return {20,
            16,
            {{"consent_privacy_policy", ConsentURLType::privacy},
             {"consent_terms", ConsentURLType::terms}},
            UIColor::blackColor().withAlphaComponent(0.4),
            false,
            false};
}

ConsentCheckBoxItemView::ConsentCheckBoxItemView(std::string statement, Style style)
    : text(std::move(statement)), style_(std::move(style)) {
    checkboxButton->setImage(boxImage(false), UIControlState::normal);
    checkboxButton->imageView()->setTintColor(EntryStyle::color("primary_medium_black"));
    checkboxButton->setAdjustsImageWhenDisabled(false);
    checkboxButton->setAdjustsImageWhenHighlighted(false);
}

const std::shared_ptr<KXHyperLabel>& ConsentCheckBoxItemView::infoLabel() {
    // Built on first request and kept, so setup() and setupLinks() work on the same label
    // whichever asks first.
    if (infoLabel_) return infoLabel_;
    infoLabel_ = Foundation::makeShared<KXHyperLabel>(
        EntryStyle::font("SFProDisplay-Bold", 15), EntryStyle::color("primary_medium_black"),
        style_.linkHighlightColor, style_.underlinesLinks);
    infoLabel_->setNumberOfLines(0);
    // One above the usual default of 250, so the label holds to its text height when a
    // neighbouring view at the default could stretch instead.
    infoLabel_->setContentHuggingPriority(251, UILayoutConstraintAxis::vertical);
    NSAttributedString::Attributes attributes{
        {NSAttributedString::Key::foregroundColor, UIColor(0.349, 0.439, 0.525, 1)},
        {NSAttributedString::Key::font, EntryStyle::font("SFProDisplay-Regular", 15)}};
    if (style_.alignsLeft) {
        const auto paragraph = NSMutableParagraphStyle::make();
        paragraph->setAlignment(NSTextAlignment::left);
        attributes.emplace(NSAttributedString::Key::underlineColor, UIColor::clearColor());
        attributes.emplace(NSAttributedString::Key::paragraphStyle,
                           std::shared_ptr<NSParagraphStyle>(paragraph));
    }
    infoLabel_->setAttributedText(NSAttributedString::make(text, attributes));
    return infoLabel_;
}

void ConsentCheckBoxItemView::setup() {
    AppSubView::setup();
    addSubview(checkboxButton);
    addSubview(infoLabel());
    // Only the statement is tied to the row's bottom, so its text sets the row's height. It starts
    // at box plus gap from the left edge: 24 + 10 = 34 points in consentStyle(), 20 + 16 = 36 in
    // newConsentStyle().
    const CGFloat box = style_.boxSize;
    checkboxButton->makeConstraints([box](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(2);
        make.left().equalToSuperview();
        make.size().equalTo(CGSize{box, box});
    });
    const CGFloat gap = style_.gap;
    infoLabel()->makeConstraints([this, gap](ConstraintMaker& make) {
        make.top().right().bottom().equalToSuperview();
        make.left().equalTo(checkboxButton->rightAnchor()).offset(gap);
    });
    const auto weak = std::weak_ptr<ConsentCheckBoxItemView>(
        std::static_pointer_cast<ConsentCheckBoxItemView>(shared_from_this()));
    // Seeded with the button's present state, which a behaviour subject replays on subscription,
    // so the image is set to match at once, before a tap.
    Rx::BehaviorSubject<bool> ticked(checkboxButton->isSelected());
    tap(std::static_pointer_cast<UIControl>(checkboxButton))
        .subscribe([weak, ticked](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            // The flag changes before the subject emits, because both the image and allTicked()
            // follow the flag.
            self->checkboxButton->setSelected(!self->checkboxButton->isSelected());
            ticked.onNext(self->checkboxButton->isSelected());
        })
        .disposed(disposeBag);
    ticked.asObservable()
        .distinctUntilChanged()
        .subscribe([weak](const bool& on) {
            if (const auto self = weak.lock())
                self->checkboxButton->setImage(boxImage(on), UIControlState::normal);
        })
        .disposed(disposeBag);
}

void ConsentCheckBoxItemView::setupLinks() {
    const auto weak = std::weak_ptr<ConsentCheckBoxItemView>(
        std::static_pointer_cast<ConsentCheckBoxItemView>(shared_from_this()));
    for (const auto& link : style_.links) {
        // openURLSubject is looked up when a link is tapped, not when it is registered, so it may
        // be assigned later; while it is unset a tap does nothing.
        infoLabel()->setLinkForSubstring(localized(link.key), [weak, page = link.page](
                                                                  KXHyperLabel&, const std::string&) {
            const auto self = weak.lock();
            if (self && self->openURLSubject) self->openURLSubject->onNext(page);
        });
    }
}
