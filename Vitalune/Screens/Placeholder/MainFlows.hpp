#pragma once
// The main screen's pieces still in a least form: the camera-permission screen and the dashboard
// row the HealthKit tutorial copies. Their owners replace them; the names, the construction
// signatures and the subjects stay.
// Main queue only.

#include "Foundation/Shared.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Symptom/SymptomCoordinator.hpp"
#include "Vitalune/Screens/Shared/Placeholder/PlaceholderFlow.hpp"
#include "Vitalune/Screens/Shared/Placeholder/PlaceholderViewController.hpp"
#include "Vitalune/Services/Analytics/HRVResultSpot.hpp"

#include <memory>
#include <optional>
#include <string>
#include <variant>

class UINavigationController;

// The dashboard's view-all-measurements row as the second HealthKit tutorial page copies it: the
// HealthKit mark, the "dashboard_view_all_measurements" text and an arrow, in a 44-point row.
class ViewAllMeasurementsRow : public AppSubView {
public:
    using AppSubView::AppSubView;

    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> arrowImageView = Foundation::makeShared<UIImageView>();

protected:
    void setupViews() override;
};
