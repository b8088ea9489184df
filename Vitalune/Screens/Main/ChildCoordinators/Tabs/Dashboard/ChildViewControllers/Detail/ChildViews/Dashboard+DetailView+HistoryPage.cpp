/*
 * Lays the empty view and the given list over each other in one page; both start hidden, so the
 * page is blank until a derived class calls showList() for the first time.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Dashboard+DetailView+HistoryPage.hpp"

#include "UIKit/ConstraintMaker.hpp"

namespace DashboardView::DetailView {

HistoryPageView::HistoryPageView(std::shared_ptr<UIView> list)
    : AppSubView(CGRect::zero()), emptyView(make<MeasurementEmptyView>()), list_(std::move(list)) {}

void HistoryPageView::setupViews() {
    emptyView->setHidden(true);
    list_->setHidden(true);
    addSubview(emptyView);
    addSubview(list_);
}

void HistoryPageView::setup() {
    AppSubView::setup();
    emptyView->makeConstraints([](ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
    });
    list_->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

// The two flags are opposites, so from the first call on exactly one view is visible.
void HistoryPageView::showList(bool hasRecords) {
    list_->setHidden(!hasRecords);
    emptyView->setHidden(hasRecords);
}

} // namespace DashboardView::DetailView
