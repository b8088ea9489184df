#pragma once
// The main screen: the tab-bar controller the main coordinator installs as the window's root. It
// lays its own tab bar inside the system bar, forwards the index of every tapped item to its view
// model, and shows the two HealthKit tutorial overlays over the tabs when the coordinator asks.
// Main queue only.

#include "Vitalune/Screens/Main/MainViewModel.hpp"
#include "Vitalune/Screens/Main/TabBarConfiguration/Appearance/CustomTabBarController.hpp"

#include <memory>

class HealthKitTutorialScreen1View;
class HealthKitTutorialScreen2View;
class TabBarView;

class MainViewController : public AppTabBarController<MainViewModel> {
public:
    // Writes "Main tabBar loaded".
    MainViewController();

    const std::shared_ptr<TabBarView> tabBarView;
    const std::shared_ptr<HealthKitTutorialScreen1View> healthKitTutorialScreen1View;
    const std::shared_ptr<HealthKitTutorialScreen2View> healthKitTutorialScreen2View;

    void viewDidLoad() override;
    void bind() override;

    void showHealthKitTutorial1();
    void showHealthKitTutorial2();
    void closeHealthKitTutorial1();
    void closeHealthKitTutorial2();

private:
    // Fades `overlay` out and removes it; "healthKitTutorialShowing" goes false at the end.
    void fadeOut(const std::shared_ptr<UIView>& overlay);
    void setSessionFlag(const char* key, bool value) const;
};
