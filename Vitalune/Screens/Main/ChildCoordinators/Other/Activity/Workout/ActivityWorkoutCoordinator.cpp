#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ActivityWorkoutCoordinator.hpp"

ActivityWorkoutCoordinator::ActivityWorkoutCoordinator(
    const std::shared_ptr<UIViewController>& navigationController, HKWorkoutItem item,
    std::shared_ptr<Dependencies> dependencies)
    : PlaceholderModalFlowCoordinator(navigationController, std::move(dependencies),
                                      ModalTransition::fullScreen(), "Workout", std::nullopt),
      item(std::move(item)) {}
