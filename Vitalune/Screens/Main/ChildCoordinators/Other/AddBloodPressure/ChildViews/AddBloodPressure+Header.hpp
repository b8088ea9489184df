#pragma once
// The entry screen's header: the close button at the top right, the red blood-pressure icon and
// the title. Made with make<HeaderView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/AddBloodPressureView.hpp"

#include "UIKit/UIButton.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Reusable/ImageLabelView.hpp"

class AddBloodPressureView::HeaderView : public AppSubView {
public:
    HeaderView();

    [[nodiscard]] std::string className() const override { return "HeaderView"; }

    const std::shared_ptr<UIButton> closeButton =
        Foundation::makeShared<UIButton>(UIButton::ButtonType::system);
    const std::shared_ptr<ImageLabelView> iconImageView;
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();

protected:
    void setupViews() override;
    void setup() override;
};
