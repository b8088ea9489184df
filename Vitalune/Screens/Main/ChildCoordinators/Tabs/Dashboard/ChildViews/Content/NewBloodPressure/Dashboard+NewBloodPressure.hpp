#pragma once
// The current design of the dashboard's blood-pressure card: a header (icon, title, arrow), a
// rule, and a stack of the reading block above the add button. The owner hides the button while
// an entry exists, fills `infoView` and binds taps on `contentView`; the button takes no touches,
// so a touch on it presses the whole card. Made with make<NewBloodPressureView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+ZoomInOut.hpp"

#include <memory>
#include <string>

namespace DashboardView {

class NewBloodPressureView : public AppSubView {
public:
    class InfoView;

    NewBloodPressureView();
    explicit NewBloodPressureView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "NewBloodPressureView"; }

    const std::shared_ptr<ZoomInOutView> contentView;
    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> arrowImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> separateImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIStackView> infoStackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<InfoView> infoView;
    const std::shared_ptr<BounceBottomButton> addMeasurementButton;

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace DashboardView
