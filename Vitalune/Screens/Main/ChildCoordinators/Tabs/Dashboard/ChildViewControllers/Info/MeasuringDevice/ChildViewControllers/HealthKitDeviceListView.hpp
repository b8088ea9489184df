#pragma once
// The list of wearables whose heart data reaches the app through health data: a heading and two
// titled lists of three devices (those that record HRV, those that do not) in a scroll view under
// a fixed close button. Fixed content. The root view of HealthKitDeviceListViewController; main
// queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"

#include <memory>
#include <string>

class HealthKitDeviceListView : public AppView {
public:
    class HeaderView;
    class ListView;

    HealthKitDeviceListView();
    explicit HealthKitDeviceListView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "HealthKitDeviceListView"; }

    // The gap under the scrolling content: 30 points on a phone with a notch, 15 on others.
    [[nodiscard]] static CGFloat bottomInset();

    const std::shared_ptr<UIButton> closeButton =
        Foundation::makeShared<UIButton>(UIButton::ButtonType::system);
    const std::shared_ptr<OneTouchScrollView> scrollView =
        Foundation::makeShared<OneTouchScrollView>();
    const std::shared_ptr<HeaderView> headerView;
    const std::shared_ptr<ListView> list1;
    const std::shared_ptr<ListView> list2;
    // Made on first use.
    [[nodiscard]] const std::shared_ptr<UIStackView>& stackView();

    void layoutSubviews() override;

protected:
    void setupViews() override;

private:
    std::shared_ptr<UIStackView> stackView_;
};

// Presented modally by the measuring-device information screen; its close button dismisses it.
class HealthKitDeviceListViewController
    : public AppViewController<HealthKitDeviceListView, AppViewModel> {
public:
    void viewDidLoad() override;
};
