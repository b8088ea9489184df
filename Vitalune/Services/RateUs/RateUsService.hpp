#pragma once
// The rate-us service over the remote settings and the session: asks for the store-review prompt
// at a spot whose remote switch is on, at most once per calendar day (the day of the last request
// is kept under "requestedDate"). The prompt itself is the platform's; here each request is
// counted, reported to analytics and logged. Made once by the service container. Main thread.

#include "Vitalune/Models/RemoteConfig/RateUsConfigSettings.hpp"

#include <memory>

class RemoteConfigService;
class SessionService;

class RateUsService {
public:
    RateUsService(std::shared_ptr<RemoteConfigService> remoteConfigService,
                  std::shared_ptr<SessionService> sessionService)
        : remoteConfigService(std::move(remoteConfigService)),
          sessionService(std::move(sessionService)) {}
    RateUsService(const RateUsService&) = delete;
    RateUsService& operator=(const RateUsService&) = delete;

    // Asks for the prompt when the switch of `spot` is on and none was asked for today; returns
    // whether it asked.
    bool requestReviewIfNeeded(RateUsConfigSettings::CodingKeys spot);
    // How many prompts this service asked for.
    [[nodiscard]] int reviewRequestCount() const { return reviewRequestCount_; }

    const std::shared_ptr<RemoteConfigService> remoteConfigService;
    const std::shared_ptr<SessionService> sessionService;

private:
    int reviewRequestCount_ = 0;
};
