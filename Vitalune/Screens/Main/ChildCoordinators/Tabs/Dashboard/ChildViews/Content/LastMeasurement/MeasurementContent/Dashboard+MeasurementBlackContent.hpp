#pragma once
// The current design's dark card of one measurement: a header with the date line, three
// indicators, the beat-to-beat graph, the heart-rate range and average, and three gauges. It only
// displays; the panel puts a tap recogniser on it and reads `item`. The card shrinks while
// pressed. Made with make<MeasurementBlackContentView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Summary/HRVResult+Summary.hpp"

#include <memory>
#include <optional>

namespace DashboardView {

class MeasurementBlackContentView : public AppSubView {
public:
    class HeaderView;
    // The rows under the header are the result screen's summary rows in the card's look.
    class IndicatorStackView;
    class GraphView;
    class HeartRateReportView;
    using ParameterStackView = HRVResult::SummaryView::ParameterStackView;

    MeasurementBlackContentView();
    explicit MeasurementBlackContentView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "MeasurementBlackContentView"; }

    // Set only by configure(healthVariability:); a tap on the card opens it.
    std::optional<HealthVariability> item;

    const std::shared_ptr<UIImageView> imageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> bgImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<HeaderView> headerView;
    const std::shared_ptr<IndicatorStackView> indicatorStackView;
    const std::shared_ptr<GraphView> graphView;
    const std::shared_ptr<HeartRateReportView> heartRateReportView;
    const std::shared_ptr<ParameterStackView> parameterStackView;

    // Keeps the record in `item`, then does what configureHeader does.
    void configure(const HealthVariability& healthVariability);
    // Writes the date line and fills every part from the record; `item` stays.
    void configureHeader(const HealthVariability& healthVariability);

protected:
    void setupViews() override;
    void setup() override;
};

// The card's header: the date line over the "heart rate" title, an arrow icon at the right and a
// faint rule 15 below the title.
class MeasurementBlackContentView::HeaderView : public AppSubView {
public:
    HeaderView();
    [[nodiscard]] std::string className() const override { return "HeaderView"; }

    const std::shared_ptr<UILabel> dateLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> lineImageView = Foundation::makeShared<UIImageView>();

protected:
    void setup() override;
};

} // namespace DashboardView
