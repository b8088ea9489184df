// The chart items' point colours, the four axis formatters and the two markers.

#include "../Reusable/ToolkitTestSupport.hpp"
#include "Charts/BarLineChartViewBase.hpp"
#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/AxisValueFormatters.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/BarSolidLineMarkerView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/LabelMarker.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/TimelineChartItem.hpp"

namespace {

using Type = HealthMonitor::InterpretationType;

// 10:30 UTC on 5 March 2025.
const auto fifthOfMarch = Foundation::Date::fromTimeIntervalSince1970(1741170600);

// Checks the chart helpers at the edges of their ranges: colours by value, axis texts by position,
// and marker frames by the selected point. The colour and formatter tests call the objects
// directly, while the line chart test lays out a real chart of known size, highlights a point and
// compares both the marker's frames and the drawn pixels. Catalogue colours are dereferenced at
// once, so a name absent from the catalogue is not handled.
UIColor catalogue(const char* name) { return *UIColor::named(name); }

TimelineChartItem chartItem(Type type, std::optional<double> value) {
    TimelineChartItem i;
    i.type = type;
    i.value = value;
    return i;
}

// Compares the four channels exactly, without tolerance, and so regardless of how a colour was
// made.
bool sameColour(const UIColor& a, const UIColor& b) {
    return a.red() == b.red() && a.green() == b.green() && a.blue() == b.blue() && a.alpha() == b.alpha();
}

class ChartItemsTest : public ToolkitViewTest {};

TEST_F(ChartItemsTest, PointColoursFollowTheParametersBands) {
    const auto green = catalogue("secondary_green"), orange = catalogue("secondary_orange"), red = catalogue("secondary_red");
    struct Case {
        Type type;
        double value;
        UIColor expected;
    };
    // The values sit on and just past the band edges, with the upper edge belonging to the lower
    // band: stress 60 is green and 60.5 orange, 90 orange and 91 red. For energy and hrv the order
    // is turned round and high values are green. A summary has no bands and gives a clear colour.
    const Case cases[] = {
        {Type::stress, 60, green},   {Type::stress, 60.5, orange}, {Type::stress, 90, orange},
        {Type::stress, 91, red},     {Type::energy, 20, red},      {Type::energy, 25, orange},
        {Type::energy, 31, green},   {Type::tension, 2, green},    {Type::tension, 6, orange},
        {Type::tension, 6.5, red},   {Type::hrv, 10, red},         {Type::hrv, 75, orange},
        {Type::hrv, 76, green},      {Type::summary, 50, UIColor(0, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.value);
        EXPECT_TRUE(sameColour(chartItem(c.type, c.value).resolvedPointColor(), c.expected));
    }
    EXPECT_TRUE(sameColour(chartItem(Type::stress, std::nullopt).resolvedPointColor(), UIColor::blackColor()));
    // 95 would be red by the stress bands, so blue shows that an explicit colour comes first; it
    // also holds once the value is gone.
    auto explicitColour = chartItem(Type::stress, 95);
    explicitColour.pointColor = UIColor::blueColor();
    EXPECT_TRUE(sameColour(explicitColour.resolvedPointColor(), UIColor::blueColor()));
    explicitColour.value.reset();
    EXPECT_TRUE(sameColour(explicitColour.resolvedPointColor(), UIColor::blueColor()));

    // The pulse has no fixed bands here: its colour comes from the interpreter, which needs a
    // measurement to judge. With either one absent the point is black, even though it has the
    // value 62.
    auto pulse = chartItem(Type::bpm, 62);
    EXPECT_TRUE(sameColour(pulse.resolvedPointColor(), UIColor::blackColor())) << "no interpreter";
    std::vector<Type> asked;
    pulse.interpreter = [&](Type type, const HealthVariability&) {
        asked.push_back(type);
        return HMHealthMonitor::Interpretation{"", "", "", "", {"normal", UIColor::greenColor()}, ""};
    };
    EXPECT_TRUE(sameColour(pulse.resolvedPointColor(), UIColor::blackColor())) << "no measurement";
    pulse.item = HealthVariability{};
    EXPECT_TRUE(sameColour(pulse.resolvedPointColor(), UIColor::greenColor()));
    // One entry means the interpreter was not called while the measurement was missing.
    EXPECT_EQ(asked, std::vector{Type::bpm});
}

TEST_F(ChartItemsTest, FormattersDropTheFractionAndAnswerEmptyOutsideTheirData) {
    LabelAxisValueFormatter labels({"a", "b", "c"});
    labels.amountOfLabelsToSkip = 1;
    // With one label skipped the index is the whole part of the value less 1: 1.9 becomes 1, then
    // index 0, "a"; 3 becomes index 2, "c". 0 falls before the first label and 4 after the last,
    // so both are empty.
    const std::pair<double, const char*> skipped[] = {{0, ""}, {1.0, "a"}, {1.9, "a"}, {3, "c"}, {4, ""}};
    for (auto [value, text] : skipped) EXPECT_EQ(labels.stringForValue(value, nullptr), text) << value;
    labels.amountOfLabelsToSkip = 0;
    // Cutting the fraction goes towards zero, so -0.5 becomes 0 and still gives the first label,
    // while -1 is outside.
    EXPECT_EQ(labels.stringForValue(-0.5, nullptr), "a");
    EXPECT_EQ(labels.stringForValue(-1, nullptr), "");
    // NaN has no whole number to convert to, and the conversion is undefined in C++, so it has to
    // be answered before any index is made.
    EXPECT_EQ(labels.stringForValue(NAN, nullptr), "");

    DateAxisValueFormatter dates({fifthOfMarch}, "d MMM", true);
    // 0.7 is cut to index 0, the one date given. The month is expected in capitals here, unlike in
    // the timeline's text below.
    EXPECT_EQ(dates.stringForValue(0.7, nullptr), "5 MAR");
    EXPECT_EQ(dates.stringForValue(1, nullptr), "");

    TimelineChartXAxisFormatter timeline;
    EXPECT_EQ(timeline.stringForValue(0, nullptr), "") << "no dates";
    timeline.dates = std::vector{fifthOfMarch};
    timeline.isOneValueChart = true;
    // The expected hour is the date's UTC hour, so it holds where the formatter works in UTC. In a
    // chart of one value just position 0 is labelled.
    EXPECT_EQ(timeline.stringForValue(0, nullptr), "10:30 AM\n5 Mar");
    for (double v : {1.0, 2.0, 6.0}) EXPECT_EQ(timeline.stringForValue(v, nullptr), "") << v;

    RestPulseChartXAxisFormatter pulses;
    EXPECT_EQ(pulses.stringForValue(0, nullptr), "");
    pulses.valuesToShow = std::vector{95, 100, 70};
    // 1.5 is cut to index 1, which holds 100; 3 is one past the last index.
    EXPECT_EQ(pulses.stringForValue(1.5, nullptr), "100");
    EXPECT_EQ(pulses.stringForValue(3, nullptr), "");
}

TEST_F(ChartItemsTest, LabelMarkerFollowsTheSelectedPointOnLineChartsOnly) {
    auto chart = Foundation::makeShared<LineChartView>();
    // The offsets and the hidden x axis make the plot's height exact: 228 - 28 = 200. With the
    // left axis fixed to 0 to 1, a point's height follows from its value: 0.25 lies 150 points
    // below the plot's top, at 178.
    chart->minOffset = 0;
    chart->extraTopOffset = 28;
    chart->xAxis.enabled = false;
    chart->leftAxis.setAxisMinimum(0);
    chart->leftAxis.setAxisMaximum(1);
    auto set = Foundation::makeShared<LineChartDataSet>(
        ChartDataSet::Entries{Foundation::makeShared<ChartDataEntry>(0, 0.5),
                              Foundation::makeShared<ChartDataEntry>(1, 0.5),
                              Foundation::makeShared<ChartDataEntry>(2, 0.25)},
        "");
    // One colour for each entry in order, so the dot's colour tells which point was taken: green
    // for the third, red for the first.
    set->circleColors = {UIColor::redColor(), UIColor::blueColor(), UIColor::greenColor()};
    set->circleRadius = 7;
    chart->setData(Foundation::makeShared<LineChartData>(set));
    auto marker = make<LabelMarker>();
    marker->chartView = chart.get();
    chart->setMarker(marker);
    place(chart, {0, 0, 300, 228});
    const auto plot = chart->contentRect();
    ASSERT_DOUBLE_EQ(plot.size.height, 200);

    // Set before the highlight, because the marker reads its text when its content is refreshed.
    marker->labelText = "55%";
    chart->highlightValue(2, 0, -1, false);
    show();
    const auto& h = chart->highlighted().at(0);
    // The marker's origin is the selected point, so the line starts yPx above it, at the chart's
    // top edge, and runs the full 228 points down. Half a point to the left centres the 1-point
    // line on the point.
    EXPECT_DOUBLE_EQ(marker->lineIndicatorView->frame().origin.y, -h.yPx);
    EXPECT_DOUBLE_EQ(marker->lineIndicatorView->frame().size.height, 228);
    EXPECT_DOUBLE_EQ(marker->lineIndicatorView->frame().origin.x, -0.5);
    EXPECT_EQ(marker->label->text(), "55%");
    EXPECT_LT(marker->label->frame().origin.x, 0) << "right half: the label is left of the line";
    // The label's right edge stays 8 points left of the line, whatever the width of its text.
    EXPECT_DOUBLE_EQ(marker->label->frame().origin.x + marker->label->frame().size.width, -8);
    EXPECT_TRUE(sameColour(*marker->circleView->backgroundColor(), UIColor::greenColor()));
    // The dot is centred on the origin: a radius of 7 gives a box from -7 with sides of 14.
    EXPECT_EQ(marker->circleView->frame(), (CGRect{-7, -7, 14, 14}));
    EXPECT_DOUBLE_EQ(marker->frame().origin.x, h.xPx);

    const auto picture = UIViewRendering::image(*window);
    EXPECT_TRUE(pixelIs(*picture, {h.xPx, h.yPx}, UIColor::greenColor())) << "the dot";
    // The dot ends at about 178 + 7 = 185, so a pixel at 220 can show the line alone.
    EXPECT_TRUE(pixelIs(*picture, {h.xPx, 220}, catalogue("primary_medium_black"))) << "the line below it";

    chart->highlightValue(0, 0, -1, false);
    show();
    // The first point is in the left half, so the label changes sides and starts 8 points to the
    // right.
    EXPECT_DOUBLE_EQ(marker->label->frame().origin.x, 8);
    EXPECT_TRUE(sameColour(*marker->circleView->backgroundColor(), UIColor::redColor()));

    // On a bar chart nothing moves.
    auto bars = Foundation::makeShared<BarChartView>();
    bars->setData(
        Foundation::makeShared<BarChartData>(std::vector{Foundation::makeShared<BarChartDataSet>(
            ChartDataSet::Entries{Foundation::makeShared<BarChartDataEntry>(0, 1)}, "")}));
    auto barMarker = make<LabelMarker>();
    barMarker->chartView = bars.get();
    barMarker->labelText = "x";
    // Called directly with a hand-made highlight, so no chart layout is needed. The marker's text
    // is set to "x", yet the label stays empty, because the refresh stops for a chart that is not
    // a line chart.
    barMarker->refreshContent(*bars->data()->dataSet(0)->entry(0), Highlight{0, 1, 100, 50, 0, -1});
    EXPECT_EQ(barMarker->lineIndicatorView->frame(), CGRect::zero());
    EXPECT_EQ(barMarker->label->text(), "");
    EXPECT_FALSE(barMarker->circleView->backgroundColor());
}

TEST_F(ChartItemsTest, BarLineMarkerRunsFromTheTopDownToTheBar) {
    BarSolidLineMarkerView marker;
    // The highlight puts the bar's top at x 120, y 80. The marker is 80 high and shifted up by 80,
    // so it runs from y 0 down to the bar, and the shift of -0.5 centres its 1-point width on x
    // 120.
    marker.refreshContent(ChartDataEntry(3, 10), Highlight{3, 10, 120, 80, 0, -1});
    EXPECT_EQ(marker.frame(), (CGRect{0, 0, 1, 80}));
    EXPECT_DOUBLE_EQ(marker.offset.x, -0.5);
    EXPECT_DOUBLE_EQ(marker.offset.y, -80);
}

} // namespace
