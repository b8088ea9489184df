#pragma once
// The stress test's start view, the root view of the flow container: a full-screen picture, the
// title "Stress Test", what the test does, the capsule "Start Stress Test" button 20 pt above the
// safe area's bottom and a close button at the top right, with the consent notice in front of
// everything (hidden until the host shows it). Fixed content; the host observes the buttons.
// Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViews/StressTest+Consent.hpp"

#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>

class BounceBottomButton;
class OneTouchScrollView;

class StressTestView : public AppView {
public:
    using AppView::AppView;

    static constexpr const char* descriptionText =
        "This test helps show how strong your heart is. You'll perform a light exercise to get "
        "your heart rate up, then measure your recovery rate.";

    // The layout values: small on compact and 4.7-inch phones, regular otherwise.
    struct Metrics {
        CGFloat margin;
        CGFloat buttonHeight;
        CGFloat titleSize;
        CGFloat descriptionSize;
    };
    [[nodiscard]] static Metrics metrics(bool isSmallLayout);

    const std::shared_ptr<UIImageView> imageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> subtitleLabel = Foundation::makeShared<UILabel>();
    std::shared_ptr<BounceBottomButton> startButton;
    const std::shared_ptr<UIButton> closeButton = Foundation::makeShared<UIButton>();
    std::shared_ptr<StressTestConsentView> consentView;
    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    std::shared_ptr<OneTouchScrollView> scrollView;

protected:
    void setupViews() override;
    void setup() override;
};
