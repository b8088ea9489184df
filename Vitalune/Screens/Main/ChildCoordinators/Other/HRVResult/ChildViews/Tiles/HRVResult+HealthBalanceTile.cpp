/*
 * Fills the health-balance tile by adding a bar chart and a description to the shared
 * ParameterTileView layout. The value text, the chart points and the trend all read the balance
 * through `health`, so they show the same quantity. `configure` ignores the age, gender and
 * compact arguments.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Tiles/HRVResult+HealthBalanceTile.hpp"

#include "UIKit/ConstraintMaker.hpp"

namespace HRVResult {

namespace {
double health(const HealthVariability& item) { return item.bio.balance.health; }
} // namespace

HealthBalanceTileView::HealthBalanceTileView(HealthMonitor::InterpretationType type)
    : ParameterTileView(type, true, 23, 145) {}

void HealthBalanceTileView::setupViews() {
    ParameterTileView::setupViews();
    graphView->addSubview(chartView);
}

// The description hangs 15 below the chart slot and the card ends 5 below the description, so a
// longer text makes a taller card. `setupViews` must have added the views first, because Auto
// Layout can only relate views that share an ancestor.
void HealthBalanceTileView::setup() {
    ParameterTileView::setup();
    descriptionField->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(1);
        make.right().equalToSuperview().offset(-1);
        make.top().equalTo(graphView->bottomAnchor()).offset(15);
    });
    containerView->makeConstraints([&](ConstraintMaker& make) {
        make.bottom().equalTo(descriptionField->bottomAnchor()).offset(5);
    });
    chartView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void HealthBalanceTileView::configure(const HealthVariability& item,
                                      const Interpreter& interpreter, const Trend& trend,
                                      std::int64_t, bool,
                                      const std::vector<HealthVariability>& prevHealthVariabilityItems,
                                      bool) {
    std::vector<TimelineChartItem> items;
    // With no earlier measurements the list is `item` alone, so the chart still gets one point.
    for (const auto& measurement : chronological(item, prevHealthVariabilityItems)) {
        TimelineChartItem point;
        point.item = measurement;
        point.value = health(measurement);
        point.type = type;
        point.date = measurement.date;
        items.push_back(std::move(point));
    }
    chartView->configure(items);
    valueLabel->setText(roundedText(health(item)) + "%");
    showInterpretation(item, interpreter);
    showTrend(item, interpreter, trend, prevHealthVariabilityItems, health, {true}, true);
}

} // namespace HRVResult
