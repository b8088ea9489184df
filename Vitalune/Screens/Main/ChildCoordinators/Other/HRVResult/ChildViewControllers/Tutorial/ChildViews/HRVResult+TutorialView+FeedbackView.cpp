/*
 * Supplies the banner and three explained items to the layout inherited from CardPageView. The
 * base class places the banner through blockView and sizes the card, while this class appends its
 * items to the card's text stack. configure may be called again with another measurement: it
 * replaces texts and images and adds no views. ItemView gives itself a height from its contents,
 * on which the card's text area in turn depends.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/ChildViews/HRVResult+TutorialView+FeedbackView.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"

namespace HRVResult {

// The base constructor runs before bannerView and the items exist, so it receives just the two
// text keys. The items are made here because ItemView is still incomplete where the header
// declares them.
TutorialView::FeedbackView::FeedbackView()
    : CardPageView("tutorial_feedback_header_title", "tutorial_feedback_title"),
      scopeItemView(make<ItemView>()), pulseItemView(make<ItemView>()),
      hrvItemView(make<ItemView>()) {
    bannerView->setUserInteractionEnabled(false);
    bannerView->makeCompact();
}

void TutorialView::FeedbackView::setupViews() {
    // The base call has to come first: it puts the card title and the rule into contentStackView,
    // and the items are appended below them.
    CardPageView::setupViews();
    for (const auto& item : {scopeItemView, pulseItemView, hrvItemView})
        contentStackView->addArrangedSubview(item);
}

void TutorialView::FeedbackView::configure(const HealthVariability& item) {
    bannerView->configure(item);
    contentView->skipButton->setHidden(false);
    contentView->nextButton->setHidden(false);
    scopeItemView->configure("HRVResult/Tutorial/ico_scope", "tutorial_feedback_score_title",
                             "tutorial_feedback_score_description");
    pulseItemView->configure("HRVResult/Tutorial/ico_pulse", "tutorial_feedback_pulse_title",
                             "tutorial_feedback_pulse_description");
    hrvItemView->configure("HRVResult/Tutorial/ico_hrv", "tutorial_feedback_hrv_title",
                           "tutorial_feedback_hrv_description");
    // The scrolled content changed size: the content size follows on the next layout.
    setNeedsLayout();
}

// A long title shrinks on its single line, from 16 down to 8 at the least, while the description
// wraps over as many lines as it needs.
TutorialView::FeedbackView::ItemView::ItemView() {
    titleLabel->setTextColor(namedColor("primary_medium_black"));
    titleLabel->setFont(font("SFProDisplay-Semibold", 16));
    titleLabel->setNumberOfLines(1);
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setMinimumScaleFactor(0.5);
    descriptionLabel->setTextColor(namedColor("primary_medium_black"));
    descriptionLabel->setFont(font("SFProDisplay-Regular", 15));
    descriptionLabel->setNumberOfLines(0);
}

// Takes an image name and two localization keys, not finished texts; the lookup happens here.
void TutorialView::FeedbackView::ItemView::configure(const char* iconName, const char* titleKey,
                                                     const char* descriptionKey) {
    iconImageView->setImage(UIImage::named(iconName));
    titleLabel->setText(localized(titleKey));
    descriptionLabel->setText(localized(descriptionKey));
}

void TutorialView::FeedbackView::ItemView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    addSubview(iconImageView);
    addSubview(titleLabel);
    addSubview(descriptionLabel);
}

void TutorialView::FeedbackView::ItemView::setup() {
    AppSubView::setup();
    // The height is the icon's 25, a gap of 5, the description and 5 below it: a description 40
    // high gives 75. The title doesn't count, as it is merely centred on the icon.
    makeConstraints([&](ConstraintMaker& make) {
        make.bottom().equalTo(descriptionLabel->bottomAnchor()).offset(5);
    });
    iconImageView->makeConstraints([](ConstraintMaker& make) {
        make.width().height().equalTo(25);
        make.left().top().equalToSuperview();
    });
    titleLabel->makeConstraints([&](ConstraintMaker& make) {
        // The title starts at 25 + 10 = 35 from the left, while the description below uses the
        // full width.
        make.left().equalTo(iconImageView->rightAnchor()).offset(10);
        make.right().equalToSuperview();
        make.centerY().equalTo(iconImageView);
    });
    descriptionLabel->makeConstraints([&](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.top().equalTo(iconImageView->bottomAnchor()).offset(5);
    });
}

} // namespace HRVResult
