/*
 * Builds the card in three steps: the constructor gives the subviews their texts, fonts and
 * colours, setupViews() puts them into the view tree, and setup() ties them together with
 * constraints. The constraints relate siblings to each other, so the tree has to exist before
 * setup() runs. From the icon down to the continue button each row hangs from the one above, and
 * the card's own bottom closes that chain. Button taps are not handled here.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Retake/HRVResult+Retake.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HRVResult+BlockSupport.hpp"

namespace HRVResult {

namespace {
// Takes a localisation key, not the text itself. It leaves the line count alone, so a label that
// should wrap needs setNumberOfLines(0) from the caller.
void styleText(UILabel& label, const char* fontName, const char* key) {
    label.setTextColor(namedColor("primary_medium_black"));
    label.setFont(font(fontName, 15));
    label.setTextAlignment(NSTextAlignment::left);
    label.setText(localized(key));
}
} // namespace

RetakeView::RetakeView() {
    iconImageView->setImage(UIImage::named("HRVResult/Retake/ico_info"));
    styleText(*titleLabel, "SFProDisplay-Regular", "retake_measurement_title");
    // The title keeps the label's default of one line, so a long translation shrinks, down to 7.5
    // pt at the 0.5 factor, before it is cut off.
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setMinimumScaleFactor(0.5);
    separateImageView->setBackgroundColor(namedColor("secondary_orange", 0.5));
    styleText(*descriptionLabel, "SFProDisplay-Regular", "retake_measurement_description");
    // Zero means no line limit: the text wraps and the label grows, which pushes the rows below it
    // down.
    descriptionLabel->setNumberOfLines(0);
    styleText(*instructionLabel, "SFProDisplay-Semibold", "retake_measurement_instruction");
    instructionLabel->setNumberOfLines(0);
    continueButton->setTitleColor(namedColor("secondary_orange"));
    continueButton->titleLabel()->setFont(font("SFProDisplay-Medium", 15));
    continueButton->setTitle(localized("retake_measurement_continue"));
    retakeButton->setScale(0.95);
    retakeButton->setSpringBounciness(10);
    retakeButton->setBackgroundColor(namedColor("secondary_orange"));
    // Half the height of 40 that setup() gives the button, so its ends are full half circles.
    // Change the two numbers together.
    retakeButton->layer()->setCornerRadius(20);
    retakeButton->setClipsToBounds(true);
    // The button's caption is a label of its own, because setup() derives the button's width from
    // this label's width.
    retakeTitleLabel->setFont(font("SFProDisplay-Semibold", 15));
    retakeTitleLabel->setTextColor(UIColor::whiteColor());
    retakeTitleLabel->setTextAlignment(NSTextAlignment::center);
    retakeTitleLabel->setText(localized("retake_measurement_retake"));
    retakeTitleLabel->setAdjustsFontSizeToFitWidth(true);
    retakeTitleLabel->setMinimumScaleFactor(0.5);
}

void RetakeView::setupViews() {
    setBackgroundColor(namedColor("secondary_medium_orange"));
    layer()->setCornerRadius(10);
    setClipsToBounds(true);
    addSubview(iconImageView);
    addSubview(titleLabel);
    addSubview(separateImageView);
    addSubview(descriptionLabel);
    addSubview(instructionLabel);
    addSubview(continueButton);
    addSubview(retakeButton);
    retakeButton->addSubview(retakeTitleLabel);
}

void RetakeView::setup() {
    AppSubView::setup();
    // The card has no height constraint of its own. Its bottom stays 15 below the continue button,
    // so longer wrapped texts make the card taller.
    makeConstraints([&](ConstraintMaker& make) {
        make.bottom().equalTo(continueButton->bottomAnchor()).offset(15);
    });
    iconImageView->makeConstraints([](ConstraintMaker& make) {
        make.width().height().equalTo(22.28);
        make.top().equalToSuperview().offset(25);
        make.left().equalToSuperview().offset(20);
    });
    // The fixed right edge limits the title's width; without it the label could run past the card
    // instead of shrinking.
    titleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(iconImageView);
        make.left().equalTo(iconImageView->rightAnchor()).offset(10);
        make.right().equalToSuperview().offset(-15);
    });
    separateImageView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(15);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.height().equalTo(1);
    });
    // Pinning both sides gives the label the width at which it wraps, and its height follows from
    // that.
    descriptionLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(separateImageView->bottomAnchor()).offset(15);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
    });
    instructionLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(descriptionLabel->bottomAnchor()).offset(20);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
    });
    continueButton->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(instructionLabel->bottomAnchor()).offset(25);
        make.left().equalToSuperview().offset(15);
    });
    retakeButton->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(continueButton);
        make.right().equalToSuperview().offset(-15);
        make.height().equalTo(40);
        // The width follows the caption: one 80 wide gives a button 120 wide, with 20 free on each
        // side. The caption is only centred in the button and takes its width from its text, so
        // the two do not depend on each other in a circle.
        make.width().equalTo(retakeTitleLabel->widthAnchor()).multipliedBy(1.5);
    });
    retakeTitleLabel->makeConstraints([](ConstraintMaker& make) { make.center().equalToSuperview(); });
}

} // namespace HRVResult
