/*
 * Builds the heart backdrop and asks for a draw pass, which starts the animation.
 */
#include "Vitalune/Core/Coordinators/Background/BackgroundView.hpp"

#include "Vitalune/Extensions/UIKit/UIImageView+HeartLoading.hpp"
#include "UIKit/ConstraintMaker.hpp"

void BackgroundView::draw(const CGRect& rect) {
    AppView::draw(rect);
    imageView->startAnimating();
}

void BackgroundView::setupViews() {
    AppView::setupViews();
    setHeartLoadingAnimation(*imageView);
    setBackgroundColor(UIColor::named("onboarding_bg"));
}

void BackgroundView::setup() {
    AppView::setup();
    // Added before the constraints, which refer to the superview.
    addSubview(imageView);
    setNeedsDisplay();
    // In a view 800 points high the heart's centre lies at 400 - 40 = 360.
    imageView->makeConstraints([](ConstraintMaker& make) {
        make.width().equalTo(68);
        make.height().equalTo(68);
        make.centerX().equalToSuperview();
        make.centerY().equalToSuperview().offset(-40);
    });
}
