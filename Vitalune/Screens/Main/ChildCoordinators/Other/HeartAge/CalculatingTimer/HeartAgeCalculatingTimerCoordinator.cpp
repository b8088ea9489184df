/*
 * Fixes the arguments of the shared placeholder modal flow: a slide transition, the screen's name
 * and an empty last option; all behaviour comes from the base class.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAge/CalculatingTimer/HeartAgeCalculatingTimerCoordinator.hpp"

HeartAgeCalculatingTimerCoordinator::HeartAgeCalculatingTimerCoordinator(
    const std::shared_ptr<UIViewController>& navigationController,
    std::shared_ptr<Dependencies> dependencies)
    : PlaceholderModalFlowCoordinator(navigationController, std::move(dependencies),
                                      ModalTransition::slide(), "Heart age calculating",
                                      std::nullopt) {}
