#pragma once
// The community flow: builds the feed screen and its model, pushes the screen on the insights
// tab's navigation controller (the tab bar stays) and opens the settings over it when the screen
// asks. Made with make<CommunityCoordinator>(navigation, dependencies) by the insights coordinator;
// main queue only.

#include "Vitalune/Core/Coordinators/NavigationCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/CommunityViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/CommunityViewModel.hpp"

#include <memory>

class CommunityCoordinator : public NavigationCoordinator {
public:
    CommunityCoordinator(const std::shared_ptr<UINavigationController>& navigationController,
                         std::shared_ptr<Dependencies> dependencies);

    const std::shared_ptr<CommunityViewController> viewController;
    const std::shared_ptr<CommunityViewModel> viewModel;

    // The settings, presented full screen over the feed; empty once this coordinator is gone.
    [[nodiscard]] Rx::Observable<Event> openSettings();

protected:
    std::shared_ptr<UIViewController> createViewController() override;
    void interactions() override;
};
