#pragma once
// The sleep screen's controller: a transparent bar with the white title "Sleep" and a close button
// on the right, the status bar light while the screen is shown. Made by its coordinator; main
// queue only.

#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ActivitySleepView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ActivitySleepViewModel.hpp"

#include <memory>

class AppBarButtonItem;

class ActivitySleepViewController
    : public AppViewController<ActivitySleepView::RootView, ActivitySleepViewModel> {
public:
    ActivitySleepViewController();

    const std::shared_ptr<UILabel> titleLabel = std::make_shared<UILabel>();
    const std::shared_ptr<AppBarButtonItem> closeNavButton;

    [[nodiscard]] NavigationBarStyle navigationBarStyle() const override;
    [[nodiscard]] std::shared_ptr<UIBarButtonItem> rightBarButtonItem() const override;
    // Fills the page with the view model's night and sends close taps to the view model.
    void bind() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
};
