#pragma once
// The two-screen HealthKit connect flow: its screen is pushed on the navigation controller it is
// given. With `withConnectedStatus` the screen stays and shows every permission answer; with
// `noConnectedStatus` the first answer closes it. Started from a tagged container (a root whose
// view has the tag 1001, presented by the starter), the flow closes that container when the
// screen first disappears or the user skips, and, in the new onboarding flow, records
// "passedHealthKit". Main queue only.

#include "Rx/PublishSubject.hpp"
#include "Vitalune/Core/Coordinators/NavigationCoordinator.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/TwoScreen/HealthKitTwoScreenView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/TwoScreen/HealthKitTwoScreenViewModel.hpp"

#include <memory>

class HealthKitTwoScreenViewController
    : public AppViewController<HealthKitTwoScreenView, HealthKitTwoScreenViewModel> {
public:
    // The settings page the button opens once the permission is known.
    static constexpr const char* settingsURL = "App-Prefs:root=General";

    [[nodiscard]] NavigationBarStyle navigationBarStyle() const override;
    // The back item in "#1F242B" when the later button is hidden; none otherwise.
    [[nodiscard]] LeftBarItem leftBarItem() const override;
    void bind() override;

    void handlePermissionAnswer(HealthKitPermission answer);
    // Asks for access while the permission is not determined; opens the settings otherwise.
    void connectTapped();
};

class HealthKitTwoScreenCoordinator : public NavigationCoordinator {
public:
    // The view tag of a starter's container root.
    static constexpr int containerTag = 1001;
    // A starter's container: an empty root tagged `containerTag` in a navigation controller with
    // a hidden bar, both over full screen; the starter presents it and gives it to the flow.
    [[nodiscard]] static std::shared_ptr<UINavigationController> makeContainer();

    HealthKitTwoScreenCoordinator(
        const std::shared_ptr<UINavigationController>& navigationController,
        const std::shared_ptr<Dependencies>& dependencies, HealthKitTwoScreenContent content,
        HealthKitType type, bool isLaterButtonHidden);

    const std::shared_ptr<HealthKitTwoScreenViewController> viewController;
    const std::shared_ptr<HealthKitTwoScreenViewModel> viewModel;

    // The screen's first appearance, then its removal from the stack or the container's closing.
    Rx::Observable<Event> start() override;
    // In a tagged container: dismisses it and, in the new onboarding flow, stores
    // "passedHealthKit"; anywhere else nothing (the back navigation closes the screen).
    void closeFlow(bool animated);
    void forceFetchHeartBeats();

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;

private:
    Rx::PublishSubject<Event> containerClosedSubject_;
};
