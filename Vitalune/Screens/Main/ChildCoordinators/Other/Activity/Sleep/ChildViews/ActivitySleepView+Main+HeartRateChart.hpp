#pragma once
// The chart of a night with watch stages. The full form (a night with a heart-rate record, on the
// sleep screen) shows the night's mean heart rate, its samples as a graph and its four stages as a
// strip across the width; the compact form (a night without one, and always on the dashboard)
// only the strip. Under the panel stand the in-bed start and end times and the four-entry legend.
// Filled once; the dashboard makes a new chart for every night. Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/ActivityHeartRateChart.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/ActivityHeartRateGraph.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main+SleepChart.hpp"

class HKSleepHeartRate;

namespace ActivitySleepView::MainView {

class HeartRateChart : public ActivityHeartRateChart {
public:
    // The night's samples in their stored order (placed by index, not by time) with the guide
    // values of its heart-rate record; a night without one leaves the graph empty.
    class GraphView : public ActivityHeartRateGraph {
    public:
        GraphView() = default;
        void configure(const HKSleepHeartRate& item);
    };

    // The stage strip: a plain holder of one line view per stage, later ones on top.
    class SleepChart : public AppSubView {
    public:
        using LineView = MainView::SleepChart::LineView;
        SleepChart() : AppSubView(CGRect::zero()) {}
        [[nodiscard]] std::string className() const override { return "SleepChart"; }
    };

    using TipView = MainView::SleepChart::TipView;

    HeartRateChart();
    [[nodiscard]] std::string className() const override { return "HeartRateChart"; }

    const std::shared_ptr<GraphView> graphView;
    const std::shared_ptr<SleepChart> sleepChart;
    const std::shared_ptr<UIImageView> sleepStartIconImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> sleepEndIconImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> sleepStartLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> sleepEndLabel = Foundation::makeShared<UILabel>();

    // The sleep screen's fill: times, mean, graph and strip, in the full form when the night has
    // a heart-rate record and in the compact form otherwise. The night must have watch groups.
    void configureDetailed(const HKSleepHeartRate& sleep);
    // The dashboard's fill: times and strip in the compact form, no mean and no graph.
    void configure(const HKSleepHeartRate& sleep);

protected:
    [[nodiscard]] Parts parts() const override;
    void setupViews() override;

private:
    void addStageLines(const HKSleepHeartRate& sleep);
};

} // namespace ActivitySleepView::MainView
