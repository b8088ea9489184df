/*
 * Builds the current design's last-measurement panel from the older panel's static helpers, adding
 * its own button title key and content card. Setup places the views and binds the taps, and
 * configure switches between invitation and card.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/Dashboard+LastMeasurementBlack.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/Dashboard+LastMeasurement+Empty.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/Dashboard+LastMeasurement+Taps.hpp"

namespace DashboardView {

LastMeasurementBlackView::LastMeasurementBlackView() : LastMeasurementBlackView(CGRect::zero()) {}

LastMeasurementBlackView::LastMeasurementBlackView(const CGRect& frame)
    : AppSubView(frame), emptyView(make<LastMeasurementView::EmptyView>()),
      infoView(make<MeasurementBlackContentView>()) {}

void LastMeasurementBlackView::setupViews() {
    LastMeasurementView::styleTitleLabel(*titleLabel);
    LastMeasurementView::styleViewAllButton(*viewAllButton, "new_dashboard_cards.view_all");
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(16);
    emptyView->setHidden(true);
    // Both blocks stay hidden until the first configure, although `isEmpty` is already true by
    // then.
    infoView->setHidden(true);
}

void LastMeasurementBlackView::setup() {
    AppSubView::setup();
    LastMeasurementView::assemblePanel(*this, titleLabel, viewAllButton, stackView, emptyView,
                                       infoView);
    bindTakeAndOpen(emptyView->continueButton, infoView, takeMeasurementSubject,
                    openLastMeasurementSubject, disposeBag);
}

// Sets `isEmpty` together with the two hidden flags, so after each call it matches the block on
// show. Without a measurement the card is hidden and not reconfigured.
void LastMeasurementBlackView::configure(const std::optional<HealthVariability>& measurement) {
    isEmpty = !measurement;
    emptyView->setHidden(measurement.has_value());
    infoView->setHidden(!measurement.has_value());
    if (measurement) infoView->configure(*measurement);
}

} // namespace DashboardView
