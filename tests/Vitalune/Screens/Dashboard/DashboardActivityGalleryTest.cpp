// The dark activity card with a watch night and a workout, and the older panel with its two item
// cards, drawn to PNG (under the test temp folder, "dashboard-activity") and checked at known
// pixels: each stage bar in its colour up to its share, the gap and the faint rest after it.

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "DashboardActivityTestSupport.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/TimeZone.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main+TimeItem.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info+Item.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Sleep+Stages+Item.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Sleep+Stages.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Sleep.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Workout+Report.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Workout.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+ActivityBlack.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

#include <filesystem>

namespace dashboard_activity_gallery_test {

namespace {

using namespace DashboardView;
using StageRow = ActivityBlackView::SleepView::StagesView::ItemView;

class DashboardActivityGalleryTest : public ToolkitViewTest {
protected:
    // The base set-up runs first, then locale and time zone are fixed, so the dates and times in
    // the written pictures don't depend on the machine.
    void SetUp() override {
        ToolkitViewTest::SetUp();
        Foundation::Locale::setCurrent(Foundation::Locale("en_US"));
        Foundation::TimeZone::setCurrent(Foundation::TimeZone::utc());
    }
    // Lays the window out, writes view to name.png at scale 2 and renders it once more, without a
    // scale, for the pixel checks. Callers convert frames into the coordinates of the view passed
    // here, since that is where the image's origin lies.
    std::shared_ptr<UIImage> picture(const std::shared_ptr<UIView>& view, const std::string& name) {
        show();
        show();
        const auto dir = std::filesystem::path(::testing::TempDir()) / "dashboard-activity";
        std::filesystem::create_directories(dir);
        UIViewRendering::writePNG(*view, dir / (name + ".png"), 2);
        return UIViewRendering::image(*view);
    }
    // The dark card, 375 pt wide on `backdrop`, with a watch night and `workout`.
    std::shared_ptr<ActivityBlackView> darkCard(const std::shared_ptr<UIView>& backdrop, const HKWorkoutItem& workout) {
        backdrop->setBackgroundColor(PanelText::namedColor("secondary_bg_gray"));
        place(backdrop, {0, 0, 375, 1400});
        auto card = make<ActivityBlackView>();
        // Added before its constraints, which refer to the superview. Top, left and width are
        // fixed but no height, so the card is as tall as its content on the 1400-point backdrop.
        backdrop->addSubview(card);
        card->makeConstraints([](ConstraintMaker& make) {
            make.top().left().equalToSuperview();
            make.width().equalTo(375);
        });
        // Seconds awake, in REM, deep and core, 7200 together: 600 is 8.3 %, 1800 is 25 %, 1200 is
        // 16.7 % and the core 3600 is 50 %, which gives the shares 0.08, 0.25, 0.17 and 0.50 that
        // the first test expects.
        card->sleepView->configure(
            watchNight(600, 1800, 1200, 3600, HKHeartRateRange{{52, 55, 61, 58}, "n"}));
        card->workoutView->configure(workout);
        return card;
    }
    // Colour of top at the given alpha over an opaque under, computed per channel, for comparing
    // with rendered pixels. White at 0.1 over #2C135C gives a red of 0.1 * 255 + 0.9 * 44 = 65.1
    // on the 0 to 255 scale. The result is opaque.
    static UIColor over(const UIColor& top, double alpha, const UIColor& under) {
        return {alpha * top.red() + (1 - alpha) * under.red(),
                alpha * top.green() + (1 - alpha) * under.green(),
                alpha * top.blue() + (1 - alpha) * under.blue(), 1};
    }
};

TEST_F(DashboardActivityGalleryTest, DarkCardWithAWatchNightAndAWorkout) {
    const auto backdrop = Foundation::makeShared<UIView>();
    const auto card = darkCard(backdrop, activityWorkout(activityNightStart(), 45, {118, 131, 152, 147, 139}));
    const auto image = picture(backdrop, "activity-card-watch-night-and-workout");

    const auto rows = card->sleepView->stagesView->stackView->arrangedSubviews();
    // The loop indexes expected by row, so the count is settled first; the order is awake, REM,
    // light, deep.
    ASSERT_EQ(rows.size(), 4u);
    const auto background = *UIColor::make("#2C135C");
    const struct {
        const char* hex;
        double share;
    } expected[] = {{"#FF8F5E", 0.08}, {"#00C2FF", 0.25}, {"#0085FF", 0.50}, {"#AF4AFF", 0.17}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].hex);
        const auto row = std::dynamic_pointer_cast<StageRow>(rows[i]);
        ASSERT_TRUE(row);
        // Converted to the backdrop because the image was drawn from it; the bar's own frame is
        // relative to its parent.
        const auto track = row->progressView->convert(row->progressView->bounds(), backdrop.get());
        ASSERT_NEAR(track.size.width, 343 - 32, 0.5) << "the card's width less the insets";
        const double y = track.midY();
        // Where the coloured part stops. For the awake row that is 311 * 0.08 = 24.88 points into
        // the track: the sample at end + 1.5 falls in the middle of the gap up to 27.88, and the
        // one at end + 8 lies well inside the rest.
        const double end = track.origin.x + track.size.width * expected[i].share;
        const auto colour = *UIColor::make(expected[i].hex);
        EXPECT_TRUE(pixelIs(*image, {track.origin.x + 1, y}, colour)) << "the bar starts in colour";
        EXPECT_TRUE(pixelIs(*image, {end - 1, y}, colour)) << "and runs to its share";
        EXPECT_TRUE(pixelIs(*image, {end + 1.5, y}, background)) << "a 3-pt gap";
        EXPECT_TRUE(pixelIs(*image, {end + 8, y}, over(UIColor::whiteColor(), 0.1, background)))
            << "then the faint rest";
        EXPECT_TRUE(pixelIs(*image, {track.origin.x + track.size.width - 1, y},
                            over(UIColor::whiteColor(), 0.1, background)));
    }
    const auto workout = card->workoutView->convert(card->workoutView->bounds(), backdrop.get());
    EXPECT_GT(workout.size.height, 200);
    EXPECT_TRUE(pixelIs(*image, {workout.origin.x + 6, workout.origin.y + workout.size.height - 6},
                        *UIColor::make("#1A1A1A")))
        << "the workout's dark card";
}

// An energy of 1e300 makes a text far wider than the card. Both labels of both figures must still
// end inside the card, and a width above 0 is required so that a label squeezed away to nothing
// doesn't pass.
TEST_F(DashboardActivityGalleryTest, FiguresTooWideForTheWorkoutCardStayInsideIt) {
    const auto backdrop = Foundation::makeShared<UIView>();
    const auto card = darkCard(backdrop, activityWorkout(activityNightStart(), 45, {118, 131}, 1e300));
    (void)picture(backdrop, "activity-card-workout-too-wide");

    const auto workout = card->workoutView->convert(card->workoutView->bounds(), backdrop.get());
    const auto figures = card->workoutView->reportView->stackView->arrangedSubviews();
    ASSERT_EQ(figures.size(), 2u);
    for (const auto& figure : figures) {
        const auto item = std::dynamic_pointer_cast<ActivitySleepView::MainView::TimeItem>(figure);
        ASSERT_TRUE(item);
        SCOPED_TRACE(item->titleLabel->text());
        for (const auto& label : {item->titleLabel, item->valueLabel}) {
            const auto frame = label->convert(label->bounds(), backdrop.get());
            EXPECT_GE(frame.origin.x, workout.origin.x) << "inside the card on the left";
            EXPECT_LE(frame.origin.x + frame.size.width, workout.origin.x + workout.size.width)
                << "inside the card on the right";
            EXPECT_GT(frame.size.width, 0);
        }
    }
}

TEST_F(DashboardActivityGalleryTest, OlderPanelWithBothItemCards) {
    const auto column = Foundation::makeShared<UIStackView>();
    column->setAxis(UILayoutConstraintAxis::vertical);
    column->setBackgroundColor(PanelText::namedColor("secondary_bg_gray"));
    place(column, {0, 0, 375, 200});
    auto panel = make<ActivityView>();
    column->addArrangedSubview(panel);
    panel->configure(true, true);
    panel->infoView->sleepView->configure(
        watchNight(600, 1800, 1200, 3600, HKHeartRateRange{{52, 55, 61, 58}, "n"}));
    panel->infoView->workoutView->configure(activityWorkout(activityNightStart(), 45));
    const auto image = picture(column, "activity-panel-older");
    // Pairs each icon square with its tint mixed over the white card: violet at 0.1 gives a red of
    // 0.1 * 175 + 0.9 * 255 = 247, green at 0.2 a red of 0.2 * 112 + 0.8 * 255 = 226.4.
    for (const auto& [item, tint] :
         {std::pair{panel->infoView->sleepView, over(*UIColor::make("#AF4AFF"), 0.1, UIColor::whiteColor())},
          {panel->infoView->workoutView, over(*UIColor::make("#70DD2C"), 0.2, UIColor::whiteColor())}}) {
        const auto square = item->imageView->convert(item->imageView->bounds(), column.get());
        // Makes sure that the square has been laid out, so that the sample 3 points in from its
        // corner really falls on it.
        ASSERT_GT(square.size.width, 30);
        EXPECT_TRUE(pixelIs(*image, {square.origin.x + 3, square.origin.y + 3}, tint));
        const auto cardFrame = item->convert(item->bounds(), column.get());
        EXPECT_TRUE(pixelIs(*image, {cardFrame.midX(), cardFrame.origin.y + 3}, UIColor::whiteColor()));
    }
}

} // namespace

} // namespace dashboard_activity_gallery_test
