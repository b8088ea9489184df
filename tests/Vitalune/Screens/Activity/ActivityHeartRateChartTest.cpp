// The heart-rate charts of the sleep and workout screens: the guide values, the graph's line and
// range, the full, compact and dashboard forms, the zone columns and the stage strip drawn at
// known pixels, and samples or intervals that are not finite.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main+HeartRateChart.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ChildViews/ActivityWorkoutView+Main+HeartRateChart.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Services/HealthKit/HKSleepModel.hpp"
#include "Vitalune/Services/HealthKit/HKWorkoutItem.hpp"

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "../Dashboard/DashboardActivityTestSupport.hpp"
#include "../ScreenResourcesTestSupport.hpp"
#include "Support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Checks the charts in stages, from plain numbers to painted pixels. The samples first become four
// guide marks, then the labels, axis range and entries of a graph, and at last whole charts that
// are laid out in a window, measured and partly read back as colours. The fixture's placed() gives
// a chart a width of 300 points, so shares of a strip come out as round numbers, and at() turns a
// point of any view into one of the window's picture. A chart may be configured before or after it
// is placed, but its frames count only after a layout with show(). The pictures written to disk
// are for viewing and are not compared.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

using SleepChart = ActivitySleepView::MainView::HeartRateChart;
using WorkoutChart = ActivityWorkoutView::MainView::HeartRateChart;

// The text must be one that UIColor::make accepts, since the result is dereferenced at once.
UIColor hex(const char* text) {
    return *UIColor::make(text);
}

// Builds the expected reading with the localized unit, so the tests do not depend on the language.
std::string unit(int value) {
    return std::to_string(value) + " " + localized("bpm_unit");
}

// Reads the labels from the top of the graph down, so they come in the opposite order to the
// marks: marks 100, 130, 150, 160 read as 160, 150, 130, 100.
std::array<std::string, 4> labels(const ActivityHeartRateGraph& graph) {
    return {graph.value1label->text(), graph.value2label->text(), graph.value3label->text(),
            graph.value4label->text()};
}

// The x of every entry the graph's line goes through.
std::vector<double> plottedIndexes(const ActivityHeartRateGraph& graph) {
    std::vector<double> xs;
    const auto data = graph.customLineChart->lineData();
    // A graph without samples may have no data or data without a set; both count as no line.
    if (!data || data->dataSetCount() == 0) return xs;
    for (const auto& entry : data->dataSet(0)->entries())
        xs.push_back(entry->x);
    return xs;
}

TEST(HeartRateAxisMarks, GuideValuesOfTheSamples) {
    struct Case {
        const char* name;
        std::vector<double> samples;
        std::array<int, 4> marks;
    };
    // The first mark is the lowest sample rounded to a ten and the third the highest one, with
    // halves going up: 95 gives 100, 94.9 gives 90 and 145 gives 150. When both ends are 120, the
    // third mark is 130, so the guides never fall together. Samples that are not finite change
    // nothing, and a list of nothing else counts as empty.
    const Case cases[] = {
        {"95 to 152", {95, 120, 152}, {100, 130, 150, 160}},
        {"all equal", {120, 120, 120}, {120, 125, 130, 135}},
        {"none", {}, {0, 5, 10, 15}},
        {"a top half goes up", {101, 145}, {100, 130, 150, 160}},
        {"a bottom half of 94.9 goes down", {94.9, 150}, {90, 120, 150, 155}},
        {"three samples", {52, 61, 75}, {50, 70, 80, 90}},
        {"48 to 71", {48, 71}, {50, 60, 70, 75}},
        {"not finite left out", {nan, 95, inf, 152, -inf}, {100, 130, 150, 160}},
        {"only not finite", {nan, inf}, {0, 5, 10, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(heartRateAxisMarks(c.samples), c.marks);
        // The range object must give the same marks as the free function.
        EXPECT_EQ((HKHeartRateRange{c.samples, ""}.axisMarks()), c.marks);
    }
}

class ActivityHeartRateChartTest : public ToolkitViewTest {
protected:
    void SetUp() override {
        // The base sets up the window that the next line colours.
        ToolkitViewTest::SetUp();
        // Black is a known colour behind the charts for the pixel checks.
        window->setBackgroundColor(UIColor::blackColor());
    }
    // The chart placed 300 pt wide at (20, 20), its height from its constraints.
    template <class Chart> std::shared_ptr<Chart> placed(const std::shared_ptr<Chart>& chart) {
        // The chart needs its superview before constraints can refer to it.
        window->addSubview(chart);
        chart->makeConstraints([](ConstraintMaker& make) {
            make.left().top().equalToSuperview().offset(20);
            // Width and position only; the height is left to the chart, so the tests can check it.
            make.width().equalTo(300);
        });
        show();
        return chart;
    }
    // A point of `view` in the window's picture.
    CGPoint at(const UIView& view, CGPoint point) const {
        return view.convert(point, window.get());
    }
};

TEST_F(ActivityHeartRateChartTest, TheWorkoutGraphDrawsTheWatchSamplesInTheirRange) {
    struct Case {
        const char* name;
        std::vector<double> hr;
        std::string device;
        std::array<std::string, 4> labels;
        double minimum, maximum;
        std::vector<double> plotted;
    };
    // The axis runs from 10 below the first mark to 10 above the last, so marks 100 to 160 give 90
    // to 170. A workout whose device name contains iPhone in any case is treated as one without
    // samples: marks 0 to 15, a range of -10 to 25 and no line.
    const Case cases[] = {
        {"95 to 152", {95, 120, 152}, "Watch6,1", {"160", "150", "130", "100"}, 90, 170, {0, 1, 2}},
        {"recorded by the phone",
         {95, 120, 152},
         "iPhone14,2",
         {"15", "10", "5", "0"},
         -10,
         25,
         {}},
        {"any case of the phone", {95, 120}, "IPHONE", {"15", "10", "5", "0"}, -10, 25, {}},
        {"a sample that is not finite",
         {120, nan, 140},
         "Watch",
         {"145", "140", "130", "120"},
         110,
         155,
         {0, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto graph = make<WorkoutChart::GraphView>();
        graph->configure(activityWorkout(activityNightStart(), 30, c.hr, 100, c.device));
        EXPECT_EQ(labels(*graph), c.labels);
        for (const auto* axis :
             {&graph->customLineChart->leftAxis, &graph->customLineChart->rightAxis}) {
            EXPECT_EQ(axis->customAxisMinimum(), c.minimum);
            EXPECT_EQ(axis->customAxisMaximum(), c.maximum);
        }
        EXPECT_EQ(plottedIndexes(*graph), c.plotted) << "placed by index, the others keep theirs";
    }
}

TEST_F(ActivityHeartRateChartTest, TheGraphsLineFillAndGuideLinesStandWhereTheirNumbersSay) {
    const auto chart = make<WorkoutChart>();
    chart->configureDetailed(activityWorkout(activityNightStart(), 30, {95, 120, 152}));
    placed(chart);
    const auto& graph = *chart->graphView;
    // The first 26 points are the header's; with the graph's 180 and the strip's 24 the panel
    // comes to 230.
    EXPECT_EQ(graph.frame(), (CGRect{0, 26, 300, 180}));
    const auto plot = graph.customLineChart->contentRect();
    EXPECT_EQ(plot, (CGRect{0, 0, 300, 180})) << "no room around the plot";
    // The samples' places: the plot runs from 90 at the bottom to 170 at the top.
    const auto first = graph.customLineChart->pixelForValues(0, 95);
    EXPECT_NEAR(first.x, 0, 1e-9);
    // 95 lies 75 below the top of a range of 80, so its place is 168.75 points down.
    EXPECT_NEAR(first.y, 180 * (170 - 95) / 80.0, 1e-9);
    // The line spans the full width: index 0 is at the left edge and the last index at the right
    // one.
    EXPECT_NEAR(graph.customLineChart->pixelForValues(2, 152).x, 300, 1e-9);
    // Guide lines: bottom edges at 45, 90.5 and 135; the labels 5 pt under them, the first 8 pt
    // below the top.
    EXPECT_EQ(graph.line1ImageView->frame(), (CGRect{0, 44, 300, 1}));
    EXPECT_EQ(graph.line2ImageView->frame(), (CGRect{0, 89.5, 300, 1}));
    EXPECT_EQ(graph.line3ImageView->frame(), (CGRect{0, 134, 300, 1}));
    EXPECT_EQ(graph.value1label->frame().origin, (CGPoint{8, 8}));
    EXPECT_EQ(graph.value2label->frame().origin, (CGPoint{8, 50}));
    EXPECT_EQ(graph.value4label->frame().origin, (CGPoint{8, 140}));

    const auto image = UIViewRendering::image(*window, 1);
    UIViewRendering::writePNG(*window, TestPaths::picture("ActivityHeartRateChart-workout.png"), 2);
    // The line in "#F25568" through the first sample (the pixel row it covers most); the fill
    // fades out downwards, so it is redder just under the line than near the plot's bottom.
    const auto fine = UIViewRendering::image(*window, 4);
    double bestRed = 0;
    // A quarter point is one pixel of this picture, so the scan passes over each pixel row from
    // 1.5 points above the expected place to 1.5 below.
    for (double y = first.y - 1.5; y <= first.y + 1.5; y += 0.25) {
        const auto colour = fine->pixelColor(at(graph, {2.5, y}));
        // Only colours close to the line's own are taken, so another bright pixel cannot stand in
        // for it.
        if (colour && colorNear(*colour, hex("#F25568"), 0.25))
            bestRed = std::max(bestRed, colour->red());
    }
    EXPECT_GT(bestRed, 0.8);
    const auto peak = graph.customLineChart->pixelForValues(2, 152);
    // The last sample lies at 180 * 18 / 80 = 40.5, so this point at 46.5 is under the line and
    // also clear of the guide line that ends at 45.
    const auto nearTop = image->pixelColor(at(graph, {298, peak.y + 6}));
    const auto nearBottom = image->pixelColor(at(graph, {298, 176}));
    ASSERT_TRUE(nearTop && nearBottom);
    // Both points have the same x, so the difference comes from the height alone.
    EXPECT_GT(nearTop->red(), nearBottom->red() + 0.1);
}

TEST_F(ActivityHeartRateChartTest, WorkoutFormsFollowTheSamples) {
    // A workout without samples: the 24-pt strip alone with the times and legend under it.
    const auto none = placed(make<WorkoutChart>());
    none->configureDetailed(activityWorkout(activityNightStart(), 30, {}));
    // The chart was laid out before it was configured, so a second layout is needed for the new
    // form.
    show();
    EXPECT_EQ(none->chartContent->frame().size.height, 24);
    EXPECT_EQ(none->zoneChart->frame(), (CGRect{0, 0, 300, 24}));
    // The graph and the header shrink to nothing instead of leaving a gap above the strip.
    EXPECT_EQ(none->graphView->frame().size, (CGSize{0, 0}));
    EXPECT_EQ(none->headerContent->frame().size, (CGSize{0, 0}));
    EXPECT_TRUE(none->graphView->isHidden()) << "no zone holds a sample";
    // The icon is 10 points under the strip, which ends at 24.
    EXPECT_EQ(none->workoutStartIconImageView->frame().origin, (CGPoint{2, 34}));
    // The chart ends where its legend ends, with nothing added below.
    EXPECT_NEAR(none->frame().size.height, none->tipsStackView->frame().maxY(), 1e-9);
    EXPECT_EQ(none->tipsStackView->arrangedSubviews().size(), 6u);

    // A watch workout: the 230-pt panel; 127.5 shows 128.
    const auto watch = placed(make<WorkoutChart>());
    watch->configureDetailed(activityWorkout(activityNightStart(), 30, {127, 128}));
    show();
    EXPECT_EQ(watch->chartContent->frame().size.height, 230);
    // The strip follows the header's 26 points and the graph's 180.
    EXPECT_EQ(watch->zoneChart->frame(), (CGRect{0, 206, 300, 24}));
    EXPECT_EQ(watch->pulseValuelabel->text(), unit(128));
    EXPECT_EQ(watch->workoutStartLabel->text(), "10:00 PM");
    EXPECT_EQ(watch->workoutEndLabel->text(), "10:30 PM");
    // There is one view for each zone, even though two samples cannot fill them all.
    EXPECT_EQ(watch->zoneChart->subviews().size(), 5u);
    EXPECT_FALSE(watch->graphView->isHidden());

    // Recorded by the phone: the full form with "0 bpm", no line, and the strip still painted.
    const auto phone = placed(make<WorkoutChart>());
    // The phone's samples are left out of the line and the mean, but the zone strip still uses
    // them.
    phone->configureDetailed(activityWorkout(activityNightStart(), 30, {140, 140}, 100, "iPhone"));
    show();
    EXPECT_EQ(phone->chartContent->frame().size.height, 230);
    EXPECT_EQ(phone->pulseValuelabel->text(), unit(0));
    EXPECT_TRUE(plottedIndexes(*phone->graphView).empty());
    const auto image = UIViewRendering::image(*window, 1);
    // All charts here share one place in the window. This one was added last and lies on top, so
    // the pixel is its own.
    EXPECT_TRUE(pixelIs(*image, at(*phone->zoneChart, {150, 12}), hex("#00C2FF")));

    // The dashboard's forms: no legend and no columns; no samples hide the panel.
    const auto dashboard = placed(make<WorkoutChart>());
    dashboard->configure(activityWorkout(activityNightStart(), 30, {120, 140}));
    show();
    EXPECT_TRUE(dashboard->tipsStackView->isHidden());
    EXPECT_TRUE(dashboard->zoneChart->subviews().empty());
    // Without a strip the graph takes those 24 points as well: 230 - 26 = 204.
    EXPECT_EQ(dashboard->graphView->frame(), (CGRect{0, 26, 300, 204}));
    EXPECT_EQ(dashboard->zoneChart->frame().size.height, 0);
    // The hidden legend takes no height, so the chart ends where the legend would begin.
    EXPECT_NEAR(dashboard->frame().size.height, dashboard->tipsStackView->frame().minY(), 1e-9);
    // The earlier charts lie at the same place and would show through in the picture.
    for (const auto& earlier : {none, watch, phone}) earlier->setHidden(true);
    UIViewRendering::writePNG(*window, TestPaths::picture("ActivityHeartRateChart-dashboard.png"), 2);
    const auto empty = placed(make<WorkoutChart>());
    empty->configure(activityWorkout(activityNightStart(), 30, {}));
    show();
    EXPECT_TRUE(empty->chartContent->isHidden());
    // Hiding the panel does not bring the legend back; the chart still ends above it.
    EXPECT_NEAR(empty->frame().size.height, empty->tipsStackView->frame().minY(), 1e-9);
}

TEST_F(ActivityHeartRateChartTest, ZoneColumnsPaintEachSampleInItsZonesColour) {
    // Five samples, one per zone, on a 300-pt strip: 60-pt columns in the zone colours.
    const auto chart = make<WorkoutChart>();
    // One sample for each colour in the order of the list below, so a sample put in the wrong zone
    // shows as a wrong colour.
    chart->configureDetailed(
        activityWorkout(activityNightStart(), 30, {130, 140, 150, 165, 169.5}));
    placed(chart);
    const auto image = UIViewRendering::image(*window, 1);
    const char* const colours[] = {"#0085FF", "#00C2FF", "#70DD2C", "#FF8A00", "#FF244C"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(colours[i]);
        // Two points inside either edge of the column: the second one runs from 60 to 120 and is
        // read at 62 and 118.
        EXPECT_TRUE(pixelIs(*image, at(*chart->zoneChart, {60.0 * i + 2, 12}), hex(colours[i])));
        EXPECT_TRUE(pixelIs(*image, at(*chart->zoneChart, {60.0 * i + 58, 12}), hex(colours[i])));
    }

    // Four samples give quarter-wide columns; empty points and points that are not finite or of
    // no count draw nothing.
    const auto line = make<WorkoutChart::ZoneChart::LineView>(
        std::vector<CGPoint>{{1, 4}, {3, 4}, {2, nan}, {inf, 4}, {0, 0}}, hex("#FF244C"));
    // White shows where nothing was painted.
    line->setBackgroundColor(UIColor::whiteColor());
    place(line, {0, 400, 200, 20});
    const auto strip = UIViewRendering::image(*line, 1);
    // 125 lies where the column of index 2 would be, so it would turn red if the point with the
    // count that is not finite were drawn.
    for (const auto& [x, painted] : {std::pair{25.0, false},
                                     {51.0, true},
                                     {99.0, true},
                                     {125.0, false},
                                     {151.0, true},
                                     {199.0, true}}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(pixelIs(*strip, {x, 10}, painted ? hex("#FF244C") : UIColor::whiteColor()));
    }
    // An empty list must leave the view as it was, rather than fill it or fail.
    const auto blank =
        make<WorkoutChart::ZoneChart::LineView>(std::vector<CGPoint>{}, hex("#FF244C"));
    blank->setBackgroundColor(UIColor::whiteColor());
    place(blank, {0, 440, 200, 20});
    EXPECT_TRUE(pixelIs(*UIViewRendering::image(*blank, 1), {100, 10}, UIColor::whiteColor()));
}

TEST_F(ActivityHeartRateChartTest, TheTimelineSplitsAThreeHundredPointBarAtItsIntervals) {
    // Points (0, 0.25) and (0.5, 1) on the awake bar: sleep from 0 to 75 and 150 to 300.
    const auto bar = Foundation::makeShared<UIView>();
    bar->setBackgroundColor(hex("#FF8F5E"));
    // Here a point holds the start and end of an interval as shares of the width, unlike the index
    // and count of the zone columns. If the point without a start were taken to begin at 0, it
    // would paint over the gap from 75 to 150.
    const auto line = make<ActivitySleepView::MainView::SleepChart::LineView>(
        std::vector<CGPoint>{{0, 0.25}, {0.5, 1}, {nan, 0.5}, {0.5, inf}}, hex("#AF4AFF"));
    line->setFrame({0, 0, 300, 24});
    bar->addSubview(line);
    place(bar, {0, 100, 300, 24});
    const auto image = UIViewRendering::image(*bar, 1);
    // Half a point on either side of each edge, so an interval that is off by one pixel is
    // noticed.
    for (const auto& [x, sleep] : {std::pair{0.5, true},
                                   {74.5, true},
                                   {75.5, false},
                                   {149.5, false},
                                   {150.5, true},
                                   {299.5, true}}) {
        // The top and the bottom row, to show that an interval fills the full height.
        for (const double y : {0.5, 23.5}) {
            SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
            EXPECT_TRUE(pixelIs(*image, {x, y}, hex(sleep ? "#AF4AFF" : "#FF8F5E")));
        }
    }
}

TEST_F(ActivityHeartRateChartTest, SleepFormsFollowTheHeartRateRecord) {
    // No heart-rate record: the compact form, no header, no graph.
    const auto compact = make<SleepChart>();
    // The four numbers are the seconds awake, in REM, deep and core sleep. Without a fifth
    // argument the night has no heart-rate record at all, which differs from a record with an
    // empty list.
    compact->configureDetailed(*watchNight(600, 1800, 1200, 3600));
    placed(compact);
    EXPECT_EQ(compact->chartContent->frame().size.height, 24);
    EXPECT_EQ(compact->sleepChart->frame(), (CGRect{0, 0, 300, 24}));
    EXPECT_EQ(compact->graphView->frame().size, (CGSize{0, 0}));
    // The reading stays blank here, while an empty record shows zero.
    EXPECT_EQ(compact->pulseValuelabel->text(), "");
    EXPECT_TRUE(plottedIndexes(*compact->graphView).empty());

    // An empty list: the full form, 0 bpm and the labels of no samples.
    const auto empty = make<SleepChart>();
    empty->configureDetailed(*watchNight(600, 1800, 1200, 3600, HKHeartRateRange{{}, ""}));
    placed(empty);
    EXPECT_EQ(empty->chartContent->frame().size.height, 230);
    EXPECT_EQ(empty->graphView->frame(), (CGRect{0, 26, 300, 180}));
    EXPECT_EQ(empty->sleepChart->frame(), (CGRect{0, 206, 300, 24}));
    EXPECT_EQ(empty->pulseValuelabel->text(), unit(0));
    EXPECT_EQ(labels(*empty->graphView), (std::array<std::string, 4>{"15", "10", "5", "0"}));
    // The same range as for a workout without samples: 10 below the mark 0 and 10 above the mark
    // 15.
    EXPECT_EQ(empty->graphView->customLineChart->leftAxis.customAxisMinimum(), -10);
    EXPECT_EQ(empty->graphView->customLineChart->leftAxis.customAxisMaximum(), 25);

    // Means of 57.5 and 57.49; all samples are drawn whatever recorded them.
    for (const auto& [samples, mean] : {std::pair{std::vector<double>{57, 58}, 58},
                                        std::pair{std::vector<double>{57, 57.98}, 57}}) {
        const auto chart = make<SleepChart>();
        chart->configureDetailed(*watchNight(600, 1800, 1200, 3600, HKHeartRateRange{samples, ""}));
        // The chart is never placed: the reading and the entries are set by configuring alone and
        // need no layout.
        EXPECT_EQ(chart->pulseValuelabel->text(), unit(mean));
        EXPECT_EQ(plottedIndexes(*chart->graphView), (std::vector<double>{0, 1}));
    }

    // The dashboard form shows neither mean nor graph, whatever the record holds.
    const auto dashboard = make<SleepChart>();
    // Four samples are given on purpose, to show that this form leaves them out.
    dashboard->configure(
        *watchNight(600, 1800, 1200, 3600, HKHeartRateRange{{50, 60, 70, 80}, ""}));
    placed(dashboard);
    EXPECT_EQ(dashboard->chartContent->frame().size.height, 24);
    EXPECT_EQ(dashboard->pulseValuelabel->text(), "");
    EXPECT_TRUE(plottedIndexes(*dashboard->graphView).empty());
    EXPECT_EQ(dashboard->sleepStartLabel->text(), "10:00 PM");
    // The height runs to the end of the legend, while the workout's dashboard form stops above it.
    EXPECT_NEAR(dashboard->frame().size.height, dashboard->tipsStackView->frame().maxY(), 1e-9);
}

TEST_F(ActivityHeartRateChartTest, TheSleepStripPaintsTheStagesByTime) {
    // Awake, REM, deep and core of 600, 1800, 1200 and 3600 s: 1/12, 3/12, 2/12 and 6/12 of the
    // span across a 300-pt strip.
    const auto chart = make<SleepChart>();
    // Of 7200 seconds across 300 points, awake ends at 25, REM at 100, deep at 150 and core at
    // 300.
    chart->configureDetailed(
        *watchNight(600, 1800, 1200, 3600, HKHeartRateRange{{50, 60, 70, 80}, ""}));
    placed(chart);
    const auto image = UIViewRendering::image(*window, 1);
    UIViewRendering::writePNG(*window, TestPaths::picture("ActivityHeartRateChart-sleep.png"), 2);
    // Each x lies well inside its stage, away from the edges, so blending between two colours
    // cannot disturb the check.
    for (const auto& [x, colour] :
         {std::pair{12.0, "#FF8F5E"}, {60.0, "#00C2FF"}, {125.0, "#AF4AFF"}, {250.0, "#0085FF"}}) {
        SCOPED_TRACE(colour);
        EXPECT_TRUE(pixelIs(*image, at(*chart->sleepChart, {x, 12}), hex(colour)));
    }
    // One legend entry for each of the four stages.
    EXPECT_EQ(chart->tipsStackView->arrangedSubviews().size(), 4u);
}

// A suite of its own for the images, which needs none of the chart fixture's setup.
class ActivityHeartRateChartResourcesTest : public ToolkitViewTest {};

TEST_F(ActivityHeartRateChartResourcesTest, TheChartsImagesLoad) {
    // Images are looked up by name at run time, so a renamed or lost one would otherwise show only
    // as an empty place on screen.
    const char* const images[] = {"ActivitySleep/ico_pulse", "ActivitySleep/img_graph_line",
                                  "ActivityWorkout/ico_workout-start",
                                  "ActivityWorkout/ico_workout-end"};
    expectImagesLoad(images);
}

} // namespace
