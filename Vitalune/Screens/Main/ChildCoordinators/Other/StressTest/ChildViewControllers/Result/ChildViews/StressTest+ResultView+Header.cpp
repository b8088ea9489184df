/*
 * Builds a header with two looks and switches between them on request. setupViews() ends by
 * applying the resting style, so colour, line and the stored style agree from the start. Whoever
 * follows the scrolling calls setStyle(); nothing here observes it.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/ChildViews/StressTest+ResultView+Header.hpp"

#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestStyle.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"

// Static, so the height can be read without an instance; setup() uses the same value for its
// constraint.
CGFloat StressTestResultHeaderView::height() {
    return Device::hasNotch() ? 96 : 80;
}

void StressTestResultHeaderView::setupViews() {
    titleLabel->setText("Vitalune Stress Test");
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setTextColor(StressTestStyle::color("primary_medium_black"));
    titleLabel->setFont(StressTestStyle::font("Poppins-Bold", 18));
    if (const auto image = UIImage::named("Stress/Result/ico_info"))
        infoButton->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysOriginal));
    infoButton->setAccessibilityIdentifier("stressTest.result.info");
    separateImageView->setBackgroundColor(UIColor::blackColor().withAlphaComponent(0.04));
    setStyle(Style::default_);
}

void StressTestResultHeaderView::setup() {
    AppSubView::setup();
    addSubview(titleLabel);
    addSubview(infoButton);
    addSubview(separateImageView);
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(height()); });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.bottom().equalToSuperview().offset(-15);
    });
    // The button is centred on the title, not on the header, so both stay in line at either
    // height. The title's bottom is at 96 - 15 = 81 or 80 - 15 = 65.
    infoButton->makeConstraints([this](ConstraintMaker& make) {
        make.size().equalTo(CGSize{44, 44});
        make.centerY().equalTo(titleLabel->centerYAnchor());
        make.right().equalToSuperview().offset(-8);
    });
    separateImageView->makeConstraints([](ConstraintMaker& make) {
        make.left().bottom().right().equalToSuperview();
        make.height().equalTo(1);
    });
}

// Changes only the background and the line, without animation; repeating a style has no further
// effect.
void StressTestResultHeaderView::setStyle(Style newStyle) {
    style = newStyle;
    const bool atRest = newStyle == Style::default_;
    setBackgroundColor(atRest ? UIColor::clearColor() : UIColor::whiteColor());
    separateImageView->setHidden(atRest);
}
