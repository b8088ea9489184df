#pragma once
// The readiness screen a measurement routes to, not built yet, by its own name. Its owner replaces
// it with the real flow; the name and the construction signature stay. Main queue only.

#include "Vitalune/Screens/Placeholder/PlaceholderFlow.hpp"
#include "Vitalune/Services/Analytics/HRVResultSpot.hpp"

#include <memory>

class ReadinessCoordinator : public PlaceholderModalFlowCoordinator {
public:
    ReadinessCoordinator(const std::shared_ptr<UIViewController>& navigationController,
                         std::shared_ptr<Dependencies> dependencies, HRVResultSpot type);
    const HRVResultSpot type;
};
