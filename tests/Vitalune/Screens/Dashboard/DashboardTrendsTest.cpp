// The trends card: the empty block, and the chart's groups oldest first with every bar at least 1.

#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Trends/Dashboard+Trends+ViewAll.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "DashboardPanelTestSupport.hpp"
#include "../../Reusable/ToolkitTestSupport.hpp"

#include <cmath>
#include <limits>

namespace {

using DashboardView::TrendsView;

// Gives the trends card a fixed size, feeds it records through configure and reads back what its
// subviews then hold. The static chartItems gets the same records, so the grouping is checked
// apart from the bar data the chart received. The view-all tile is tested by laying it out and
// comparing frames.
class DashboardTrendsTest : public ToolkitViewTest {};

TEST_F(DashboardTrendsTest, NoMeasurementsShowTheCallToMeasure) {
    auto panel = place(make<TrendsView>(), {0, 0, 375, 330});
    // A first record gives the chart bars to hold. Without it the later comparison would not show
    // that configuring with no records leaves the old bars alone.
    panel->configure({dashboardRecord(1, 20, 30, 40)});
    const auto drawn = panel->graphView->barData();
    panel->configure({});
    EXPECT_TRUE(panel->graphView->isHidden());
    EXPECT_FALSE(panel->separatorView->isHidden());
    EXPECT_FALSE(panel->noMeasurementView->isHidden());
    EXPECT_EQ(panel->graphView->barData(), drawn) << "the hidden chart keeps what it drew";
    EXPECT_EQ(panel->noMeasurementView->titleLabel->text(), "\xF4\x80\x85\xB5") << "U+100175 kept";
    EXPECT_EQ(panel->noMeasurementView->descriptionLabel->text(),
              DashboardView::PanelText::localized("dashboard_take_measurements"));
}

TEST_F(DashboardTrendsTest, GroupsRunFromTheOldestRecordAndBarsAreAtLeastOne) {
    auto panel = place(make<TrendsView>(), {0, 0, 375, 330});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Newest first, as the dashboard passes them.
    std::vector<HealthVariability> records;
    for (int day = 7; day >= 1; --day) records.push_back(dashboardRecord(day, day * 10, 50, 60));
    // The last element is day 1, the oldest. Its three values test the lower bound: 0, 0.5, and
    // NaN, which fails every ordered comparison and so can slip through a plain clamp.
    records.back() = dashboardRecord(1, 0, 0.5, nan);
    panel->configure(records);
    EXPECT_FALSE(panel->graphView->isHidden());
    EXPECT_TRUE(panel->separatorView->isHidden());
    EXPECT_TRUE(panel->noMeasurementView->isHidden());

    const auto items = TrendsView::chartItems(records);
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items.front().item->id, "m1") << "oldest on the left";
    EXPECT_EQ(items.back().item->id, "m7");
    EXPECT_EQ(*items.front().values, (std::vector<double>{1, 1, 1}));
    EXPECT_EQ(*items.back().values, (std::vector<double>{70, 50, 60}));
    EXPECT_EQ(items.back().date, records.front().date);
    EXPECT_FALSE(items.back().chartLabel);

    const auto data = panel->graphView->barData();
    ASSERT_TRUE(data);
    ASSERT_EQ(data->dataSetCount(), 3u);
    // Data sets run by measure and entries by day, so set 0, entry 6 is the first value of day 7,
    // which is 70.
    EXPECT_DOUBLE_EQ(data->dataSet(0)->entry(0)->y, 1);
    EXPECT_DOUBLE_EQ(data->dataSet(2)->entry(0)->y, 1);
    EXPECT_DOUBLE_EQ(data->dataSet(0)->entry(6)->y, 70);
    EXPECT_DOUBLE_EQ(panel->graphView->xAxis.axisMaximum(), 7.5);
}

TEST_F(DashboardTrendsTest, ViewAllTileHasItsArrowAtTheRight) {
    auto tile = place(make<TrendsView::ViewAll>(), {0, 0, 343, 56});
    // No height is given here, so the 56 checked below does not come from these constraints.
    tile->makeConstraints([](ConstraintMaker& make) {
        make.top().left().equalToSuperview();
        make.width().equalTo(343);
    });
    show();
    EXPECT_EQ(tile->frame().size.height, 56);
    EXPECT_EQ(tile->titleLabel->text(),
              DashboardView::PanelText::localized("dashboard_view_all_trends"));
    // The arrow starts at x 304 and y 16: 15 points in from the right edge and centred in the
    // height of 56.
    EXPECT_EQ(tile->arrowImageView->frame(), (CGRect{343 - 15 - 24, 28 - 12, 24, 24}));
    EXPECT_EQ(tile->titleLabel->frame().minX(), 15);
}

} // namespace
