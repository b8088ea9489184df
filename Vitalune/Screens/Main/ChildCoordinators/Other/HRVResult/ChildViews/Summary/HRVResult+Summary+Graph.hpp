#pragma once
// The summary block's heart-rate graph: one point per beat interval (60000 / interval, bpm) as a
// smooth red line with a fading fill over the grid image, and the scale's top, middle and bottom
// values on the left, each rounded and cut to tens. The line chart takes no touches. Made with
// make<GraphView>(); main queue only.

#include "Charts/BarLineChartViewBase.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Summary/HRVResult+Summary.hpp"

#include <cstdint>
#include <vector>

namespace HRVResult {

class SummaryView::GraphView : public AppSubView {
public:
    class ChartView;

    // The value axis and the three labels of a measurement's rates.
    struct Scale {
        double upper = 0;
        double lower = 0;
        std::int64_t maxLabel = 0;
        std::int64_t avgLabel = 0;
        std::int64_t minLabel = 0;
    };
    [[nodiscard]] static Scale scale(const HMHealthVariability::Bpm& bpm);
    // A scale label: the value rounded to a whole number, then cut to tens (109.4 gives 100).
    [[nodiscard]] static std::int64_t tens(double value);

    GraphView();

    [[nodiscard]] std::string className() const override { return "GraphView"; }

    // The line of 60000 / interval per beat, the value axis from the scale (a bound that is not
    // finite leaves the axis alone) and the three labels.
    void configure(const HealthVariability& healthVariability);

    const std::shared_ptr<UILabel> maxHRLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> avgHRLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> minHRLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<ChartView> chartView;
    const std::shared_ptr<UIImageView> chartGridImageView = Foundation::makeShared<UIImageView>();

protected:
    void setupViews() override;
    void setup() override;
};

class SummaryView::GraphView::ChartView : public LineChartView {
public:
    ChartView();
    [[nodiscard]] std::string className() const override { return "SummaryGraphChartView"; }

    // The fixed settings: no axes but the hidden x axis, no legend, no touches.
    void setupChart();
    // One cubic line in `lineColor` through (index, value) for every finite value (a value that
    // is not finite, the rate of a 0-ms interval, is left out; the others keep their index).
    void configure(const std::vector<double>& values);

    // "#EA1D42" unless the owner sets another before configuring.
    UIColor lineColor;
};

} // namespace HRVResult
