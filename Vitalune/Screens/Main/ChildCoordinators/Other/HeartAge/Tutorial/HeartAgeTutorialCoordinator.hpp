#pragma once
// The heart-age tutorial flow: a one-step overlay faded in over the full screen above the given
// controller (the dashboard's). Each continue stores "didHeartAgeTutorialScreenShown" and fades
// the overlay out; it cannot be swiped away. Made by Router::Navigator::openHeartAgeTutorial(),
// only with the engine service present. Main queue only.

#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAge/Tutorial/HeartAgeTutorialViewController.hpp"

#include <memory>

class HeartAgeTutorialCoordinator : public ModalCoordinator {
public:
    // The session flag of a tutorial that has been continued.
    static constexpr const char* shownKey = "didHeartAgeTutorialScreenShown";

    HeartAgeTutorialCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                                std::shared_ptr<Dependencies> dependencies,
                                std::shared_ptr<HeartAgeTutorialViewModel> viewModel);

    const std::shared_ptr<HeartAgeTutorialViewController> viewController;
    const std::shared_ptr<HeartAgeTutorialViewModel> viewModel;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;
};
