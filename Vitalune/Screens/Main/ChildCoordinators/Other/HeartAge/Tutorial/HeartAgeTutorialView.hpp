#pragma once
// The heart-age tutorial's overlay: a dark blur over the screen, a still copy of the dashboard's
// heart-score panel at the top, a pointer under it and an orange bubble with the explanation and
// a continue button at its right. Owned by its controller; main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIVisualEffectView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartScore/Dashboard+HeartScore.hpp"

#include <memory>

class HeartAgeTutorialView : public AppView {
public:
    HeartAgeTutorialView();
    explicit HeartAgeTutorialView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "HeartAgeTutorialView"; }

    // Where the panel's top stands against the safe area: -15 on compact layouts and on the
    // 4.7-inch phones with a home button, else 0.
    [[nodiscard]] static CGFloat panelTopOffset();

    const std::shared_ptr<UIVisualEffectView> visualEffectView;
    const std::shared_ptr<DashboardView::HeartScoreView> heartHealthView;
    const std::shared_ptr<UIImageView> pickerImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<BouncingButton> nextButton = Foundation::makeShared<BouncingButton>();
    const std::shared_ptr<UILabel> nextTitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();

protected:
    void setup() override;

private:
    void layoutParts();
};
