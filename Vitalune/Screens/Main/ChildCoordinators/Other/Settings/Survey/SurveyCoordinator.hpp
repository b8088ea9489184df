#pragma once
// The survey web page, presented full screen over the controller it is given. For now a plain
// screen with the flow's name whose "Continue" closes it. Main queue only.

#include "Vitalune/Screens/Placeholder/PlaceholderFlow.hpp"

#include <memory>

class SurveyCoordinator : public PlaceholderModalFlowCoordinator {
public:
    SurveyCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                      std::shared_ptr<Dependencies> dependencies);
};
