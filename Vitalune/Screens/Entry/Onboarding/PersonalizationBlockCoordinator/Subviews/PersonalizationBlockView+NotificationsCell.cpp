/*
 * Lays out a text-and-image page and supplies the title look that the block's pages share through
 * stylePageTitles. The constructor makes and styles the subviews, build puts them in the cell and
 * constrains them once, and configure touches nothing but the two texts, so it can run before or
 * after build.
 */
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/Subviews/PersonalizationBlockView+NotificationsCell.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"

void stylePageTitles(UIStackView& stack, UILabel& title, UILabel& subtitle) {
    stack.setAxis(UILayoutConstraintAxis::vertical);
    stack.setSpacing(8);
    title.setTextColor(EntryStyle::color("primary_medium_black"));
    title.setFont(EntryStyle::font("SFProDisplay-Bold", 28));
    title.setNumberOfLines(0);
    subtitle.setTextColor(EntryStyle::color("primary_gray"));
    subtitle.setFont(EntryStyle::font("SFProDisplay-Regular", 17));
    subtitle.setNumberOfLines(0);
}

PersonalizationBlockViewNotificationsCell::PersonalizationBlockViewNotificationsCell()
    : PersonalizationBlockViewNotificationsCell(CGRect::zero()) {}

PersonalizationBlockViewNotificationsCell::PersonalizationBlockViewNotificationsCell(
    const CGRect& frame)
    : UICollectionViewCell(frame), titleStackView(Foundation::makeShared<UIStackView>()),
      titleLabel(Foundation::makeShared<UILabel>()),
      subtitleLabel(Foundation::makeShared<UILabel>()),
      apnImageView(Foundation::makeShared<UIImageView>(
          UIImage::named("PersonalizedBlock/apn_placeholder"))) {
    stylePageTitles(*titleStackView, *titleLabel, *subtitleLabel);
    apnImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    setBackgroundColor(UIColor::clearColor());
    layer()->setMasksToBounds(true);
    setUserInteractionEnabled(false);
}

void PersonalizationBlockViewNotificationsCell::willMoveToSuperview(UIView* newSuperview) {
    UICollectionViewCell::willMoveToSuperview(newSuperview);
    // The hook also runs with null when the cell leaves its superview, and again on each later
    // insertion; built_ keeps those calls from adding the subviews and constraints a second time.
    if (newSuperview && !built_) build();
}

void PersonalizationBlockViewNotificationsCell::build() {
    built_ = true;
    addSubview(titleStackView);
    addSubview(apnImageView);
    titleStackView->addArrangedSubview(titleLabel);
    titleStackView->addArrangedSubview(subtitleLabel);
    layoutIfNeeded();
    titleStackView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().right().equalToSuperview().inset(32);
    });
    // A local copy of the pointer lets the closure reach the title stack without capturing the
    // cell.
    const auto stack = titleStackView;
    apnImageView->makeConstraints([stack](ConstraintMaker& make) {
        make.top().equalTo(stack->bottomAnchor()).offset(24);
        make.left().right().equalToSuperview().inset(32);
    });
}

void PersonalizationBlockViewNotificationsCell::configure(PersonalizationBlockViewPage page) {
    titleLabel->setText(title(page));
    // A page without a subtitle gets an empty text, so a reused cell does not go on showing the
    // subtitle of the page before.
    subtitleLabel->setText(subtitle(page).value_or(""));
}
