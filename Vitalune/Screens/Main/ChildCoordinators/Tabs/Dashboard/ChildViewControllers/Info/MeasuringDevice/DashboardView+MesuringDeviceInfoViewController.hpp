#pragma once
// The measuring-device sheet, the root of its own navigation controller (bar hidden, taking no
// touches) presented over the full screen. Close dismisses it; the full-list line presents the
// Apple Health device list above it; connect hands the sheet's navigation controller to the
// delegate, which runs the connection flow inside it (again at every tap). Keeps nothing. Main
// queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/MeasuringDevice/Dashboard+MeasuringDeviceInfoView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/MeasuringDevice/MesuringDeviceInfoViewControllerDelegate.hpp"

#include <memory>

namespace DashboardView {

class MesuringDeviceInfoViewController
    : public AppViewController<MesuringDeviceInfoView, AppViewModel> {
public:
    ~MesuringDeviceInfoViewController() override;

    // Held weakly.
    std::weak_ptr<MesuringDeviceInfoViewControllerDelegate> delegate;

    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }
    [[nodiscard]] bool isNavigationBarInteractionEnabled() const override { return false; }
    void viewDidLoad() override;
};

} // namespace DashboardView
