/*
 * Connects a stream of readings to a sectioned list and maps a swiped row back to the reading it
 * shows. Each list pushed into `items` is regrouped by month and bound to the collection view,
 * whose data source dequeues and fills the cells. The base class handles the swipe and the alert,
 * and asks deletion() for the work to run on confirmation.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/BloodPressures/Dashboard+DetailView+BloodPressures.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Extensions/UIKit/UICollectionView+Registration.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView::DetailView {

using PanelText::localized;

namespace {

HistoryListView::Metrics bloodPressureMetrics() {
    HistoryListView::Metrics metrics;
    metrics.rowHeight = 62;
    metrics.headerHeight = 48;
    metrics.sectionBottomInset = 16;
    metrics.confirmationStyle = UIAlertControllerStyle::alert;
    // With this off, the base list picks the `never` adjustment, so only the content insets it
    // sets itself apply.
    metrics.adjustsInsets = false;
    return metrics;
}

} // namespace

BloodPressuresView::BloodPressuresView()
    : HistoryListView(bloodPressureMetrics()), emptyView(make<MeasurementEmptyView>()) {
    emptyView->setTexts(localized("dashboard_no_readings"),
                        localized("dashboard_can_use_bp_montor"), localized("dashboard_add_bp"));
    // Both classes are registered during construction, ahead of the binding in setup(), because
    // dequeuing an unregistered class fails.
    registerCell<Cell>(*collectionView());
    registerHeader<Header>(*collectionView());
}

void BloodPressuresView::setupViews() {
    HistoryListView::setupViews();
    // Added after the list, so the empty view lies in front of it.
    addSubview(emptyView);
}

void BloodPressuresView::setup() {
    HistoryListView::setup();
    emptyView->makeConstraints([](ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
    });
    // The view owns the data source, so a strong capture in its cell closure would form a cycle
    // and neither would be released.
    const auto weak =
        std::weak_ptr(std::static_pointer_cast<BloodPressuresView>(shared_from_this()));
    dataSource = Foundation::makeShared<DataSource>(
        [weak](DataSource&, UICollectionView& view, const IndexPath& at,
               const BloodPressureMeasurement& reading) -> std::shared_ptr<UICollectionViewCell> {
            auto cell = dequeue<Cell>(view, at);
            cell->delegate = weak;
            cell->configure(reading);
            return cell;
        });
    provideMonthHeaders<Header>(*dataSource);
    bindItems(items.asObservable().map([](const std::vector<BloodPressureMeasurement>& readings) {
        return makeBloodPressureSections(readings, Foundation::Calendar::current());
    }),
              collectionView(), dataSource)
        .disposed(disposeBag);
}

// Reads the reading from the cell instead of looking it up in `items`, whose order need not match
// the sorted sections. When no cell or no reading is found at the path, the result is an empty
// function and confirmDeletion() stops before showing an alert.
std::function<void()> BloodPressuresView::deletion(const IndexPath& indexPath) {
    const auto cell = cellForItem<Cell>(*collectionView(), indexPath);
    if (!cell || !cell->item) return {};
    return deletionSending(std::static_pointer_cast<BloodPressuresView>(shared_from_this()),
                           &BloodPressuresView::deleteSubject, *cell->item, "blood_pressure");
}

} // namespace DashboardView::DetailView
