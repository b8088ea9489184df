#pragma once
// The older activity panel's invitation to connect Apple Health: a picture, a title, a two-line
// description and a "Connect your device" button on a grey rounded card, as tall as its content.
// The dashboard reads the button's taps. Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity.hpp"

#include <memory>
#include <string>

class DashboardView::ActivityView::PermissionView : public AppSubView {
public:
    PermissionView();
    explicit PermissionView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "PermissionView"; }

    const std::shared_ptr<UIImageView> imageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<BounceBottomButton> continueButton =
        Foundation::makeShared<BounceBottomButton>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();

protected:
    void setupViews() override;
    void setup() override;
};
