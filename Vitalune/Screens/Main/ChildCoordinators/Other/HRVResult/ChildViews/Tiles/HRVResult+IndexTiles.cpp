/*
 * Runs the stress, energy, tension and HRV tiles through one shared `configure`, which turns the
 * measurements into points, replaces the chart, and then fills the value, interpretation and
 * trend. What differs between tiles comes from virtual hooks: a subclass must give `index` and
 * `trendLook`, and may replace `chartValue`, `valueText` and `deltaHasUnit`. The HRV tile replaces
 * all three, since its chart and value line are built from the interpretation text.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Tiles/HRVResult+IndexTiles.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/ClickableResultsChart/ClickableResultsChartView.hpp"

#include <cctype>
#include <charconv>
#include <cmath>

namespace HRVResult {

IndexTileView::IndexTileView(HealthMonitor::InterpretationType type, bool hasDescription)
    : ParameterTileView(type, hasDescription, 15, 138) {}

// The card's bottom follows the last view: the description where there is one, otherwise the chart
// slot. Whether the field exists is fixed at construction, so the choice can be made once here.
void IndexTileView::setup() {
    ParameterTileView::setup();
    if (descriptionField) {
        descriptionField->makeConstraints([&](ConstraintMaker& make) {
            make.left().equalToSuperview().offset(1);
            make.right().equalToSuperview().offset(-1);
            make.top().equalTo(graphView->bottomAnchor()).offset(15);
        });
    }
    containerView->makeConstraints([&](ConstraintMaker& make) {
        if (descriptionField) {
            make.bottom().equalTo(descriptionField->bottomAnchor()).offset(5);
        } else {
            make.bottom().equalTo(graphView->bottomAnchor()).offset(5);
        }
    });
}

std::optional<double> IndexTileView::chartValue(const HealthVariability& item,
                                                const Interpreter&) const {
    return index(item);
}

std::string IndexTileView::valueText(const HealthVariability& item, const Interpreter&) const {
    return roundedText(index(item)) + "%";
}

void IndexTileView::configure(const HealthVariability& item, const Interpreter& interpreter,
                              const Trend& trend, std::int64_t, bool,
                              const std::vector<HealthVariability>& prevHealthVariabilityItems,
                              bool) {
    std::vector<TimelineChartItem> points;
    for (const auto& measurement : chronological(item, prevHealthVariabilityItems)) {
        const auto value = chartValue(measurement, interpreter);
        // A measurement without a chart value is skipped, not drawn as zero, so the chart may get
        // fewer points than there are measurements, or none.
        if (!value) continue;
        TimelineChartItem point;
        point.item = measurement;
        point.value = *value;
        point.type = type;
        point.date = measurement.date;
        points.push_back(std::move(point));
    }
    if (!graphView->subviews().empty()) {
        // The chart is made anew on each call, so the front view of the slot goes first or charts
        // would pile up. `previous` is a copy, so it does not refer into the list that the removal
        // changes.
        const auto previous = graphView->subviews().front();
        previous->removeFromSuperview();
    }
    const auto chart = make<ClickableResultsChartView>();
    graphView->addSubview(chart);
    chart->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    chart->configure(points);

    valueLabel->setText(valueText(item, interpreter));
    showInterpretation(item, interpreter);
    // The trend compares `index`, even on a tile whose chart plots another quantity.
    showTrend(item, interpreter, trend, prevHealthVariabilityItems,
              [this](const HealthVariability& m) { return index(m); }, trendLook(), deltaHasUnit());
}

double StressTileView::index(const HealthVariability& item) const { return item.bio.stress; }
double EnergyTileView::index(const HealthVariability& item) const { return item.bio.energy; }
double TensionTileView::index(const HealthVariability& item) const { return item.bio.tension; }
double HrvTileView::index(const HealthVariability& item) const {
    return item.statistical.hrvScore.elite;
}

void StressTileView::configure(const HealthVariability& item, const Interpreter& interpreter,
                               const Trend& trend, std::int64_t age, bool isMale,
                               const std::vector<HealthVariability>& prevHealthVariabilityItems,
                               bool isCompact) {
    IndexTileView::configure(item, interpreter, trend, age, isMale, prevHealthVariabilityItems,
                             isCompact);
    // Runs after the shared fill and replaces the unlimited line count set in the base
    // constructor. The field exists here because StressTileView asks for a description.
    if (isCompact) descriptionField->setNumberOfLines(2);
}

std::optional<double> HrvTileView::percentage(std::string_view interpretation) {
    std::string text;
    for (const char c : interpretation) {
        if (c != '%') text += c;
    }
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return std::nullopt;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // `from_chars` takes a minus but no plus, so a plus is stepped over by hand: "+5%" becomes
    // "+5", then 5. A sign after the plus must be refused here, or "+-5" would be read as -5.
    if (*begin == '+') {
        ++begin;
        if (begin == end || *begin == '-') return std::nullopt;
    }
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // `stop` must reach the end, so trailing text such as "63 of 100" gives nothing instead of 63.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Plots the percentage from the interpretation, while `index`, which feeds the trend and the
// brackets, is the `elite` score. The interpreter is asked again for each measurement, and a text
// that is not a number drops that point.
std::optional<double> HrvTileView::chartValue(const HealthVariability& item,
                                              const Interpreter& interpreter) const {
    return percentage(interpreter(type, item).interpretation);
}

std::string HrvTileView::valueText(const HealthVariability& item,
                                   const Interpreter& interpreter) const {
    const auto record = interpreter(type, item);
    return record.interpretation + " (" + shortestDecimal(roundedToTenth(index(item))) + " " +
           record.unit + ")";
}

} // namespace HRVResult
