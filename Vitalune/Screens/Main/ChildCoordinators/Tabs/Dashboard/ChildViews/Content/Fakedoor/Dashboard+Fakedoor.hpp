#pragma once
// The dashboard card that asks which wearable the user has: device logos, the question, a
// choose-device button that takes no touches (a tap on it is a tap on the card) and a close
// button. Static; the owner shows it, routes taps on the card and hides it for good on close.
// Made with make<FakedoorView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+ZoomInOut.hpp"

#include <memory>
#include <string>

namespace DashboardView {

class FakedoorView : public AppSubView {
public:
    FakedoorView();
    explicit FakedoorView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "FakedoorView"; }

    const std::shared_ptr<ZoomInOutView> contentView;
    const std::shared_ptr<UIButton> closeButton = Foundation::makeShared<UIButton>();
    const std::shared_ptr<UIImageView> logosImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<BounceBottomButton> chooseDeviceButton;

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace DashboardView
