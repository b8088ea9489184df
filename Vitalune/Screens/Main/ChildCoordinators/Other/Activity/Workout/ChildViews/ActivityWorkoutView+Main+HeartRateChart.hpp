#pragma once
// The heart-rate chart of a workout. On the workout screen (configureDetailed) the full form
// shows the mean heart rate, the samples as a graph and every sample as a column in its zone's
// colour; a workout without samples gets the compact form, the empty strip alone. Under the panel
// stand the start and end times and the zone legend. The dashboard's fill (configure) shows the
// graph without strip or legend. Filled once; each screen or panel makes its own chart. Main
// queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/ActivityHeartRateChart.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/ActivityHeartRateGraph.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main+SleepChart.hpp"

#include <vector>

class HKWorkoutItem;

namespace ActivityWorkoutView::MainView {

class HeartRateChart : public ActivityHeartRateChart {
public:
    // The workout's graph heart rates (none when the phone recorded it) in stored order, placed
    // by index, with their guide values.
    class GraphView : public ActivityHeartRateGraph {
    public:
        GraphView() = default;
        void configure(const HKWorkoutItem& item);
    };

    // The zone strip: a plain holder of one line view per zone, zone 1 first.
    class ZoneChart : public AppSubView {
    public:
        // Paints the columns of one zone's samples: a point (i, n) is sample i of n, which owns
        // the i-th of n equal columns across the width. A point whose n is not above 0 is left
        // out.
        class LineView : public ActivityStripLineView {
        public:
            LineView(std::vector<CGPoint> points, UIColor color)
                : ActivityStripLineView(std::move(points), color) {}
            [[nodiscard]] std::string className() const override { return "LineView"; }

        protected:
            [[nodiscard]] std::optional<std::pair<CGFloat, CGFloat>>
            stretch(CGPoint point, CGFloat width) const override;
        };

        ZoneChart() : AppSubView(CGRect::zero()) {}
        [[nodiscard]] std::string className() const override { return "ZoneChart"; }
    };

    using TipView = ActivitySleepView::MainView::SleepChart::TipView;

    HeartRateChart();
    [[nodiscard]] std::string className() const override { return "HeartRateChart"; }

    const std::shared_ptr<GraphView> graphView;
    const std::shared_ptr<ZoneChart> zoneChart;
    const std::shared_ptr<UIImageView> workoutStartIconImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> workoutEndIconImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> workoutStartLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> workoutEndLabel = Foundation::makeShared<UILabel>();

    // The workout screen's fill: times, mean, graph (hidden when no zone holds a sample) and the
    // five zones' columns; the full form when the mean of all samples is above 0.
    void configureDetailed(const HKWorkoutItem& item);
    // The dashboard's fill: times, mean and graph, no legend and no columns. Without a mean above
    // 0 the panel is hidden; the chart ends where the legend would start.
    void configure(const HKWorkoutItem& item);

protected:
    [[nodiscard]] Parts parts() const override;
    void setupViews() override;

private:
    void showTimesMeanAndGraph(const HKWorkoutItem& item);
};

} // namespace ActivityWorkoutView::MainView
