/*
 * Wraps one measurement block in a swipeable cell that is configured again each time it is reused.
 * The block is made with the cell but joins the view tree at the first configure().
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Measurements/Measurements/Dashboard+DetailView+Overview+Measurements+Content+Cell.hpp"

#include "UIKit/ConstraintMaker.hpp"

namespace DashboardView::DetailView {

MeasurementsContentView::Cell::Cell() : Cell(CGRect::zero()) {}

MeasurementsContentView::Cell::Cell(const CGRect& frame)
    : SwipeCollectionViewCell(frame), measurementView(make<MeasurementContentView>()) {
    measurementView->sourceView->indicatorView->setHidden(true);
    // Turns on the line about left out intervals; the list's sizeForItemAt() makes the row higher
    // to fit it.
    measurementView->showsLeftOut = true;
}

void MeasurementsContentView::Cell::build() {
    // configure() calls this for each row the cell takes on, and the guard keeps the constraints
    // from being added again.
    if (built_) return;
    built_ = true;
    measurementView->setAccessibilityIdentifier("history.row");
    contentView()->addSubview(measurementView);
    measurementView->makeConstraints([](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.left().right().equalToSuperview().inset(15);
    });
}

void MeasurementsContentView::Cell::configure(
    const HealthVariability& measurement, const MeasurementContentView::Interpreter& interpreter) {
    build();
    measurementView->configure(measurement, interpreter);
}

void MeasurementsContentView::Cell::prepareForReuse() {
    SwipeCollectionViewCell::prepareForReuse();
    // The list's deletion() takes the record from here, so a cleared item means a cell waiting for
    // reuse offers nothing to delete.
    measurementView->item.reset();
}

} // namespace DashboardView::DetailView
