#pragma once
// The detail page's fixed bar: the parameter's title centred 15 pt above its bottom, the close
// button at its left and a 1-pt line along its bottom; white, 96 pt high with a notch and 80
// without. The screen sets the title and observes the button. Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/HRVResult+DetailView.hpp"

namespace HRVResult {

class DetailView::HeaderView : public AppSubView {
public:
    HeaderView();

    [[nodiscard]] std::string className() const override { return "DetailView.HeaderView"; }

    // The bar's height on this device.
    [[nodiscard]] static CGFloat height();

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIButton> closeButton =
        Foundation::makeShared<UIButton>(UIButton::ButtonType::system);
    const std::shared_ptr<UIImageView> separateImageView = Foundation::makeShared<UIImageView>();

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace HRVResult
