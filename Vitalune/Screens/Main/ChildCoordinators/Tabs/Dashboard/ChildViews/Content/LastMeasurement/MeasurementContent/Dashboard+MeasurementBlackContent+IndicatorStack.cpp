#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementBlackContent+IndicatorStack.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+PanelText.hpp"

namespace DashboardView {

using PanelText::localized;

namespace {

void styleGreyCaption(UILabel& label, const std::string& text) {
    label.setText(text);
    label.setTextColor(*UIColor::make("6C6C6C"));
    if (const auto font = UIFont::make("SFProDisplay-Medium", 13)) label.setFont(*font);
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(0.5);
}

// The rule at the column's left and the two labels 16 in from both sides.
void layoutSeparatedColumn(UIView& column, const std::shared_ptr<UIImageView>& line,
                           const std::shared_ptr<UILabel>& value,
                           const std::shared_ptr<UILabel>& title) {
    line->setBackgroundColor(UIColor::whiteColor().withAlphaComponent(0.1));
    column.addSubview(line);
    column.addSubview(value);
    column.addSubview(title);
    line->makeConstraints([](ConstraintMaker& make) {
        make.left().top().bottom().equalToSuperview();
        make.width().equalTo(1);
    });
    value->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
    });
    title->makeConstraints([](ConstraintMaker& make) {
        make.bottom().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
    });
}

} // namespace

std::shared_ptr<UILabel> makeIndicatorValueLabel() {
    auto label = std::make_shared<UILabel>();
    label->setTextColor(UIColor::whiteColor());
    if (const auto font = UIFont::make("SFProDisplay-Medium", Device::isCompactLayout() ? 20 : 24)) {
        label->setFont(*font);
    }
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumScaleFactor(0.5);
    return label;
}

std::shared_ptr<UILabel> makeIndicatorUnitLabel() {
    auto label = std::make_shared<UILabel>();
    styleGreyCaption(*label, PanelText::uppercased(localized("hrv_title")));
    return label;
}

using IndicatorStack = MeasurementBlackContentView::IndicatorStackView;

IndicatorStack::IndicatorStackView()
    : AppSubView(CGRect::zero()), heartRateView(make<HeartRateView>()), hrvView(make<HRVView>()),
      readinessView(make<ReadinessView>()) {}

void IndicatorStack::setup() {
    AppSubView::setup();
    addSubview(heartRateView);
    addSubview(hrvView);
    addSubview(readinessView);
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(44); });
    heartRateView->makeConstraints([](ConstraintMaker& make) {
        make.left().top().bottom().equalToSuperview();
        make.width().equalToSuperview().dividedBy(3);
    });
    hrvView->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(heartRateView->rightAnchor());
        make.top().bottom().equalToSuperview();
        make.width().equalTo(heartRateView);
    });
    readinessView->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(hrvView->rightAnchor());
        make.top().bottom().equalToSuperview();
        make.width().equalTo(heartRateView);
    });
}

IndicatorStack::HeartRateView::HeartRateView() : AppSubView(CGRect::zero()) {}

void IndicatorStack::HeartRateView::setup() {
    AppSubView::setup();
    styleGreyCaption(*titleLabel, localized("bpm_title"));
    addSubview(valueLabel);
    addSubview(titleLabel);
    valueLabel->makeConstraints([](ConstraintMaker& make) {
        make.left().top().equalToSuperview();
        make.right().equalToSuperview().offset(-16);
    });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.left().bottom().equalToSuperview();
        make.right().equalToSuperview().offset(-16);
    });
}

void IndicatorStack::HeartRateView::showHeartRateValue(const HealthVariability& healthVariability) {
    valueLabel->setText(std::to_string(roundedInt(healthVariability.bpm.mean)) + " " +
                        localized("bpm_unit"));
}

IndicatorStack::HRVView::HRVView() : AppSubView(CGRect::zero()) {}

void IndicatorStack::HRVView::setup() {
    AppSubView::setup();
    layoutSeparatedColumn(*this, lineImageView, valueLabel, titleLabel);
}

void IndicatorStack::HRVView::configure(const HealthVariability& healthVariability) {
    valueLabel->setText(std::to_string(roundedInt(healthVariability.statistical.hrvScore.elite)) +
                        " " + localized("hrv_unit"));
}

IndicatorStack::ReadinessView::ReadinessView() : AppSubView(CGRect::zero()) {}

void IndicatorStack::ReadinessView::setup() {
    AppSubView::setup();
    styleGreyCaption(*titleLabel, localized("summary_score_title"));
    layoutSeparatedColumn(*this, lineImageView, valueLabel, titleLabel);
}

void IndicatorStack::ReadinessView::configure(const HealthVariability& healthVariability) {
    valueLabel->setText(std::to_string(roundedInt(healthVariability.bio.balance.health)) + "%");
}

} // namespace DashboardView
