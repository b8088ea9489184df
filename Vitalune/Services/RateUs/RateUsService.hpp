#pragma once
// The rate-us service over the remote settings and the session. Made once by the service
// container.
// TODO: the store-review prompt at the configured spots comes with the settings screens.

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

    const std::shared_ptr<RemoteConfigService> remoteConfigService;
    const std::shared_ptr<SessionService> sessionService;
};
