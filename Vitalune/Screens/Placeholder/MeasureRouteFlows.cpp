/*
 * Sets up the readiness flow as a modal placeholder and keeps the result spot, which may be empty.
 */
#include "Vitalune/Screens/Placeholder/MeasureRouteFlows.hpp"

#include "Vitalune/Application/Dependencies.hpp"

// The empty flag means that finishing the screen stores nothing.
ReadinessCoordinator::ReadinessCoordinator(
    const std::shared_ptr<UIViewController>& navigationController,
    std::shared_ptr<Dependencies> container, std::optional<HRVResultSpot> resultType)
    : PlaceholderModalFlowCoordinator(navigationController, std::move(container),
                                      ModalTransition::animation(ModalTransitionStyle::zoomFade),
                                      "Readiness", std::nullopt),
      type(resultType) {}
