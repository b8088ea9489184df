/*
 * Shows one activity history item, a workout or a sleep, as a card filling a swipeable cell.
 * configure stores the item and builds a new card for it, and prepareForReuse drops both before
 * the cell serves another row.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Measurements/Activity/Dashboard+DetailView+Overview+Activities+Content+Cell.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info+Item.hpp"

namespace DashboardView::DetailView {

ActivitiesContentView::Cell::Cell() : Cell(CGRect::zero()) {}

ActivitiesContentView::Cell::Cell(const CGRect& frame) : SwipeCollectionViewCell(frame) {}

void ActivitiesContentView::Cell::configure(const HKActivityItem& entry) {
    item = entry;
    // Clearing first keeps cards from piling up when configure is called again without a reuse in
    // between.
    for (const auto& view : contentView()->subviews())
        view->removeFromSuperview();
    // An item with neither part leaves the cell blank, though `item` still holds it. If both are
    // set, the workout is shown.
    if (!entry.workout && !entry.sleep) return;
    const auto card =
        make<DashboardView::ActivityView::InfoView::ItemView>(entry.workout.has_value());
    if (entry.workout) {
        card->configure(entry.workout);
    } else {
        card->configure(entry.sleep);
    }
    card->setAccessibilityIdentifier("history.row");
    contentView()->addSubview(card);
    card->makeConstraints([](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.left().right().equalToSuperview().inset(15);
    });
}

void ActivitiesContentView::Cell::prepareForReuse() {
    SwipeCollectionViewCell::prepareForReuse();
    item.reset();
    for (const auto& view : contentView()->subviews())
        view->removeFromSuperview();
}

} // namespace DashboardView::DetailView
