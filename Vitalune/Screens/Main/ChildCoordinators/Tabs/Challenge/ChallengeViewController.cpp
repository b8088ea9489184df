/*
 * Connects the tab's controller to ChallengeScreen, which does the actual work: it supplies the
 * weak reference, the user service and the bag, and calls the shared steps on each appearance.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChallengeViewController.hpp"

#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"

NavigationBarStyle transparentChallengeBarStyle() {
    NavigationBarStyle style;
    style.backgroundColor = UIColor::clearColor();
    style.foregroundColor = UIColor::clearColor();
    return style;
}

NavigationBarStyle ChallengeViewController::navigationBarStyle() const {
    return transparentChallengeBarStyle();
}

// Goes through shared_from_this(), so the controller must already be owned by a shared_ptr when
// this is called.
std::weak_ptr<ChallengeScreen> ChallengeViewController::weakChallengeScreen() {
    return std::static_pointer_cast<ChallengeViewController>(shared_from_this());
}

// Null when the flow is gone or has no service container, so callers have to check the result.
std::shared_ptr<UserService> ChallengeViewController::flowUserService() const {
    const auto flow = coordinator();
    return flow && flow->serviceContainer() ? flow->serviceContainer()->userService : nullptr;
}

void ChallengeViewController::bind() { bindChallengeScreen(disposeBag); }

void ChallengeViewController::viewWillAppear(bool animated) {
    AppViewController::viewWillAppear(animated);
    updateChallengeState();
    withdrawTodayReminders();
}
