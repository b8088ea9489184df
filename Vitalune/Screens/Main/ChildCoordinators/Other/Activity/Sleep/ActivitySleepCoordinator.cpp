#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ActivitySleepCoordinator.hpp"

ActivitySleepCoordinator::ActivitySleepCoordinator(
    std::shared_ptr<HKSleepHeartRate> sleep,
    const std::shared_ptr<UIViewController>& navigationController,
    std::shared_ptr<Dependencies> dependencies)
    : PlaceholderModalFlowCoordinator(navigationController, std::move(dependencies),
                                      ModalTransition::fullScreen(), "Sleep", std::nullopt),
      sleep(std::move(sleep)) {}
