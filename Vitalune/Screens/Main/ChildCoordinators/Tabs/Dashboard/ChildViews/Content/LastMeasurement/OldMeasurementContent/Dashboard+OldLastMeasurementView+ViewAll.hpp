#pragma once
// The white "view all measurements" row under the old card: a title, a HealthKit marker that
// owners show or hide, and an arrow. Owners add their own tap recogniser. Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+ZoomInOut.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/OldMeasurementContent/Dashboard+OldLastMeasurementView.hpp"

class DashboardView::OldLastMeasurementView::ViewAll : public ZoomInOutView {
public:
    ViewAll();
    [[nodiscard]] std::string className() const override { return "ViewAll"; }

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> arrowImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> healthKitMarkerImageView =
        Foundation::makeShared<UIImageView>();

protected:
    void setup() override;
};
