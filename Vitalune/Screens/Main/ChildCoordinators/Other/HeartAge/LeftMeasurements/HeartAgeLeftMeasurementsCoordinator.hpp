#pragma once
// The screen that tells how many measurements the heart age still needs. For now a plain screen
// with the flow's name ("Heart age measurements left"); "Continue" closes it. Slides in over the
// given controller. Main queue only.

#include "Vitalune/Screens/Placeholder/PlaceholderFlow.hpp"

class HeartAgeLeftMeasurementsCoordinator : public PlaceholderModalFlowCoordinator {
public:
    HeartAgeLeftMeasurementsCoordinator(const std::shared_ptr<UIViewController>& navigationController,
                                        std::shared_ptr<Dependencies> dependencies);
};
