#pragma once
// The tracking-permission state this install recorded, under "state" in the standard user
// defaults (0 unknown, 1 answered: not allowed, 2 answered: allowed; any other number reads as
// unknown), and the relay that publishes it. The system prompt is reached through a provider the
// record is given; the first recorded answer is reported through an event sink ("allow" or
// "no_tracking"). The answer arrives on the provider's queue; the store and the relay push happen
// there.

#include "Rx/BehaviorRelay.hpp"

#include <functional>
#include <memory>
#include <string>

namespace Foundation {
class UserDefaults;
}

enum class AppTrackingTransparencyState : int { unknown = 0, receivedNotApplied = 1, receivedApplied = 2 };

// The system's tracking authorisation, as the prompt's owner reports it.
enum class TrackingAuthorizationStatus { notDetermined, restricted, denied, authorized };

class TrackingAuthorizationProvider {
public:
    virtual ~TrackingAuthorizationProvider() = default;
    [[nodiscard]] virtual TrackingAuthorizationStatus status() const = 0;
    // Shows the prompt; `answer` receives the new status, on any queue.
    virtual void request(std::function<void(TrackingAuthorizationStatus)> answer) = 0;
};

class SessionAppTrackingTransparencyConfig
    : public std::enable_shared_from_this<SessionAppTrackingTransparencyConfig> {
public:
    // Receives the tapped value of the tracking-permission analytics event.
    using EventSink = std::function<void(const std::string& tapped)>;

    // Without a provider there is no prompt: requestTrackingAuthorization() does nothing.
    explicit SessionAppTrackingTransparencyConfig(
        std::shared_ptr<TrackingAuthorizationProvider> provider = nullptr, EventSink events = {});

    const Rx::BehaviorRelay<AppTrackingTransparencyState> trackingAuthorizationStatusRelay;
    const std::shared_ptr<Foundation::UserDefaults> userDefaults;

    [[nodiscard]] AppTrackingTransparencyState state() const;
    // Shows the prompt when the system status is not determined; the record is held weakly until
    // the answer comes.
    void requestTrackingAuthorization();
    void handleTrackingAuthorization(TrackingAuthorizationStatus status);

private:
    std::shared_ptr<TrackingAuthorizationProvider> provider_;
    EventSink events_;
};
