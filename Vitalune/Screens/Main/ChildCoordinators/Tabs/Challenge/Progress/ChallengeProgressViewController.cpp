/*
 * Adapts the modal screen to the logic in ChallengeScreen, which reaches the table, the model and
 * the user service through the overrides of this class. bind() connects the close button and then
 * the shared bindings, while each appearance runs the shared state update and reminder withdrawal.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/Progress/ChallengeProgressViewController.hpp"

#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChallengeViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/Progress/ChildViews/ChallengeProgressView+ChallengeProgressHeaderView.hpp"

#include "Rx/Rx.hpp"
#include "UIKit/UIControl+Rx.hpp"

NavigationBarStyle ChallengeProgressViewController::navigationBarStyle() const {
    return transparentChallengeBarStyle();
}

std::weak_ptr<ChallengeScreen> ChallengeProgressViewController::weakChallengeScreen() {
    // shared_from_this() does not yield this class's own type, so the pointer is cast back before
    // it can convert to the second base, ChallengeScreen.
    return std::static_pointer_cast<ChallengeProgressViewController>(shared_from_this());
}

std::shared_ptr<UserService> ChallengeProgressViewController::flowUserService() const {
    const auto flow = coordinator();
    // Gives null when the coordinator is gone or has no service container.
    return flow && flow->serviceContainer() ? flow->serviceContainer()->userService : nullptr;
}

void ChallengeProgressViewController::bind() {
    tap(rootView()->headerView->closeNavButton->button)
        .bind(viewModel()->closeSubject.asObserver())
        .disposed(disposeBag);
    bindChallengeScreen(disposeBag);
}

void ChallengeProgressViewController::viewWillAppear(bool animated) {
    AppViewController::viewWillAppear(animated);
    updateChallengeState();
    withdrawTodayReminders();
}
