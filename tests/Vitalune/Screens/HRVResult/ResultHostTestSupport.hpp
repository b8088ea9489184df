#pragma once
// The result screens over a container of the services they read (the user, the session, the
// remote settings of the flow that measures first with a test's values, the rating prompt, the
// stories, the connection and the engine, made as the app makes them): the services alone for the
// model, or a host that opens a measurement's result through the router as the dashboard does.
// English texts on a notched phone, on the simulated clock.

#include "../ScreenHostTestSupport.hpp"

#include "Backend/Analytics.hpp"
#include "Backend/ServiceKeys.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/UserDefaults.hpp"
#include "UIKit/UINavigationController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultViewController.hpp"
#include "Vitalune/Screens/Router/Router+Navigator.hpp"
#include "Vitalune/Services/Connection/ConnectionService.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService.hpp"
#include "Vitalune/Services/Notification/NotificationService.hpp"
#include "Vitalune/Services/RateUs/RateUsService.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace result_host {

// The services the result screens read, made as the app makes them, with the remote values of
// the flow that measures first laid over `organic` and `remote` beside them.
inline std::function<Dependencies::Services()>
resultServices(nlohmann::json organic, nlohmann::json remote = nlohmann::json::object()) {
    organic["new_onb_after_measurement"] = true;
    organic["onboarding_version"] = "new6";
    return [organic = std::move(organic), remote = std::move(remote)] {
        Dependencies::Services services;
        services.userService = Foundation::makeShared<UserService>();
        services.sessionService = Foundation::makeShared<SessionService>();
        services.remoteConfigService = screen_host::remoteSettings(organic, remote);
        services.rateUsService = Foundation::makeShared<RateUsService>(
            services.remoteConfigService, services.sessionService);
        services.instaContentService =
            InstaContentService::make(services.remoteConfigService, services.userService);
        services.connectionService = ConnectionService::make("reachability.test");
        services.notificationService = NotificationService::make(
            services.remoteConfigService, services.userService, Backend::ServiceKeys{});
        return services;
    };
}

// A remote podcast configuration of one playlist with one episode, shown on the result when
// `onTheResult`.
inline nlohmann::json podcastSource(bool onTheResult) {
    return {{"is_podcast_available", true},
            {"is_podcast_collections", false},
            {"is_podcast_thumbnail_result", onTheResult},
            {"playlists",
             {{{"playlist_id", "p1"}, {"position", 1}, {"playlist_color", "#6CC6E5"},
               {"playlist_name", "Calm heart"}}}},
            {"podcasts",
             {{{"playlist_id", "p1"}, {"podcast_id", 7}, {"podcast_title", "Breathing"},
               {"podcast_url", "https://example.org/ep7.mp3"}, {"podcast_duration_min", "12"},
               {"source", {"Study A", "Study B"}}}}}};
}

// The parameters of the logged events called `name`, oldest first.
inline std::vector<Backend::AnalyticsParameters> loggedParameters(const std::string& name) {
    std::vector<Backend::AnalyticsParameters> result;
    for (const auto& event : Backend::Analytics::shared()->events())
        if (event.name == name) result.push_back(event.parameters);
    return result;
}

// The result observers' events in order.
struct Reports {
    explicit Reports(Router& router) {
        auto& result = router.observers.result;
        const auto add = [this](const char* name) {
            return [this, name](const auto&) { seen.push_back(name); };
        };
        result.appearedSubject.asObservable().subscribe(add("appeared")).disposed(bag);
        result.appearedAllSpotsSubject.asObservable().subscribe(add("appearedAllSpots")).disposed(bag);
        result.disappearedSubject.asObservable().subscribe(add("disappeared")).disposed(bag);
        result.disappearedAfterSavedSubject.asObservable()
            .subscribe(add("disappearedAfterSaved"))
            .disposed(bag);
        result.retakeSubject.asObservable().subscribe(add("retake")).disposed(bag);
        result.showAICoachScreenSubject.asObservable().subscribe(add("showAICoach")).disposed(bag);
    }
    std::vector<std::string> seen;
    Rx::DisposeBag bag;
};

// How often push permission was asked for.
inline int pushOffers() {
    int count = 0;
    for (const auto& line : Foundation::Console::shared().lines())
        if (line.rfind("User accepted notifications:", 0) == 0) ++count;
    return count;
}

class ResultHost : public screen_host::ScreenHost {
public:
    // `podcastSource` is the remote podcast configuration.
    explicit ResultHost(nlohmann::json organic = nlohmann::json::object(),
                        std::string locale = "en_US",
                        const std::optional<nlohmann::json>& podcastSource = std::nullopt)
        : ScreenHost(resultServices(std::move(organic),
                                    podcastSource ? nlohmann::json{{"podcast_organic",
                                                                    podcastSource->dump()}}
                                                  : nlohmann::json::object()),
                     hostOptions(std::move(locale)), screen_host::engineService) {}

    // Opens the result of `item` over the top screen and lets it appear; the coordinator, found
    // among the host's children (none when the flow has already ended).
    std::shared_ptr<HRVResultCoordinator> open(const HealthVariability& item, HRVResultSpot spot) {
        container->_router().navigator.openResult(item, spot, host, top()).subscribe().disposed(bag);
        advance(1);
        return resultFlow();
    }
    [[nodiscard]] Dependencies& dependencies() const { return *container; }
    [[nodiscard]] Router& router() const { return container->_router(); }
    [[nodiscard]] const std::shared_ptr<screen_host::HostCoordinator>& main() const { return host; }
    // Whether the new onboarding flow's result step is stored as passed.
    [[nodiscard]] bool passedResult() const {
        return container->sessionService->newOnboardingFlowConfig->userDefaults->boolForKey(
            "passedResult");
    }
    [[nodiscard]] const std::shared_ptr<HealthMonitor::Private::StorageSystemService>&
    storage() const {
        return container->healthMonitorService->storageService();
    }
    // The result flow among the host's children, or none.
    [[nodiscard]] std::shared_ptr<HRVResultCoordinator> resultFlow() const {
        for (const auto& [id, child] : host->childCoordinators())
            if (auto result = std::dynamic_pointer_cast<HRVResultCoordinator>(child)) return result;
        return nullptr;
    }
    // The open result screen's controller, or none.
    [[nodiscard]] static std::shared_ptr<HRVResultViewController> screen() {
        auto shown = top();
        if (auto result = std::dynamic_pointer_cast<HRVResultViewController>(shown)) return result;
        if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(shown))
            if (!navigation->viewControllers().empty())
                return std::dynamic_pointer_cast<HRVResultViewController>(
                    navigation->viewControllers().front());
        return nullptr;
    }

    Rx::DisposeBag bag;

private:
    static screen_host::HostOptions hostOptions(std::string locale) {
        screen_host::HostOptions options;
        options.locale = std::move(locale);
        return options;
    }
};

} // namespace result_host
