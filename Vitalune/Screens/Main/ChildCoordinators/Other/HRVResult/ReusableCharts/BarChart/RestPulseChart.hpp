#pragma once
// Resting-pulse bars grouped in categories (tachycardia, normal, bradycardia): each bar a share as
// a solid segment over a translucent remainder, labelled with its pulse, on translucent category
// bands left and right of it (painted on every drawing pass). A tap selects without a visible
// change and reports nothing. Main queue only.

#include "Charts/BarLineChartViewBase.hpp"

#include <map>
#include <optional>
#include <vector>

enum class RestPulseChartModelType { tachycardia, normal, bradycardia };

struct RestPulseChartModel {
    std::map<int, double> xValuesToYValues;
    RestPulseChartModelType type = RestPulseChartModelType::normal;

    [[nodiscard]] static UIColor color(RestPulseChartModelType type);
};

class RestPulseChart : public BarChartView {
public:
    RestPulseChart();
    [[nodiscard]] std::string className() const override { return "RestPulseChart"; }

    double barWidth = 0.5;
    double emptySpaceWidth = 0.04;
    CGFloat topOffset = 13;
    CGFloat bottomOffset = 17;
    std::optional<std::vector<RestPulseChartModel>> model;
    bool didOnce = false;

    void setupChart();
    void configure(const std::vector<RestPulseChartModel>& models);
    [[nodiscard]] std::shared_ptr<BarChartDataSet> buildDataSet(const std::map<int, double>& values,
                                                                RestPulseChartModelType type,
                                                                int startIndex) const;
    void draw(const CGRect& rect) override;
};
