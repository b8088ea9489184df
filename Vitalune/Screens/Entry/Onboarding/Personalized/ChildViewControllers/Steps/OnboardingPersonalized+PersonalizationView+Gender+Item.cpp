/*
 * Draws one answer row and switches it between two looks. setupViews sets the fixed colours, fonts
 * and corner radii, setup places the label on the left and the ring with its dot on the right, and
 * setSelected repaints label, ring and dot from one flag. The row handles no touches itself: its
 * owner adds the tap recogniser and decides which row is on.
 */
#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViewControllers/Steps/OnboardingPersonalized+PersonalizationView+Gender+Item.hpp"

#include "Vitalune/Screens/Shared/EntryStyle.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"

using GenderItemView = OnboardingPersonalizedViewPersonalizationViewGenderViewItemView;

GenderItemView::OnboardingPersonalizedViewPersonalizationViewGenderViewItemView(std::string title)
    : title_(std::move(title)) {}

void GenderItemView::setupViews() {
    setClipsToBounds(true);
    setBackgroundColor(UIColor::whiteColor().withAlphaComponent(0.3));
    layer()->setCornerRadius(12);
    layer()->setBorderWidth(1);
    layer()->setBorderColor(UIColor::blackColor().withAlphaComponent(0.1).cgColor());
    titleLabel->setFont(EntryStyle::font("SFProDisplay-Semibold", 17));
    titleLabel->setTextColor(EntryStyle::color("primary_medium_black"));
    titleLabel->setNumberOfLines(1);
    // The radius of 10 is half the 20 x 20 size given in setup, which makes the ring a circle; the
    // dot's 5 is likewise half of its 10. Change size and radius together.
    selectContentImageView->layer()->setCornerRadius(10);
    selectContentImageView->layer()->setBorderWidth(2);
    selectContentImageView->layer()->setBorderColor(
        EntryStyle::color("primary_medium_black").cgColor());
    selectorImageView->layer()->setCornerRadius(5);
    selectorImageView->setBackgroundColor(EntryStyle::color("primary_medium_black"));
}

void GenderItemView::setup() {
    AppSubView::setup();
    addSubview(titleLabel);
    addSubview(selectContentImageView);
    selectContentImageView->addSubview(selectorImageView);
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.left().equalToSuperview().offset(15);
    });
    selectContentImageView->makeConstraints([](ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.right().equalToSuperview().offset(-15);
        make.size().equalTo(CGSize{20, 20});
    });
    selectorImageView->makeConstraints([](ConstraintMaker& make) {
        make.center().equalToSuperview();
        make.size().equalTo(CGSize{10, 10});
    });
    titleLabel->setText(title_);
}

// Neither setupViews nor setup hides the dot, so the owner has to call this once for each row,
// also with false, before the look agrees with isSelected().
void GenderItemView::setSelected(bool selected) {
    isSelected_ = selected;
    const auto look = EntryStyle::color(selected ? "primary_medium_black" : "primary_medium_gray");
    titleLabel->setTextColor(look);
    selectContentImageView->layer()->setBorderColor(look.cgColor());
    selectorImageView->setHidden(!selected);
}
