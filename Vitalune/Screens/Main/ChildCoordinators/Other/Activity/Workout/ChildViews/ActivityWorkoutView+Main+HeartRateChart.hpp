#pragma once
// The heart-rate chart of a workout, in the form the dashboard shows: the workout's heart-rate
// samples as a line over a 230-pt panel (the panel hidden and 24 pt high when the workout has no
// mean heart rate above 0) with the start and end times under it. Filled once with configure(_:);
// the dashboard makes a new chart for every workout. Main queue only.

#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>
#include <string>
#include <vector>

class HKWorkoutItem;

namespace ActivityWorkoutView::MainView {

class HeartRateChart : public AppSubView {
public:
    // The samples as a line from the left edge to the right, the lowest at the bottom.
    class GraphView : public AppSubView {
    public:
        using AppSubView::AppSubView;
        [[nodiscard]] std::string className() const override { return "GraphView"; }
        void draw(const CGRect& rect) override;

        std::vector<double> samples; // bpm
    };

    HeartRateChart();
    [[nodiscard]] std::string className() const override { return "HeartRateChart"; }

    const std::shared_ptr<UIView> chartContent = std::make_shared<UIView>();
    const std::shared_ptr<GraphView> graphView;
    const std::shared_ptr<UIImageView> workoutStartIconImageView = std::make_shared<UIImageView>();
    const std::shared_ptr<UIImageView> workoutEndIconImageView = std::make_shared<UIImageView>();
    const std::shared_ptr<UILabel> workoutStartLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UILabel> workoutEndLabel = std::make_shared<UILabel>();

    // The upper-cased start and end times and the samples; a workout recorded by an iPhone shows
    // none.
    void configure(const HKWorkoutItem& item);

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace ActivityWorkoutView::MainView
