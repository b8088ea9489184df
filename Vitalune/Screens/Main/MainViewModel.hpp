#pragma once
// The main screen's view model: the index of every tapped tab item, the heart-age ready event,
// and the session flags and settings the screen reads. Main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"
#include "Rx/PublishSubject.hpp"

#include <cstddef>
#include <memory>
#include <variant>

class SessionService;

namespace HealthMonitor {
class Service;
}

class MainViewModel : public AppViewModel {
public:
    MainViewModel(std::shared_ptr<SessionService> sessionService,
                  std::shared_ptr<HealthMonitor::Service> healthMonitorService,
                  MediaSourceSettings mediaSourceSettings);

    Rx::PublishSubject<std::size_t> tabSelectedSubject;
    Rx::PublishSubject<std::monostate> openHeartAgeReadyScreenSubject;
    const std::shared_ptr<SessionService> sessionService;
    const std::shared_ptr<HealthMonitor::Service> healthMonitorService;
    const MediaSourceSettings mediaSourceSettings;

    // True without the challenge switch on; else the standard key "isChallengeTopCardHidden".
    [[nodiscard]] bool isChallengeTopCardHidden() const;
    // Whether the readiness feature is card or full (the second tutorial overlay never shows).
    [[nodiscard]] bool isReadinessShown() const;
};
