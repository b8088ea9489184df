#pragma once
// The summary block: the dark card of the new result design with the heading, the date line, the
// caption, the row of three indicators, the heart-rate graph, the heart-rate report and the
// stress, tension and energy gauges. It only shows what `configure` gives it. Made with
// make<SummaryView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"

#include <memory>

namespace HRVResult {

class SummaryView : public AppSubView {
public:
    class IndicatorStackView;
    class GraphView;
    class HeartRateReportView;
    class ParameterStackView;

    SummaryView();

    [[nodiscard]] std::string className() const override { return "SummaryView"; }

    void configure(const HealthVariability& healthVariability);

    const std::shared_ptr<UILabel> hrLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> dateLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> measurementLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<IndicatorStackView> indicatorStackView;
    const std::shared_ptr<GraphView> graphView;
    const std::shared_ptr<HeartRateReportView> heartRateReportView;
    const std::shared_ptr<ParameterStackView> parameterStackView;

protected:
    void setupViews() override;
    void setup() override;

private:
    void applyCardLook();
};

} // namespace HRVResult
