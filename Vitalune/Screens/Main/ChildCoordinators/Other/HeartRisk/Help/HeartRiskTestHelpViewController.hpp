#pragma once
// The help screen of the heart-risk test: a white bar titled "heart_risk_what_test_do" with a
// close item, over a page of a heading, a preview, the explanation, the sources heading and the
// guideline link, which opens in the in-app browser. Made by its coordinator; main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Help/HeartRiskTestHelpViewModel.hpp"

#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>

class AppBarButtonItem;
class OneTouchScrollView;

class HeartRiskTestHelpView : public AppView {
public:
    explicit HeartRiskTestHelpView(const CGRect& frame);

    const std::shared_ptr<OneTouchScrollView> scrollView;
    const std::shared_ptr<UIView> scrollContentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> previewImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIView> separatorView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> sourceTitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> sourceLinkButtonTitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIButton> sourceLinkButton = Foundation::makeShared<UIButton>();

    // The scroll view's content is as tall as the page.
    void layoutSubviews() override;

protected:
    void setup() override;
};

class HeartRiskTestHelpViewController
    : public AppViewController<HeartRiskTestHelpView, HeartRiskTestHelpViewModel> {
public:
    HeartRiskTestHelpViewController();

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<AppBarButtonItem> closeNavButton;

    [[nodiscard]] NavigationBarStyle navigationBarStyle() const override;
    [[nodiscard]] std::shared_ptr<UIBarButtonItem> rightBarButtonItem() const override;
    void bind() override;
    // The guideline in the in-app browser; nothing for an address that is no URL.
    void openHeartRiskGuideline();
};
