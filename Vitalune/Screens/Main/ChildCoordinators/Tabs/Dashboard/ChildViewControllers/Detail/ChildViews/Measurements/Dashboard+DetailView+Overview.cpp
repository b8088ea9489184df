#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Measurements/Dashboard+DetailView+Overview.hpp"

#include "Foundation/DateFormatter.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+PanelText.hpp"

#include <cmath>

namespace DashboardView::DetailView {

using PanelText::localized;

namespace {

std::string dateLine(Foundation::Date date) {
    Foundation::DateFormatter formatter;
    formatter.setDateStyle(Foundation::DateFormatter::Style::medium);
    formatter.setTimeStyle(Foundation::DateFormatter::Style::shortStyle);
    return formatter.string(date);
}

} // namespace

Overview::Overview()
    : AppSubView(CGRect::zero()), measurementsView(make<OverviewList>()),
      activitiesView(make<OverviewList>()) {
    measurementsView->emptyView->setTexts(localized("dashboard_no_measurements"),
                                          localized("dashboard_take_daily_measurement"),
                                          localized("dashboard_take_measurement"));
    activitiesView->emptyView->setTexts("No Activities Yet",
                                        "Track your sleep and workout to watch your activities.", "");
    activitiesView->emptyView->takeMeasurementView->setHidden(true);
}

void Overview::setupViews() {
    setBackgroundColor(UIColor::make("#ECF1F4"));
    segmentedControl->insertSegment("Measurement", 0, false);
    segmentedControl->insertSegment("Activity", 1, false);
    segmentedControl->setBackgroundColor(PanelText::namedColor("secondary_bg_gray"));
    segmentedControl->setSelectedSegmentTintColor(UIColor::whiteColor());
    headerView->setBackgroundColor(UIColor::whiteColor());
    addSubview(headerView);
    addSubview(measurementsView);
    addSubview(activitiesView);
    headerView->addSubview(segmentedControl);
}

void Overview::setup() {
    AppSubView::setup();
    headerView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor());
        make.left().right().equalToSuperview();
    });
    segmentedControl->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(10);
        make.left().right().equalToSuperview().inset(16);
        make.height().equalTo(32);
        make.bottom().equalToSuperview().offset(-8);
    });
    for (const auto& list : {measurementsView, activitiesView}) {
        list->makeConstraints([&](ConstraintMaker& make) {
            make.top().equalTo(headerView->bottomAnchor());
            make.left().right().bottom().equalToSuperview();
        });
    }
    const auto weak = std::weak_ptr(std::static_pointer_cast<Overview>(shared_from_this()));
    selectedSegmentIndexValue(segmentedControl)
        .skip(1)
        .subscribe([weak](int index) {
            if (const auto self = weak.lock()) self->showSegment(index);
        })
        .disposed(disposeBag);
}

void Overview::showSegment(int index) {
    measurementsView->setHidden(index != 0);
    activitiesView->setHidden(index == 0);
    measurementSectionSelectedSubject.onNext(index == 0);
}

void Overview::configure(std::optional<int> index, const std::vector<HealthVariability>& items,
                         const std::vector<HKActivityItem>& activities, const TrendInterpreter&) {
    if (index) {
        segmentedControl->setSelectedSegmentIndex(*index);
        if (!didOnce) {
            showSegment(*index);
            didOnce = true;
        }
    }
    updateMeasurements(items);
    updateActivities(activities);
}

void Overview::updateMeasurements(const std::vector<HealthVariability>& items) {
    items_ = items;
    std::vector<OverviewList::Row> rows;
    for (const auto& item : items)
        rows.push_back({dateLine(item.date), std::to_string(static_cast<long long>(std::lround(item.bpm.mean))) + " bpm"});
    measurementsView->update(std::move(rows));
}

void Overview::updateActivities(const std::vector<HKActivityItem>& activities) {
    activities_ = activities;
    std::vector<OverviewList::Row> rows;
    for (const auto& activity : activities) rows.push_back({dateLine(activity.date()), ""});
    activitiesView->update(std::move(rows));
}

Rx::Observable<HealthVariability> Overview::measurementSelected() {
    const auto weak = std::weak_ptr(std::static_pointer_cast<Overview>(shared_from_this()));
    return measurementsView->selected().compactMap([weak](int at) -> std::optional<HealthVariability> {
        const auto self = weak.lock();
        if (!self || at < 0 || static_cast<std::size_t>(at) >= self->items_.size()) return std::nullopt;
        return self->items_[static_cast<std::size_t>(at)];
    });
}

Rx::Observable<HKActivityItem> Overview::activitySelected() {
    const auto weak = std::weak_ptr(std::static_pointer_cast<Overview>(shared_from_this()));
    return activitiesView->selected().compactMap([weak](int at) -> std::optional<HKActivityItem> {
        const auto self = weak.lock();
        if (!self || at < 0 || static_cast<std::size_t>(at) >= self->activities_.size()) return std::nullopt;
        return self->activities_[static_cast<std::size_t>(at)];
    });
}

void Overview::reloadLists() {
    measurementsView->reloadData();
    activitiesView->reloadData();
}

} // namespace DashboardView::DetailView
