// The app's chart views: stacked share bars, the result timeline, resting-pulse bars, trend groups
// and the comparison distribution, by their data, their taps and their pictures.

#include "../Reusable/ToolkitTestSupport.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Shared.hpp"
#include "Rx/DisposeBag.hpp"
#include "UIKit/UIInput.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/BarChart/ComparisonBarChartView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/BarChart/CustomBarChartView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/BarChart/RestPulseChart.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/BarChart/TrendsBarChartView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/ClickableResultsChart/ClickableResultsChartView.hpp"

#include <filesystem>

namespace {

using Type = HealthMonitor::InterpretationType;

// The colour has to exist under this name, because the lookup result is dereferenced without a
// check.
UIColor colourOf(const char* name) { return *UIColor::named(name); }
// Takes the digits with or without a leading "#" and gives an opaque colour; as above, the text
// has to parse.
UIColor hexColour(const char* text) { return *UIColor::make(text, 1); }

// 09:05 UTC on 3 March 2025, plus `days`.
Foundation::Date march(int days = 0) {
    // Whole days of 86400 s are added, so each item keeps the 09:05 UTC time of day that the trend
    // axis label is compared with.
    return Foundation::Date::fromTimeIntervalSince1970(1740992700 + 86400.0 * days);
}

// Single values are given on a 0 to 100 scale: the charts below turn 55 into a height of 0.55. An
// item made with nullopt stands for a result without a value, which the line chart plots at 0.
TimelineChartItem point(Type type, std::optional<double> value, int day = 0) {
    TimelineChartItem item;
    item.type = type;
    item.value = value;
    item.date = march(day);
    return item;
}

// Puts the numbers in `values` and leaves `value` empty. The scale depends on the chart: the
// stacked bars get fractions such as 0.4 and 0.6, the trend groups get percentages such as 30 and
// 40.
TimelineChartItem shares(std::vector<double> values, int day = 0) {
    auto item = point(Type::healthBalance, std::nullopt, day);
    item.values = std::move(values);
    return item;
}

// The index doubles as the day offset, so the dates rise by one day per point.
std::vector<TimelineChartItem> points(Type type, std::vector<double> values) {
    std::vector<TimelineChartItem> items;
    for (std::size_t i = 0; i < values.size(); ++i) items.push_back(point(type, values[i], static_cast<int>(i)));
    return items;
}

// A thin dark line centred on a pixel edge covers two pixels by half: both come out clearly dark.
bool darkLineAt(const UIImage& image, CGPoint at) {
    // Black covering half a white pixel gives 0.5 per channel, which the 0.65 limit lets through.
    // A position without a pixel colour counts as not dark.
    const auto c = image.pixelColor(at);
    return c && c->red() < 0.65 && c->green() < 0.65 && c->blue() < 0.65;
}

// Leaves a PNG at scale 2 in the "charts" folder of the test temp directory, for looking at by
// eye; no expectation reads it back.
void writePicture(UIView& view, const std::string& name) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "charts";
    std::filesystem::create_directories(dir);
    UIViewRendering::writePNG(view, dir / (name + ".png"), 2);
}

// The tests place a chart, configure it and call settle() before asking for barRect() or
// pixelForValues(), since those positions depend on the finished layout.
class ResultChartsTest : public ToolkitViewTest {
protected:
    // Draws, then lays out what the drawing pass placed.
    void settle() {
        show();
        show();
    }
};

TEST_F(ResultChartsTest, StackedBarsTakeTheirWidthFromTheItemCount) {
    auto chart = make<BalanceChartView>();
    // The expected widths follow 0.33 * count / 7, so 14 items give 0.66. Counts 0 and 1 are
    // treated like six items: 0.33 * 6 / 7 = 0.282857.
    const std::pair<std::size_t, double> cases[] = {{0, 0.28285714285714286}, {1, 0.28285714285714286},
                                                    {7, 0.33}, {14, 0.66}};
    for (auto [count, width] : cases) {
        std::vector<TimelineChartItem> items(count, point(Type::healthBalance, 40));
        chart->configure(items);
        EXPECT_NEAR(chart->barData()->barWidth, width, 1e-15) << count;
        EXPECT_TRUE(chart->fitBars);
    }
    chart->configure({point(Type::healthBalance, 40)});
    // The value 40 becomes a stack of its share and the rest up to 1, {0.4, 0.6}. The ASSERT has
    // to come before the dereference, as both the cast and `yValues` may be empty.
    const auto* bar = dynamic_cast<const BarChartDataEntry*>(chart->data()->dataSet(0)->entry(0).get());
    ASSERT_TRUE(bar && bar->yValues);
    EXPECT_EQ(*bar->yValues, (std::vector{0.4, 0.6}));
    EXPECT_DOUBLE_EQ(bar->x, 0);
    // A single bar at x = 0 keeps an axis up to 5, which leaves room for six slots and matches the
    // six-item bar width above.
    EXPECT_EQ(chart->xAxis.customAxisMaximum(), 5);
    EXPECT_TRUE(chart->xAxis.drawGridLinesEnabled);
    EXPECT_EQ(chart->xAxis.gridLineDashLengths, std::vector<double>{2});
    EXPECT_FALSE(chart->doNewMeasurementLaterView->isHidden());

    // Mended: five items after one undo the one-bar settings.
    chart->configure(std::vector<TimelineChartItem>(5, point(Type::healthBalance, 40)));
    // The same chart object is configured again, so whatever the one-item case set has to be reset
    // by configure() itself.
    EXPECT_FALSE(chart->xAxis.customAxisMaximum());
    EXPECT_FALSE(chart->xAxis.drawGridLinesEnabled);
    EXPECT_TRUE(chart->doNewMeasurementLaterView->isHidden());
    // The last of five bars is centred on x = 4, and fitBars widens the axis by half a bar so that
    // this bar is not cut off.
    EXPECT_NEAR(chart->xAxis.axisMaximum(), 4 + chart->barData()->barWidth / 2, 1e-12);

    // The prompt belongs to exactly one result: with no items there are no entries and it stays
    // hidden.
    chart->configure({});
    EXPECT_EQ(chart->data()->entryCount(), 0u);
    EXPECT_TRUE(chart->doNewMeasurementLaterView->isHidden());
}

TEST_F(ResultChartsTest, LabelsComeOnePerItem) {
    auto chart = make<BalanceChartView>();
    // The middle item is left without a label on purpose. If labels were collected by skipping
    // empty ones, "Wed" would slide to position 1 and stand under the wrong bar.
    auto items = std::vector{shares({0.5, 0.5}, 0), shares({0.5, 0.5}, 1), shares({0.5, 0.5}, 2)};
    items[0].chartLabel = "Mon";
    items[2].chartLabel = "Wed";
    chart->configure(items);
    EXPECT_EQ(chart->xAxis.label(0), "Mon");
    EXPECT_EQ(chart->xAxis.label(1), "") << "mended: the item without a label keeps its place";
    EXPECT_EQ(chart->xAxis.label(2), "Wed");

    // The line chart has to keep the same pairing of label and index, here with the gap at the
    // front.
    auto results = make<ClickableResultsChartView>();
    auto pointsWithLabels = points(Type::stress, {10, 20});
    pointsWithLabels[1].chartLabel = "B";
    results->configure(pointsWithLabels);
    EXPECT_EQ(results->xAxis.label(0), "");
    EXPECT_EQ(results->xAxis.label(1), "B");
}

TEST_F(ResultChartsTest, TappingAShareBarShowsItsPercentageOrReportsItsIndex) {
    auto chart = make<BalanceChartView>();
    place(chart, {0, 0, 390, 240});
    // 0.675 is 67.5 %, so the expected "68%" also pins the rounding; cutting off the decimals
    // would give 67.
    chart->configure({shares({0.675, 0.325}, 0), shares({0.624, 0.376}, 1), shares({0.3, 0.7}, 2)});
    settle();
    const auto first = chart->barRect(*std::dynamic_pointer_cast<BarChartDataEntry>(chart->data()->dataSet(0)->entry(0)));
    // The chart sits at the window's origin, so its bar rectangles serve as window positions
    // without an offset. This tap lands 5 points above the foot of the bar.
    UIInput::tap(window, {first.origin.x + first.size.width / 2, first.origin.y + first.size.height - 5});
    settle();
    EXPECT_FALSE(chart->percentageLabel->isHidden());
    EXPECT_EQ(chart->percentageLabel->text(), "68%");
    EXPECT_EQ(chart->percentageLabel->textAlignment(), NSTextAlignment::left);
    EXPECT_NEAR(chart->percentageLabel->center().x, first.origin.x + first.size.width / 2, 0.5);

    const auto last = chart->barRect(*std::dynamic_pointer_cast<BarChartDataEntry>(chart->data()->dataSet(0)->entry(2)));
    // This tap hits the top of the stack, inside the 0.7 part, yet the label reads "30%": it gives
    // the first share whichever part is touched. The text is right-aligned at the last bar and
    // left-aligned at the first.
    UIInput::tap(window, {last.origin.x + last.size.width / 2, last.origin.y + 5});
    EXPECT_EQ(chart->percentageLabel->text(), "30%");
    EXPECT_EQ(chart->percentageLabel->textAlignment(), NSTextAlignment::right);
    // The midpoint between the outer edges of the first and last bars is the centre of the middle
    // bar; 40 points left of it lies in the gap before that bar.
    UIInput::tap(window, {(first.origin.x + last.origin.x + last.size.width) / 2 - 40, last.origin.y + 5});
    EXPECT_TRUE(chart->percentageLabel->isHidden()) << "a tap beside the bars deselects";

    auto systems = make<SystemsInteractionChartView>();
    place(systems, {0, 300, 390, 240});
    systems->configure({shares({0.2, 0.3, 0.5}, 0), shares({0.2, 0.3, 0.5}, 1)});
    settle();
    std::vector<int> emitted;
    // Declared after `emitted`, so it is destroyed first and ends the subscription before the
    // vector that the callback writes to is gone.
    Rx::DisposeBag bag;
    systems->selectedIndexSubject.subscribe([&](int i) { emitted.push_back(i); }).disposed(bag);
    const auto second = systems->barRect(*std::dynamic_pointer_cast<BarChartDataEntry>(systems->data()->dataSet(0)->entry(1)));
    // barRect() is relative to the chart while the tap is in window coordinates, hence the 300
    // points by which this chart was placed lower.
    UIInput::tap(window, {second.origin.x + second.size.width / 2, 300 + second.origin.y + 10});
    // Exactly one emission is expected, carrying the index of the bar and not of the touched
    // share.
    EXPECT_EQ(emitted, std::vector{1});
    // This chart reports the index instead of a percentage, so the label is shown but holds no
    // text.
    EXPECT_EQ(systems->percentageLabel->text(), "");
    EXPECT_FALSE(systems->percentageLabel->isHidden());
    ASSERT_EQ(systems->legend.entries.size(), 3u);
    EXPECT_EQ(systems->legend.entries[0].label, "VLF");
}

TEST_F(ResultChartsTest, BalanceBarsShowRestBelowStress) {
    auto chart = make<BalanceChartView>();
    place(chart, {0, 0, 390, 240});
    chart->configure({shares({0.4, 0.6}, 0), shares({0.7, 0.3}, 1)});
    settle();
    writePicture(*chart, "balance");
    const auto image = UIViewRendering::image(*chart);
    const auto bar = chart->barRect(*std::dynamic_pointer_cast<BarChartDataEntry>(chart->data()->dataSet(0)->entry(0)));
    const double x = bar.origin.x + bar.size.width / 2;
    const double bottom = bar.origin.y + bar.size.height;
    // The first bar is 0.4 over 0.6, counted from the foot: 20 % of the height falls in the lower
    // colour and 80 % in the upper one. Swapping the stack order would swap both samples.
    EXPECT_TRUE(pixelIs(*image, {x, bottom - bar.size.height * 0.2}, hexColour("#37B155")));
    EXPECT_TRUE(pixelIs(*image, {x, bottom - bar.size.height * 0.8}, hexColour("#F25568")));
    // A full bar width from the centre is half a width past the bar's edge, so the background has
    // to show there.
    EXPECT_TRUE(pixelIs(*image, {x + bar.size.width, bottom - 10}, UIColor::whiteColor()));
    ASSERT_EQ(chart->legend.entries.size(), 2u);
    EXPECT_EQ(chart->legend.entries[0].label, Foundation::Bundle::main()->localizedString("result_rest", "", "Localization"));
}

TEST_F(ResultChartsTest, OneStressResultDrawsAPlaceholderAndThePrompt) {
    auto chart = make<ClickableResultsChartView>();
    place(chart, {0, 0, 390, 200});
    chart->configure({point(Type::stress, 55)});
    settle();
    const auto set = std::dynamic_pointer_cast<LineChartDataSet>(chart->data()->dataSet(0));
    // One result yields two entries: the real one at x = 0 and a placeholder at x = 1, joined by a
    // dashed line.
    ASSERT_EQ(set->entryCount(), 2u);
    EXPECT_DOUBLE_EQ(set->entry(0)->y, 0.55);
    EXPECT_DOUBLE_EQ(set->entry(1)->x, 1);
    EXPECT_DOUBLE_EQ(set->entry(1)->y, 0.67);
    EXPECT_EQ(set->lineDashLengths, std::vector<double>{3});
    EXPECT_FALSE(chart->doNewMeasurementLaterView->isHidden());
    EXPECT_EQ(chart->xAxis.entries(), (std::vector<double>{0, 1, 2, 3, 4, 5}));
    // The item has no chartLabel, yet its slot gets a text here, whereas an unlabelled point among
    // two stays blank. The five slots after it are blank.
    EXPECT_NE(chart->xAxis.label(0), "");
    for (double x : {1, 2, 3, 4, 5}) EXPECT_EQ(chart->xAxis.label(x), "") << x;
    // These offsets hold for the 390 x 200 size given above; another size may need other numbers.
    EXPECT_EQ(chart->doNewMeasurementLaterView->frame().origin.x, 117);
    EXPECT_EQ(chart->doNewMeasurementLaterView->frame().origin.y, 28);

    // Chart positions can be used directly in the window's picture because the chart is placed at
    // its origin.
    const auto green = chart->pixelForValues(0, 0.55);
    const auto grey = chart->pixelForValues(1, 0.67);
    auto image = UIViewRendering::image(*window);
    EXPECT_TRUE(pixelIs(*image, green, colourOf("secondary_green")));
    EXPECT_TRUE(pixelIs(*image, grey, ClickableResultsChartView::placeholderColor()));

    UIInput::tap(window, green);
    settle();
    writePicture(*chart, "result-one-stress");
    EXPECT_EQ(chart->labelMarker->labelText, "55%");
    EXPECT_EQ(chart->labelMarker->label->text(), "55%");
    EXPECT_FALSE(chart->labelMarker->isHidden());
    // The earlier picture was taken before the tap, so the window is rendered again to get the
    // marker line.
    image = UIViewRendering::image(*window);
    EXPECT_TRUE(darkLineAt(*image, {green.x, green.y - 20})) << "the marker line above the dot";
    EXPECT_TRUE(darkLineAt(*image, {green.x, green.y + 20})) << "and below it";
    // Three points to the side has to be white, which tells a thin line from a wide dark area.
    EXPECT_TRUE(pixelIs(*image, {green.x + 3, green.y + 20}, UIColor::whiteColor()));
}

TEST_F(ResultChartsTest, HeartRateTapShowsTheBareNumberAndGreyStyleFollowsTheFirstItem) {
    auto chart = make<ClickableResultsChartView>();
    place(chart, {0, 0, 390, 200});
    chart->configure(points(Type::bpm, {62, 70}));
    settle();
    EXPECT_TRUE(chart->doNewMeasurementLaterView->isHidden());
    EXPECT_EQ(chart->xAxis.entries().size(), 2u);
    // 70 bpm is plotted at 0.7, like a percentage, but the marker shows it without the "%" that a
    // stress value gets.
    UIInput::tap(window, chart->pixelForValues(1, 0.7));
    EXPECT_EQ(chart->labelMarker->labelText, "70");

    auto styled = points(Type::stress, {30, 40});
    // A font on the first item is what switches the chart to the grey style; the second item has
    // none.
    styled[0].font = UIFont::systemFont(10);
    chart->configure(styled);
    EXPECT_TRUE(colorNear(chart->xAxis.labelTextColor, colourOf("secondary_light_gray"), 0.001));
    EXPECT_TRUE(colorNear(chart->xAxis.gridColor, hexColour("DFE9EE"), 0.001));
    EXPECT_TRUE(colorNear(chart->data()->dataSet(0)->color(0), hexColour("EDF1F3"), 0.001));
    // Same chart, no font now: the colours set by the styled call must not linger.
    chart->configure(points(Type::stress, {30, 40}));
    EXPECT_FALSE(colorNear(chart->xAxis.labelTextColor, colourOf("secondary_light_gray"), 0.001))
        << "mended: the grey style follows the current first item";

    chart->configure({});
    // The data set still exists when there are no items, just without entries, and the axis keeps
    // six blank slots.
    EXPECT_EQ(chart->data()->dataSet(0)->entryCount(), 0u);
    EXPECT_TRUE(chart->doNewMeasurementLaterView->isHidden());
    EXPECT_EQ(chart->xAxis.entries().size(), 6u);
    for (double x : chart->xAxis.entries()) EXPECT_EQ(chart->xAxis.label(x), "");

    // A missing value keeps its place in the line: it is drawn at 0 with a black dot instead of
    // being left out.
    auto noValue = point(Type::energy, std::nullopt);
    chart->configure({noValue, point(Type::energy, 50, 1)});
    EXPECT_DOUBLE_EQ(chart->data()->dataSet(0)->entry(0)->y, 0);
    EXPECT_TRUE(colorNear(std::dynamic_pointer_cast<LineChartDataSet>(chart->data()->dataSet(0))->circleColors[0],
                          UIColor::blackColor(), 0.001));
}

TEST_F(ResultChartsTest, RestPulseBarsStandOnTheirCategoryBands) {
    auto chart = Foundation::makeShared<RestPulseChart>();
    place(chart, {0, 0, 300, 160});
    // The first group is given as 100 before 95, but its bars come out in rising order. The groups
    // themselves keep the given order, so 70 stays last.
    chart->configure({{{{100, 0.1}, {95, 0.2}}, RestPulseChartModelType::tachycardia},
                      {{{70, 0.5}}, RestPulseChartModelType::normal}});
    settle();
    EXPECT_EQ(chart->xAxis.label(0), "95");
    EXPECT_EQ(chart->xAxis.label(1), "100");
    EXPECT_EQ(chart->xAxis.label(2), "70");
    const double expectedShares[] = {0.2, 0.1, 0.5};
    std::vector<std::shared_ptr<ChartDataEntry>> entries;
    // Bars may be spread over several data sets, so all entries are gathered in set order; their x
    // has to run on as 0, 1, 2 across the groups.
    for (const auto& set : chart->data()->dataSets()) for (const auto& e : set->entries()) entries.push_back(e);
    ASSERT_EQ(entries.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(entries[i]->x, static_cast<double>(i));
        EXPECT_DOUBLE_EQ(std::dynamic_pointer_cast<BarChartDataEntry>(entries[i])->yValues->front(), expectedShares[i]);
    }

    const auto tachycardia = RestPulseChartModel::color(RestPulseChartModelType::tachycardia);
    const auto normal = RestPulseChartModel::color(RestPulseChartModelType::normal);
    // A band at 0.25 over white.
    const auto band = [](const UIColor& c) {
        // Blending at 0.25 over white: a channel of 0.2 becomes 1 - 0.25 * 0.8 = 0.8, and a
        // channel of 1 stays 1.
        return UIColor(1 - 0.25 * (1 - c.red()), 1 - 0.25 * (1 - c.green()), 1 - 0.25 * (1 - c.blue()), 1);
    };
    // Renders a new picture on each call, so the same samples can be compared before and after a
    // redraw.
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        const auto image = UIViewRendering::image(*chart);
        // Three bars share the 300 points, 100 for each slot. Offsets 12 and 87 lie beside the
        // bar, where the band shows; 50 is the bar's centre.
        const double w = 100, y = 60;
        EXPECT_TRUE(pixelIs(*image, {w * 0 + 12, y}, band(tachycardia)));
        EXPECT_TRUE(pixelIs(*image, {w * 1 + 87, y}, band(tachycardia)));
        EXPECT_TRUE(pixelIs(*image, {w * 2 + 12, y}, band(normal)));
        EXPECT_TRUE(pixelIs(*image, {w * 2 + 87, y}, band(normal)));
        // Height 0.1 is inside the first bar's share of 0.2, while 0.9 further down is above it
        // and shows the tint.
        EXPECT_TRUE(pixelIs(*image, {w * 0 + 50, chart->pixelForValues(0, 0.1).y}, tachycardia)) << "the share";
        EXPECT_TRUE(pixelIs(*image, {w * 2 + 50, chart->pixelForValues(2, 0.25).y}, normal));
        EXPECT_TRUE(pixelIs(*image, {w * 0 + 50, chart->pixelForValues(0, 0.9).y}, band(tachycardia)))
            << "the remainder at 0.25";
        EXPECT_TRUE(pixelIs(*image, {w * 0 + 1, y}, UIColor::whiteColor())) << "free slot end";
    };
    check("first pass");
    writePicture(*chart, "rest-pulse");
    // The tap forces another drawing pass. Bands laid over the earlier ones would add up, 0.25
    // twice covering 0.4375 of the white, and the samples would turn out too strong.
    UIInput::tap(window, {150, 100});
    settle();
    check("after a tap redraw (mended)");

    // The pixel at (12, 60) held the first band before, so white here means that the bands go away
    // together with the data.
    chart->configure({});
    settle();
    const auto empty = UIViewRendering::image(*chart);
    EXPECT_TRUE(pixelIs(*empty, {12, 60}, UIColor::whiteColor()));
}

TEST_F(ResultChartsTest, TrendPercentLabelsStandEvenlyLikeTheirGridLines) {
    // The five labels of the percent axis ("%", 25, 50, 75, 100) inside the plot, read as runs of
    // label-grey rows at the plot's left edge: one run per label, as far apart as the grid lines
    // (the top one included), none touching the next. Both heights of the chart on the dashboard
    // and on the trends page.
    for (const double height : {190.0, 260.0}) {
        SCOPED_TRACE(height);
        auto chart = Foundation::makeShared<TrendsBarChartView>();
        place(chart, {0, 0, 326, height});
        chart->drawChart({shares({60, 30, 85})});
        settle();
        const auto image = UIViewRendering::image(*chart);
        // One point inside the plot, where the scan for label pixels starts.
        const double left = chart->contentRect().origin.x + 1;
        // Looks at seven neighbouring columns, as a glyph need not touch every one of them in a
        // given row. Rows count as inked when one opaque enough pixel is dark in red and green.
        const auto inked = [&](double y) {
            for (double x = left; x < left + 7; x += 1) {
                const auto c = image->pixelColor({x, y});
                if (c && c->alpha() > 0.5 && c->red() < 0.58 && c->green() < 0.58) return true;
            }
            return false;
        };
        std::vector<std::pair<double, double>> runs;  // first and last row of each label
        for (double y = 0; y < height; y += 1) {
            if (!inked(y)) continue;
            // Joins a row to the run that ended just above it: ink on rows 10, 11, 12 and 20 gives
            // (10, 12) and (20, 20). Exact comparison works because y takes whole numbers only.
            if (!runs.empty() && runs.back().second == y - 1) {
                runs.back().second = y;
            } else {
                runs.emplace_back(y, y);
            }
        }
        // Labels that touch would merge into one run and lower the count, so the spacing checks
        // below need all five first.
        ASSERT_EQ(runs.size(), 5u) << "one run of rows per label";
        // y grows downwards, so the pixel of 0 minus the pixel of 25 is the positive distance
        // between neighbouring grid lines.
        const double step = chart->pixelForValues(0, 0).y - chart->pixelForValues(0, 25).y;
        for (std::size_t i = 1; i < runs.size(); ++i) {
            SCOPED_TRACE(i);
            // A difference of 3 leaves two empty rows: a label ending on row 40 allows the next to
            // start on row 43.
            EXPECT_GE(runs[i].first - runs[i - 1].second, 3) << "labels touch";
            // The lower edges are compared, with 1.5 points of slack because the runs are measured
            // in whole rows.
            EXPECT_NEAR(runs[i].second - runs[i - 1].second, step, 1.5) << "uneven label";
        }
    }
}

TEST_F(ResultChartsTest, TrendGroupsKeepTheirItemsAndPercentGrid) {
    auto chart = Foundation::makeShared<TrendsBarChartView>();
    place(chart, {0, 0, 390, 260});
    // The second item has two values instead of three; it has to keep its group without moving the
    // third item.
    auto items = std::vector{shares({30, 40, 50}, 0), shares({10, 20}, 1), shares({60, 70, 80}, 2)};
    items[2].chartLabel = "Today";
    chart->drawChart(items);
    settle();
    writePicture(*chart, "trends");
    const auto data = chart->barData();
    ASSERT_EQ(data->dataSetCount(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // Each data set holds one share of every item. The middle set stands at the centre of its
        // group, so item k is found at x = k + 1.
        EXPECT_NEAR(data->dataSet(1)->entry(k)->x, k + 1.0, 1e-12) << "mended: group k is item k";
    }
    EXPECT_DOUBLE_EQ(data->dataSet(0)->entry(1)->y, 0) << "the short item's bars are empty";
    EXPECT_DOUBLE_EQ(data->dataSet(2)->entry(2)->y, 80);
    // Without a chartLabel the text is made from the item's date, time above day; a given label
    // such as "Today" replaces it. Position 0 comes before the first group and is blank.
    EXPECT_EQ(chart->xAxis.label(1), "9:05 AM\n03 Mar");
    EXPECT_EQ(chart->xAxis.label(3), "Today");
    EXPECT_EQ(chart->xAxis.label(0), "");
    EXPECT_DOUBLE_EQ(chart->xAxis.axisMaximum(), 7.5);
    EXPECT_EQ(chart->leftAxis.entries(), (std::vector<double>{0, 25, 50, 75, 100}));
    // The lowest tick carries the unit in place of a 0.
    EXPECT_EQ(chart->leftAxis.label(0), "%");
    EXPECT_EQ(chart->leftAxis.label(75), "75");
    ASSERT_EQ(chart->legend.entries.size(), 3u);

    // The dashed grid line at 25 %: grid colour and gaps in turn, away from the bars.
    const auto image = UIViewRendering::image(*chart);
    const double y = std::floor(chart->pixelForValues(0, 25).y);
    // x = 3.6 is to the right of the third and last group at 3, so no bar covers the grid line
    // there.
    const double from = chart->pixelForValues(3.6, 0).x;
    // Of the 40 samples more than 10 must be near the grid colour and more than 10 must not; a
    // solid line or a missing one would leave one counter near zero.
    int dark = 0, light = 0;
    for (double x = from; x < from + 40; x += 1) {
        const auto c = image->pixelColor({x, y});
        ASSERT_TRUE(c);
        (colorNear(*c, colourOf("secondary_light_gray"), 0.15) ? dark : light) += 1;
    }
    EXPECT_GT(dark, 10);
    EXPECT_GT(light, 10);
    // The third item's first value is 60, so height 30 is the middle of that bar. The same spot is
    // tapped next, which makes sure that the tap really meets a bar.
    const auto stressBar = chart->pixelForValues(data->dataSet(0)->entry(2)->x, 30);
    EXPECT_TRUE(pixelIs(*image, stressBar, colourOf("secondary_red")));

    UIInput::tap(window, stressBar);
    EXPECT_TRUE(chart->highlighted().empty()) << "a tap selects nothing";

    // Nine groups do not stretch the axis: it still ends at 7.5, although the ninth group is at x
    // = 9.
    chart->drawChart(std::vector<TimelineChartItem>(9, shares({1, 2, 3})));
    EXPECT_NEAR(chart->barData()->dataSet(1)->entry(8)->x, 9, 1e-12);
    EXPECT_DOUBLE_EQ(chart->xAxis.axisMaximum(), 7.5);
}

TEST_F(ResultChartsTest, ComparisonMarksOneBarWithALineAbove) {
    auto chart = Foundation::makeShared<ComparisonBarChartView>();
    place(chart, {0, 0, 300, 150});
    std::vector<std::pair<int, int>> distribution;
    // Fifteen pairs of axis value and bar height: values 40, 45 up to 110, heights cycling through
    // 2, 3, 4, 5.
    for (int j = 0; j < 15; ++j) distribution.emplace_back(40 + 5 * j, 2 + j % 4);
    // The second argument is an index, not an axis value: 4 marks the bar labelled 40 + 5 * 4 =
    // 60. The highlight comes from configure() itself, without a tap.
    chart->configure(distribution, 4);
    settle();
    writePicture(*chart, "comparison");
    ASSERT_EQ(chart->highlighted().size(), 1u);
    EXPECT_DOUBLE_EQ(chart->highlighted()[0].x, 4);
    EXPECT_EQ(chart->xAxis.label(4), "60");
    const auto image = UIViewRendering::image(*chart);
    const auto marked = chart->barRect(*std::dynamic_pointer_cast<BarChartDataEntry>(chart->data()->dataSet(0)->entry(4)));
    // The bar next to the marked one serves as the comparison for the unmarked colour.
    const auto plain = chart->barRect(*std::dynamic_pointer_cast<BarChartDataEntry>(chart->data()->dataSet(0)->entry(3)));
    const double cx = marked.origin.x + marked.size.width / 2;
    EXPECT_TRUE(pixelIs(*image, {cx + 3, marked.origin.y + marked.size.height - 3}, colourOf("primary_medium_black")));
    EXPECT_TRUE(pixelIs(*image, {plain.origin.x + plain.size.width / 2, plain.origin.y + plain.size.height - 3},
                        colourOf("secondary_light_gray")));
    // Half the bar's top edge is the middle of the free space above it; together with the sample
    // at y = 2 this shows the line reaching from the top towards the bar.
    EXPECT_TRUE(darkLineAt(*image, {cx, marked.origin.y / 2})) << "the 1-pt line above the bar";
    EXPECT_TRUE(darkLineAt(*image, {cx, 2})) << "from the chart's top";
    EXPECT_TRUE(pixelIs(*image, {std::floor(cx) + 2, marked.origin.y / 2}, UIColor::whiteColor()));
    EXPECT_DOUBLE_EQ(chart->marker()->frame().size.width, 1);

    // Without an index the previous highlight has to be cleared and its marker hidden, as the
    // chart is reused.
    chart->configure(distribution, std::nullopt);
    settle();
    EXPECT_TRUE(chart->highlighted().empty());
    EXPECT_TRUE(chart->marker()->isHidden());

    // This overload takes names with colours and fills the legend, keeping the given order.
    chart->configure({{"You", UIColor::redColor()}, {"Others", UIColor::grayColor()}});
    EXPECT_TRUE(chart->legend.enabled);
    ASSERT_EQ(chart->legend.entries.size(), 2u);
    EXPECT_EQ(chart->legend.entries[1].label, "Others");
}

} // namespace
