#pragma once
// The screen of one imported workout, in a navigation controller of its own presented over the
// full screen above the given controller; its close button ends it. Main queue only.

#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ActivityWorkoutViewController.hpp"
#include "Vitalune/Services/HealthKit/HKWorkoutItem.hpp"

#include <memory>

class ActivityWorkoutCoordinator : public ModalCoordinator {
public:
    ActivityWorkoutCoordinator(const std::shared_ptr<UIViewController>& navigationController,
                               HKWorkoutItem item, std::shared_ptr<Dependencies> dependencies);

    const std::shared_ptr<ActivityWorkoutViewController> viewController;
    const std::shared_ptr<ActivityWorkoutViewModel> viewModel;

protected:
    // The close requests dismiss the screen.
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;
};
