#pragma once
// The screen of one imported night: for now a plain screen with the flow's name ("Sleep");
// "Continue" closes it. Presented over full screen from the given controller. Main queue only.

#include "Vitalune/Screens/Placeholder/PlaceholderFlow.hpp"

#include <memory>

class HKSleepHeartRate;

class ActivitySleepCoordinator : public PlaceholderModalFlowCoordinator {
public:
    ActivitySleepCoordinator(std::shared_ptr<HKSleepHeartRate> sleep,
                             const std::shared_ptr<UIViewController>& navigationController,
                             std::shared_ptr<Dependencies> dependencies);

    // The night shown.
    const std::shared_ptr<HKSleepHeartRate> sleep;
};
