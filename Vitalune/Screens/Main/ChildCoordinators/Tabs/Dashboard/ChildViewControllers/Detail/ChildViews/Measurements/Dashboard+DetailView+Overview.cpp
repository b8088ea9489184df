/*
 * Switches between two history lists under a segmented header and hands their row taps on as
 * records. Both lists start hidden, and showList() is the one place that uncovers one and reports
 * it; it is reached from the first configure() with an index and from a segment the user picks.
 * New data goes to both lists at every configure(), whichever is on show. setupViews() must come
 * before setup(), whose constraints need the views in place.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Measurements/Dashboard+DetailView+Overview.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Dashboard+DetailView+SegmentStyle.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UILayoutGuide.hpp"

namespace DashboardView::DetailView {

Overview::Overview()
    : AppSubView(CGRect::zero()), measurementsView(make<MeasurementsView>()),
      activitiesView(make<ActivitiesView>()) {}

void Overview::setupViews() {
    setBackgroundColor(UIColor::make("#EDF1F3"));
    segmentedControl->insertSegment("Measurement", 0, false);
    segmentedControl->insertSegment("Activity", 1, false);
    styleSegmentedControl(*segmentedControl);
    headerView->setBackgroundColor(UIColor::whiteColor());
    separateImageView->setBackgroundColor(UIColor{0, 0, 0, 0.04});
    // Hidden until an index is known, so neither list shows up under a header without a selection.
    measurementsView->setHidden(true);
    activitiesView->setHidden(true);
    addSubview(headerView);
    addSubview(measurementsView);
    addSubview(activitiesView);
    headerView->addSubview(segmentedControl);
    headerView->addSubview(separateImageView);
}

void Overview::setup() {
    AppSubView::setup();
    headerView->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(50);
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor());
        make.left().right().equalToSuperview();
    });
    // 10 points above and 32 of control leave 8 of the header's 50 below it, the last one taken by
    // the separator line.
    segmentedControl->makeConstraints([](ConstraintMaker& make) {
        make.height().equalTo(32);
        make.top().equalToSuperview().offset(10);
        make.left().right().equalToSuperview().inset(16);
    });
    separateImageView->makeConstraints([](ConstraintMaker& make) {
        make.height().equalTo(1);
        make.left().bottom().right().equalToSuperview();
    });
    for (const std::shared_ptr<UIView>& list : {std::static_pointer_cast<UIView>(measurementsView),
                                                std::static_pointer_cast<UIView>(activitiesView)}) {
        list->makeConstraints([&](ConstraintMaker& make) {
            make.top().equalTo(headerView->bottomAnchor());
            make.left().bottom().right().equalToSuperview();
        });
    }
    // The subscription lives in this view's own dispose bag, so a strong pointer in it would keep
    // the view alive for good.
    const auto weak = std::weak_ptr(std::static_pointer_cast<Overview>(shared_from_this()));
    selectedSegmentIndexValue(segmentedControl)
        .skip(1)
        .subscribe([weak](int index) {
            if (const auto self = weak.lock()) self->showList(index);
        })
        .disposed(disposeBag);
}

// Expects 0 or 1. Index 0 shows the measurements and sends true, 1 shows the activities and sends
// false; each list is hidden only by the other's index, so a different number would uncover both.
void Overview::showList(int index) {
    measurementsView->setHidden(index == 1);
    activitiesView->setHidden(index == 0);
    measurementSectionSelectedSubject.onNext(index == 0);
}

void Overview::configure(std::optional<int> index, const std::vector<HealthVariability>& items,
                         const std::vector<HKActivityItem>& activities,
                         const Interpreter& interpreter) {
    // Without an index the selection and the visible list stay as they are, and only the data
    // below is replaced. UIKit sends no value change for an index set from code, so the starting
    // list has to be shown by a direct call.
    if (index) {
        segmentedControl->setSelectedSegmentIndex(*index);
        if (!didOnce) {
            showList(*index);
            didOnce = true;
        }
    }
    measurementsView->update(items, interpreter);
    activitiesView->update(activities);
}

// The tapped path is looked up when the tap arrives, in the sections shown at that moment.
// compactMap drops the empty results, so subscribers receive records only. The list is held
// weakly, so a subscription doesn't keep it alive.
Rx::Observable<HealthVariability> Overview::measurementItemSelected() {
    const auto weak = std::weak_ptr(measurementsView->contentView);
    return measurementsView->contentView->collectionView()->itemSelected().compactMap(
        [weak](const IndexPath& at) -> std::optional<HealthVariability> {
            const auto list = weak.lock();
            return list ? list->item(at) : std::nullopt;
        });
}

Rx::Observable<HKActivityItem> Overview::activityItemSelected() {
    const auto weak = std::weak_ptr(activitiesView->contentView);
    return activitiesView->contentView->collectionView()->itemSelected().compactMap(
        [weak](const IndexPath& at) -> std::optional<HKActivityItem> {
            const auto list = weak.lock();
            return list ? list->item(at) : std::nullopt;
        });
}

// Redraws the rows from the records the lists already hold; no new data or sections are made.
void Overview::reloadLists() {
    measurementsView->contentView->collectionView()->reloadData();
    activitiesView->contentView->collectionView()->reloadData();
}

} // namespace DashboardView::DetailView
