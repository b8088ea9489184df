#pragma once
// The heart-score help flow: the help screen in a navigation controller of its own, presented
// over the full screen above the controller it is given; its close button ends it. Made by the
// router's navigator. Main queue only.

#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartScoreHelp/HeartScoreHelpViewController.hpp"

#include <memory>

class HeartScoreHelpCoordinator : public ModalCoordinator {
public:
    HeartScoreHelpCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                              std::shared_ptr<Dependencies> dependencies);

    const std::shared_ptr<HeartScoreHelpViewController> viewController;
    const std::shared_ptr<HeartScoreHelpViewModel> viewModel;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;
};
