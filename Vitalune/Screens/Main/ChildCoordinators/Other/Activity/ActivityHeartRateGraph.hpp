#pragma once
// The heart-rate graph of the sleep and workout charts: the samples as a smoothed red line over a
// fading fill, placed by index across the width, behind three faint guide lines (at a quarter, a
// half and three quarters of the height) and four guide values. The label places are fixed
// fractions of the height and do not follow the plot's range. The sleep and workout graphs
// derive from it and fill it from their records. Main queue only.

#include "Charts/BarLineChartViewBase.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

class ActivityHeartRateGraph : public AppSubView {
public:
    // The line chart with its fixed look: no axes, legend, touches or zoom, no room around the
    // plot, and a hidden x axis at the bottom with granularity 1.
    class CustomLineChart : public LineChartView {
    public:
        CustomLineChart();
        [[nodiscard]] std::string className() const override { return "CustomLineChart"; }

        using LineChartView::setData;
        // Replaces the data with one cubic line through (index, sample), width 1 in "#F25568",
        // over a fill fading from "#F25560" at 0.7 at the plot's top to transparent at its bottom.
        // A sample that is not finite is left out; the others keep their index.
        void setData(const std::vector<double>& samples); // bpm
    };

    [[nodiscard]] std::string className() const override { return "GraphView"; }
    void layoutSubviews() override;

    const std::shared_ptr<UIImageView> line1ImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> line2ImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> line3ImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> value1label = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> value2label = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> value3label = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> value4label = Foundation::makeShared<UILabel>();
    const std::shared_ptr<CustomLineChart> customLineChart;

protected:
    ActivityHeartRateGraph();
    void setupViews() override;

    // Draws `samples` with the guide values `marks` (lowest first): the labels read them from
    // the top down and both value axes run from 10 below the lowest to 10 above the highest.
    void show(const std::vector<double>& samples, const std::array<int, 4>& marks);
};
