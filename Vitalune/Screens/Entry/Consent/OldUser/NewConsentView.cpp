/*
 * Lays out the updated consent screen and turns its taps into two outcomes: link taps go out
 * through openURLSubject, and check box taps recompute the accept button's state. setupViews
 * creates and styles the fixed parts, setup adds the statement rows, the view hierarchy and the
 * handlers, and updateAcceptButtonState runs after each check box tap. setupViews has to come
 * before the part of setup that uses descriptionLabel, since the label does not exist until then.
 */
#include "Vitalune/Screens/Entry/Consent/OldUser/NewConsentView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Components/Controls/KXHyperLabel.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Screens/Entry/Consent/NewUser/ConsentView.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILayoutGuide.hpp"

namespace {

// The label's text in `color`, restyled in `style` with its alignment and line breaks.
void styleText(UILabel& label, const std::string& text, const char* colorName, TextStyle style) {
    // Works on a fresh attributed string, so calling it again replaces the label's earlier text
    // and attributes.
    const auto styled = NSMutableAttributedString::make(text);
    styled->addAttribute(NSAttributedString::Key::foregroundColor, EntryStyle::color(colorName),
                         {0, styled->length()});
    // Alignment and line breaks are read from the label at this moment, so callers set them before
    // calling; a later change would not be in the styled text.
    applyLineHeight(*styled, style, label.textAlignment(), label.lineBreakMode());
    label.setAttributedText(styled);
}

} // namespace

NewConsentView::NewConsentView() : NewConsentView(CGRect::zero()) {}

// The statements are const and become one row each in setup, so this list alone decides how many
// boxes there are to tick.
NewConsentView::NewConsentView(const CGRect& frame)
    : AppView(frame), checkboxStatements{localized("consent_read_and_agree")},
      acceptButton(Foundation::makeShared<BounceBottomButton>()) {}

void NewConsentView::setupViews() {
    logoImageView->setImage(UIImage::named("Consent/ico_vitalune"));
    welcomeTitleLabel->setNumberOfLines(1);
    welcomeTitleLabel->setTextAlignment(NSTextAlignment::center);
    // A long translation shrinks to stay on the single line, down to half size: 28 points can go
    // to 14.
    welcomeTitleLabel->setAdjustsFontSizeToFitWidth(true);
    welcomeTitleLabel->setMinimumScaleFactor(0.5);
    styleText(*welcomeTitleLabel, localized("consent_welcome_back"), "primary_medium_black",
              TextStyle::bold28);
    // Unlike the other labels this one is created here, because its link font and colours are
    // constructor arguments.
    descriptionLabel = Foundation::makeShared<KXHyperLabel>(
        EntryStyle::font("SFProDisplay-Bold", 17), EntryStyle::color("primary_medium_black"),
        UIColor::blackColor().withAlphaComponent(0.4), false);
    descriptionLabel->setNumberOfLines(0);
    descriptionLabel->setTextAlignment(NSTextAlignment::center);
    styleText(*descriptionLabel, localized("consent_updated_policy_and_terms"), "primary_gray",
              TextStyle::regular17);
    warningLabel->setNumberOfLines(0);
    warningLabel->setTextAlignment(NSTextAlignment::center);
    styleText(*warningLabel, localized("consent_important_read"), "primary_gray",
              TextStyle::regular17);
    statementsStackView->setAxis(UILayoutConstraintAxis::vertical);
    statementsStackView->setSpacing(Device::hasNotch() ? 20 : 12);
    acceptButton->applyTitleAttributes();
    acceptButton->setAccessibilityIdentifier("consent.accept");
    // No box is ticked yet, so the button starts inactive. The faded colour repeats the unticked
    // branch of updateAcceptButtonState; change both together, or the button's look will shift
    // after a tick and untick.
    acceptButton->setActive(false);
    acceptButton->setBackgroundColor(
        EntryStyle::color("primary_medium_black").withAlphaComponent(0.25));
}

void NewConsentView::setup() {
    AppView::setup();
    for (const auto& statement : checkboxStatements) {
        const auto row = make<CheckBoxItemView>(statement, CheckBoxItemView::newConsentStyle());
        // Assigned before setupLinks, so whatever that call captures is already the view's subject
        // and not the row's own.
        row->openURLSubject = openURLSubject;
        row->setupLinks();
        statementsStackView->addArrangedSubview(row);
        // The stack view shows the row; this second list keeps its concrete type for the tap
        // handlers and for allTicked.
        checkboxAndLabelViews.push_back(row);
    }
    setBackgroundColor(EntryStyle::color("onboarding_bg"));
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{
             logoImageView, welcomeTitleLabel, descriptionLabel, warningLabel, statementsStackView,
             acceptButton})
        addSubview(view);
    // The constraints refer to the superview and to sibling views, so all of them have to be in
    // the hierarchy first.
    makeConstraints();
    // The handlers are held by this view's own dispose bag and label, so a strong reference in
    // them would keep the view alive for good.
    const auto weak = std::weak_ptr<NewConsentView>(
        std::static_pointer_cast<NewConsentView>(shared_from_this()));
    for (const auto& row : checkboxAndLabelViews) {
        tap(std::static_pointer_cast<UIControl>(row->checkboxButton))
            .subscribe([weak](const std::monostate&) {
                if (const auto self = weak.lock()) self->updateAcceptButtonState();
            })
            .disposed(disposeBag);
    }
    // Each key is a localized phrase that is looked up inside the description, so a translation of
    // the phrase has to match the wording used in consent_updated_policy_and_terms.
    const struct {
        const char* key;
        ConsentURLType page;
    } links[] = {{"consent_privacy_policy", ConsentURLType::privacy},
                 {"consent_terms", ConsentURLType::terms}};
    for (const auto& link : links) {
        descriptionLabel->setLinkForSubstring(localized(link.key),
                                              [weak, page = link.page](KXHyperLabel&, const std::string&) {
                                                  if (const auto self = weak.lock())
                                                      self->openURLSubject.onNext(page);
                                              });
    }
}

// The logo and texts form a chain from the top, while the button is placed from the bottom safe
// area. The title's top is 127 + 72 + 32 = 231 points below the view's top, and its side edges
// serve as the reference for everything under it.
void NewConsentView::makeConstraints() {
    logoImageView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(CGSize{72, 72});
        make.top().equalToSuperview().offset(127);
        make.centerX().equalToSuperview();
    });
    welcomeTitleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(logoImageView->bottomAnchor()).offset(32);
        make.left().right().equalToSuperview().inset(32);
    });
    descriptionLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(welcomeTitleLabel->bottomAnchor()).offset(12);
        make.left().right().equalTo(welcomeTitleLabel);
    });
    warningLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(descriptionLabel->bottomAnchor()).offset(12);
        make.left().right().equalTo(welcomeTitleLabel);
    });
    statementsStackView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(warningLabel->bottomAnchor()).offset(24);
        // Relative to the title's edges, which are already inset by 32, so the rows start 32 + 12
        // = 44 points from each side.
        make.left().equalTo(welcomeTitleLabel).offset(12);
        make.right().equalTo(welcomeTitleLabel).offset(-12);
    });
    acceptButton->makeConstraints([this](ConstraintMaker& make) {
        make.height().equalTo(56);
        make.left().right().equalTo(welcomeTitleLabel);
        make.bottom().equalTo(safeAreaLayoutGuide()->bottomAnchor()).offset(-20);
    });
}

// Reads the state of the rows afresh instead of counting taps, so ticking and unticking in any
// order gives the right result.
void NewConsentView::updateAcceptButtonState() {
    const bool ticked = allTicked(checkboxAndLabelViews);
    acceptButton->setActive(ticked);
    acceptButton->setBackgroundColor(
        ticked ? EntryStyle::color("primary_medium_black")
               : EntryStyle::color("primary_medium_black").withAlphaComponent(0.25));
}
