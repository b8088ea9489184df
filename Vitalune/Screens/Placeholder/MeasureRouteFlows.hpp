#pragma once
// The readiness screen a measurement or the dashboard routes to, not built yet, by its own name,
// presented with a zoom-and-fade over the controller it is given; the dashboard gives no result
// spot. Its owner replaces it with the real flow; the name and the construction signature stay.
// Main queue only.

#include "Vitalune/Screens/Placeholder/PlaceholderFlow.hpp"
#include "Vitalune/Services/Analytics/HRVResultSpot.hpp"

#include <memory>
#include <optional>

class ReadinessCoordinator : public PlaceholderModalFlowCoordinator {
public:
    ReadinessCoordinator(const std::shared_ptr<UIViewController>& navigationController,
                         std::shared_ptr<Dependencies> dependencies, std::optional<HRVResultSpot> type);
    const std::optional<HRVResultSpot> type;
};
