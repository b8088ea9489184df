#pragma once
// The screen of one imported workout: for now a plain screen with the flow's name ("Workout");
// "Continue" closes it. Presented over full screen from the given controller. Main queue only.

#include "Vitalune/Screens/Placeholder/PlaceholderFlow.hpp"
#include "Vitalune/Services/HealthKit/HKWorkoutItem.hpp"

#include <memory>

class ActivityWorkoutCoordinator : public PlaceholderModalFlowCoordinator {
public:
    ActivityWorkoutCoordinator(const std::shared_ptr<UIViewController>& navigationController,
                               HKWorkoutItem item, std::shared_ptr<Dependencies> dependencies);

    // The workout shown.
    const HKWorkoutItem item;
};
