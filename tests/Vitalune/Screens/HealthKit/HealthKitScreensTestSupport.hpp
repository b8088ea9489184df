#pragma once
// A fresh process with a key window whose root is a plain controller, for the HealthKit screens'
// flows (and the profile screen they open) on the simulated clock. Their container holds the five
// services these screens read, made as the app makes them: the user, the session, the remote
// settings, the notifications and HealthKit.

#include "Backend/ServiceKeys.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIViewController.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/Notification/NotificationService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigSessionSource.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "../ScreenContainerTestSupport.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

class HealthKitScreenFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        Dependencies::Services services;
        services.userService = Foundation::makeShared<UserService>();
        services.sessionService = Foundation::makeShared<SessionService>();
        services.remoteConfigService =
            RemoteConfigService::make(Foundation::makeShared<StandardRemoteConfigSession>());
        services.notificationService = NotificationService::make(
            services.remoteConfigService, services.userService, Backend::ServiceKeys{});
        services.healthKitService = HealthKitService::make(services.userService);
        container = makeScreenContainer(std::move(services));
        window = Foundation::makeShared<UIWindow>();
        base = Foundation::makeShared<UIViewController>();
        window->setRootViewController(base);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        base.reset();
        window.reset();
        container.reset();
        Foundation::Process::terminate();
    }

    std::shared_ptr<Dependencies> container;
    std::shared_ptr<UIWindow> window;
    // The controller the flows are presented over.
    std::shared_ptr<UIViewController> base;
};
