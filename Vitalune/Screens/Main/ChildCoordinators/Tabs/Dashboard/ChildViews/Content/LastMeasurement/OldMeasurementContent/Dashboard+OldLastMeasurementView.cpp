/*
 * Switches between the invitation and the summary by hiding one of them. The constructor makes the
 * three children, setupViews hides both cards, setup stacks them above the view-all row and binds
 * the taps to the two subjects, and configure decides which card shows. A stack view gives hidden
 * children no space, so the row moves up under whichever card is visible.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/OldMeasurementContent/Dashboard+OldLastMeasurementView.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/Dashboard+LastMeasurement+Taps.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/OldMeasurementContent/Dashboard+OldLastMeasurementView+Empty.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/OldMeasurementContent/Dashboard+OldLastMeasurementView+Info.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/OldMeasurementContent/Dashboard+OldLastMeasurementView+ViewAll.hpp"

namespace DashboardView {

OldLastMeasurementView::OldLastMeasurementView() : OldLastMeasurementView(CGRect::zero()) {}

OldLastMeasurementView::OldLastMeasurementView(const CGRect& frame)
    : AppSubView(frame), emptyView(make<EmptyView>()), infoView(make<InfoView>()),
      viewAll(make<ViewAll>()) {}

void OldLastMeasurementView::setupViews() {
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(16);
    // Until the first configure neither card shows, so the view is just the view-all row, 56 high.
    emptyView->setHidden(true);
    infoView->setHidden(true);
}

void OldLastMeasurementView::setup() {
    AppSubView::setup();
    addSubview(stackView);
    stackView->addArrangedSubview(emptyView);
    stackView->addArrangedSubview(infoView);
    stackView->addArrangedSubview(viewAll);
    stackView->makeConstraints([](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
    });
    // The invitation can't derive a height from its content, so it is fixed here; with the spacing
    // of 16 and the row of 56 the panel is then 247 high.
    emptyView->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(175); });
    bindTakeAndOpen(emptyView->continueButton, infoView, takeMeasurementSubject,
                    openLastMeasurementSubject, disposeBag);
}

void OldLastMeasurementView::configure(const std::optional<HealthVariability>& measurement) {
    // The two flags are opposites, so exactly one card shows after this call.
    emptyView->setHidden(measurement.has_value());
    infoView->setHidden(!measurement.has_value());
    if (measurement) infoView->configure(*measurement);
}

} // namespace DashboardView
