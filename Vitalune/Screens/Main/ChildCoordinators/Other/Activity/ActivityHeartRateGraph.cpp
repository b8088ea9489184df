/*
 * Stacks three guide lines, a line chart and four value labels, and fills them from one call. The
 * views are added back to front, then placed by frames in layoutSubviews rather than by
 * constraints. show() passes on the samples, writes the labels, sets the range of both value axes
 * and asks for a new layout, because the label frames depend on their text.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/ActivityHeartRateGraph.hpp"

#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/ChartStyle.hpp"

namespace {

// A string that does not parse as a colour gives a clear one, so what is drawn with it is
// invisible instead of failing.
UIColor hexColor(const char* hex) {
    return UIColor::make(hex).value_or(UIColor::clearColor());
}

} // namespace

ActivityHeartRateGraph::CustomLineChart::CustomLineChart() {
    ChartStyle::plainLineChart(*this);
    setUserInteractionEnabled(false);
}

void ActivityHeartRateGraph::CustomLineChart::setData(const std::vector<double>& samples) {
    LineChartView::setData(ChartStyle::smoothLineData(samples, hexColor("#F25568"), 1,
                                                      hexColor("#F25568").withAlphaComponent(0),
                                                      hexColor("#F25560").withAlphaComponent(0.7)));
}

ActivityHeartRateGraph::ActivityHeartRateGraph()
    : AppSubView(CGRect::zero()), customLineChart(make<CustomLineChart>()) {}

void ActivityHeartRateGraph::setupViews() {
    // Subview order is drawing order: the guide lines lie behind the chart's fill, and the labels,
    // added last, lie over it.
    for (const auto& line : {line1ImageView, line2ImageView, line3ImageView}) {
        line->setImage(UIImage::named("ActivitySleep/img_graph_line"));
        line->setAlpha(0.15);
        addSubview(line);
    }
    addSubview(customLineChart);
    for (const auto& label : {value1label, value2label, value3label, value4label}) {
        label->setTextColor(UIColor::whiteColor().withAlphaComponent(0.6));
        if (const auto font = UIFont::make("SFProDisplay-Regular", 12)) label->setFont(*font);
        addSubview(label);
    }
}

void ActivityHeartRateGraph::layoutSubviews() {
    AppSubView::layoutSubviews();
    const auto size = bounds().size;
    customLineChart->setFrame({0, 0, size.width, size.height});
    // Each guide line's bottom edge sits at its fraction of the height; the labels under lines
    // 1 to 3 start 5 pt below them, the top label 8 pt below the top edge.
    const double fractions[] = {0.25, 0.5, 0.75};
    const std::shared_ptr<UIImageView> lines[] = {line1ImageView, line2ImageView, line3ImageView};
    const std::shared_ptr<UILabel> labels[] = {value2label, value3label, value4label};
    // The frame takes the size of the label's current text, so a label whose text changes needs
    // another layout pass.
    const auto place = [](UILabel& label, double top) {
        const auto fit = label.intrinsicContentSize();
        label.setFrame({8, top, fit.width, fit.height});
    };
    place(*value1label, 8);
    // At a height of 180 the lines end at 45, 90.5 and 135, and the labels under them start at 50,
    // 95.5 and 140.
    for (int i = 0; i < 3; ++i) {
        const double bottom = size.height * fractions[i];
        // Line 2 is centred on the middle rather than ending on it.
        const double lineBottom = i == 1 ? bottom + 0.5 : bottom;
        lines[i]->setFrame({0, lineBottom - 1, size.width, 1});
        place(*labels[i], lineBottom + 5);
    }
}

void ActivityHeartRateGraph::show(const std::vector<double>& samples,
                                  const std::array<int, 4>& marks) {
    customLineChart->setData(samples);
    value1label->setText(std::to_string(marks[3]));
    value2label->setText(std::to_string(marks[2]));
    value3label->setText(std::to_string(marks[1]));
    value4label->setText(std::to_string(marks[0]));
    // Marks of 50, 70, 90 and 110 give both axes the range 40 to 120; four equal marks still leave
    // a span of 20.
    for (auto* axis : {&customLineChart->leftAxis, &customLineChart->rightAxis}) {
        axis->setAxisMaximum(marks[3] + 10);
        axis->setAxisMinimum(marks[0] - 10);
    }
    // Called after the limits are set, so the chart recalculates with the new range as well as the
    // new data.
    customLineChart->notifyDataSetChanged();
    setNeedsLayout();
}
