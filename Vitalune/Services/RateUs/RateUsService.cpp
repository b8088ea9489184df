#include "Vitalune/Services/RateUs/RateUsService.hpp"

#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Date.hpp"
#include "Foundation/DateFormatter.hpp"
#include "Foundation/UserDefaults.hpp"

bool RateUsService::requestReviewIfNeeded(RateUsConfigSettings::CodingKeys spot) {
    if (!remoteConfigService || !sessionService) return false;
    const auto settings = remoteConfigService->settings();
    if (!settings || !settings->rateUs().isEnabled(spot)) return false;
    Foundation::DateFormatter day;
    day.setDateFormat("yyyy-MM-dd");
    const auto today = day.string(Foundation::Date::now());
    const auto& defaults = sessionService->rateUsConfig->userDefaults;
    if (defaults->string("requestedDate") == today) {
        Foundation::print("RateUs reviewAlert already requested today");
        return false;
    }
    AnalyticsService::shared()->track(AnalyticsEvent::rateUs(AnalyticsRateUsEvent::shown()));
    defaults->set(today, "requestedDate");
    ++reviewRequestCount_;
    Foundation::print("[RATE US] review requested");
    return true;
}
