/*
 * Gates the store's review prompt behind a remote switch and a once-a-day limit.
 * requestReviewIfNeeded() takes the switch from the current remote settings and compares today's
 * dayText() with the text stored in the session's rate-us defaults, which it rewrites after each
 * request.
 */
#include "Vitalune/Services/RateUs/RateUsService.hpp"

#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Foundation/Calendar.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Date.hpp"
#include "Foundation/UserDefaults.hpp"
#include "StoreKit/SKStoreReviewController.hpp"

std::string RateUsService::dayText(const Foundation::Date& date) {
    using Component = Foundation::Calendar::Component;
    // The separators keep days distinct: 1 November gives "1.11.2026" and 11 January "11.1.2026".
    const auto calendar = Foundation::Calendar::current();
    return std::to_string(calendar.component(Component::day, date)) + "." +
           std::to_string(calendar.component(Component::month, date)) + "." +
           std::to_string(calendar.component(Component::year, date));
}

bool RateUsService::requestReviewIfNeeded(RateUsConfigSettings::CodingKeys spot) {
    if (!remoteConfigService || !sessionService) return false;
    const auto settings = remoteConfigService->settings();
    if (!settings || !settings->rateUs().isEnabled(spot)) return false;
    const auto today = dayText(Foundation::Date::now());
    const auto& defaults = sessionService->rateUsConfig->userDefaults;
    // A missing entry reads as "", which no day text equals, so the first request passes.
    if (defaults->optionalString("requestedDate").value_or("") == today) {
        Foundation::print("RateUs reviewAlert already requested today");
        return false;
    }
    AnalyticsService::shared()->track(AnalyticsEvent::rateUs(AnalyticsRateUsEvent::shown()));
    SKStoreReviewController::requestReview();
    // StoreKit does not tell whether the prompt appeared, so the day counts as used once it was
    // asked for.
    defaults->set(today, "requestedDate");
    return true;
}
