/*
 * Sets the caption once with the views and the rate on each configure(), taking the unit from the
 * localised texts each time.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info+Item+Pulse.hpp"

#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

using Pulse = ActivityView::InfoView::ItemView::PulseView;

void Pulse::setupViews() {
    ActivityColumnView::setupViews();
    titleLabel->setText(PanelText::localized("bpm_title"));
}

void Pulse::configure(std::optional<double> heartRate) {
    const auto unit = PanelText::localized("bpm_unit");
    // Set before the early return, so a column showing "-" takes the same width as one with a
    // rate.
    invisibleValueLabel()->setText("200 " + unit);
    // A comparison with not-a-number is false, so it shows "-" too.
    if (!heartRate || !(*heartRate > 0)) {
        valueLabel->setText("-");
        return;
    }
    valueLabel->setText(std::to_string(roundedInt(*heartRate)) + " " + unit);
}

} // namespace DashboardView
