/*
 * Shows one looping image animation on a plain background. setupViews loads the frames, setup
 * places the image 40 above the centre, and draw sets it running.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/Processing/MeasureProcessingView.hpp"

#include "Vitalune/Extensions/UIKit/UIImageView+HeartLoading.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureTexts.hpp"

#include "UIKit/ConstraintMaker.hpp"

MeasureProcessingView::MeasureProcessingView() : MeasureProcessingView(CGRect::zero()) {}

MeasureProcessingView::MeasureProcessingView(const CGRect& frame) : AppSubView(frame) {}

void MeasureProcessingView::setupViews() {
    setBackgroundColor(MeasureTexts::hex("#ECF1F4"));
    setHeartLoadingAnimation(*imageView);
    addSubview(imageView);
}

void MeasureProcessingView::setup() {
    AppSubView::setup();
    imageView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(CGSize{heartSide, heartSide});
        make.centerX().equalToSuperview();
        make.centerY().equalToSuperview().offset(-40);
    });
}

void MeasureProcessingView::draw(const CGRect& rect) {
    AppSubView::draw(rect);
    // An image view stays still until it is told to animate, so loading the frames in setupViews
    // is not enough. Each later draw repeats the call.
    imageView->startAnimating();
}
