// The charting kit: grouping, label positions, padding, selection by taps and by calls, and the
// drawn bars, lines, circles and fills checked at pixels.

#include "Charts/BarLineChartViewBase.hpp"
#include "CoreGraphics/CGGradient.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const UIColor red = UIColor::redColor();
const UIColor blue = UIColor::blueColor();
const UIColor white = UIColor::whiteColor();

// Compares each colour channel on its own and ignores alpha. The default tolerance of 0.08 is
// about 20 steps of an 8-bit channel, which leaves room for blending and rounding but still tells
// the test colours apart.
bool near(const UIColor& c, const UIColor& e, double tolerance = 0.08) {
    return std::abs(c.red() - e.red()) < tolerance && std::abs(c.green() - e.green()) < tolerance &&
           std::abs(c.blue() - e.blue()) < tolerance;
}

::testing::AssertionResult pixelIs(const UIImage& image, CGPoint at, const UIColor& expected) {
    const auto color = image.pixelColor(at);
    // A point without a pixel becomes a failed assertion with its position, so the colour is never
    // read from an empty optional.
    if (!color) return ::testing::AssertionFailure() << "no pixel at " << at;
    if (near(*color, expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel at " << at << " is " << *color;
}

// Keeps selections and deselections in one list, so a test can check their number and order
// together. The chart is given a plain pointer to it.
struct Recorder : ChartViewDelegate {
    struct Call {
        std::shared_ptr<ChartDataEntry> entry;
        std::optional<Highlight> highlight;
    };
    void chartValueSelected(BarLineChartViewBase&, const std::shared_ptr<ChartDataEntry>& entry,
                            const Highlight& highlight) override {
        calls.push_back({entry, highlight});
    }
    // An empty call marks a deselection: it has neither entry nor highlight, and the tests
    // recognise it by that.
    void chartValueNothingSelected(BarLineChartViewBase&) override { calls.push_back({}); }
    std::vector<Call> calls;
};

ChartDataSet::Entries points(std::initializer_list<std::pair<double, double>> xy) {
    ChartDataSet::Entries entries;
    for (auto [x, y] : xy)
        entries.push_back(Foundation::makeShared<ChartDataEntry>(x, y));
    return entries;
}

// Numbers the bars from x = 0 in steps of 1, so bars({1, 2, 3}) gives the entries (0, 1), (1, 2)
// and (2, 3).
ChartDataSet::Entries bars(std::initializer_list<double> ys) {
    ChartDataSet::Entries entries;
    double x = 0;
    for (double y : ys)
        entries.push_back(Foundation::makeShared<BarChartDataEntry>(x++, y));
    return entries;
}

// A chart without axes, legend or margins: the plot is the whole view.
template <class Chart> void bare(Chart& chart) {
    // Switching the axes off removes their drawing and the room they take, but not their scale:
    // tests still set bounds on the left axis to fix where a value lands in the view.
    chart.xAxis.enabled = false;
    chart.leftAxis.enabled = false;
    chart.rightAxis.enabled = false;
    chart.legend.enabled = false;
    chart.minOffset = 0;
}

class ChartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 400, 400});
        // White is what the pixel checks expect wherever the chart draws nothing.
        window->setBackgroundColor(white);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // The window, and with it the views it holds, is released before the process goes away.
        window.reset();
        Foundation::Process::terminate();
    }
    // Puts the view into the window and draws it at once. The tests place their charts at the
    // origin, so a point in the chart is the same point in the window's picture and in a tap.
    void place(const std::shared_ptr<UIView>& view, CGRect frame) {
        view->setFrame(frame);
        window->addSubview(view);
        show();
    }
    // Layout comes first because drawing depends on the frames and offsets it settles. Tests call
    // this again after changing a chart that is already placed, before taking a new picture.
    void show() {
        window->layoutIfNeeded();
        window->displayIfNeeded();
    }
    std::shared_ptr<UIImage> picture() { return UIViewRendering::image(*window); }

    std::shared_ptr<UIWindow> window;
};

TEST(ChartsDataTest, GroupedBarsCentreGroupKAtKPlusOne) {
    std::vector<std::shared_ptr<BarChartDataSet>> sets;
    for (int s = 0; s < 3; ++s)
        sets.push_back(Foundation::makeShared<BarChartDataSet>(bars({1, 2, 3}), ""));
    BarChartData data(sets);
    data.barWidth = 0.18;
    // Three bars of 0.18, each with 0.02 of space, and 0.4 between groups make 3 * 0.2 + 0.4 = 1,
    // so successive groups lie exactly 1 apart.
    EXPECT_NEAR(data.groupWidth(0.4, 0.02), 1, 1e-12);
    data.groupBars(0.5, 0.4, 0.02);
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // From the start at 0.5, half the group space (0.2), half the bar space (0.01) and half a
        // bar (0.09) lead to 0.8. Each further bar adds 0.2, which puts the middle one on 1.0.
        EXPECT_NEAR(sets[0]->entry(k)->x, k + 0.8, 1e-12);
        EXPECT_NEAR(sets[1]->entry(k)->x, k + 1.0, 1e-12) << "the middle bar is the group's centre";
        EXPECT_NEAR(sets[2]->entry(k)->x, k + 1.2, 1e-12);
    }
}

TEST(ChartsDataTest, AxisLabelPositions) {
    struct Case {
        double minimum, maximum;
        int count;
        bool force;
        std::optional<double> granularity;
        std::vector<double> expected;
    };
    // A forced count divides the range exactly: 5 labels over 0 to 100 leave 4 steps of 25.
    // Otherwise the count is a wish and round steps win, so asking for 6 labels over 0 to 1 gives
    // 11. A granularity of 1 keeps steps from falling below 1, and labels begin at the first
    // multiple inside the range, hence 0 and not -0.2.
    const Case cases[] = {
        {0, 100, 5, true, {}, {0, 25, 50, 75, 100}},
        {0, 5, 6, true, {}, {0, 1, 2, 3, 4, 5}},
        {0, 7.5, 7, false, 1, {0, 1, 2, 3, 4, 5, 6, 7}},
        {-0.2, 4.2, 6, false, 1, {0, 1, 2, 3, 4}},
        {0, 1, 6, false, {}, {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maximum);
        XAxis axis;
        axis.setAxisMinimum(c.minimum);
        axis.setAxisMaximum(c.maximum);
        axis.setLabelCount(c.count, c.force);
        if (c.granularity) axis.setGranularity(*c.granularity);
        // The bounds set above take precedence over the range passed in, which is why two zeros
        // are enough here.
        axis.calculate(0, 0);
        // The sizes must agree before the loop below uses one index for both lists.
        ASSERT_EQ(axis.entries().size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(axis.entries()[i], c.expected[i], 1e-9);
    }
    YAxis percent;
    percent.setAxisMinimum(0);
    percent.setAxisMaximum(100);
    percent.setLabelCount(5, true);
    percent.calculate(0, 0);
    // With steps of 25 the axis prints no decimals, and larger numbers get a separator for
    // thousands.
    EXPECT_EQ(percent.label(25), "25");
    EXPECT_EQ(percent.label(1000), "1,000");
    // Rounding to two decimals leaves zero, and the minus sign has to go with it, or the label
    // would read "-0.00".
    EXPECT_EQ(DefaultAxisValueFormatter(2).stringForValue(-0.001, nullptr), "0.00");
}

TEST(ChartsDataTest, IndexFormatterRoundsToTheNearestLabel) {
    IndexAxisValueFormatter labels({"a", "b", "c"});
    EXPECT_EQ(labels.stringForValue(0.4, nullptr), "a");
    EXPECT_EQ(labels.stringForValue(0.6, nullptr), "b");
    EXPECT_EQ(labels.stringForValue(2.4, nullptr), "c");
    // 2.6 rounds to 3 and -0.6 to -1, both outside the three labels. NAN has no index at all, and
    // it too must give empty text.
    EXPECT_EQ(labels.stringForValue(2.6, nullptr), "");
    EXPECT_EQ(labels.stringForValue(-0.6, nullptr), "");
    EXPECT_EQ(labels.stringForValue(NAN, nullptr), "");
}

TEST_F(ChartsTest, FittedBarsPadTheRangeByHalfABar) {
    auto chart = Foundation::makeShared<BarChartView>();
    auto data = Foundation::makeShared<BarChartData>(
        std::vector{Foundation::makeShared<BarChartDataSet>(bars({1, 2, 3, 4, 5}), "")});
    data->barWidth = 0.4;
    chart->fitBars = true;
    chart->setData(data);
    // The bars stand at 0 to 4 and are 0.4 wide, so half a bar on either side gives -0.2 to 4.2.
    EXPECT_NEAR(chart->xAxis.axisMinimum(), -0.2, 1e-12);
    EXPECT_NEAR(chart->xAxis.axisMaximum(), 4.2, 1e-12);
    chart->fitBars = false;
    // fitBars is a plain field, so changing it has no effect on the range until the chart is told
    // to work it out again.
    chart->notifyDataSetChanged();
    EXPECT_NEAR(chart->xAxis.axisMinimum(), -0.5, 1e-12) << "unfitted bars stand in unit slots";
    EXPECT_NEAR(chart->xAxis.axisMaximum(), 4.5, 1e-12);
    chart->xAxis.setAxisMaximum(5);
    chart->notifyDataSetChanged();
    EXPECT_NEAR(chart->xAxis.axisMaximum(), 5, 1e-12) << "a set maximum wins";
    EXPECT_DOUBLE_EQ(chart->leftAxis.axisMinimum(), 0) << "bars grow from 0";
}

TEST_F(ChartsTest, StackedSegmentsDrawInOrderAndAHighlightWithoutDelegateDrawsOnly) {
    auto chart = Foundation::makeShared<BarChartView>();
    bare(*chart);
    chart->fitBars = true;
    auto set = Foundation::makeShared<BarChartDataSet>(
        ChartDataSet::Entries{Foundation::makeShared<BarChartDataEntry>(0, std::vector{0.25, 0.75}),
                              Foundation::makeShared<BarChartDataEntry>(1, 0.5)},
        "");
    set->colors = {red, blue};
    set->highlightColor = UIColor::blackColor();
    // At full strength the highlight covers the bar's own colour, so the check below can look for
    // plain black.
    set->highlightAlpha = 1;
    auto data = Foundation::makeShared<BarChartData>(std::vector{set});
    data->barWidth = 0.5;
    // With the scale ending at 1 on a view 200 pt high, the segment of 0.25 fills y 150 to 200 and
    // the one of 0.75 the rest above it. The plain bar of 0.5 reaches up to y 100.
    chart->leftAxis.setAxisMaximum(1);
    chart->setData(data);
    Recorder recorder;
    chart->setDelegate(&recorder);
    place(chart, {0, 0, 300, 200});
    // x range [-0.25, 1.25]: bar 0 spans 0..100 pt, bar 1 200..300 pt.
    auto image = picture();
    EXPECT_TRUE(pixelIs(*image, {50, 180}, red)) << "first segment at the bottom";
    EXPECT_TRUE(pixelIs(*image, {50, 60}, blue)) << "second segment above it";
    // This bar has a single segment but is the entry with index 1, so it takes the second colour,
    // blue.
    EXPECT_TRUE(pixelIs(*image, {250, 150}, blue)) << "a plain bar takes its entry's colour";
    EXPECT_TRUE(pixelIs(*image, {250, 50}, white));
    EXPECT_TRUE(pixelIs(*image, {150, 150}, white));

    // The final false keeps the delegate out of it. The selection is still stored and drawn, which
    // the black bar and the empty call list show together.
    chart->highlightValue(1, 0, -1, false);
    show();
    image = picture();
    EXPECT_TRUE(recorder.calls.empty());
    ASSERT_EQ(chart->highlighted().size(), 1u);
    EXPECT_DOUBLE_EQ(chart->highlighted()[0].yPx, 100);
    EXPECT_TRUE(pixelIs(*image, {250, 150}, UIColor::blackColor()));
    EXPECT_TRUE(pixelIs(*image, {50, 180}, red));

    // A tap on the stacked bar's top segment selects it; a tap between bars deselects.
    UIInput::tap(window, {50, 40});
    // At y 40 the tap stands for (200 - 40) / 200 = 0.8, above the first segment's 0.25, so it
    // hits the segment with index 1. The reported x is the middle of the bar, 50.
    ASSERT_EQ(recorder.calls.size(), 1u);
    ASSERT_TRUE(recorder.calls[0].highlight);
    EXPECT_EQ(recorder.calls[0].highlight->stackIndex, 1);
    EXPECT_DOUBLE_EQ(recorder.calls[0].highlight->xPx, 50);
    // x 150 lies in the gap between 100 and 200, where no bar can be hit.
    UIInput::tap(window, {150, 100});
    ASSERT_EQ(recorder.calls.size(), 2u);
    EXPECT_FALSE(recorder.calls[1].highlight);
    EXPECT_TRUE(chart->highlighted().empty());
}

TEST_F(ChartsTest, ATapOnALinePointReportsItAndASecondTapDeselects) {
    auto chart = Foundation::makeShared<LineChartView>();
    bare(*chart);
    auto set = Foundation::makeShared<LineChartDataSet>(points({{0, 0}, {1, 1}, {2, 0.5}}), "");
    chart->leftAxis.setAxisMinimum(0);
    chart->leftAxis.setAxisMaximum(1);
    chart->setData(Foundation::makeShared<LineChartData>(set));
    Recorder recorder;
    chart->setDelegate(&recorder);
    place(chart, {0, 0, 200, 100});
    // The x range 0 to 2 covers 200 pt, so the point (1, 1) is drawn at (100, 0). The tap lands
    // beside it, and the highlight must carry the point's position rather than the tap's.
    UIInput::tap(window, {95, 30});
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].entry, set->entry(1));
    EXPECT_DOUBLE_EQ(recorder.calls[0].highlight->x, 1);
    EXPECT_DOUBLE_EQ(recorder.calls[0].highlight->xPx, 100);
    EXPECT_DOUBLE_EQ(recorder.calls[0].highlight->yPx, 0);
    // Another spot, but still closest to the same point, so it counts as a second tap on the
    // selected entry.
    UIInput::tap(window, {105, 10});
    ASSERT_EQ(recorder.calls.size(), 2u);
    EXPECT_FALSE(recorder.calls[1].entry) << "the same point again deselects";
    chart->highlightPerTapEnabled = false;
    UIInput::tap(window, {95, 30});
    // With taps switched off the delegate hears nothing, neither a selection nor a deselection.
    EXPECT_EQ(recorder.calls.size(), 2u);
}

TEST_F(ChartsTest, LinesDrawCirclesAndSkipWhatCannotBeDrawn) {
    auto chart = Foundation::makeShared<LineChartView>();
    bare(*chart);
    auto set = Foundation::makeShared<LineChartDataSet>(points({{0, 0.5}, {1, NAN}, {2, 0.5}}), "");
    set->circleColors = {red, blue, blue};
    set->circleRadius = 7;
    // A hole would show another colour in the middle of the circle, which is exactly where the
    // pixels are checked.
    set->drawCircleHoleEnabled = false;
    set->setColor(UIColor::blackColor());
    set->lineWidth = 2;
    // The 20 pt on either side shrink the 240 pt view to a plot of 200, with the points at x 20,
    // 120 and 220. They also leave the outer circles, 7 pt in radius, clear of the view's edge.
    chart->extraLeftOffset = chart->extraRightOffset = 20;
    chart->leftAxis.setAxisMinimum(0);
    chart->leftAxis.setAxisMaximum(1);
    chart->setData(Foundation::makeShared<LineChartData>(set));
    place(chart, {0, 0, 240, 100});
    const auto image = picture();
    EXPECT_TRUE(pixelIs(*image, {20, 50}, red));
    EXPECT_TRUE(pixelIs(*image, {220, 50}, blue)) << "circle 2 takes colour 2";
    // The middle entry has no height to draw at, so x 120 shows no circle but the straight line
    // between its neighbours, which both stand at 0.5.
    EXPECT_TRUE(pixelIs(*image, {120, 50}, UIColor::blackColor())) << "the line joins the finite points";

    // An empty data set draws nothing.
    chart->setData(Foundation::makeShared<LineChartData>(
        Foundation::makeShared<LineChartDataSet>(ChartDataSet::Entries{}, "")));
    show();
    const auto empty = picture();
    for (CGPoint p : {CGPoint{20, 50}, CGPoint{120, 50}, CGPoint{220, 50}}) EXPECT_TRUE(pixelIs(*empty, p, white));
}

TEST_F(ChartsTest, ACubicLineWithAVerticalGradientFadesFromTopToBottom) {
    auto chart = Foundation::makeShared<LineChartView>();
    bare(*chart);
    chart->xAxis.drawLabelsEnabled = false;
    auto set =
        Foundation::makeShared<LineChartDataSet>(points({{0, 1}, {1, 1}, {2, 1}, {3, 1}}), "");
    set->mode = LineChartDataSet::Mode::cubicBezier;
    set->drawCirclesEnabled = false;
    // No line is drawn over the fill, which would disturb the pixels near the top.
    set->lineWidth = 0;
    set->drawFilledEnabled = true;
    // The faint red comes first in the gradient and the full red last. At an angle of 90 the first
    // colour ends up at the bottom, so the fill fades downwards.
    set->fill =
        LinearGradientFill{Foundation::makeShared<CGGradient>(
                               std::vector{red.withAlphaComponent(0.05).cgColor(), red.cgColor()},
                               std::vector<CGFloat>{0, 1}),
                           90};
    chart->leftAxis.setAxisMinimum(0);
    chart->leftAxis.setAxisMaximum(1);
    chart->setData(Foundation::makeShared<LineChartData>(set));
    place(chart, {0, 0, 100, 200});
    const auto image = picture();
    const auto top = image->pixelColor({50, 3});
    const auto middle = image->pixelColor({50, 100});
    const auto bottom = image->pixelColor({50, 197});
    // Checked with ASSERT because the lines below read all three colours.
    ASSERT_TRUE(top && middle && bottom);
    EXPECT_TRUE(near(*top, red, 0.1)) << *top;
    // Halfway the alpha is about 0.5, so the white behind raises green to nearly 0.5, against
    // almost 0 at the top.
    EXPECT_GT(middle->green(), top->green() + 0.3) << "lighter halfway";
    EXPECT_GT(bottom->green(), 0.9) << "nearly white at the bottom";
}

TEST_F(ChartsTest, LegendAndLabelsTakeRoomBelowThePlot) {
    auto chart = Foundation::makeShared<BarChartView>();
    chart->leftAxis.enabled = false;
    chart->rightAxis.enabled = false;
    chart->xAxis.labelPosition = XAxis::LabelPosition::bottom;
    chart->legend.horizontalAlignment = Legend::HorizontalAlignment::center;
    chart->extraBottomOffset = 16;
    // Without a minimum margin the bottom offset is just the sum of its parts, which the exact
    // comparison below relies on.
    chart->minOffset = 0;
    auto set = Foundation::makeShared<BarChartDataSet>(
        ChartDataSet::Entries{Foundation::makeShared<BarChartDataEntry>(0, std::vector{0.5, 0.5})},
        "");
    set->stackLabels = {"one", "two"};
    set->colors = {red, blue};
    chart->setData(Foundation::makeShared<BarChartData>(std::vector{set}));
    place(chart, {0, 0, 300, 200});
    ASSERT_EQ(chart->legend.entries.size(), 2u) << "one entry per stack label";
    EXPECT_EQ(chart->legend.entries[1].label, "two");
    EXPECT_GT(chart->legend.neededHeight(), 0);
    EXPECT_GT(chart->xAxis.labelHeight, 0);
    // The room below the plot consists of the extra 16, the legend with its gap and the axis
    // labels with theirs; leaving one out would let them overlap.
    EXPECT_NEAR(chart->offsetBottom(),
                16 + chart->legend.neededHeight() + chart->legend.yOffset + chart->xAxis.labelHeight +
                    chart->xAxis.yOffset,
                1e-9);
    // Custom entries replace those made from the stack labels and must survive the recalculation
    // that follows, which would otherwise build two entries from the data again.
    chart->legend.setCustom({{"only", red}});
    chart->notifyDataSetChanged();
    ASSERT_EQ(chart->legend.entries.size(), 1u);
}

} // namespace
