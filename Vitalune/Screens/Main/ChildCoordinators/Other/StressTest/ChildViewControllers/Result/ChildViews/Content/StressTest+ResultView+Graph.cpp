/*
 * Builds the gauge card in two steps: setupViews() creates the gauge and styles the parts, then
 * setup() nests them in the card and lays them out. The gauge pointer stays empty until
 * setupViews() has run, so that step must come before setup() adds it. The label gets its font and
 * colour here but no text.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/ChildViews/Content/StressTest+ResultView+Graph.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/ChildViews/Content/StressTest+ResultView+Graph+Gauge.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestStyle.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"

void StressTestResultGraphView::setupViews() {
    bgImageView->setBackgroundColor(StressTestStyle::color("#F5F5F5"));
    bgImageView->layer()->setCornerRadius(10);
    gaugeView = StressTestResultGaugeView::make();
    gaugeView->configure(0, 185);
    titleLabel->setTextColor(StressTestStyle::color("primary_medium_black"));
    titleLabel->setFont(StressTestStyle::font("Poppins-Medium", 16));
}

void StressTestResultGraphView::setup() {
    AppSubView::setup();
    addSubview(bgImageView);
    bgImageView->addSubview(gaugeView);
    bgImageView->addSubview(titleLabel);
    // The card starts 10 pt down and ends at the panel's bottom, so it is 205 - 10 = 195 pt high.
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(205); });
    bgImageView->makeConstraints([](ConstraintMaker& make) {
        make.left().top().equalToSuperview().offset(10);
        make.right().equalToSuperview().offset(-10);
        make.bottom().equalToSuperview();
    });
    gaugeView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(-5);
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.95);
        make.height().equalTo(188);
    });
    // The gauge starts 5 pt above the card's top and is 188 pt high, so it ends at 183; the
    // label's bottom lands at 183 - 45 = 138.
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.bottom().equalTo(gaugeView->bottomAnchor()).offset(-45);
    });
}
