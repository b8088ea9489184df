#pragma once
// The challenge progress flow: the challenge tab in a screen of its own, inside a navigation
// controller of its own, shown full screen by its opener with show(). It has the tab's routes
// and closes itself, with its close button or a second after the challenge has been finished:
// the router's challenge disappearance signal first, then the dismissal. Main queue only.

#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/Progress/ChallengeProgressViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/Progress/ChallengeProgressViewModel.hpp"

#include <memory>

class ChallengeProgressCoordinator : public BaseCoordinator {
public:
    // Seconds between the finish signal and the screen's closing.
    static constexpr double closeAfterFinishDelay = 1;

    ChallengeProgressCoordinator(const std::shared_ptr<Dependencies>& dependencies,
                                 const std::shared_ptr<BaseCoordinator>& parent);

    const std::shared_ptr<ChallengeProgressViewController> viewController;
    const std::shared_ptr<ChallengeProgressViewModel> viewModel;

    void close();

protected:
    std::shared_ptr<UIViewController> createViewController() override;
    void interactions() override;
};
