#pragma once
// The device-name step of the device-interest flow, a child of the device-choice coordinator whose
// stack it is pushed onto. A send reports the name ("test_device_selected") and pushes the thanks
// screen; the back arrow pops the screen and leaves the parent, and so does a swipe back once
// the pop has ended. Nothing is stored. Main queue only.

#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"

#include <memory>

class FakedoorEnterDeviceViewController;
class FakedoorEnterDeviceViewModel;

class FakedoorEnterDeviceCoordinator : public BaseCoordinator {
public:
    FakedoorEnterDeviceCoordinator(std::shared_ptr<Dependencies> dependencies,
                                   const std::shared_ptr<BaseCoordinator>& parent);

    const std::shared_ptr<FakedoorEnterDeviceViewController> viewController;
    const std::shared_ptr<FakedoorEnterDeviceViewModel> viewModel;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;
};
