#pragma once
// The screen of one imported night, in a navigation controller of its own presented over the full
// screen above the given controller; its close button ends it. Main queue only.

#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ActivitySleepViewController.hpp"

#include <memory>

class HKSleepHeartRate;

class ActivitySleepCoordinator : public ModalCoordinator {
public:
    ActivitySleepCoordinator(std::shared_ptr<HKSleepHeartRate> sleep,
                             const std::shared_ptr<UIViewController>& navigationController,
                             std::shared_ptr<Dependencies> dependencies);

    const std::shared_ptr<ActivitySleepViewController> viewController;
    const std::shared_ptr<ActivitySleepViewModel> viewModel;

protected:
    // The close requests dismiss the screen.
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;
};
