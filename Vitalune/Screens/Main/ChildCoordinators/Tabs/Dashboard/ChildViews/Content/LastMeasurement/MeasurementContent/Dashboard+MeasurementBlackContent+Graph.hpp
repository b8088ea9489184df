#pragma once
// The beat-to-beat graph of the dark measurement card: a smooth red line of the heart rate at
// every beat with a red gradient under it, over a grid picture, and three grey numbers at the
// left for the top, middle and bottom of the grid. It takes no touches. Main queue only.

#include "Charts/BarLineChartViewBase.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementBlackContent.hpp"

#include <vector>

class DashboardView::MeasurementBlackContentView::GraphView : public AppSubView {
public:
    class ChartView;

    GraphView();
    [[nodiscard]] std::string className() const override { return "GraphView"; }

    const std::shared_ptr<UILabel> maxHRLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UILabel> avgHRLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UILabel> minHRLabel = std::make_shared<UILabel>();
    const std::shared_ptr<ChartView> chartView;
    const std::shared_ptr<UIImageView> chartGridImageView = std::make_shared<UIImageView>();

    // The line of 60000 / interval per beat (a rate that is not finite is left out; the others
    // keep their index), the vertical range from max + 20 down to min - 20 (not below 0; bounds
    // that are not finite leave the range alone), and the labels cut to tens.
    void configure(const HealthVariability& healthVariability);

protected:
    void setup() override;
};

// A line chart with no axes, legend, labels or touch interaction.
class DashboardView::MeasurementBlackContentView::GraphView::ChartView : public LineChartView {
public:
    ChartView();
    [[nodiscard]] std::string className() const override { return "ChartView"; }

    // The fixed settings; the result screen's summary chart uses the same.
    void setupChart();
    // One smoothed red line through (index, value) for every finite value, filled with a red
    // gradient.
    void configure(const std::vector<double>& values);

protected:
    void didConstruct() override;
};
