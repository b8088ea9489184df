/*
 * Provides a tile with a title, a number and its unit, and a row that divides its width among such
 * tiles. The tile reports the width its texts need, and the row's stack view uses these widths as
 * proportions. The height goes the other way: the row fixes it and the tile leaves it open.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/ChildViews/StressTest+ResultView+Value.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestStyle.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIStackView.hpp"

#include <algorithm>

StressTestResultValueItemView::StressTestResultValueItemView(std::string title, std::string value) {
    titleLabel->setText(std::move(title));
    valueLabel->setText(std::move(value));
}

// Adds the left margin of 15 to the wider of the two text rows, each with 10 on the right. With a
// title of 60, a value of 50 and a unit of 24, the rows are 70 and 50 + 5 + 24 + 10 = 89, so the
// width is 104. The numbers repeat the offsets in setup() and must change with them.
CGSize StressTestResultValueItemView::intrinsicContentSize() const {
    const CGFloat title = titleLabel->intrinsicContentSize().width + 10;
    const CGFloat value =
        valueLabel->intrinsicContentSize().width + 5 + bpmLabel->intrinsicContentSize().width + 10;
    return {15 + std::max(title, value), UIViewNoIntrinsicMetric};
}

void StressTestResultValueItemView::setupViews() {
    setBackgroundColor(StressTestStyle::color("#F5F5F5"));
    layer()->setCornerRadius(10);
    setClipsToBounds(true);
    titleLabel->setTextColor(StressTestStyle::color("primary_gray"));
    titleLabel->setFont(StressTestStyle::font("Poppins-Medium", 14));
    valueLabel->setTextColor(StressTestStyle::color("primary_medium_black"));
    valueLabel->setFont(StressTestStyle::font("Poppins-Regular", 36));
    bpmLabel->setTextColor(StressTestStyle::color("primary_medium_black"));
    bpmLabel->setFont(StressTestStyle::font("Poppins-Medium", 12));
    bpmLabel->setText(localized("statistics_bpm"));
}

void StressTestResultValueItemView::setup() {
    AppSubView::setup();
    addSubview(titleLabel);
    addSubview(valueLabel);
    addSubview(bpmLabel);
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(15);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-10);
    });
    valueLabel->makeConstraints([this](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.top().equalTo(titleLabel->bottomAnchor()).offset(3);
    });
    // The unit ends 10 pt above the bottom of the value label, which brings the small text nearer
    // to the foot of the large digits.
    bpmLabel->makeConstraints([this](ConstraintMaker& make) {
        make.left().equalTo(valueLabel->rightAnchor()).offset(5);
        make.bottom().equalTo(valueLabel->bottomAnchor()).offset(-10);
    });
}

void StressTestResultValueView::setupViews() {
    stackView = Foundation::makeShared<UIStackView>();
    stackView->setAxis(UILayoutConstraintAxis::horizontal);
    // Shares the width in the ratio of the intrinsic widths: tiles of 100 and 150 in a row of 335
    // divide 335 - 10 = 325 into 130 and 195.
    stackView->setDistribution(UIStackView::Distribution::fillProportionally);
    stackView->setSpacing(10);
}

void StressTestResultValueView::setup() {
    AppSubView::setup();
    addSubview(stackView);
    stackView->makeConstraints([](ConstraintMaker& make) {
        make.left().top().equalToSuperview().offset(10);
        make.right().equalToSuperview().offset(-10);
        make.height().equalTo(92);
    });
    // With 10 pt above and below the stack, the row is 10 + 92 + 10 = 112 pt high, whatever the
    // tiles contain.
    makeConstraints([this](ConstraintMaker& make) {
        make.bottom().equalTo(stackView->bottomAnchor()).offset(10);
    });
}
