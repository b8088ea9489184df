#include "Vitalune/Screens/Placeholder/MeasureRouteFlows.hpp"

#include "Vitalune/Application/Dependencies.hpp"

ReadinessCoordinator::ReadinessCoordinator(
    const std::shared_ptr<UIViewController>& navigationController,
    std::shared_ptr<Dependencies> container, HRVResultSpot resultType)
    : PlaceholderModalFlowCoordinator(navigationController, std::move(container),
                                      ModalTransition::fullScreen(), "Readiness", std::nullopt),
      type(resultType) {}
