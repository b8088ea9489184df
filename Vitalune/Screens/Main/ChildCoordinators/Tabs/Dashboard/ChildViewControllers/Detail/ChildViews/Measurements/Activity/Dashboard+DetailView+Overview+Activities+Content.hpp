#pragma once
// The activity history list: every imported night and workout by calendar month, newest month
// and newest entry first (equal dates keep the order given), one dashboard activity card a row (a
// workout's card for an entry holding both). A row swiped to the left uncovers its trash action,
// which asks for confirmation in an action sheet; a confirmed deletion goes out on
// `deleteSubject` and is tracked as "Measurement_deleted" {"type": "activity"}. The list itself
// changes only through update(). Made with make<ActivitiesContentView>(); main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Dashboard+DetailView+HistoryList.hpp"

#include "Rx/BehaviorRelay.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/RxCollectionViewSectionedAnimatedDataSource.hpp"
#include "Vitalune/Services/HealthKit/HKActivityItem.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace DashboardView::DetailView {

class ActivitiesContentView : public HistoryListView {
public:
    using Section = MonthSection<HKActivityItem>;
    class Cell;
    using Header = DetailView::Header;
    using DataSource = RxCollectionViewSectionedAnimatedDataSource<Section>;

    ActivitiesContentView();

    [[nodiscard]] std::string className() const override { return "ContentView"; }

    Rx::PublishSubject<HKActivityItem> deleteSubject;
    std::shared_ptr<DataSource> dataSource;
    // The entries last given to update(), oldest first.
    Rx::BehaviorRelay<std::vector<HKActivityItem>> items{std::vector<HKActivityItem>{}};

    // Shows the entries; a non-empty list also attaches the refresh control.
    void update(const std::vector<HKActivityItem>& entries);
    // The entry at `indexPath` of the sections shown; none outside them.
    [[nodiscard]] std::optional<HKActivityItem> item(const IndexPath& indexPath) const;

    // The month sections of `entries` in the current calendar, each entry dated by its date().
    [[nodiscard]] static std::vector<Section> sections(const std::vector<HKActivityItem>& entries);

protected:
    void setup() override;
    [[nodiscard]] std::function<void()> deletion(const IndexPath& indexPath) override;
};

} // namespace DashboardView::DetailView
