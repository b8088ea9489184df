#pragma once
// The dashboard tab's flow on its own: the tab's navigation stack as the window's root with the
// dashboard's coordinator started in it, over a container of the services the dashboard reads
// (the user, the session, the remote settings with a test's values, the stories, HealthKit and
// the engine, made as the app makes them), a fresh process on the simulated clock, a notched
// phone, English texts, the camera allowed and the onboarding and consent passed.

#include "../ScreenHostTestSupport.hpp"
#include "DashboardServicesTestSupport.hpp"

#include "AVFoundation/AVCaptureDevice.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/UserDefaults.hpp"
#include "UIKit/UIViewController+Construction.hpp"
#include "Vitalune/Models/MainTabBarType.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewController.hpp"
#include "Vitalune/Screens/Main/TabBarConfiguration/Appearance/CustomTabBarController.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <utility>

namespace dashboard_host {

using screen_host::ScreenHost;

struct DashboardOptions {
    // Values laid over the built-in "organic" settings.
    nlohmann::json organic = nlohmann::json::object();
    screen_host::HostOptions host;
};

// The services the dashboard's flow reads, made as the app makes them.
using dashboard_services::dashboardServices;

class DashboardApp : public ScreenHost {
public:
    explicit DashboardApp(const DashboardOptions& options = {})
        : ScreenHost(dashboardServices(options.organic), options.host,
                     screen_host::engineService) {
        AVCaptureDevice::setAuthorizationStatus(AVMediaType::video,
                                                AVAuthorizationStatus::authorized);
        Foundation::UserDefaults::standard()->set(true, "passedOnboarding");
        container->sessionService->consentConfig->storeConsent(true);
        tabNavigation = make<MainTabBarItemNavigationController>(MainTabBarType::feed);
        tabNavigation->setupNavigationBarAppearance();
        window->setRootViewController(tabNavigation);
        dashboard_ = make<DashboardCoordinator>(tabNavigation, container);
        host->coordinate(dashboard_).subscribe().disposed(bag_);
        advance(6);
        settle();
    }
    ~DashboardApp() { dashboard_.reset(); }

    [[nodiscard]] const std::shared_ptr<DashboardCoordinator>& dashboard() const {
        return dashboard_;
    }
    [[nodiscard]] std::shared_ptr<DashboardViewController> dashboardScreen() const {
        return dashboard_->dashboardViewController();
    }
    [[nodiscard]] Router& router() const { return container->_router(); }

    // The dashboard tab's navigation stack, the window's root.
    std::shared_ptr<MainTabBarItemNavigationController> tabNavigation;

private:
    std::shared_ptr<DashboardCoordinator> dashboard_;
    Rx::DisposeBag bag_;
};

} // namespace dashboard_host
