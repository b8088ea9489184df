#pragma once
// The trend card of the heart-score page: a chart of the recent scores (each point in its band's
// colour, negative scores grey) with the change since the score before, or an empty state with
// fewer than two scores. Each configure with enough points replaces the chart. Also the heart
// score's trend card elsewhere. Made with make<TrendView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/LabelMarker.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/HeartAge/Dashboard+DetailView+HeartAge.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartScore/Dashboard+HeartScore+Progress.hpp"

#include "Charts/BarLineChartViewBase.hpp"
#include "Charts/ChartDataSet.hpp"
#include "Charts/ChartViewDelegate.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"

#include <memory>
#include <vector>

namespace DashboardView::DetailView {

class HeartScoreView::TrendView : public AppSubView {
public:
    // The heart-score line chart, 0 to 100 whatever the scores: one dot a score at its position
    // (up to 40 "secondary_red", 41-60 "secondary_orange", 61-80 "#94BD3B", 81-100
    // "secondary_green", others "primary_gray") on a smooth faint line, the dates as upper-cased
    // "d MMM" labels, and a marker naming the selected score. Configured once, with at least two
    // points; the card makes a new chart for new points.
    class ChartView : public LineChartView, public ChartViewDelegate {
    public:
        ChartView();

        [[nodiscard]] std::string className() const override { return "ChartView"; }

        const int defaultVisibleItemsCount = 6;
        // Points.
        const CGFloat extraOffset = 20;
        const std::shared_ptr<LabelMarker> labelMarker;
        // The points given, each with its position as its index.
        std::vector<HeartAgePoint> indexedItems;

        void configure(const std::vector<HeartAgePoint>& points);
        void chartValueSelected(BarLineChartViewBase& chartView,
                                const std::shared_ptr<ChartDataEntry>& entry,
                                const Highlight& highlight) override;
        [[nodiscard]] static UIColor pointColor(int heartScore);

    private:
        void setupChart();
        [[nodiscard]] std::shared_ptr<LineChartDataSet>
        makeDataSet(const std::vector<HeartAgePoint>& points, const std::vector<UIColor>& colors);
    };

    TrendView();
    explicit TrendView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "TrendView"; }

    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIView> separateLine = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIStackView> chartInfoStackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<TitleDescriptionView> noMeasurementView;
    const std::shared_ptr<UIView> graphView = Foundation::makeShared<UIView>();
    const std::shared_ptr<DashboardView::HeartScoreView::ProgressView> progressView;

    void configure(const std::vector<HeartAgePoint>& points);

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace DashboardView::DetailView
