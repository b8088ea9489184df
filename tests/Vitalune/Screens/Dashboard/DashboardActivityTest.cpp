// The activity cards of both dashboard designs: the sleep stage rows and their arithmetic, the
// duration texts, the stage row's bar, the dark card's sleep and workout parts, the dark headers,
// the older panel's states and item cards.

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "DashboardActivityTestSupport.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/TimeZone.hpp"
#include "Rx/DisposeBag.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIInput.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main+HeartRateChart.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main+SleepChart.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main+TimeItem.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ChildViews/ActivityWorkoutView+Main+StatisticItem.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info+Item+Date.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info+Item+Duration.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info+Item+Pulse.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info+Item+Source.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info+Item.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+NoData.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Permission.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Sleep+Chart.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Sleep+Header.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Sleep+Stages+Item.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Sleep+Stages.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Sleep+TimeReport.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Workout+Header.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Workout+Report.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Workout.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+ActivityBlack.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementBlackContent+Header.hpp"

#include <cmath>
#include <limits>

namespace dashboard_activity_test {

namespace {

using namespace DashboardView;
using Stages = ActivityBlackView::SleepView::StagesView;
using StagesRow = Stages::ItemView;
using Card = ActivityView::InfoView::ItemView;
using PanelText::localized;

// Reads laid-out views back into plain values, so that the tests compare numbers and strings. Its
// helpers place a view in the window, list the stage rows and turn colours into hex.
class DashboardActivityTest : public ToolkitViewTest {
public:
    // What one stage row shows. Public because expectRows, a free function outside the fixture,
    // takes vectors of it.
    struct Row {
        std::string title;
        std::int64_t percent;
        std::string duration;
        std::string colour;
    };

protected:
    // Month names, AM and PM and the hours in the expected texts hold for US English and UTC.
    // Setting both here also undoes the locale changes that
    // DateLineDropsMonthDotsAndUpperCasesTheTime makes, for whichever test of this fixture runs
    // next.
    void SetUp() override {
        ToolkitViewTest::SetUp();
        Foundation::Locale::setCurrent(Foundation::Locale("en_US"));
        Foundation::TimeZone::setCurrent(Foundation::TimeZone::utc());
    }

    // Walks the arranged views in display order. Views of another type are skipped, so a stray one
    // doesn't show in the result; ConfiguringAgainLeavesOnlyTheNewRows counts the stack's subviews
    // for that.
    static std::vector<Row> rows(const Stages& stages) {
        std::vector<Row> result;
        for (const auto& view : stages.stackView->arrangedSubviews()) {
            const auto row = std::dynamic_pointer_cast<StagesRow>(view);
            if (!row) continue;
            result.push_back({row->titleLabel->text(), row->percent, row->durationLabel->text(),
                              hex(row->progressCurrentView->backgroundColor().value())});
        }
        return result;
    }
    static std::string hex(const UIColor& c) {
        char text[8];
        // Rounded, not cut: 143 / 255 * 255 may come out a hair under 143, and a plain cast would
        // then print 8E instead of 8F. Eight characters hold the #, six digits and the end mark,
        // which needs channels within 0 to 1.
        std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<int>(std::lround(c.red() * 255)),
                      static_cast<int>(std::lround(c.green() * 255)),
                      static_cast<int>(std::lround(c.blue() * 255)));
        return text;
    }
    // Adds `view` to the window at its top left, `width` wide, as tall as its constraints make it.
    template <class V> std::shared_ptr<V> pinned(const std::shared_ptr<V>& view, CGFloat width) {
        window->addSubview(view);
        view->makeConstraints([width](ConstraintMaker& make) {
            make.top().left().equalToSuperview();
            make.width().equalTo(width);
        });
        show();
        return view;
    }
    static CGRect frameIn(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& in) {
        return view->convert(view->bounds(), in.get());
    }
};

void expectRows(const std::vector<DashboardActivityTest::Row>& actual,
                const std::vector<DashboardActivityTest::Row>& expected) {
    // A fatal assertion leaves this helper alone, not the calling test; here it keeps the loop
    // from reading past a shorter actual.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].title);
        EXPECT_EQ(actual[i].title, expected[i].title);
        EXPECT_EQ(actual[i].percent, expected[i].percent);
        EXPECT_EQ(actual[i].duration, expected[i].duration);
        EXPECT_EQ(actual[i].colour, expected[i].colour);
    }
}

// Awake, REM and deep are rounded by themselves, and light takes what is left of 100, but not less
// than 0. The light row's duration still comes from the core seconds. watchNight takes seconds in
// the order awake, REM, deep, core.
TEST_F(DashboardActivityTest, StageRowsOfAWatchNight) {
    const auto awake = localized("new_dashboard_cards.activity.sleep_awake");
    const auto rem = localized("new_dashboard_cards.activity.sleep_rem");
    const auto light = localized("new_dashboard_cards.activity.sleep_light");
    const auto deep = localized("new_dashboard_cards.activity.sleep_deep");
    struct Case {
        const char* name;
        std::shared_ptr<HKSleepHeartRate> night;
        std::vector<Row> expected;
    };
    // The second night has 2000 seconds: 10 is 0.5 %, rounded to 1 three times, and light gets 97
    // though its own share is 98.5. In the fourth, 33.5, 33.5 and 33 become 34, 34 and 33, which
    // is 101, so light would be -1 and shows 0. In the last, 3725 seconds are 1 hour, 2 minutes
    // and 5 seconds, and 3725 of 3784 is 98.4 %.
    const Case cases[] = {
        {"shares of a two-hour night, light from the core seconds",
         watchNight(600, 1800, 1200, 3600),
         {{awake, 8, "0:10", "#FF8F5E"},
          {rem, 25, "0:30", "#00C2FF"},
          {light, 50, "1:00", "#0085FF"},
          {deep, 17, "0:20", "#AF4AFF"}}},
        {"three half-percent shares round up and leave light the rest",
         watchNight(10, 10, 10, 1970),
         {{awake, 1, "0:00", "#FF8F5E"},
          {rem, 1, "0:00", "#00C2FF"},
          {light, 97, "0:32", "#0085FF"},
          {deep, 1, "0:00", "#AF4AFF"}}},
        {"no stage time: light takes all", watchNight(0, 0, 0, 0),
         {{awake, 0, "0:00", "#FF8F5E"},
          {rem, 0, "0:00", "#00C2FF"},
          {light, 100, "0:00", "#0085FF"},
          {deep, 0, "0:00", "#AF4AFF"}}},
        {"shares rounding above 100 show light as 0", watchNight(67, 67, 66, 0),
         {{awake, 34, "0:01", "#FF8F5E"},
          {rem, 34, "0:01", "#00C2FF"},
          {light, 0, "0:00", "#0085FF"},
          {deep, 33, "0:01", "#AF4AFF"}}},
        {"hours and minutes of the seconds, leftover seconds dropped",
         watchNight(3725, 0, 0, 59),
         {{awake, 98, "1:02", "#FF8F5E"},
          {rem, 0, "0:00", "#00C2FF"},
          {light, 2, "0:00", "#0085FF"},
          {deep, 0, "0:00", "#AF4AFF"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto stages = make<Stages>();
        stages->configure(*c.night);
        expectRows(rows(*stages), c.expected);
    }
}

// Without a watch there are at most two rows: sleep is its share of the time in bed, rounded, and
// awake is the rest of 100. The awake duration is the time in bed less the time asleep. phoneNight
// takes both in minutes.
TEST_F(DashboardActivityTest, StageRowsOfANightWithoutAWatch) {
    const auto awake = localized("new_dashboard_cards.activity.sleep_awake");
    const auto sleep = localized("new_dashboard_cards.activity.sleep_sleep");
    struct Case {
        const char* name;
        std::shared_ptr<HKSleepHeartRate> night;
        std::vector<Row> expected;
    };
    // In the first case 420 of 480 is 87.5, so sleep shows 88 and awake 12; rounding awake's own
    // 12.5 as well would give 13 and a sum of 101. In the second there is no awake time, and the
    // awake row is left out rather than shown as 0.
    const Case cases[] = {
        {"480 minutes in bed, 420 asleep: 87.5 rounds to 88", phoneNight(480, 420),
         {{awake, 12, "1:00", "#FF8F5E"}, {sleep, 88, "7:00", "#AF4AFF"}}},
        {"in bed exactly while asleep: the sleep row alone", phoneNight(0, 420),
         {{sleep, 100, "7:00", "#AF4AFF"}}},
        {"awake under an hour", phoneNight(450, 420),
         {{awake, 7, "0:30", "#FF8F5E"}, {sleep, 93, "7:00", "#AF4AFF"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto stages = make<Stages>();
        stages->configure(*c.night);
        expectRows(rows(*stages), c.expected);
    }
}

TEST_F(DashboardActivityTest, AsleepLongerThanInBedShowsAnEmptyAwakeRow) {
    using Stage = HKSleepGroupType::Stage;
    // The phone's in-bed and asleep periods overlap, so the asleep time (both summed) is twice the
    // in-bed span.
    HKSleepGroup phone{SampleDeviceType::iPhone,
                       {activityPeriod(Stage::inBed, 0, 7 * 3600), activityPeriod(Stage::asleep, 0, 7 * 3600)}};
    const HKSleepHeartRate night(std::nullopt, activityRange({phone}));
    auto stages = make<Stages>();
    stages->configure(night);
    // Asleep is 7 + 7 = 14 hours against 7 in bed: the share of 200 % is held at 100, and the
    // awake time of 7 - 14 hours at 0:00. The awake row stays here, unlike on the night of
    // phoneNight(0, 420).
    expectRows(rows(*stages), {{localized("new_dashboard_cards.activity.sleep_awake"), 0, "0:00", "#FF8F5E"},
                               {localized("new_dashboard_cards.activity.sleep_sleep"), 100, "14:00", "#AF4AFF"}});
}

// The view is refilled in place, first with four rows, then with two. The subviews are counted
// too, because a UIStackView that merely stops arranging a view still keeps it as a subview.
TEST_F(DashboardActivityTest, ConfiguringAgainLeavesOnlyTheNewRows) {
    auto stages = make<Stages>();
    stages->configure(*watchNight(600, 1800, 1200, 3600));
    stages->configure(*phoneNight(480, 420));
    EXPECT_EQ(rows(*stages).size(), 2u);
    EXPECT_EQ(stages->stackView->subviews().size(), 2u);
}

TEST_F(DashboardActivityTest, DurationTexts) {
    struct MinutesCase {
        std::int64_t minutes;
        const char* text;
    };
    for (const auto& c : {MinutesCase{0, "0:00"}, {7, "0:07"}, {42, "0:42"}, {60, "1:00"},
                          {61, "1:01"}, {600, "10:00"}}) {
        SCOPED_TRACE(c.minutes);
        EXPECT_EQ(durationText(c.minutes), c.text);
    }
    // A negative count must keep a visible minus; where it stands in the text is left open.
    EXPECT_NE(durationText(-5).find('-'), std::string::npos);

    const auto start = activityNightStart();
    struct SpanCase {
        double seconds;
        const char* text;
    };
    // Seconds are dropped, not rounded: 3599 stays 0:59 and 3725.9 is 1:02. Hours run on past a
    // day, so 90061 seconds, a day, an hour, a minute and a second, read 25:01.
    for (const auto& c : {SpanCase{0, "0:00"}, {59, "0:00"}, {3599, "0:59"}, {3600, "1:00"},
                          {27000, "7:30"}, {90061, "25:01"}, {3725.9, "1:02"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(durationText(start, start.addingTimeInterval(c.seconds)), c.text);
    }

    struct ReadCase {
        const char* text;
        std::int64_t minutes;
    };
    // Hours times 60 plus minutes: "12:30" is 12 * 60 + 30 = 750. Text without numbers, the empty
    // one included, reads as 0 rather than failing, and a leading plus is accepted.
    for (const auto& c : {ReadCase{"1:00", 60}, {"12:30", 750}, {"0:09", 9}, {"7:05", 425},
                          {"", 0}, {"ab:cd", 0}, {"+2:05", 125}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(minutes(c.text), c.minutes);
    }
}

// The cases sit on both sides of each limit: 30 still counts as Low and 31 is Medium, 60 is still
// Medium and 61 is Good.
TEST_F(DashboardActivityTest, SleepLevelsByPercent) {
    struct Case {
        std::int64_t percent;
        const char* text;
        const char* colour;
    };
    for (const auto& c : {Case{0, "Low", "#F25568"}, {30, "Low", "#F25568"}, {31, "Medium", "#F2910C"},
                          {60, "Medium", "#F2910C"}, {61, "Good", "#37B155"}, {100, "Good", "#37B155"}}) {
        SCOPED_TRACE(c.percent);
        const auto level = sleepLevel(c.percent);
        EXPECT_EQ(level.text, c.text);
        EXPECT_EQ(hex(level.color), c.colour);
    }
}

// A stage row corrects what it is given. The share is held within 0 to 100 for the number and the
// bar, and a duration with a minus in its hours or minutes becomes "0:00". The two are
// independent: a share of 150 is cut to 100 while its "2:00" stays, and a share of 40 stays beside
// a duration of "-1:00".
TEST_F(DashboardActivityTest, StageRowBarFollowsTheClampedShare) {
    struct Case {
        std::int64_t share;
        std::int64_t shown;
        const char* duration;
        const char* shownDuration;
    };
    const Case cases[] = {{100, 100, "1:00", "1:00"},
                          {0, 0, "0:10", "0:10"},
                          {150, 100, "2:00", "2:00"},
                          {-5, 0, "0:-5", "0:00"},
                          {40, 40, "-1:00", "0:00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        auto row = make<StagesRow>("Deep", c.share, c.duration, *UIColor::make("#AF4AFF"));
        pinned(row, 300);
        EXPECT_EQ(row->percent, c.shown);
        EXPECT_EQ(row->percentLabel->text(), std::to_string(c.shown) + "%");
        EXPECT_EQ(row->durationLabel->text(), c.shownDuration);
        const auto track = row->progressView->frame();
        EXPECT_EQ(track.size.width, 300);
        EXPECT_EQ(track.size.height, 8);
        const auto filled = row->progressCurrentView->frame();
        // The track is 300 points wide, 3 to a percent: a share of 40 fills 120, the rest begins
        // at 123 and ends at 300.
        EXPECT_NEAR(filled.size.width, 300.0 * static_cast<double>(c.shown) / 100, 1e-6);
        // A full bar leaves no room for the 3-point gap, so the rest shrinks to nothing and has no
        // position worth checking.
        if (c.shown == 100) {
            EXPECT_EQ(row->progressRestView->frame().size.width, 0);
            continue;
        }
        const auto rest = row->progressRestView->frame();
        EXPECT_NEAR(rest.origin.x, filled.size.width + 3, 1e-6);
        EXPECT_NEAR(rest.origin.x + rest.size.width, 300, 1e-6);
        row->removeFromSuperview();
    }
}

// Each part hides itself and sets isEmpty by what it is filled with, and a new card starts with
// both parts empty. The fills take both parts from hidden to shown and back to hidden.
TEST_F(DashboardActivityTest, DarkCardShowsOnlyThePartsItHas) {
    auto card = make<ActivityBlackView>();
    pinned(card, 375);
    EXPECT_TRUE(card->sleepView->isHidden());
    EXPECT_TRUE(card->sleepView->isEmpty);
    EXPECT_TRUE(card->workoutView->isHidden());
    EXPECT_TRUE(card->workoutView->isEmpty);
    EXPECT_EQ(card->titleLabel->text(), localized("new_dashboard_cards.activity_title"));

    card->workoutView->configure(activityWorkout(activityNightStart(), 45));
    show();
    EXPECT_TRUE(card->sleepView->isHidden());
    EXPECT_FALSE(card->workoutView->isHidden());
    EXPECT_FALSE(card->workoutView->isEmpty);
    const auto titleBottom = card->titleLabel->frame().origin.y + card->titleLabel->frame().size.height;
    EXPECT_NEAR(frameIn(card->workoutView, card).origin.y, titleBottom + 10, 0.5)
        << "the stack closes up over the hidden sleep part";

    card->sleepView->configure(watchNight(600, 1800, 1200, 3600));
    card->workoutView->configure(std::nullopt);
    show();
    EXPECT_FALSE(card->sleepView->isHidden());
    EXPECT_TRUE(card->workoutView->isHidden());
    EXPECT_TRUE(card->workoutView->isEmpty);

    card->sleepView->configure(nullptr);
    EXPECT_TRUE(card->sleepView->isHidden());
    EXPECT_TRUE(card->sleepView->isEmpty);
}

// The night's source decides the contents. A phone night gives time in bed, time asleep and a
// SleepChart; a night with watch data gives time asleep, restorative sleep and a HeartRateChart.
// One part is filled several times in a row, so leftovers of an earlier kind of night would show
// up in the counts.
TEST_F(DashboardActivityTest, SleepFillPicksTimesAndChartByWatchGroups) {
    using ActivitySleepView::MainView::HeartRateChart;
    using ActivitySleepView::MainView::SleepChart;
    using ActivitySleepView::MainView::TimeItem;
    const auto figures = [](const ActivityBlackView::SleepView& part) {
        std::vector<std::pair<std::string, std::string>> result;
        for (const auto& view : part.timeReportView->stackView->arrangedSubviews()) {
            // Used without a null check, so the stack may hold nothing but TimeItem views. The
            // pairs are value first, title second.
            const auto item = std::dynamic_pointer_cast<TimeItem>(view);
            result.emplace_back(item->valueLabel->text(), item->titleLabel->text());
        }
        return result;
    };
    auto part = make<ActivityBlackView::SleepView>();
    pinned(part, 343);

    part->configure(phoneNight(480, 420));
    EXPECT_EQ(figures(*part), (std::vector<std::pair<std::string, std::string>>{
                                  {"8:00", localized("new_dashboard_cards.activity.sleep_timeInBed")},
                                  {"7:00", localized("new_dashboard_cards.activity.sleep_hoursOfSleep")}}));
    ASSERT_EQ(part->chartView->subviews().size(), 1u);
    EXPECT_EQ(part->chartView->subviews()[0]->className(), "SleepChart");
    EXPECT_EQ(part->headerView->dateLabel->text(), "DEC 14, 6:00 AM") << "the night's last period ends at 06:00";

    part->configure(phoneNight(0, 420));
    EXPECT_EQ(figures(*part), (std::vector<std::pair<std::string, std::string>>{
                                  {"7:00", localized("new_dashboard_cards.activity.sleep_timeInBed")},
                                  {"7:00", localized("new_dashboard_cards.activity.sleep_hoursOfSleep")}}));

    part->configure(watchNight(600, 1800, 1200, 3600));
    part->configure(watchNight(600, 1800, 1200, 3600));
    // Asleep is REM, deep and core, 1800 + 1200 + 3600 = 6600 seconds or 1:50; restorative is REM
    // and deep alone, 3000 seconds or 0:50. The 600 seconds awake count in neither.
    EXPECT_EQ(figures(*part), (std::vector<std::pair<std::string, std::string>>{
                                  {"1:50", localized("new_dashboard_cards.activity.sleep_hoursOfSleep")},
                                  {"0:50", localized("new_dashboard_cards.activity.sleep_restorative")}}));
    EXPECT_EQ(part->timeReportView->stackView->subviews().size(), 2u) << "filling twice leaves two";
    ASSERT_EQ(part->chartView->subviews().size(), 1u);
    const auto chart = std::dynamic_pointer_cast<HeartRateChart>(part->chartView->subviews()[0]);
    ASSERT_TRUE(chart);
    // The four stages last 7200 seconds from 22:00, so the night ends at midnight, and the header
    // below dates it by that end, on the 14th.
    EXPECT_EQ(chart->sleepStartLabel->text(), "10:00 PM");
    EXPECT_EQ(chart->sleepEndLabel->text(), "12:00 AM");
    EXPECT_EQ(part->headerView->dateLabel->text(), "DEC 14, 12:00 AM");
    show();
    EXPECT_NEAR(part->chartView->frame().size.height, chart->frame().size.height, 0.5);
}

// Refills replace the chart and the figures, and an empty fill hides the part. The first of the
// two fills has an energy that isn't a number, which must leave no trace in the second.
TEST_F(DashboardActivityTest, WorkoutPartKeepsOneChartAndItsFigures) {
    using ActivityWorkoutView::MainView::StatisticItem;
    auto part = make<ActivityBlackView::WorkoutView>();
    part->configure(std::nullopt);
    EXPECT_TRUE(part->isHidden());
    EXPECT_TRUE(part->isEmpty);
    pinned(part, 343);

    const auto march3 = Foundation::Date::fromTimeIntervalSince1970(1772528700.0); // 09:05 UTC
    part->configure(activityWorkout(march3, 45, {120, 140}, std::numeric_limits<double>::quiet_NaN()));
    part->configure(activityWorkout(march3, 75, {120, 140, 150}, 321.5));
    show();
    EXPECT_FALSE(part->isHidden());
    EXPECT_EQ(part->headerView->dateLabel->text(), "MAR 3, 9:05 AM");
    EXPECT_EQ(part->headerView->titleLabel->text(), localized("new_dashboard_cards.activity.workout_title"));
    std::size_t charts = 0;
    std::shared_ptr<UIView> chart;
    // The tag marks the charts among the content view's subviews; after two fills one must be
    // left.
    for (const auto& view : part->contentView->subviews()) {
        if (view->tag() != ActivityBlackView::WorkoutView::chartTag) continue;
        ++charts;
        chart = view;
    }
    EXPECT_EQ(charts, 1u);
    ASSERT_TRUE(chart);
    // Holds if the content's bottom follows the chart put in by the last fill; a bottom still tied
    // to a removed one would leave the wrong height.
    EXPECT_NEAR(part->contentView->frame().size.height,
                chart->frame().origin.y + chart->frame().size.height, 0.5)
        << "the content ends at the newest chart";
    const auto items = part->reportView->stackView->arrangedSubviews();
    ASSERT_EQ(items.size(), 2u);
    const auto time = std::dynamic_pointer_cast<StatisticItem>(items[0]);
    const auto energy = std::dynamic_pointer_cast<StatisticItem>(items[1]);
    ASSERT_TRUE(time && energy);
    // 75 minutes are 1:15, and 321.5 rounds up to 322.
    EXPECT_EQ(time->valueLabel->text(), "1:15");
    EXPECT_EQ(energy->valueLabel->text(), "322");
    EXPECT_EQ(energy->titleLabel->text(), localized("new_dashboard_cards.activity.workout_kilocalories"));

    // Also a workout without heart rates, which the part accepts; the energy shows as 0 rather
    // than as a text for no number.
    part->configure(activityWorkout(march3, 30, {}, std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(std::dynamic_pointer_cast<StatisticItem>(part->reportView->stackView->arrangedSubviews()[1])
                  ->valueLabel->text(),
              "0")
        << "energy that is not a number";

    part->configure(std::nullopt);
    EXPECT_TRUE(part->isHidden());
    EXPECT_EQ(part->headerView->dateLabel->text(), "MAR 3, 9:05 AM") << "hidden, old content kept";
}

// Month stands before day also in French and Australian English, whose own order is day first.
// French writes "janv.", which loses its dot and gains a capital.
TEST_F(DashboardActivityTest, DateLineDropsMonthDotsAndUpperCasesTheTime) {
    const auto date = Foundation::Date::fromTimeIntervalSince1970(1797199200.0 + 86400 * 25); // 7 Jan, 22:00
    Foundation::Locale::setCurrent(Foundation::Locale("fr_FR"));
    EXPECT_EQ(PanelText::activityDayText(date), "Janv 7");
    Foundation::Locale::setCurrent(Foundation::Locale("en_AU"));
    auto column = make<Card::DateView>();
    column->configure(date);
    EXPECT_EQ(column->timeLabel->text(), "10:00 PM") << "the locale writes \"pm\"";
    EXPECT_EQ(column->dateLabel->text(), "Jan 7");
}

// Three headers are held to one layout. They are kept as pointers to the workout's header, so the
// other two have to be that type or derive from it.
TEST_F(DashboardActivityTest, DarkHeadersPlaceIconAndRuleOnTheTitle) {
    struct Case {
        const char* name;
        std::shared_ptr<ActivityBlackView::WorkoutView::HeaderView> header;
        const char* titleKey;
        // Distance from the title's bottom to the rule, the one measure that differs: 15 under the
        // last measurement, 14 under the other two.
        CGFloat ruleTopBelowTitle;
    };
    const Case cases[] = {
        {"workout", make<ActivityBlackView::WorkoutView::HeaderView>(),
         "new_dashboard_cards.activity.workout_title", 14},
        {"sleep", make<ActivityBlackView::SleepView::HeaderView>(),
         "new_dashboard_cards.activity.sleep_title", 14},
        {"last measurement", make<MeasurementBlackContentHeaderView>(), "result_heart_rate", 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pinned(c.header, 343);
        EXPECT_EQ(c.header->dateLabel->text(), "");
        EXPECT_EQ(c.header->titleLabel->text(), localized(c.titleKey));
        EXPECT_DOUBLE_EQ(c.header->dateLabel->alpha(), 0.5);
        const auto title = c.header->titleLabel->frame();
        const auto icon = c.header->iconImageView->frame();
        const auto rule = c.header->lineImageView->frame();
        const auto date = c.header->dateLabel->frame();
        // From the top: the date, 8 points, the title with the icon ending at its bottom edge and
        // at the right side, then the rule across the full width, which closes the header.
        EXPECT_NEAR(title.origin.y, date.origin.y + date.size.height + 8, 0.5);
        EXPECT_NEAR(icon.origin.y + icon.size.height, title.origin.y + title.size.height, 0.5);
        EXPECT_EQ(icon.size.width, 30);
        EXPECT_NEAR(icon.origin.x + icon.size.width, 343, 0.5);
        EXPECT_NEAR(rule.origin.y, title.origin.y + title.size.height + c.ruleTopBelowTitle, 0.5);
        EXPECT_EQ(rule.size.height, 1);
        EXPECT_EQ(rule.size.width, 343);
        EXPECT_NEAR(c.header->frame().size.height, rule.origin.y + 1, 0.5) << "as tall as its content";
        c.header->removeFromSuperview();
    }
}

// Walks one panel through its states in order, since some depend on the state before. Height 115
// goes with one item card, 180 with two, 155 with the no-data card and 250 with the permission
// card, if that was shown last.
TEST_F(DashboardActivityTest, OlderPanelStatesAndHeights) {
    // The panel replaces its own constraints, so it sits in a stack as on the dashboard.
    const auto column = Foundation::makeShared<UIStackView>();
    column->setAxis(UILayoutConstraintAxis::vertical);
    pinned(column, 375);
    auto panel = make<ActivityView>();
    column->addArrangedSubview(panel);
    const auto sleep = panel->infoView->sleepView;
    const auto workout = panel->infoView->workoutView;
    // What one step expects, with true for shown. The flags for sleep and workout are the cards'
    // own: they can be true while info, the view around them, is hidden.
    struct State {
        CGFloat height;
        bool permission, info, sleep, workout, noData, viewAll; // shown
    };
    const auto expectState = [&](const char* name, const State& s) {
        SCOPED_TRACE(name);
        show();
        EXPECT_NEAR(panel->frame().size.height, s.height, 0.01);
        EXPECT_EQ(!panel->permissionView->isHidden(), s.permission);
        EXPECT_EQ(!panel->infoView->isHidden(), s.info);
        EXPECT_EQ(!sleep->isHidden(), s.sleep);
        EXPECT_EQ(!workout->isHidden(), s.workout);
        EXPECT_EQ(!panel->noTodayDataView->isHidden(), s.noData);
        EXPECT_EQ(!panel->viewAllButton->isHidden(), s.viewAll);
    };
    EXPECT_EQ(panel->titleLabel->text(), "Activity");
    expectState("new", {180, false, false, true, true, false, true});
    panel->configure(true, false);
    expectState("sleep only", {115, false, true, true, false, false, true});
    panel->configure(false, true);
    expectState("workout only", {115, false, true, false, true, false, true});
    panel->configure(true, true);
    expectState("both", {180, false, true, true, true, false, true});
    // With neither record the item cards keep the flags they had; hiding infoView is what takes
    // them off the screen.
    panel->configure(false, false);
    expectState("none", {155, false, false, true, true, true, true});
    // Hides the info and no-data cards and the view-all button as well, and the panel grows to
    // 250.
    panel->showPermission();
    expectState("permission over no data", {250, true, false, true, true, false, false});
    // configure sets the height and brings the button back but leaves the permission card as it
    // is. Whoever goes on to show data has to hide that card, as is done further down.
    panel->configure(false, false);
    expectState("no data while the permission shows", {155, true, false, true, true, false, true});
    panel->configure(true, false);
    expectState("data while the permission shows", {115, true, true, true, false, false, true});
    // The dashboard's item fill.
    panel->permissionView->setHidden(true);
    panel->infoView->setHidden(false);
    // Filling one card directly leaves the panel's height and the other card's hidden state alone.
    sleep->configure(watchNight(600, 1800, 1200, 3600));
    expectState("sleep filled", {115, false, true, true, false, false, true});
}

// Two designs, each with its own pair of subjects: a tap on an item card sends one event on that
// card's subject, while the cards for no data and permission and the dark card's title send none.
TEST_F(DashboardActivityTest, OnlyCompletedTapsOnItemCardsEmit) {
    const auto column = Foundation::makeShared<UIStackView>();
    column->setAxis(UILayoutConstraintAxis::vertical);
    pinned(column, 375);
    auto panel = make<ActivityView>();
    column->addArrangedSubview(panel);
    int sleeps = 0, workouts = 0;
    Rx::DisposeBag bag;
    panel->openLastSleepSubject.subscribe([&](const std::monostate&) { ++sleeps; }).disposed(bag);
    panel->openLastWorkoutSubject.subscribe([&](const std::monostate&) { ++workouts; }).disposed(bag);

    panel->configure(false, false);
    show();
    UIInput::tap(panel->noTodayDataView);
    panel->showPermission();
    show();
    // The middle of view in window coordinates, for a tap aimed at a place on the screen instead
    // of at a view.
    const auto centre = [&](const std::shared_ptr<UIView>& view) {
        const auto b = view->bounds();
        return view->convert(CGPoint{b.midX(), b.midY()}, window.get());
    };
    UIInput::tap(window, centre(panel->permissionView->titleLabel));
    run();
    EXPECT_EQ(sleeps + workouts, 0) << "the state cards send nothing";

    panel->permissionView->setHidden(true);
    panel->configure(true, true);
    show();
    // Each card shrinks and returns at a press, taking no touches until it is back.
    UIInput::tap(panel->infoView->sleepView);
    // Time for the press to run its course. The second tap on the workout card counts because the
    // card is back by then, which gives 1 sleep and 2 workouts for three taps.
    advance(0.2);
    UIInput::tap(panel->infoView->workoutView);
    advance(0.2);
    UIInput::tap(panel->infoView->workoutView);
    run();
    EXPECT_EQ(sleeps, 1);
    EXPECT_EQ(workouts, 2);

    auto card = make<ActivityBlackView>();
    card->sleepView->configure(watchNight(600, 1800, 1200, 3600));
    card->workoutView->configure(activityWorkout(activityNightStart(), 30));
    pinned(card, 375);
    int darkSleeps = 0, darkWorkouts = 0;
    card->openLastSleepSubject.subscribe([&](const std::monostate&) { ++darkSleeps; }).disposed(bag);
    card->openLastWorkoutSubject.subscribe([&](const std::monostate&) { ++darkWorkouts; }).disposed(bag);
    UIInput::tap(window, centre(card->titleLabel));
    run();
    EXPECT_EQ(darkSleeps + darkWorkouts, 0) << "the title area sends nothing";
    UIInput::tap(card->sleepView);
    run();
    EXPECT_EQ(darkSleeps, 1);
    EXPECT_EQ(darkWorkouts, 0);
}

// The constructor's flag chooses the kind of card, true for a workout and false for a night. An
// empty record puts "No data" in place of the figures and the date but keeps the icon, and a card
// can go from empty to filled and from filled to empty.
TEST_F(DashboardActivityTest, ItemCardShowsNoDataThenTheRecord) {
    auto card = make<Card>(true);
    // An empty value with its type spelled out, so the call goes to the workout fill and not to
    // the one for nights.
    card->configure(std::optional<HKWorkoutItem>());
    EXPECT_FALSE(card->emptyLabel->isHidden());
    EXPECT_EQ(card->emptyLabel->text(), "No data");
    EXPECT_TRUE(card->middleContentView->isHidden());
    EXPECT_TRUE(card->dateView->isHidden());
    EXPECT_FALSE(card->imageView->isHidden());

    const auto march3 = Foundation::Date::fromTimeIntervalSince1970(1772528700.0);
    card->configure(activityWorkout(march3, 42));
    EXPECT_TRUE(card->emptyLabel->isHidden());
    EXPECT_FALSE(card->middleContentView->isHidden());
    EXPECT_FALSE(card->dateView->isHidden());
    EXPECT_EQ(card->durationView->titleLabel->text(), "Workout");
    EXPECT_EQ(card->durationView->valueLabel->text(), "0:42");
    EXPECT_EQ(card->dateView->dateLabel->text(), "Mar 3") << "a workout is dated by its start";
    EXPECT_EQ(card->dateView->timeLabel->text(), "9:05 AM");

    auto sleepCard = make<Card>(false);
    sleepCard->configure(watchNight(600, 1800, 1200, 3600));
    EXPECT_EQ(sleepCard->durationView->titleLabel->text(), "Sleep");
    EXPECT_EQ(sleepCard->durationView->valueLabel->text(), "1:50");
    EXPECT_EQ(sleepCard->dateView->dateLabel->text(), "Dec 14") << "a night is dated by its end";
    EXPECT_EQ(sleepCard->dateView->timeLabel->text(), "12:00 AM");
    sleepCard->configure(std::shared_ptr<HKSleepHeartRate>());
    EXPECT_FALSE(sleepCard->emptyLabel->isHidden());
}

// The pulse is the mean of the listed rates, rounded half up, with the unit; no list, an empty
// list and a mean of 0 show as "-" alike. The source mark stays hidden for nights of the phone
// alone and workouts from an iPhone.
TEST_F(DashboardActivityTest, ItemCardPulseAndSourceMark) {
    const auto unit = localized("bpm_unit");
    struct SleepCase {
        const char* name;
        std::optional<HKHeartRateRange> heartRates;
        std::string shown;
    };
    const SleepCase sleepCases[] = {
        {"no heart-rate range", std::nullopt, "-"},
        {"an empty list", HKHeartRateRange{{}, "n"}, "-"},
        {"a mean of 61.5 rounds half up", HKHeartRateRange{{60, 63}, "n"}, "62 " + unit},
        {"a mean of 0", HKHeartRateRange{{0, 0}, "n"}, "-"},
    };
    for (const auto& c : sleepCases) {
        SCOPED_TRACE(c.name);
        auto card = make<Card>(false);
        card->configure(watchNight(600, 1800, 1200, 3600, c.heartRates));
        EXPECT_EQ(card->pulseView->valueLabel->text(), c.shown);
        EXPECT_EQ(card->pulseView->titleLabel->text(), localized("bpm_title"));
        EXPECT_EQ(card->pulseView->invisibleValueLabel()->text(), "200 " + unit);
        EXPECT_FALSE(card->sourceView->imageView->isHidden()) << "a watch night";
    }
    auto phoneCard = make<Card>(false);
    phoneCard->configure(phoneNight(480, 420));
    EXPECT_TRUE(phoneCard->sourceView->imageView->isHidden()) << "a night of the phone alone";

    struct WorkoutCase {
        const char* device;
        bool markShown;
    };
    // A device name that isn't known counts as a device other than the phone, so the mark shows.
    for (const auto& c : {WorkoutCase{"iPhone14,2", false}, {"Watch6,1", true}, {"unknown", true}}) {
        SCOPED_TRACE(c.device);
        auto card = make<Card>(true);
        card->configure(activityWorkout(activityNightStart(), 30, {100, 111}, 200, c.device));
        EXPECT_EQ(!card->sourceView->imageView->isHidden(), c.markShown);
        EXPECT_EQ(card->pulseView->valueLabel->text(), "106 " + unit) << "105.5 rounds half up";
    }
    auto silent = make<Card>(true);
    silent->configure(activityWorkout(activityNightStart(), 30, {}));
    EXPECT_EQ(silent->pulseView->valueLabel->text(), "-");
}

// A duration column has a common width for the usual captions, whatever its value; a long value is
// fitted into it and a long caption widens it.
TEST_F(DashboardActivityTest, DurationColumnsShareTheirWidth) {
    const auto column = Foundation::makeShared<UIStackView>();
    column->setAxis(UILayoutConstraintAxis::vertical);
    // Leading lets each column keep its own width; the default fill would stretch them to the
    // stack's 375 points and hide the difference.
    column->setAlignment(UIStackView::Alignment::leading);
    place(column, {0, 0, 375, 400});
    struct Case {
        std::string title;
        std::string value;
    };
    const Case cases[] = {{"Sleep", "0:05"}, {"Workout", "12:30"}, {"Sleep", "123456:59"},
                          {"A much wider caption", "1:00"}};
    std::vector<std::shared_ptr<Card::DurationView>> views;
    for (const auto& c : cases) {
        auto view = make<Card::DurationView>();
        view->configure(c.title, c.value);
        column->addArrangedSubview(view);
        views.push_back(view);
    }
    show();
    const CGFloat width = views[0]->frame().size.width;
    EXPECT_GT(width, 0);
    EXPECT_NEAR(views[1]->frame().size.width, width, 0.5) << "a longer value, the same column";
    EXPECT_NEAR(views[2]->frame().size.width, width, 0.5) << "a value too wide shrinks instead";
    EXPECT_NEAR(views[2]->valueLabel->frame().size.width, width, 0.5);
    EXPECT_GT(views[3]->frame().size.width, width + 10) << "a wider caption widens the column";
    EXPECT_NEAR(views[3]->frame().size.width, views[3]->titleLabel->frame().size.width, 0.5);
}

} // namespace

} // namespace dashboard_activity_test
