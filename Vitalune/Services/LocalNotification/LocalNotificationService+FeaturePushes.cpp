// The notifications planned after permission was granted: the heart-score-left reminder, the
// feature introductions at 11:00 on successive days and the heart-score and readiness notices an
// hour later. Each feature notification is planned once per installation; its flag in the standard
// user defaults is set before the request is added, so a failed add is not retried.

#include "Vitalune/Services/LocalNotification/LocalNotificationService.hpp"
#include "Vitalune/Services/LocalNotification/UserDefaults+DecodedValues.hpp"

#include "UserNotifications/UNNotificationTrigger.hpp"

#include "Foundation/UserDefaults.hpp"

using Foundation::Calendar;
using Foundation::Date;
using Foundation::DateComponents;
using Case = LocalNotificationService::NotificationType::Case;
using Option = LocalNotificationService::NotificationOption;

namespace {

constexpr const char* challengeScheduledKey = "isChallengeFeaturePushScheduled";
constexpr const char* heartRiskTestScheduledKey = "isHeartRiskTestFeaturePushScheduled";
constexpr const char* trendScheduledKey = "isTrendFeaturePushScheduled";
constexpr const char* readinessScheduledKey = "isReadinessFeaturePushScheduled";
constexpr const char* heartScoreReadyKey = "heartScoreReadyIsSetup";

constexpr Foundation::TimeInterval anHourLater = 3600;
constexpr int trendsMeasurementCount = 5;

// The fixed time of the feature notifications: only the hour is set.
DateComponents elevenOClock() {
    return {.hour = 11};
}

// The first moment after `now` at 11:00 in the current calendar; `now` when there is none.
Date nextElevenOClock(Date now) {
    const UNCalendarNotificationTrigger matcher(elevenOClock(), false);
    return matcher.nextDate(now, Calendar::current()).value_or(now);
}

// `date` plus one day; `now` when that date cannot be formed.
Date dayAfter(Date date, Date now) {
    return Calendar::current().date(Calendar::Component::day, 1, date).value_or(now);
}

} // namespace

void LocalNotificationService::scheduleFeaturePushes(const UNNotificationSettings& settings,
                                                     int measurementsLeft, int measurementsCount) {
    if (!allowsDelivery(settings.authorizationStatus)) return;
    if (measurementsLeft >= 1) {
        removeNotifications(Case::challenge);
        removeNotifications(Case::heartRiskTest);
        removeNotifications(Case::trends);
        const auto text = texts(NotificationType::heartScore(measurementsLeft), 11);
        schedule(NotificationType(Case::heartScore).identifier(), text.title, text.body,
                 elevenOClock(), {Option::isOnlyInBackground, Option::repeats});
        return;
    }

    removeNotifications(Case::heartScore);
    const auto defaults = userDefaults();
    const Date now = Date::now();
    Date next = nextElevenOClock(now);
    const auto planOnce = [&](const char* flag, Case kind) {
        if (defaults->boolForKey(flag)) return;
        defaults->set(true, flag);
        const auto text = texts(kind, std::nullopt);
        schedule(NotificationType(kind).identifier(), text.title, text.body, next,
                 {Option::isOnlyInBackground});
        next = dayAfter(next, now);
    };
    planOnce(challengeScheduledKey, Case::challenge);
    planOnce(heartRiskTestScheduledKey, Case::heartRiskTest);

    if (!closestTrendFeaturePushDate(*defaults)) setClosestTrendFeaturePushDate(*defaults, next);
    const auto earliestTrends = closestTrendFeaturePushDate(*defaults);
    if (!earliestTrends) return;
    if (defaults->boolForKey(trendScheduledKey) || measurementsCount < trendsMeasurementCount)
        return;
    const Date eleven = nextElevenOClock(now);
    const Date when = eleven > *earliestTrends ? eleven : *earliestTrends;
    defaults->set(true, trendScheduledKey);
    const auto text = texts(Case::trends, std::nullopt);
    schedule(NotificationType(Case::trends).identifier(), text.title, text.body, when,
             {Option::isOnlyInBackground});
}

void LocalNotificationService::scheduleHeartScorePushes(const UNNotificationSettings& settings,
                                                        bool isHeartScoreChanged,
                                                        int measurementsLeft) {
    if (!allowsDelivery(settings.authorizationStatus)) return;
    const auto defaults = userDefaults();
    const Date today = Calendar::current().startOfDay(Date::now());
    const auto last = lastHeartScoreChangedPushSchedulingDate(*defaults);
    const bool alreadyToday = last == today;
    const auto planInAnHour = [this](Case kind) {
        const auto text = texts(kind, std::nullopt);
        schedule(NotificationType(kind).identifier(), text.title, text.body, anHourLater,
                 {Option::isOnlyInBackground});
    };

    if (isHeartScoreChanged && !alreadyToday) {
        setLastHeartScoreChangedPushSchedulingDate(*defaults, today);
        planInAnHour(Case::heartScoreIsChanged);
    } else if (!defaults->boolForKey(heartScoreReadyKey) && measurementsLeft <= 0) {
        defaults->set(true, heartScoreReadyKey);
        // On a day a changed notice was planned, neither the ready nor the readiness notice is.
        if (alreadyToday) return;
        planInAnHour(Case::heartScoreIsReady);
    }

    if (defaults->boolForKey(readinessScheduledKey)) return;
    defaults->set(true, readinessScheduledKey);
    planInAnHour(Case::readiness);
}
