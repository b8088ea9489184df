// Every dashboard panel of this folder, empty and filled from fixture records, drawn to PNG
// (under the test temp folder, "dashboard-panels") and checked at known pixels.

#include "Foundation/Date.hpp"
#include "HealthKit/HKHealthDatabase.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+PanelText.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HealthInsights/Dashboard+HealthInsights.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartRisk/Dashboard+HeartRisk+Slider.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartRisk/Dashboard+HeartRisk+Value.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartScore/Dashboard+HeartScore+EmptyPanel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartScore/Dashboard+HeartScore+ResultScale.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/TotalMeasurements/Dashboard+TotalMeasurements.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Trends/Dashboard+Trends.hpp"
#include "DashboardPanelTestSupport.hpp"
#include "../../Reusable/ToolkitTestSupport.hpp"

#include <filesystem>

namespace {

using namespace DashboardView;
using PanelText::namedColor;

CGPoint galleryShifted(CGPoint p, CGFloat dx, CGFloat dy) { return {p.x + dx, p.y + dy}; }

class DashboardPanelGalleryTest : public ToolkitViewTest {
protected:
    // Lays the panel out at the design width, draws it twice (what the drawing pass moves is laid
    // out the second time), writes it and returns the picture.
    template <class V>
    std::shared_ptr<UIImage> picture(const std::shared_ptr<V>& panel, CGFloat height,
                                     const std::string& name) {
        panel->setFrame({0, 0, 375, height});
        panel->setBackgroundColor(namedColor("secondary_bg_gray")); // the dashboard behind it
        if (!panel->superview()) window->addSubview(panel);
        show();
        show();
        const auto dir = std::filesystem::path(::testing::TempDir()) / "dashboard-panels";
        std::filesystem::create_directories(dir);
        UIViewRendering::writePNG(*panel, dir / (name + ".png"), 2);
        return UIViewRendering::image(*panel);
    }
    // The centre of `view` in `panel`'s coordinates.
    static CGPoint centreIn(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& panel) {
        const auto b = view->bounds();
        return view->convert(CGPoint{b.midX(), b.midY()}, panel.get());
    }
};

TEST_F(DashboardPanelGalleryTest, HeartScoreStates) {
    auto panel = make<HeartScoreView>();
    panel->configure({}, std::nullopt, 3, 1);
    auto image = picture(panel, 350, "heart-score-empty");
    const auto tiles = panel->emptyPanelView->measurementsStackView->arrangedSubviews();
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_TRUE(pixelIs(*image, galleryShifted(centreIn(tiles[0], panel), -10, 0), namedColor("secondary_red")));
    EXPECT_TRUE(pixelIs(*image, galleryShifted(centreIn(tiles[2], panel), -10, 0),
                        namedColor("secondary_bg_gray")));

    panel->configure({}, Foundation::Date::now().addingTimeInterval(3605), 3, 3);
    image = picture(panel, 350, "heart-score-countdown");
    EXPECT_TRUE(pixelIs(*image, galleryShifted(centreIn(panel->timerView, panel), -80, 0),
                        namedColor("secondary_light_red")));

    panel->configure({55, 72}, Foundation::Date::now().addingTimeInterval(-5), 3, 3);
    image = picture(panel, 350, "heart-score-result");
    const auto bar = panel->resultScaleView->scaleView;
    const auto barLeft = bar->convert(CGPoint{0, bar->bounds().midY()}, panel.get());
    const CGFloat w = bar->bounds().size.width;
    EXPECT_TRUE(pixelIs(*image, galleryShifted(barLeft, w * 0.125, 0), namedColor("secondary_red")));
    EXPECT_TRUE(pixelIs(*image, galleryShifted(barLeft, w * 0.875, 0), namedColor("secondary_green")));
    EXPECT_NEAR(centreIn(panel->resultScaleView->markerView, panel).x, barLeft.x + w * 0.65, 0.5)
        << "72 sits at 0.65 of the bar";
    EXPECT_TRUE(pixelIs(*image, galleryShifted(centreIn(panel->heartScoreView, panel), -45, 0),
                        namedColor("secondary_bg_gray")));
}

TEST_F(DashboardPanelGalleryTest, TrendsEmptyAndFilled) {
    auto panel = make<TrendsView>();
    panel->configure({});
    auto image = picture(panel, 330, "trends-empty");
    const auto badge = panel->noMeasurementView;
    const auto orange = namedColor("secondary_light_orange");
    const auto expected = UIColor(0.75 * orange.red() + 0.25, 0.75 * orange.green() + 0.25,
                                  0.75 * orange.blue() + 0.25, 1);
    EXPECT_TRUE(pixelIs(*image, galleryShifted(centreIn(badge, panel), -140, 0), expected))
        << "light orange at 0.75 over the white card";

    std::vector<HealthVariability> records;
    for (int day = 5; day >= 1; --day) records.push_back(dashboardRecord(day, 20 + 10 * day, 45, 70));
    panel->configure(records);
    image = picture(panel, 330, "trends-filled");
    const auto data = panel->graphView->barData();
    ASSERT_TRUE(data);
    const auto entry = data->dataSet(0)->entry(4);
    const auto stress = panel->graphView->pixelForValues(entry->x, entry->y / 2);
    const auto inPanel = panel->graphView->convert(stress, panel.get());
    EXPECT_TRUE(pixelIs(*image, inPanel, namedColor("secondary_red"))) << "the newest stress bar";
}

TEST_F(DashboardPanelGalleryTest, HeartRiskPromptAndResult) {
    auto panel = make<HeartRiskView>();
    panel->configure(std::nullopt);
    auto image = picture(panel, 400, "heart-risk-prompt");
    EXPECT_TRUE(pixelIs(*image, galleryShifted(centreIn(panel->userRiskView, panel), -60, 0),
                        namedColor("secondary_light_orange")));

    panel->configure(2, 12.4, 4.96);
    image = picture(panel, 400, "heart-risk-result");
    EXPECT_TRUE(pixelIs(*image, galleryShifted(centreIn(panel->userRiskView, panel), -60, 0),
                        namedColor("secondary_light_orange")));
    EXPECT_TRUE(pixelIs(*image, galleryShifted(centreIn(panel->optimalRiskView, panel), -60, 0),
                        *UIColor::make("#E7EFF9")));
    const auto line = panel->sliderView->riskLineView;
    const auto lineLeft = line->convert(CGPoint{0, line->bounds().midY()}, panel.get());
    const CGFloat w = line->bounds().size.width;
    EXPECT_TRUE(pixelIs(*image, galleryShifted(lineLeft, w * 0.09, 0), namedColor("secondary_green")));
    EXPECT_TRUE(pixelIs(*image, galleryShifted(lineLeft, w * 0.8, 0), namedColor("secondary_red")));
}

TEST_F(DashboardPanelGalleryTest, HealthInsightsAndClosingCard) {
    HKHealthDatabase::current()->setHealthDataAvailable(true);
    auto insights = make<HealthInsightsView>();
    insights->configure(false);
    auto image = picture(insights, 290, "health-insights");
    const auto first = insights->challengeView;
    const auto corner = first->convert(CGPoint{0, 0}, insights.get());
    EXPECT_TRUE(pixelIs(*image, galleryShifted(corner, -6, 120), namedColor("secondary_bg_gray")))
        << "the row starts 16 in";

    auto card = make<TotalMeasurementsView>();
    image = picture(card, 420, "closing-card");
    EXPECT_TRUE(pixelIs(*image, centreIn(card->logoImageView, card), *UIColor::make("#E2524F")));
}

} // namespace
