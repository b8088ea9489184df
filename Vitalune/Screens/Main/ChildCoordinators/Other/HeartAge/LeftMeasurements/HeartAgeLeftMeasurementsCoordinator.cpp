/*
 * Hands the shared placeholder modal flow its slide transition, its name and an empty last option;
 * presenting and closing are left entirely to the base class.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAge/LeftMeasurements/HeartAgeLeftMeasurementsCoordinator.hpp"

HeartAgeLeftMeasurementsCoordinator::HeartAgeLeftMeasurementsCoordinator(
    const std::shared_ptr<UIViewController>& navigationController,
    std::shared_ptr<Dependencies> dependencies)
    : PlaceholderModalFlowCoordinator(navigationController, std::move(dependencies),
                                      ModalTransition::slide(), "Heart age measurements left",
                                      std::nullopt) {}
