#pragma once
// The settings flow, presented full screen over the controller it is given. For now a plain
// screen with the flow's name whose "Continue" closes it. Main queue only.

#include "Vitalune/Screens/Placeholder/PlaceholderFlow.hpp"

#include <memory>

class SettingsCoordinator : public PlaceholderModalFlowCoordinator {
public:
    SettingsCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                        std::shared_ptr<Dependencies> dependencies);
};
