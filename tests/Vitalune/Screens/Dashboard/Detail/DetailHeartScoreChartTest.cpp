// The heart-score trend chart: the dot colours at the bands' edges, the entries at the points'
// positions with one upper-cased "d MMM" label each, the fixed 0-100 range, and the marker text
// of a selected score.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/HeartAge/Dashboard+DetailView+HeartAge+Trend.hpp"

#include "../../../Reusable/ToolkitTestSupport.hpp"

#include "Charts/ChartData.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/TimeZone.hpp"
#include "Vitalune/Extensions/Localized.hpp"

#include <string>
#include <vector>

namespace detail_heart_score_chart_test {

using ChartView = DashboardView::DetailView::HeartScoreView::TrendView::ChartView;
using Foundation::Date;

// Feeds the chart made-up scores and reads the result from its data set, axes and marker, not from
// pixels. This helper dates the first score 5 March 2024 at noon UTC and each later one a day on,
// and gives every point the index 7, so a chart that used the given index would stand out. Both
// tests configure a freshly placed chart and then inspect what it built.
std::vector<HeartAgePoint> points(const std::vector<int>& scores) {
    std::vector<HeartAgePoint> out;
    for (std::size_t i = 0; i < scores.size(); ++i)
        out.push_back({scores[i], Date::fromTimeIntervalSince1970(1709640000 + 86400.0 * i), 7});
    return out;
}

class DetailHeartScoreChartTest : public ToolkitViewTest {
protected:
    void SetUp() override {
        ToolkitViewTest::SetUp();
        // The axis labels are day and month texts, so the zone fixes the day and the locale fixes
        // the month's name.
        Foundation::TimeZone::setCurrent(Foundation::TimeZone::utc());
        Foundation::Locale::setCurrent(Foundation::Locale("en_US"));
    }
};

// The scores come in pairs around each edge: 40 is red and 41 orange, 60 orange and 61 olive, 80
// olive and 81 green. 100 is still green, while 101 and -1 lie outside the scale and turn grey.
TEST_F(DetailHeartScoreChartTest, DotsTakeTheirBandsColour) {
    const auto chart = place(make<ChartView>(), {0, 0, 358, 122});
    chart->configure(points({40, 41, 60, 61, 80, 81, 100, 101, -1}));
    const auto set = std::dynamic_pointer_cast<LineChartDataSet>(chart->data()->dataSets().front());
    ASSERT_TRUE(set);
    const auto red = *UIColor::named("secondary_red");
    const auto orange = *UIColor::named("secondary_orange");
    const auto olive = *UIColor::make("#94BD3B");
    const auto green = *UIColor::named("secondary_green");
    const auto grey = *UIColor::named("primary_gray");
    const std::vector<UIColor> expected{red,   orange, orange, olive, olive,
                                        green, green,  grey,   grey};
    // Asserted first, because the loop indexes both vectors by the expected size.
    ASSERT_EQ(set->circleColors.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(colorNear(set->circleColors[i], expected[i]));
    }
    EXPECT_EQ(set->circleRadius, 7);
    EXPECT_FALSE(set->drawCircleHoleEnabled);
    EXPECT_EQ(set->mode, LineChartDataSet::Mode::horizontalBezier);
}

TEST_F(DetailHeartScoreChartTest, EntriesSitAtThePointsPositionsUnderDatedLabels) {
    const auto chart = place(make<ChartView>(), {0, 0, 358, 122});
    chart->configure(points({130, 55, 72}));
    show();
    const auto set = chart->data()->dataSets().front();
    ASSERT_EQ(set->entryCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(set->entries()[i]->x, static_cast<double>(i));
    EXPECT_EQ(chart->indexedItems[2].index, 2) << "the position, not the index given";
    EXPECT_EQ(chart->xAxis.labelCount(), 3);
    // Forcing the labels makes the axis use exactly the count set above, so three points get three
    // labels.
    EXPECT_TRUE(chart->xAxis.isForceLabelsEnabled());
    ASSERT_TRUE(chart->xAxis.valueFormatter);
    // The formatter receives a position and not a date: 0 stands for the first point and 2 for the
    // one two days later.
    EXPECT_EQ(chart->xAxis.valueFormatter->stringForValue(0, &chart->xAxis), "5 MAR");
    EXPECT_EQ(chart->xAxis.valueFormatter->stringForValue(2, &chart->xAxis), "7 MAR");
    EXPECT_EQ(chart->leftAxis.axisMinimum(), 0);
    EXPECT_EQ(chart->leftAxis.axisMaximum(), 100) << "a score of 130 does not stretch the range";
    EXPECT_FALSE(chart->dragEnabled);
    EXPECT_EQ(chart->extraTopOffset, 28);
    EXPECT_EQ(chart->extraLeftOffset, 20);

    // Selects x 1 in data set 0, the second point, whose score is 55.
    chart->highlightValue(1, 0);
    EXPECT_EQ(chart->labelMarker->labelText, "HEART SCORE: 55");
}

} // namespace detail_heart_score_chart_test
