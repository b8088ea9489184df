// The settings flow over the dashboard: it opens over full screen in its own navigation stack with
// "Settings_shown"; the banner starts the sign-in flow over it; the health row pushes the
// health-data connect flow one main-queue turn after the tap; the sign-in flow's closing
// reconfigures the page; the close button dismisses it, "Settings_dismissed" once and the flow
// released.

#include "DashboardHostTestSupport.hpp"

#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthMethod/AuthMethodCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/TwoScreen/HealthKitTwoScreenCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/SettingsCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/SettingsView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/SettingsViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardCoordinator.hpp"
#include "Vitalune/Services/Storage/UserStorageObject.hpp"
#include "Vitalune/Services/User/UserService.hpp"
#include "Vitalune/Reusable/ImageLabelView.hpp"

#include "UIKit/UIButton.hpp"
#include "UIKit/UINavigationController.hpp"

#include <gtest/gtest.h>

namespace settings_flow_test {

using dashboard_host::DashboardApp;
using Launch = screen_host::ScreenHost;

template <class T> std::shared_ptr<T> childOf(const BaseCoordinator& parent) {
    for (const auto& [id, child] : parent.childCoordinators())
        if (auto found = std::dynamic_pointer_cast<T>(child)) return found;
    return nullptr;
}

TEST(SettingsFlowTest, TheFlowOpensItsChildFlowsFollowsTheSignInAndIsReleasedOnClose) {
    const DashboardApp app;
    // The profile of the installation, stored as the launched app holds one.
    ASSERT_TRUE(app.container->userService->save(VitaluneUser{}));
    const auto dashboard = app.dashboard();
    ASSERT_TRUE(dashboard);
    dashboard->viewModel->settingsButtonTappedSubject.onNext({});
    DashboardApp::settle();
    Launch::advance(1);
    std::weak_ptr<SettingsCoordinator> weak = childOf<SettingsCoordinator>(*dashboard);
    auto settings = weak.lock();
    ASSERT_TRUE(settings);
    auto navigation = settings->viewController->navigationController();
    ASSERT_TRUE(navigation);
    EXPECT_EQ(DashboardApp::top(), settings->viewController);
    EXPECT_EQ(DashboardApp::events("Settings_shown"), 1);

    // The health row: nothing in the same turn, the connect flow pushed in the next.
    settings->viewController->handleTap(SettingsView::ItemType::healthkit);
    EXPECT_FALSE(childOf<HealthKitTwoScreenCoordinator>(*settings));
    DashboardApp::settle();
    Launch::advance(1);
    EXPECT_TRUE(childOf<HealthKitTwoScreenCoordinator>(*settings));
    EXPECT_EQ(DashboardApp::events("AH_shown"), 1);
    navigation->popToRootViewController(false);
    Launch::advance(1);

    // The banner starts the sign-in flow; its closing reconfigures the page from the store.
    settings->viewModel->signInButtonTappedSubject.onNext({});
    DashboardApp::settle();
    Launch::advance(1);
    EXPECT_TRUE(childOf<AuthMethodCoordinator>(*settings));
    EXPECT_EQ(DashboardApp::events("profile_settings_tap"), 1);
    const auto& users = settings->serviceContainer()->userService;
    auto user = VitaluneUser(*users->storedUserObject());
    user.userId = "U1";
    user.email = "ann@example.com";
    EXPECT_TRUE(users->save(user));
    settings->serviceContainer()->_router().observers.authentification.closeAuthFlowSubject.onNext({});
    DashboardApp::settle();
    Launch::advance(1);
    EXPECT_TRUE(settings->viewController->rootView()->signInView->isHidden());
    EXPECT_FALSE(settings->viewController->rootView()->emailView->isHidden());

    // Close: dismissed, released, "Settings_dismissed" once.
    for (const auto& [id, child] : settings->childCoordinators()) settings->dismissChild(child, false);
    DashboardApp::settle();
    Launch::advance(1);
    std::weak_ptr<SettingsViewController> screen = settings->viewController;
    settings->viewController->closeNavButton->button->sendActions(UIControlEvents::touchUpInside);
    settings.reset();
    navigation.reset();
    DashboardApp::settle();
    Launch::advance(2);
    EXPECT_TRUE(weak.expired()) << "the flow is released after its dismissal";
    EXPECT_TRUE(screen.expired());
    EXPECT_EQ(DashboardApp::events("Settings_dismissed"), 1);
    EXPECT_EQ(DashboardApp::events("Settings_shown"), 1);
}

} // namespace settings_flow_test
