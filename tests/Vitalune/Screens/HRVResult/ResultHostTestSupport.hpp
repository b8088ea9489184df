#pragma once
// The result screens over a container of the services they read (the user, the session, the
// remote settings of the flow that measures first with a test's values, the rating prompt, the
// stories, the connection and the engine, made as the app makes them): the services alone for the
// model, or a host that opens a measurement's result through the router as the dashboard does.
// English texts on a notched phone, on the simulated clock.

#include "../ScreenHostTestSupport.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UINavigationController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultViewController.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Services/Connection/ConnectionService.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService.hpp"
#include "Vitalune/Services/RateUs/RateUsService.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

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
        Router::Navigator::openResult(item, spot, host, top(), container).subscribe().disposed(bag);
        advance(1);
        return resultFlow();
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
