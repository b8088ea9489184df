#pragma once
// The services the dashboard reads (its flow and its view model alike): the user, the session, the
// remote settings over a test's values, the stories and HealthKit, made as the app makes them.

#include "../ScreenHostTestSupport.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <utility>

namespace dashboard_services {

inline std::function<Dependencies::Services()> dashboardServices(nlohmann::json organic) {
    return [organic = std::move(organic)] {
        Dependencies::Services services;
        services.userService = Foundation::makeShared<UserService>();
        services.sessionService = Foundation::makeShared<SessionService>();
        services.remoteConfigService = screen_host::remoteSettings(organic);
        services.instaContentService =
            InstaContentService::make(services.remoteConfigService, services.userService);
        services.healthKitService = HealthKitService::make(services.userService);
        return services;
    };
}

} // namespace dashboard_services
