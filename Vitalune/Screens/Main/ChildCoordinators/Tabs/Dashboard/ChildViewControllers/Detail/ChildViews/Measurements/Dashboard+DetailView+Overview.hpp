#pragma once
// The history overview of the detail screen: a two-segment header ("Measurement", "Activity")
// over the measurement list or the activity list. configure() selects the segment it is given;
// the first configuration with an index also shows only that list and reports whether the
// measurements are shown, later ones only move the selection. Every configuration updates both
// lists. A segment the user picks switches the list and reports the same. Row taps go out as the
// tapped records. Made with make<Overview>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Measurements/Activity/Dashboard+DetailView+Overview+Activities.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Measurements/Measurements/Dashboard+DetailView+Overview+Measurements.hpp"

#include "Rx/ReplaySubject.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UISegmentedControl.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Services/HealthKit/HKActivityItem.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace DashboardView::DetailView {

class Overview : public AppSubView {
public:
    using Interpreter = MeasurementsContentView::Interpreter;

    Overview();

    [[nodiscard]] std::string className() const override { return "Overview"; }

    // True when the measurement list became the one shown, false for the activity list.
    Rx::ReplaySubject<bool> measurementSectionSelectedSubject{1};
    const std::shared_ptr<UIView> headerView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UISegmentedControl> segmentedControl =
        Foundation::makeShared<UISegmentedControl>();
    const std::shared_ptr<UIImageView> separateImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<MeasurementsView> measurementsView;
    const std::shared_ptr<ActivitiesView> activitiesView;
    // Set once the starting index has been applied.
    bool didOnce = false;

    void configure(std::optional<int> index, const std::vector<HealthVariability>& items,
                   const std::vector<HKActivityItem>& activities, const Interpreter& interpreter);
    // The record of each tapped row; nothing once the list is gone or for a path outside it.
    [[nodiscard]] Rx::Observable<HealthVariability> measurementItemSelected();
    [[nodiscard]] Rx::Observable<HKActivityItem> activityItemSelected();
    void reloadLists();

protected:
    void setupViews() override;
    void setup() override;

private:
    void showList(int index);
};

} // namespace DashboardView::DetailView
