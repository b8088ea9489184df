#pragma once
// The overview page of the detail screen, in its plain form: a two-segment header ("Measurement",
// "Activity") over the list of measurements or of imported activities. configure() selects the
// segment it is given (the first such call also shows only that list and reports whether the
// measurements are shown) and updates both lists; a user pick switches the list and reports the
// same. Selections go out as the chosen entries. Made with make<Overview>(); main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Measurements/Dashboard+DetailView+Overview+List.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Trends/Dashboard+DetailView+Trends+Cards.hpp"

#include "Rx/PublishSubject.hpp"
#include "Rx/ReplaySubject.hpp"
#include "UIKit/UISegmentedControl.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Services/HealthKit/HKActivityItem.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace DashboardView::DetailView {

class Overview : public AppSubView {
public:
    Overview();

    [[nodiscard]] std::string className() const override { return "Overview"; }

    // True while the measurements segment is selected.
    Rx::ReplaySubject<bool> measurementSectionSelectedSubject{1};
    const std::shared_ptr<UIView> headerView = std::make_shared<UIView>();
    const std::shared_ptr<UISegmentedControl> segmentedControl = std::make_shared<UISegmentedControl>();
    const std::shared_ptr<OverviewList> measurementsView;
    const std::shared_ptr<OverviewList> activitiesView;
    bool didOnce = false;
    // Deletions the lists report.
    Rx::PublishSubject<HealthVariability> measurementDeleteSubject;
    Rx::PublishSubject<HKActivityItem> activityDeleteSubject;

    void configure(std::optional<int> index, const std::vector<HealthVariability>& items,
                   const std::vector<HKActivityItem>& activities, const TrendInterpreter& interpreter);
    void updateMeasurements(const std::vector<HealthVariability>& items);
    void updateActivities(const std::vector<HKActivityItem>& activities);
    [[nodiscard]] Rx::Observable<HealthVariability> measurementSelected();
    [[nodiscard]] Rx::Observable<HKActivityItem> activitySelected();
    void reloadLists();

protected:
    void setupViews() override;
    void setup() override;

private:
    void showSegment(int index);

    std::vector<HealthVariability> items_;
    std::vector<HKActivityItem> activities_;
};

} // namespace DashboardView::DetailView
