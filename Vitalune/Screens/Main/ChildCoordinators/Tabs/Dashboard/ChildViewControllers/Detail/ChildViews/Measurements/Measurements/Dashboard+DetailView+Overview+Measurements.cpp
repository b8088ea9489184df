/*
 * Puts the measurement list on show when there are measurements and an empty view with localized
 * texts when there are none.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Measurements/Measurements/Dashboard+DetailView+Overview+Measurements.hpp"

#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView::DetailView {

using PanelText::localized;

MeasurementsView::MeasurementsView() : MeasurementsView(make<ContentView>()) {}

// Taking the content as a parameter lets one list serve both the base class, which is initialised
// first, and the member.
MeasurementsView::MeasurementsView(std::shared_ptr<ContentView> content)
    : HistoryPageView(content), contentView(std::move(content)) {
    emptyView->setTexts(localized("dashboard_no_measurements"),
                        localized("dashboard_take_daily_measurement"),
                        localized("dashboard_take_measurement"));
}

void MeasurementsView::update(const std::vector<HealthVariability>& items,
                              ContentView::Interpreter interpreter) {
    // The list is filled before it is shown. With no measurements it isn't configured at all and
    // keeps its former rows and interpreter.
    if (!items.empty()) contentView->configure(items, std::move(interpreter));
    showList(!items.empty());
}

} // namespace DashboardView::DetailView
