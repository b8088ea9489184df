#pragma once
// The row of three indicators on the dark measurement card: mean heart rate, HRV score and the
// health balance in percent, each a large white value over a small grey caption, in three equal
// columns. The value and caption label factories are shared with the result screen's summary.
// Main queue only.

#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementBlackContent.hpp"

#include <memory>

namespace DashboardView {

// White medium 24 (20 on compact devices), shrinking to half size; no text.
[[nodiscard]] std::shared_ptr<UILabel> makeIndicatorValueLabel();
// The upper-cased HRV caption in "6C6C6C", medium 13, shrinking to half size.
[[nodiscard]] std::shared_ptr<UILabel> makeIndicatorUnitLabel();

class MeasurementBlackContentView::IndicatorStackView : public AppSubView {
public:
    class HeartRateView;
    class HRVView;
    class ReadinessView;

    IndicatorStackView();
    [[nodiscard]] std::string className() const override { return "IndicatorStackView"; }

    const std::shared_ptr<HeartRateView> heartRateView;
    const std::shared_ptr<HRVView> hrvView;
    const std::shared_ptr<ReadinessView> readinessView;

protected:
    void setup() override;
};

class MeasurementBlackContentView::IndicatorStackView::HeartRateView : public AppSubView {
public:
    HeartRateView();
    [[nodiscard]] std::string className() const override { return "HeartRateView"; }
    const std::shared_ptr<UILabel> valueLabel = makeIndicatorValueLabel();
    const std::shared_ptr<UILabel> titleLabel = std::make_shared<UILabel>();
    // The rounded mean heart rate, a space and the unit.
    void showHeartRateValue(const HealthVariability& healthVariability);

protected:
    void setup() override;
};

// A separated column: the 1-pt rule at its left, the value and the caption 16 in.
class MeasurementBlackContentView::IndicatorStackView::HRVView : public AppSubView {
public:
    HRVView();
    [[nodiscard]] std::string className() const override { return "HRVView"; }
    const std::shared_ptr<UIImageView> lineImageView = std::make_shared<UIImageView>();
    const std::shared_ptr<UILabel> valueLabel = makeIndicatorValueLabel();
    const std::shared_ptr<UILabel> titleLabel = makeIndicatorUnitLabel();
    // The rounded HRV score, a space and the unit.
    void configure(const HealthVariability& healthVariability);

protected:
    void setup() override;
};

class MeasurementBlackContentView::IndicatorStackView::ReadinessView : public AppSubView {
public:
    ReadinessView();
    [[nodiscard]] std::string className() const override { return "ReadinessView"; }
    const std::shared_ptr<UIImageView> lineImageView = std::make_shared<UIImageView>();
    const std::shared_ptr<UILabel> valueLabel = makeIndicatorValueLabel();
    const std::shared_ptr<UILabel> titleLabel = std::make_shared<UILabel>();
    // The rounded health balance followed by "%".
    void configure(const HealthVariability& healthVariability);

protected:
    void setup() override;
};

} // namespace DashboardView
