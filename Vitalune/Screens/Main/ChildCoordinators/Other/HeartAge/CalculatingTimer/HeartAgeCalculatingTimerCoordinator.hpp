#pragma once
// The heart-age calculating screen: the countdown of the calculating period or, once it has
// passed, the heart age. For now a plain screen with the flow's name ("Heart age calculating");
// "Continue" closes it. Slides in over the given controller. Main queue only.

#include "Vitalune/Screens/Placeholder/PlaceholderFlow.hpp"

class HeartAgeCalculatingTimerCoordinator : public PlaceholderModalFlowCoordinator {
public:
    HeartAgeCalculatingTimerCoordinator(const std::shared_ptr<UIViewController>& navigationController,
                                        std::shared_ptr<Dependencies> dependencies);
};
