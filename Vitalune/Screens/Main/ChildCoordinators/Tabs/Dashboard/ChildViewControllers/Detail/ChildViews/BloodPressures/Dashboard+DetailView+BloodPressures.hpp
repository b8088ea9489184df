#pragma once
// The blood-pressure page of the detail screen: every reading by calendar month, newest month and
// newest reading first, each row with its values, category and date. A row swiped to the left
// uncovers its delete action; the action asks for confirmation in an alert, and a confirmed
// deletion goes out on `deleteSubject` with "Measurement_deleted". The owner pushes the full list
// into `items` and shows the list or the empty view itself. When the app returns to the
// foreground, an alert the nearest controller presents is dismissed. Made with
// make<BloodPressuresView>(); main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/BloodPressures/Dashboard+DetailView+BloodPressures+Cell.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/BloodPressures/Dashboard+DetailView+BloodPressures+Section.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Dashboard+Detail+MeasurementEmptyView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Dashboard+DetailView+HistoryList.hpp"

#include "Rx/BehaviorRelay.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/RxCollectionViewSectionedAnimatedDataSource.hpp"

#include <memory>
#include <vector>

namespace DashboardView::DetailView {

class BloodPressuresView : public HistoryListView {
public:
    using Section = BloodPressuresSection;
    using Header = BloodPressuresHeader;
    using Cell = BloodPressuresCell;
    using DataSource = RxCollectionViewSectionedAnimatedDataSource<Section>;

    BloodPressuresView();

    [[nodiscard]] std::string className() const override { return "BloodPressuresView"; }

    std::shared_ptr<DataSource> dataSource;
    // Input: the readings, in any order.
    Rx::BehaviorRelay<std::vector<BloodPressureMeasurement>> items{
        std::vector<BloodPressureMeasurement>{}};
    // Output: a reading whose deletion was confirmed.
    Rx::PublishSubject<BloodPressureMeasurement> deleteSubject;
    const std::shared_ptr<MeasurementEmptyView> emptyView;

protected:
    void setupViews() override;
    void setup() override;
    [[nodiscard]] std::function<void()> deletion(const IndexPath& indexPath) override;
};

} // namespace DashboardView::DetailView
