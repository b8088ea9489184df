/*
 * Shows three percentages per measurement as a group of bars over a fixed stretch of axis with
 * room for seven groups. The constructor fixes the look and the 0 to 100 scale. drawChart splits
 * the items into three parallel data sets, lets the chart library group them, and lines up the
 * label formatter and x axis with the resulting positions. Bar width, spacings, label skip and
 * axis end depend on one another and have to be changed together.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/BarChart/TrendsBarChartView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/AxisValueFormatters.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/ChartStyle.hpp"

#include <cctype>

namespace {
// First letter of each word upper-case, the rest lower-case (ASCII letters).
std::string capitalized(std::string text) {
    bool start = true;
    for (auto& c : text) {
        // The character functions are undefined for negative values, which a plain char can hold
        // for non-ASCII bytes.
        const auto u = static_cast<unsigned char>(c);
        if (std::isalpha(u)) {
            c = static_cast<char>(start ? std::toupper(u) : std::tolower(u));
            start = false;
        } else if (u < 0x80) {
            // A space or line break starts a new word, a digit does not: "07 MAR" becomes "07
            // Mar". Bytes of non-ASCII letters leave the state alone, so the letter after an
            // accented one stays lower-case.
            start = !std::isdigit(u);
        }
    }
    return text;
}
} // namespace

std::string TrendsBarChartView::PercentAxisFormatter::stringForValue(double value, const AxisBase* axis) const {
    if (value == 0) return "%";
    return DefaultAxisValueFormatter().stringForValue(value, axis);
}

TrendsBarChartView::TrendsBarChartView() {
    setupChart();
}

void TrendsBarChartView::setupChart() {
    setBackgroundColor(UIColor::clearColor());
    ChartStyle::makeReadOnly(*this);
    extraTopOffset = 1;
    extraBottomOffset = 16;
    minOffset = 0;
    legend.orientation = Legend::Orientation::horizontal;
    legend.xEntrySpace = 16;
    legend.font = ChartStyle::font("SFProDisplay-Regular", 16);
    legend.textColor = ChartStyle::named("primary_gray");
    legend.horizontalAlignment = Legend::HorizontalAlignment::center;
    legend.formSize = 12;
    legend.formToTextSpace = 4;
    legend.yOffset = 0;
    rightAxis.enabled = false;
    leftAxis.setAxisMinimum(0);
    leftAxis.setAxisMaximum(100);
    leftAxis.xOffset = 1;
    leftAxis.yOffset = 9;
    leftAxis.labelTextColor = ChartStyle::named("primary_gray");
    leftAxis.labelPosition = YAxis::LabelPosition::insideChart;
    leftAxis.labelFont = ChartStyle::font("SFProDisplay-Regular", 11);
    // Forcing five labels over 0 to 100 puts them at 0, 25, 50, 75 and 100, so the lowest is
    // exactly 0 and is the one shown as "%".
    leftAxis.setLabelCount(5, true);
    leftAxis.drawAxisLineEnabled = false;
    leftAxis.drawZeroLineEnabled = true;
    leftAxis.zeroLineWidth = 1;
    leftAxis.zeroLineColor = ChartStyle::named("secondary_light_gray");
    leftAxis.gridLineWidth = 1;
    leftAxis.axisLineWidth = 1;
    leftAxis.axisLineColor = ChartStyle::named("secondary_light_gray");
    leftAxis.gridColor = ChartStyle::named("secondary_light_gray");
    leftAxis.gridLineDashLengths = {2};
    leftAxis.gridLineDashPhase = 2;
    leftAxis.axisLineDashLengths = {2};
    leftAxis.axisLineDashPhase = 2;
    leftAxis.valueFormatter = Foundation::makeShared<PercentAxisFormatter>();
    xAxis.drawAxisLineEnabled = true;
    xAxis.axisLineColor = ChartStyle::named("secondary_light_gray");
    xAxis.drawGridLinesEnabled = false;
    xAxis.labelPosition = XAxis::LabelPosition::bottom;
    xAxis.labelTextColor = ChartStyle::named("primary_gray");
    xAxis.labelFont = ChartStyle::font("SFCompactDisplay-Medium", 9);
    xAxis.setGranularity(1);
    xAxis.setAxisMinimum(0);
}

void TrendsBarChartView::drawChart(const std::vector<TimelineChartItem>& items) {
    std::vector<std::string> labels;
    ChartDataSet::Entries stress, tension, energy;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        // A label supplied with the item wins; otherwise the time goes on the first line and the
        // date on the second.
        labels.push_back(item.chartLabel
                             ? *item.chartLabel
                             : ChartLabelText::uppercased(ChartLabelText::shortTime(item.date)) +
                                   capitalized(ChartLabelText::formatted(item.date, "\ndd MMM")));
        // Values count only when all three are there; an item with two gets three zero bars but
        // keeps its place and label, so later groups do not shift.
        const bool complete = item.values && item.values->size() > 2;
        const auto value = [&](std::size_t k) { return complete ? (*item.values)[k] : 0.0; };
        const double x = static_cast<double>(i);
        stress.push_back(Foundation::makeShared<BarChartDataEntry>(x, value(0)));
        tension.push_back(Foundation::makeShared<BarChartDataEntry>(x, value(1)));
        energy.push_back(Foundation::makeShared<BarChartDataEntry>(x, value(2)));
    }
    const auto set = [](ChartDataSet::Entries entries, const char* title, const char* colour) {
        auto s = Foundation::makeShared<BarChartDataSet>(std::move(entries),
                                                         ChartStyle::localized(title));
        s->setColor(ChartStyle::named(colour));
        return s;
    };
    auto data = Foundation::makeShared<BarChartData>(
        std::vector{set(std::move(stress), "stress_title", "secondary_red"),
                    set(std::move(tension), "tension_title", "secondary_orange"),
                    set(std::move(energy), "energy_title", "secondary_green")});
    data->barWidth = 0.18;
    // One group takes 0.4 + 3 * (0.18 + 0.02) = 1 x unit, so labels one unit apart stay aligned
    // with the groups. Starting at 0.5, group 0 spans 0.5 to 1.5 and is centred on 1. Grouping
    // replaces the x values given above and uses barWidth, which must therefore be set first.
    data->groupBars(0.5, 0.4, 0.02);
    data->setDrawValues(false);
    auto formatter = Foundation::makeShared<LabelAxisValueFormatter>(std::move(labels));
    // Group 0 is centred on x 1 rather than 0, hence the skip of one label.
    formatter->amountOfLabelsToSkip = 1;
    xAxis.valueFormatter = formatter;
    // The seventh group spans 6.5 to 7.5 and ends exactly here. The end stays fixed, so a few
    // measurements keep the same bar width instead of stretching.
    xAxis.setAxisMaximum(7.5);
    xAxis.setLabelCount(7, false);
    setData(data);
}

