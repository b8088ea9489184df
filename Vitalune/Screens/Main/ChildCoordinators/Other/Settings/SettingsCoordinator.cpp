#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/SettingsCoordinator.hpp"

SettingsCoordinator::SettingsCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    std::shared_ptr<Dependencies> dependencies)
    : PlaceholderModalFlowCoordinator(parentViewController, std::move(dependencies),
                                      ModalTransition::fullScreen(), "Settings", std::nullopt) {}
