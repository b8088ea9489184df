#pragma once
// The dashboard's survey invitation: a white card with a close button in its top-right corner, a
// centred title and description (each at most four lines) and a full-width start button. It has
// no logic of its own: the dashboard observes both buttons and decides when the card shows. Its
// height follows from its contents. Made with make<SurveyView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"

#include <memory>
#include <string>

namespace DashboardView {

class SurveyView : public AppSubView {
public:
    SurveyView();
    explicit SurveyView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "SurveyView"; }

    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIButton> closeButton = Foundation::makeShared<UIButton>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<BounceBottomButton> openServeyButton;

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace DashboardView
