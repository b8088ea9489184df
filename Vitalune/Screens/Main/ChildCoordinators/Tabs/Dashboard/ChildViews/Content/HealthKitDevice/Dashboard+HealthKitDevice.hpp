#pragma once
// The one-row dashboard card that offers to connect a device through the health store: a green
// device icon in a rounded tile, the offer and an arrow on a white card. The owner shows or hides
// it with setShown(_:) and binds taps on `contentView`. Made with make<HealthKitDeviceView>();
// main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/ImageLabelView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+ZoomInOut.hpp"

#include <memory>
#include <string>

namespace DashboardView {

class HealthKitDeviceView : public AppSubView {
public:
    HealthKitDeviceView();
    explicit HealthKitDeviceView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "HealthKitDeviceView"; }

    const std::shared_ptr<ZoomInOutView> contentView;
    const std::shared_ptr<ImageLabelView> iconReportView;
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> arrowImageView = Foundation::makeShared<UIImageView>();

    // Shown: the body fills the card (inset 16 left and right). Hidden: the card is hidden and
    // its body collapses to zero height, so the card takes no room in the dashboard's stack.
    void setShown(bool shown);

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace DashboardView
