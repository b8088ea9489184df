/*
 * Writes the caption and the duration as they are given; the invisible label gets the same text on
 * each call, whatever the duration's length.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info+Item+Duration.hpp"

namespace DashboardView {

void ActivityView::InfoView::ItemView::DurationView::configure(const std::string& title,
                                                               const std::string& value) {
    titleLabel->setText(title);
    valueLabel->setText(value);
    invisibleValueLabel()->setText("Walking");
}

} // namespace DashboardView
