#pragma once
// The rate-us service over the remote settings and the session: asks the store kit for its
// review prompt at a spot whose remote switch is on, at most once per calendar day for all spots
// together. The day of the last request is kept as "d.M.yyyy" under "requestedDate"; the test is
// equality of the day texts, so a date set back asks again. Made once by the service container.
// Main thread.

#include "Vitalune/Models/RemoteConfig/RateUsConfigSettings.hpp"

#include <memory>
#include <string>

class RemoteConfigService;
class SessionService;

namespace Foundation {
struct Date;
}

class RateUsService {
public:
    RateUsService(std::shared_ptr<RemoteConfigService> remoteConfigService,
                  std::shared_ptr<SessionService> sessionService)
        : remoteConfigService(std::move(remoteConfigService)),
          sessionService(std::move(sessionService)) {}
    RateUsService(const RateUsService&) = delete;
    RateUsService& operator=(const RateUsService&) = delete;

    // Asks for the prompt when the switch of `spot` is on and none was asked for today: sends
    // "Review_shown", asks the store kit, then stores today's text. Returns whether it asked.
    bool requestReviewIfNeeded(RateUsConfigSettings::CodingKeys spot);

    // The day of `date` in the current calendar: day, month and year without leading zeros,
    // joined by "." (the 5th of January 2026 gives "5.1.2026").
    [[nodiscard]] static std::string dayText(const Foundation::Date& date);

    const std::shared_ptr<RemoteConfigService> remoteConfigService;
    const std::shared_ptr<SessionService> sessionService;
};
