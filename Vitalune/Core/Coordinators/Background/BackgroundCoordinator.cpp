/*
 * Creates the screen at construction but links it later, because shared_from_this() needs an
 * owning shared_ptr, which a constructor lacks.
 */
#include "Vitalune/Core/Coordinators/Background/BackgroundCoordinator.hpp"

BackgroundCoordinator::BackgroundCoordinator(std::shared_ptr<Dependencies> dependencies)
    : BaseCoordinator(std::move(dependencies)), viewController(make<BackgroundController>()) {}

std::shared_ptr<UIViewController> BackgroundCoordinator::createViewController() {
    viewController->setCoordinator(shared_from_this());
    return viewController;
}
