#pragma once
// The white "view all measurements" row under the old card: a title, a HealthKit marker that
// owners show or hide, and an arrow. Owners add their own tap recogniser. Main queue only.

#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+ZoomInOut.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/OldMeasurementContent/Dashboard+OldLastMeasurementView.hpp"

class DashboardView::OldLastMeasurementView::ViewAll : public ZoomInOutView {
public:
    ViewAll();
    [[nodiscard]] std::string className() const override { return "ViewAll"; }

    const std::shared_ptr<UILabel> titleLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UIImageView> arrowImageView = std::make_shared<UIImageView>();
    const std::shared_ptr<UIImageView> healthKitMarkerImageView = std::make_shared<UIImageView>();

protected:
    void setup() override;
};
