#pragma once
// The line under the beat-to-beat graph: a red heart, the lowest and highest heart rate as a
// range, and the average with a grey caption at the right. Main queue only.

#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementBlackContent.hpp"

class DashboardView::MeasurementBlackContentView::HeartRateReportView : public AppSubView {
public:
    HeartRateReportView();
    [[nodiscard]] std::string className() const override { return "HeartRateReportView"; }

    const std::shared_ptr<UIImageView> iconImageView = std::make_shared<UIImageView>();
    const std::shared_ptr<UILabel> rangeLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UILabel> avgLabel = std::make_shared<UILabel>();

    // "58 — 97 unit" with the unit in medium 13; "AVG 72 unit" with the caption grey.
    void configure(const HealthVariability& item);

protected:
    void setup() override;
};
