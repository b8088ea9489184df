#pragma once
// The settings flow: the settings page in a navigation controller of its own, presented over the
// full screen of the controller it is given. It closes on the page's close button, starts the
// sign-in and health-data flows, and reconfigures the page when the sign-in flow closes. Its
// release sends "Settings_dismissed". Main queue only.

#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"

#include <memory>

class SettingsViewController;
class SettingsViewModel;

class SettingsCoordinator : public ModalCoordinator {
public:
    SettingsCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                        std::shared_ptr<Dependencies> dependencies);
    ~SettingsCoordinator() override;

    const std::shared_ptr<SettingsViewController> viewController;
    const std::shared_ptr<SettingsViewModel> viewModel;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;
};
