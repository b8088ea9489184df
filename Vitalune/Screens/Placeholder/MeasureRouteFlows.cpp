#include "Vitalune/Screens/Placeholder/MeasureRouteFlows.hpp"

#include "Vitalune/Application/Dependencies.hpp"
#include "Vitalune/Core/Router/Router.hpp"

ProfilePathPlaceholderCoordinator::ProfilePathPlaceholderCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    std::shared_ptr<Dependencies> container, ModalTransition transition, std::string title,
    HealthVariability measurement, HRVResultSpot resultSpot)
    : PlaceholderModalFlowCoordinator(parentViewController, std::move(container),
                                      std::move(transition), std::move(title), std::nullopt),
      item(std::move(measurement)), spot(resultSpot) {}

void ProfilePathPlaceholderCoordinator::onContinue() {
    dependencies->_router().observers.result.profileScreenDisappearedSubject.onNext({item, spot});
}

HealthKitOneScreenCoordinator::HealthKitOneScreenCoordinator(
    const std::shared_ptr<UIViewController>& navigationController,
    std::shared_ptr<Dependencies> container, HealthVariability measurement,
    HRVResultSpot resultSpot)
    : ProfilePathPlaceholderCoordinator(navigationController, std::move(container),
                                        ModalTransition::fullScreen(), "Health offer",
                                        std::move(measurement), resultSpot) {}

HRVProfileCoordinator::HRVProfileCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    std::shared_ptr<Dependencies> container, HealthVariability measurement,
    HRVResultSpot resultSpot, ModalTransition transition)
    : ProfilePathPlaceholderCoordinator(parentViewController, std::move(container),
                                        std::move(transition), "Profile questions",
                                        std::move(measurement), resultSpot) {}

ReadinessCoordinator::ReadinessCoordinator(
    const std::shared_ptr<UIViewController>& navigationController,
    std::shared_ptr<Dependencies> container, HRVResultSpot resultType)
    : PlaceholderModalFlowCoordinator(navigationController, std::move(container),
                                      ModalTransition::fullScreen(), "Readiness", std::nullopt),
      type(resultType) {}
