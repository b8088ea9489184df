#pragma once
// The heart-age tutorial's state: the continue taps, the stored profile at opening, the engine
// service whose heart scores the panel copy shows, and the session service the shown flag is
// written to. Owned by its coordinator; main queue only.

#include "Rx/PublishSubject.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"

#include <memory>
#include <optional>
#include <variant>

class SessionService;
namespace HealthMonitor {
class Service;
}

class HeartAgeTutorialViewModel : public AppViewModelProtocol {
public:
    HeartAgeTutorialViewModel(std::optional<VitaluneUser> userProfile,
                              std::shared_ptr<HealthMonitor::Service> healthMonitorService,
                              std::shared_ptr<SessionService> sessionService)
        : userProfile(std::move(userProfile)),
          healthMonitorService(std::move(healthMonitorService)),
          sessionService(std::move(sessionService)) {}

    // Every tap of the continue button.
    Rx::PublishSubject<std::monostate> continueButtonTapped;
    // None when no user is stored.
    const std::optional<VitaluneUser> userProfile;
    const std::shared_ptr<HealthMonitor::Service> healthMonitorService;
    const std::shared_ptr<SessionService> sessionService;
};
