// Every dashboard panel of this folder, empty and filled from fixture records, drawn to PNG
// (under the test temp folder, "dashboard-panels") and checked at known pixels.

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "DashboardPanelTestSupport.hpp"
#include "Foundation/Date.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/TimeZone.hpp"
#include "HealthKit/HKHealthDatabase.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Summary/HRVResult+Summary+ParameterStack.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HealthInsights/Dashboard+HealthInsights.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartRisk/Dashboard+HeartRisk+Slider.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartRisk/Dashboard+HeartRisk+Value.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartScore/Dashboard+HeartScore+EmptyPanel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartScore/Dashboard+HeartScore+ResultScale.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/Dashboard+LastMeasurement+Empty.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/Dashboard+LastMeasurementBlack.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementBlackContent+Graph.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/OldMeasurementContent/Dashboard+OldLastMeasurementView+Info.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/OldMeasurementContent/Dashboard+OldLastMeasurementView+ViewAll.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/PersonalizedInsights/Dashboard+PersonalizedInsights.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Readiness/Dashboard+ReadinessCard.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/TotalMeasurements/Dashboard+TotalMeasurements.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Trends/Dashboard+Trends.hpp"

#include <filesystem>

namespace dashboard_panel_gallery_test {

namespace {

using namespace DashboardView;
using PanelText::namedColor;

// Panels are put into a given state with configure(), drawn by picture(), and checked by comparing
// single pixels with the colour expected there, so a wrong layout or a wrong state shows up as a
// colour mismatch. The returned image is a snapshot: after another configure() a new picture() is
// needed before anything is checked. Sample points start in a child view's own bounds, are
// converted into the panel's coordinates and are often moved a few points off centre. Where colour
// can't tell two states apart, label texts and hidden flags are read from the panel as well.
CGPoint galleryShifted(CGPoint p, CGFloat dx, CGFloat dy) { return {p.x + dx, p.y + dy}; }

class DashboardPanelGalleryTest : public ToolkitViewTest {
protected:
    // Lays the panel out at the design width, draws it twice (what the drawing pass moves is laid
    // out the second time), writes it and returns the picture.
    template <class V>
    std::shared_ptr<UIImage> picture(const std::shared_ptr<V>& panel, CGFloat height,
                                     const std::string& name) {
        // The caller picks the height for each state, and setting the frame again lets one panel
        // be drawn at several sizes, such as 240 empty and 540 filled.
        panel->setFrame({0, 0, 375, height});
        panel->setBackgroundColor(namedColor("secondary_bg_gray")); // the dashboard behind it
        // A panel drawn for a second state already sits in the window, so it is added only the
        // first time.
        if (!panel->superview()) window->addSubview(panel);
        show();
        show();
        const auto dir = std::filesystem::path(::testing::TempDir()) / "dashboard-panels";
        // Creating a folder that already exists is not an error, so each test can run alone or
        // after the others.
        std::filesystem::create_directories(dir);
        // The PNG is for viewing by eye, at scale 2; the checks use the separate image returned
        // below, addressed in the panel's points.
        UIViewRendering::writePNG(*panel, dir / (name + ".png"), 2);
        return UIViewRendering::image(*panel);
    }
    // The centre of `view` in `panel`'s coordinates.
    static CGPoint centreIn(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& panel) {
        // convert() takes a point in the view's own coordinates, so the middle comes from bounds;
        // the frame's middle would count the view's offset in its parent twice.
        const auto b = view->bounds();
        return view->convert(CGPoint{b.midX(), b.midY()}, panel.get());
    }
};

TEST_F(DashboardPanelGalleryTest, HeartScoreStates) {
    auto panel = make<HeartScoreView>();
    // With no scores and no date, the panel shows one tile for each of the 3 measurements needed,
    // and 1 of them is done.
    panel->configure({}, std::nullopt, 3, 1);
    auto image = picture(panel, 350, "heart-score-empty");
    const auto tiles = panel->emptyPanelView->measurementsStackView->arrangedSubviews();
    ASSERT_EQ(tiles.size(), 3u);
    // The first tile is the finished one and the third is still open, so the two colours prove
    // that the count of 1 reached the tiles. Both samples lie 10 left of the centre.
    EXPECT_TRUE(pixelIs(*image, galleryShifted(centreIn(tiles[0], panel), -10, 0), namedColor("secondary_red")));
    EXPECT_TRUE(pixelIs(*image, galleryShifted(centreIn(tiles[2], panel), -10, 0),
                        namedColor("secondary_bg_gray")));

    // All 3 measurements are done but the date is still 3605 seconds ahead, an hour and five
    // seconds, so the timer shows instead of a score.
    panel->configure({}, Foundation::Date::now().addingTimeInterval(3605), 3, 3);
    image = picture(panel, 350, "heart-score-countdown");
    EXPECT_TRUE(pixelIs(*image, galleryShifted(centreIn(panel->timerView, panel), -80, 0),
                        namedColor("secondary_light_red")));

    // A date 5 seconds in the past ends the countdown, and the scores are shown at once.
    panel->configure({55, 72}, Foundation::Date::now().addingTimeInterval(-5), 3, 3);
    image = picture(panel, 350, "heart-score-result");
    const auto bar = panel->resultScaleView->scaleView;
    const auto barLeft = bar->convert(CGPoint{0, bar->bounds().midY()}, panel.get());
    const CGFloat w = bar->bounds().size.width;
    // At 0.125 and 0.875 of the width the samples fall in the middle of the first and last
    // quarters of the bar, well away from its ends.
    EXPECT_TRUE(pixelIs(*image, galleryShifted(barLeft, w * 0.125, 0), namedColor("secondary_red")));
    EXPECT_TRUE(pixelIs(*image, galleryShifted(barLeft, w * 0.875, 0), namedColor("secondary_green")));
    // The marker follows 72, the last of the two scores, not 55. The scale is not linear from 0 to
    // 100, since 72 lands at 0.65 of the width; half a point of rounding is allowed.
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
    // Blending a colour at 0.75 over white gives 0.75 * c + 0.25 * 1 in each channel, so a channel
    // of 0.6 comes out as 0.45 + 0.25 = 0.70. The result is opaque, hence the alpha of 1.
    const auto expected = UIColor(0.75 * orange.red() + 0.25, 0.75 * orange.green() + 0.25,
                                  0.75 * orange.blue() + 0.25, 1);
    EXPECT_TRUE(pixelIs(*image, galleryShifted(centreIn(badge, panel), -140, 0), expected))
        << "light orange at 0.75 over the white card";

    std::vector<HealthVariability> records;
    // The five records go in from day 5 down to day 1, with second values of 70, 60, 50, 40 and
    // 30, so the last one added is the newest.
    for (int day = 5; day >= 1; --day) records.push_back(dashboardRecord(day, 20 + 10 * day, 45, 70));
    panel->configure(records);
    image = picture(panel, 330, "trends-filled");
    const auto data = panel->graphView->barData();
    // The chart data is a pointer that may be null, so the test stops here instead of reading
    // through it.
    ASSERT_TRUE(data);
    // Entries count from 0, so entry 4 is the fifth record, the one for day 1.
    const auto entry = data->dataSet(0)->entry(4);
    // Half the entry's value gives a point inside the bar, where its top edge can't blur the
    // colour. The point comes back in the graph view's coordinates and still has to be converted
    // to the panel's.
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

    // The user's box keeps the light orange it had in the prompt, so the optimal box and the
    // slider line are what show that a result is on screen.
    panel->configure(2, 12.4, 4.96);
    image = picture(panel, 400, "heart-risk-result");
    EXPECT_TRUE(pixelIs(*image, galleryShifted(centreIn(panel->userRiskView, panel), -60, 0),
                        namedColor("secondary_light_orange")));
    EXPECT_TRUE(pixelIs(*image, galleryShifted(centreIn(panel->optimalRiskView, panel), -60, 0),
                        *UIColor::make("#E7EFF9")));
    const auto line = panel->sliderView->riskLineView;
    const auto lineLeft = line->convert(CGPoint{0, line->bounds().midY()}, panel.get());
    const CGFloat w = line->bounds().size.width;
    // The samples sit at 0.09 and 0.8 of the line's width, one near the low end and one towards
    // the high end.
    EXPECT_TRUE(pixelIs(*image, galleryShifted(lineLeft, w * 0.09, 0), namedColor("secondary_green")));
    EXPECT_TRUE(pixelIs(*image, galleryShifted(lineLeft, w * 0.8, 0), namedColor("secondary_red")));
}

TEST_F(DashboardPanelGalleryTest, HealthInsightsAndClosingCard) {
    // Health data availability belongs to the shared current database, so it is set before the
    // panel is made and does not depend on an earlier test.
    HKHealthDatabase::current()->setHealthDataAvailable(true);
    auto insights = make<HealthInsightsView>();
    insights->configure(false);
    auto image = picture(insights, 290, "health-insights");
    const auto first = insights->challengeView;
    const auto corner = first->convert(CGPoint{0, 0}, insights.get());
    // The row starts 16 in, so 6 left of the first card is x = 10, still inside the panel, where
    // the background must show through.
    EXPECT_TRUE(pixelIs(*image, galleryShifted(corner, -6, 120), namedColor("secondary_bg_gray")))
        << "the row starts 16 in";

    auto card = make<TotalMeasurementsView>();
    // This card is drawn straight after it is made; it has no state to configure here.
    image = picture(card, 420, "closing-card");
    EXPECT_TRUE(pixelIs(*image, centreIn(card->logoImageView, card), *UIColor::make("#E2524F")));
}

// A measurement of the gallery: 55-92 bpm around 68, HRV 58, balance 63.
HealthVariability galleryMeasurement() {
    auto record = dashboardRecord(4, 35, 48, 71);
    record.bpm.min = 55;
    record.bpm.max = 92;
    record.bpm.mean = 68;
    // Intervals are in milliseconds and become beats per minute as 60000 / interval, so 920 gives
    // about 65 and 790 about 76. The minimum, maximum and mean above are set on their own and are
    // not worked out from this list.
    record.bpm.rrBpmIntervals = {900, 850, 800, 870, 920, 880, 830, 790, 860, 900};
    record.statistical.hrvScore.elite = 58;
    record.bio.balance.health = 63;
    return record;
}

TEST_F(DashboardPanelGalleryTest, LastMeasurementPanelsEmptyAndFilled) {
    auto current = make<LastMeasurementBlackView>();
    current->configure(std::nullopt);
    auto image = picture(current, 240, "last-measurement-empty");
    const auto button = current->emptyView->continueButton;
    // Half the width to the left of the centre is the button's left edge; adding 6 brings the
    // sample back inside, beside the title rather than on it.
    EXPECT_TRUE(pixelIs(*image, galleryShifted(centreIn(button, current), -button->bounds().size.width / 2 + 6, 0),
                        namedColor("primary_medium_black")));
    const auto empty = current->emptyView;
    const auto emptyRight = empty->convert(CGPoint{empty->bounds().size.width - 6, 8}, current.get());
    EXPECT_TRUE(pixelIs(*image, emptyRight, UIColor::whiteColor())) << "the white card";

    current->configure(galleryMeasurement());
    image = picture(current, 540, "last-measurement-filled");
    const auto card = current->infoView;
    const auto cardPoint = card->convert(CGPoint{6, 300}, current.get());
    EXPECT_TRUE(pixelIs(*image, cardPoint, *UIColor::make("#1A1A1A"))) << "the dark card body";
    const auto chart = card->graphView->chartView;
    // Index 2 is the third interval, 800 ms, so the line must pass 60000 / 800 = 75 bpm there.
    // Changing the fixture's third interval means changing this number too.
    const auto beat = chart->pixelForValues(2, 60000.0 / 800);
    EXPECT_TRUE(pixelIs(*image, chart->convert(beat, current.get()), namedColor("secondary_red")))
        << "the line passes the third beat";
    const auto gauge = card->parameterStackView->energyView->contentView;
    // The ring's top: radius 44 to 40 about the middle of the 88 x 76 gauge, moved 5 down.
    const auto ringTop = gauge->convert(CGPoint{gauge->bounds().midX(), 38 + 5 - 42}, current.get());
    EXPECT_TRUE(pixelIs(*image, ringTop, UIColor::whiteColor()))
        << "71 % of the energy arc passes the top";

    auto older = make<LastMeasurementView>();
    // The older panel gets its interpretation from a callback. This one fills in only the unit,
    // bpm for the heart rate and ms for every other type, and leaves the texts empty.
    older->configure(galleryMeasurement(), [](HealthMonitor::InterpretationType type, const HealthVariability&) {
        const std::string unit = type == HealthMonitor::InterpretationType::bpm ? "bpm" : "ms";
        return HMHealthMonitor::Interpretation{"", "", unit, "", {"", UIColor::whiteColor()}, ""};
    });
    image = picture(older, 140, "last-measurement-older-filled");
    const auto block = older->infoView;
    // The sample lies 4 in from the block's right edge and 30 down.
    EXPECT_TRUE(pixelIs(*image, block->convert(CGPoint{block->bounds().size.width - 4, 30}, older.get()),
                        UIColor::whiteColor()));
}

TEST_F(DashboardPanelGalleryTest, EmptyViewsOfBothFamiliesDrawAlike) {
    auto first = make<LastMeasurementView::EmptyView>();
    auto second = make<OldLastMeasurementView::EmptyView>();
    const auto a = picture(first, 175, "empty-view-panels");
    const auto b = picture(second, 175, "empty-view-old-card");
    int compared = 0;
    // The grid has 20 rows (y from 2 to 173) and 34 columns (x from 2 to 365), which makes 680
    // points.
    for (CGFloat y = 2; y < 175; y += 9) {
        for (CGFloat x = 2; x < 375; x += 11) {
            const auto ca = a->pixelColor({x, y});
            const auto cb = b->pixelColor({x, y});
            // A point outside an image has no colour to compare, so the test stops before either
            // value is read.
            ASSERT_TRUE(ca && cb);
            // The tolerance of 0.002 is less than one step of an 8-bit channel, about 0.0039. Each
            // differing point is reported with its position, which shows where the two views part.
            EXPECT_TRUE(colorNear(*ca, *cb, 0.002)) << "at " << x << ", " << y;
            ++compared;
        }
    }
    // This guards against a loop that compares little or nothing, for instance after a change of
    // the steps or the size.
    EXPECT_GT(compared, 500);
}

TEST_F(DashboardPanelGalleryTest, OldCardEmptyAndFilled) {
    auto card = make<OldLastMeasurementView>();
    card->configure(std::nullopt);
    auto image = picture(card, 260, "old-card-empty");
    const auto tile = card->viewAll;
    EXPECT_TRUE(pixelIs(*image, tile->convert(CGPoint{tile->bounds().midX(), 6}, card.get()),
                        UIColor::whiteColor()));
    card->configure(galleryMeasurement());
    // Time moves on 1.1 seconds after the new values are set, so the score label is read once it
    // has had time to settle.
    advance(1.1);
    image = picture(card, 300, "old-card-filled");
    // The text comes from the fixture's balance of 63.
    EXPECT_EQ(card->infoView->scoreView->valueLabel->text(), "63%");
    EXPECT_TRUE(pixelIs(*image, centreIn(card->viewAll->arrowImageView, card), *UIColor::make("#9BAAB8")));
}

TEST_F(DashboardPanelGalleryTest, ReadinessCardsEmptyAndFilled) {
    // The zone and the clock are fixed so that nothing on the cards depends on when or where the
    // test runs. The clock reads 17:00 UTC: the base second falls at 08:00 and nine hours are
    // added.
    Foundation::TimeZone::setCurrent(Foundation::TimeZone::utc());
    Foundation::Process::current().clock().setReferenceTime(
        Foundation::Date::fromTimeIntervalSince1970(1797235200.0 + 9 * 3600.0).timeIntervalSinceReferenceDate);
    auto black = make<ReadinessBlackCardView>();
    black->configure({}, std::nullopt);
    auto image = picture(black, 640, "readiness-empty");
    const auto body = black->contentView;
    // The point is 8 in from the left and 8 up from the bottom, and it serves the filled picture
    // too because both are drawn 640 high.
    const auto corner = body->convert(CGPoint{8, body->bounds().size.height - 8}, black.get());
    EXPECT_TRUE(pixelIs(*image, corner, *UIColor::make("#031B30"))) << "the dark card below the video";
    EXPECT_FALSE(black->circleProgressView->checkInLabel->isHidden());

    const auto now = Foundation::Date::now();
    // The readings are 30 minutes and 25 hours old, so the second belongs to the day before. The
    // label must show 76, the recent one.
    black->configure({{now.addingTimeInterval(-1800), 76}, {now.addingTimeInterval(-90000), 60}},
                     std::nullopt);
    image = picture(black, 640, "readiness-filled");
    EXPECT_EQ(black->circleProgressView->readinessValueLabel->text(), "76");
    EXPECT_TRUE(pixelIs(*image, corner, *UIColor::make("#031B30")));

    auto older = make<ReadinessCardView>();
    older->configure({{now.addingTimeInterval(-1800), 45}}, std::nullopt);
    image = picture(older, 620, "readiness-older-filled");
    const auto olderBody = older->contentView;
    EXPECT_TRUE(pixelIs(*image, olderBody->convert(CGPoint{8, olderBody->bounds().size.height - 8}, older.get()),
                        *UIColor::make("#031B30")));
}

TEST_F(DashboardPanelGalleryTest, PersonalizedInsightsLoading) {
    std::vector<AnalyticsInsightsEvent::OpenSpot> spots;
    // The builder stands in for the real cards: it notes the spot it is called with and returns a
    // plain white row, 200 high.
    auto panel = make<PersonalizedInsightsView>([&](AnalyticsInsightsEvent::OpenSpot spot) {
        spots.push_back(spot);
        auto row = Foundation::makeShared<UIView>();
        row->setBackgroundColor(UIColor::whiteColor());
        row->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(200); });
        return row;
    });
    // Comparing the whole vector checks the number of calls as well: the builder runs exactly
    // once, while the panel is being made.
    EXPECT_EQ(spots, std::vector{AnalyticsInsightsEvent::OpenSpot::dashboard})
        << "the row's cards report the dashboard";
    auto image = picture(panel, 260, "personalized-insights-loading");
    EXPECT_FALSE(panel->titleShimmerView->isHidden());
    const auto title = panel->titleLabel;
    // The sample is 2 in from the title's left edge at mid-height.
    EXPECT_TRUE(pixelIs(*image, title->convert(CGPoint{2, title->bounds().midY()}, panel.get()),
                        UIColor::whiteColor()))
        << "the shimmer covers the title";
    // Filling the panel hides the shimmer, and the flag is read after the panel is drawn again.
    panel->setFilled(true);
    image = picture(panel, 260, "personalized-insights-filled");
    EXPECT_TRUE(panel->titleShimmerView->isHidden());
}

} // namespace

} // namespace dashboard_panel_gallery_test
