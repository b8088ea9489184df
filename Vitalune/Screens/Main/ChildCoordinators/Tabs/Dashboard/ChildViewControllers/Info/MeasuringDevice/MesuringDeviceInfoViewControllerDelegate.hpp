#pragma once
// What the measuring-device sheet hands its opener: the sheet's navigation controller, to run the
// Apple Health connection flow in.

#include <memory>

class UINavigationController;

namespace DashboardView {

class MesuringDeviceInfoViewControllerDelegate {
public:
    virtual ~MesuringDeviceInfoViewControllerDelegate() = default;
    // The connect button was tapped on the sheet that `navigationController` holds.
    virtual void
    didTapHealthKitConnect(const std::shared_ptr<UINavigationController>& navigationController) = 0;
};

} // namespace DashboardView
