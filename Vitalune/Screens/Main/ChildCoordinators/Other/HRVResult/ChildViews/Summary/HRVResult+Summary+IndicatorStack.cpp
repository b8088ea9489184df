/*
 * Lays out three equal columns and writes one rounded figure of the measurement into each. The row
 * only builds and places the columns; its owner calls configure on each of them separately. The
 * third column inherits the second's separator, labels and constraints, and replaces just the
 * caption's style and the value's text.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Summary/HRVResult+Summary+IndicatorStack.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HRVResult+BlockSupport.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Shared/Dashboard+IndicatorLabels.hpp"

namespace HRVResult {

using Stack = SummaryView::IndicatorStackView;

Stack::IndicatorStackView()
    : heartRateView(make<HeartRateView>()), hrvView(make<HRVView>()),
      readinessView(make<ReadinessView>()) {}

void Stack::setupViews() {
    addSubview(heartRateView);
    addSubview(hrvView);
    addSubview(readinessView);
}

// The first column sets the width and the other two copy it, each starting at its neighbour's
// right edge: a row 330 wide gives three columns of 110.
void Stack::setup() {
    AppSubView::setup();
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(44); });
    heartRateView->makeConstraints([](ConstraintMaker& make) {
        make.left().top().bottom().equalToSuperview();
        // The 1.0 keeps this a floating-point division; 1 / 3 would be 0 and collapse all three
        // columns.
        make.width().equalToSuperview().multipliedBy(1.0 / 3);
    });
    hrvView->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(heartRateView->rightAnchor());
        make.top().bottom().equalToSuperview();
        make.width().equalTo(heartRateView->widthAnchor());
    });
    readinessView->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(hrvView->rightAnchor());
        make.top().bottom().equalToSuperview();
        make.width().equalTo(heartRateView->widthAnchor());
    });
}

Stack::HeartRateView::HeartRateView() : valueLabel(makeIndicatorValueLabel()) {
    styleTitleLabel(*titleLabel);
}

void Stack::HeartRateView::styleTitleLabel(UILabel& label) {
    styleIndicatorCaption(label, "bpm_title");
}

// The separator and the unit text are read on each call, so a change to unitSeparator shows only
// after the next configure.
void Stack::HeartRateView::configure(const HealthVariability& healthVariability) {
    valueLabel->setText(roundedText(healthVariability.bpm.mean) + unitSeparator +
                        localized("bpm_unit"));
}

void Stack::HeartRateView::setupViews() {
    addSubview(valueLabel);
    addSubview(titleLabel);
}

void Stack::HeartRateView::setup() {
    AppSubView::setup();
    valueLabel->makeConstraints([](ConstraintMaker& make) {
        make.left().top().equalToSuperview();
        make.right().equalToSuperview().offset(-16);
    });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.left().bottom().equalToSuperview();
        make.right().equalToSuperview().offset(-16);
    });
}

// Passes in a ready-made unit label as the caption, while the derived column passes a plain label
// and styles it itself. Both share the constructor below, so the line and the value label are set
// up in one place.
Stack::HRVView::HRVView() : HRVView(makeIndicatorUnitLabel()) {}

Stack::HRVView::HRVView(std::shared_ptr<UILabel> title)
    : valueLabel(makeIndicatorValueLabel()), titleLabel(std::move(title)) {
    lineImageView->setBackgroundColor(hexColor("262626"));
}

void Stack::HRVView::configure(const HealthVariability& healthVariability) {
    valueLabel->setText(roundedText(healthVariability.statistical.hrvScore.elite) +
                        unitSeparator + localized("hrv_unit"));
}

void Stack::HRVView::setupViews() {
    addSubview(lineImageView);
    addSubview(valueLabel);
    addSubview(titleLabel);
}

// The separator sits on the column's left edge and the texts start 16 points in from it. The same
// 16 on the right keeps long texts off the next column's line.
void Stack::HRVView::setup() {
    AppSubView::setup();
    lineImageView->makeConstraints([](ConstraintMaker& make) {
        make.left().top().bottom().equalToSuperview();
        make.width().equalTo(1);
    });
    valueLabel->makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.top().equalToSuperview();
    });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.bottom().equalToSuperview();
    });
}

// The base constructor has already stored the label in titleLabel, so it can be styled here.
Stack::ReadinessView::ReadinessView() : HRVView(Foundation::makeShared<UILabel>()) {
    styleTitleLabel(*titleLabel);
}

void Stack::ReadinessView::styleTitleLabel(UILabel& label) {
    styleIndicatorCaption(label, "summary_score_title");
}

// Hides the base configure rather than overriding it, as that one is not virtual: a call through
// an HRVView pointer or reference would write the HRV score into this column. Keep the static type
// ReadinessView when calling it. The per cent sign follows the number directly, without
// unitSeparator.
void Stack::ReadinessView::configure(const HealthVariability& healthVariability) {
    valueLabel->setText(roundedText(healthVariability.bio.balance.health) + "%");
}

} // namespace HRVResult
