/*
 * Builds three panels, each with an inset contentView, and places their texts, icon and button
 * with constraints made in setup(). Two of them take their height from a wrapping label, so a
 * longer translation makes the panel taller, while the button panel has a fixed height. Views are
 * added to their parents before constraints are made, because a constraint can only link views
 * that share an ancestor.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Result/HeartRiskTest+ResultContainer+Panels.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestStyle.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"

namespace HeartRiskTest {

// Only the text is set here; colours, fonts, the icon and the title wait for setup().
LowAccuracyView::LowAccuracyView(std::string description) {
    descriptionLabel->setText(std::move(description));
}

void LowAccuracyView::setup() {
    AppSubView::setup();
    contentView->setBackgroundColor(color("secondary_medium_orange"));
    contentView->layer()->setCornerRadius(10);
    contentView->setClipsToBounds(true);
    iconImageView->setContentMode(UIViewContentMode::scaleAspectFill);
    iconImageView->setImage(UIImage::named("HeartRisk/Test/LowAccuracy/ico_warning"));
    titleLabel->setTextAlignment(NSTextAlignment::left);
    titleLabel->setTextColor(color("primary_medium_black"));
    titleLabel->setFont(font("SFProDisplay-Semibold", 16));
    titleLabel->setText(localized("heart_risk_low_accuracy"));
    descriptionLabel->setTextAlignment(NSTextAlignment::left);
    descriptionLabel->setNumberOfLines(0);
    descriptionLabel->setTextColor(color("primary_medium_black"));
    descriptionLabel->setFont(font("SFProDisplay-Regular", 16));
    addSubview(contentView);
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{iconImageView, titleLabel,
                                                                 descriptionLabel})
        contentView->addSubview(part);
    makeConstraints([this](ConstraintMaker& make) { make.bottom().equalTo(contentView); });
    contentView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        // Heights add up from the top: 16 above the icon, 24 for the icon and 10 below it put the
        // text at 50, and 16 more follow it, so a text 40 points high gives a box of 106.
        make.bottom().equalTo(descriptionLabel->bottomAnchor()).offset(16);
    });
    iconImageView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(CGSize{22, 24});
        make.left().equalToSuperview().offset(15);
        make.top().equalToSuperview().offset(16);
    });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.left().equalTo(iconImageView->rightAnchor()).offset(10);
        make.centerY().equalTo(iconImageView);
        make.right().equalToSuperview().offset(-5);
    });
    descriptionLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(iconImageView->bottomAnchor()).offset(10);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-10);
    });
}

// The button is made here because the header only declares its class, and makeShared needs the
// full type.
RetakeView::RetakeView() : button(Foundation::makeShared<BounceBottomButton>()) {
    button->setTitle(localized("heart_risk_retake_test"), UIControlState::normal);
    button->applyTitleAttributes();
}

void RetakeView::setup() {
    AppSubView::setup();
    addSubview(contentView);
    contentView->addSubview(button);
    // The insets below are horizontal only, so the button is 56 high as well; in a panel 375 wide
    // it is 375 - 2 × 16 = 343 wide.
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(56); });
    contentView->makeConstraints([](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
    });
    button->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

DisclamerView::DisclamerView() {
    descriptionLabel->setTextAlignment(NSTextAlignment::left);
    descriptionLabel->setNumberOfLines(0);
    // About 89, 112 and 134 on a scale of 255; for example 0.349 × 255 ≈ 89.
    descriptionLabel->setTextColor(UIColor(0.349, 0.439, 0.525, 1));
    descriptionLabel->setFont(font("SFProDisplay-Regular", 14));
    // Symbol and word are joined once and used twice, as the start of the text and as the part to
    // colour, so the two match exactly in each language.
    const auto lead = std::string(tipSymbol) + " " + localized("heart_risk_important");
    descriptionLabel->setText(lead + " " + localized("heart_risk_disclaimer_description"));
    // Comes after setText(), since it recolours a part of the text the label already holds.
    setTextColor(*descriptionLabel, color("secondary_orange"), lead);
}

void DisclamerView::setup() {
    AppSubView::setup();
    addSubview(contentView);
    contentView->addSubview(descriptionLabel);
    contentView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(15);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
    });
    // The label also sets the content area's height.
    descriptionLabel->makeConstraints([](ConstraintMaker& make) {
        make.left().top().right().bottom().equalToSuperview();
    });
    // With 15 above and 10 below, a text 50 points high makes the panel 75 high.
    makeConstraints([this](ConstraintMaker& make) {
        make.bottom().equalTo(contentView->bottomAnchor()).offset(10);
    });
}

} // namespace HeartRiskTest
