#pragma once
// The insights tab's flow: builds the tab's screen and view model and turns the view model's
// requests into other flows (the heart-risk test with the profile steps it needs first, the
// stress test, store-review prompts after stories and courses). It relays the stress test's
// closing to the story explorer, and reopens the heart-risk test 850 ms after the profile screen
// opened for it closes while this tab is selected; it opens the community on the tab's stack.
// Every subscription is made while the coordinator is built and ends with it. Made with make<InsightsCoordinator>(navigation,
// dependencies) by the main coordinator; main queue only.

#include "Vitalune/Core/Coordinators/NavigationCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Insights/InsightsViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Insights/InsightsViewModel.hpp"

#include "Vitalune/Models/RemoteConfig/RateUsConfigSettings.hpp"

#include "Rx/PublishSubject.hpp"

#include <memory>

class UINavigationController;

class InsightsCoordinator : public NavigationCoordinator {
public:
    // Seconds between the profile screen's closing and the test's reopening.
    static constexpr double reopenDelay = 0.85;

    InsightsCoordinator(const std::shared_ptr<UINavigationController>& navigationController,
                        std::shared_ptr<Dependencies> dependencies);

    const std::shared_ptr<InsightsViewController::RootViewController> viewController;
    // A screen opened from the tab (the stress test or the heart-risk test) has gone away.
    Rx::PublishSubject<std::monostate> childScreenDisappearedSubject;
    const std::shared_ptr<InsightsViewModel> viewModel;

    // Pushes the community feed on this tab's navigation controller; empty once that is gone.
    [[nodiscard]] Rx::Observable<Event> openCommunity();

protected:
    std::shared_ptr<UIViewController> createViewController() override;
    void interactions() override;

private:
    template <class T, class F> void route(const Rx::Observable<T>& source, F open);
    void requestReview(RateUsConfigSettings::CodingKeys trigger) const;
};
