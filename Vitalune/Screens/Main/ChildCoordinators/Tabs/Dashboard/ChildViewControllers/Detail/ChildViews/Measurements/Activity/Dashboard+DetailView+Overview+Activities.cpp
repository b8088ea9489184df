/*
 * Puts either the activity list or the empty view on show, depending on whether update() was given
 * any entries.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Measurements/Activity/Dashboard+DetailView+Overview+Activities.hpp"

namespace DashboardView::DetailView {

ActivitiesView::ActivitiesView() : ActivitiesView(make<ContentView>()) {}

// The base is initialised first and gets the content as an lvalue; only then does the member take
// the pointer over, so both refer to one list.
ActivitiesView::ActivitiesView(std::shared_ptr<ContentView> content)
    : HistoryPageView(content), contentView(std::move(content)) {
    emptyView->setTexts("No Activities Yet",
                        "Track your sleep and workout to watch your activities.", "");
    emptyView->takeMeasurementView->setHidden(true);
}

void ActivitiesView::update(const std::vector<HKActivityItem>& items) {
    // An empty list isn't passed on, so the content keeps the entries it had while it is out of
    // view.
    if (!items.empty()) contentView->update(items);
    showList(!items.empty());
}

} // namespace DashboardView::DetailView
