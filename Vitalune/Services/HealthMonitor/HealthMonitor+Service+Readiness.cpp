// Heart scores, the readiness timeline of a day and the readiness accuracy record.
//
// The accuracy record's date is the newest measurement already counted, so each measurement adds
// to the accuracy once: a run without a newer measurement stops before it writes. A record dated
// at or after the newest stored measurement (the newest one was deleted) is rebuilt from the
// whole history.

#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"

#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"
#include "Vitalune/Services/Analytics/AnalyticsMeasurementEvents.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthVariability+EngineRecord.hpp"
#include "Vitalune/Services/HealthMonitor/UserDefaults+AccuracyInfo.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/UserDefaults.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace HealthMonitor {

namespace {

constexpr std::int64_t daysToCalculateHeartScore = 7;
constexpr std::int64_t defaultHeartAgeMeasurementCount = 3;
constexpr double secondsPerHour = 3600;

Foundation::Date startOfDay(Foundation::Date date) {
    return Foundation::Calendar::current().startOfDay(date);
}

} // namespace

bool Service::isHeartScoreChange(const std::vector<HeartScore>& previous,
                                 const std::vector<HeartScore>& result) {
    if (previous.empty()) return !result.empty();
    if (result.empty()) return true;
    return previous.back().heartScore != result.back().heartScore;
}

std::vector<Service::HeartScore> Service::updateHeartScores() {
    const auto count =
        sessionService_ ? sessionService_->heartAgeConfig->heartAgeMeasurementCount() : std::nullopt;
    const auto needed = count.value_or(defaultHeartAgeMeasurementCount);
    const auto profile = storedUserProfile();
    // The scores of an unchanged list for the same person are those made last time: the whole
    // history is walked again only after the list changed.
    const HeartScoreInput input{storageService_->healthVariabilityGeneration(), needed, profile.age,
                                profile.gender};
    {
        std::lock_guard lock(mutex_);
        if (heartScoreInput_ == input) return heartScores_;
    }
    // The engine's records, oldest first: the newest-first figures reversed, read from the store's
    // index of the four the scores are made of. A store that cannot be read leaves the scores as
    // they were, to be made again at the next call.
    std::vector<HMHealthVariability> records;
    try {
        records = Private::StorageSystemService::storedScoreFigures();
    } catch (const std::exception& error) {
        Foundation::print(std::string("[HealthMonitor] the heart scores were not made: reading "
                                      "the measurements failed: ") +
                          error.what());
        std::lock_guard lock(mutex_);
        return heartScores_;
    }
    if (static_cast<std::int64_t>(records.size()) < needed) return {};
    std::reverse(records.begin(), records.end());
    auto result = hmHealthMonitor_->calculateHeartScores(records, daysToCalculateHeartScore,
                                                         needed, profile);
    bool changed = false;
    {
        std::lock_guard lock(mutex_);
        changed = isHeartScoreChange(heartScores_, result);
        heartScores_ = result;
        heartScoreInput_ = input;
    }
    if (changed)
        AnalyticsService::shared()->track(
            AnalyticsEvent::heartAge(AnalyticsHeartAgeEvent::heart_score_calculated()));
    return result;
}

std::vector<HealthVariability> Service::measurementsUpTo(std::optional<Foundation::Date> date) const {
    auto items = itemsNewestFirst();
    if (!date) return items;
    // A measurement's day starts after the selected one's exactly when the measurement is at or
    // after the next day's start; the list is newest first, so those lead it.
    const auto calendar = Foundation::Calendar::current();
    const auto limit = calendar.startOfDay(*date);
    const auto nextDay = calendar.date(Foundation::Calendar::Component::day, 1, limit);
    if (!nextDay) {
        std::erase_if(items,
                      [&](const HealthVariability& item) { return limit < startOfDay(item.date); });
        return items;
    }
    const auto nextDayStart = calendar.startOfDay(*nextDay);
    const auto firstKept = std::partition_point(
        items.begin(), items.end(),
        [&](const HealthVariability& item) { return !(item.date < nextDayStart); });
    items.erase(items.begin(), firstKept);
    return items;
}

void Service::updateReadinesses(std::optional<Foundation::Date> selectedDate) {
    const auto settings = hmMediaSourceSettings();
    std::vector<HMHealthVariability> records;
    for (const auto& item : measurementsUpTo(selectedDate))
        records.push_back(engineRecord(item));
    auto timeline = readinessTimeline(records, settings, selectedDate.value_or(Foundation::Date::now()),
                                      1, 30);
    std::lock_guard lock(mutex_);
    readinesses_ = std::move(timeline);
}

std::vector<Service::Readiness>
Service::readinessTimeline(const std::vector<HMHealthVariability>& items,
                           const HMMediaSourceSettings& hmMediaSourceSettings, Foundation::Date day,
                           std::int64_t hourStep, double smoothMinutes) const {
    const auto calendar = Foundation::Calendar::current();
    const auto dayStart = calendar.startOfDay(day);
    std::optional<Foundation::Date> windowStart;
    for (const auto& item : items) {
        const auto itemDayStart = calendar.startOfDay(item.date);
        if (itemDayStart < dayStart) {
            windowStart = itemDayStart;
            break;
        }
    }
    if (!windowStart) {
        const auto dayBefore = calendar.date(Foundation::Calendar::Component::day, -1, day);
        windowStart = dayBefore ? calendar.startOfDay(*dayBefore) : day;
    }

    // Bucket number → the first record of that bucket in list order (its newest measurement).
    std::map<std::int64_t, const HMHealthVariability*> buckets;
    const double bucketSeconds = smoothMinutes * 60;
    for (const auto& item : items) {
        const auto shifted = item.date.addingTimeInterval(-static_cast<double>(hourStep) * secondsPerHour);
        if (shifted < *windowStart) continue;
        const double quotient = std::floor(item.date.timeIntervalSinceReferenceDate / bucketSeconds);
        const auto bucket = std::isfinite(quotient) ? static_cast<std::int64_t>(quotient) : 0;
        buckets.emplace(bucket, &item);
    }
    std::vector<const HMHealthVariability*> survivors;
    for (const auto& [bucket, item] : buckets)
        survivors.push_back(item);
    std::stable_sort(survivors.begin(), survivors.end(),
                     [](const auto* a, const auto* b) { return b->date < a->date; });

    std::vector<Readiness> timeline;
    timeline.reserve(survivors.size());
    for (const auto* item : survivors) {
        const double energy = hmHealthMonitor_->calculateEnergy(
            item->spectral.frequency.absolute.total, hmMediaSourceSettings);
        timeline.push_back({item->date, (energy + 100 - item->bio.stress) * 0.5});
    }
    return timeline;
}

void Service::updateAccuracyInfo() {
    const auto items = itemsNewestFirst();
    const auto defaults = Foundation::UserDefaults::standard();
    std::optional<AccuracyInfo> stored;
    try {
        stored = accuracyInfo(*defaults, accuracyInfoKey);
    } catch (const std::exception&) {
        stored.reset();
    }
    if (!stored && items.empty()) return;
    if (stored && !items.empty() && stored->date == items.front().date) return;

    const auto now = Foundation::Date::now();
    const auto newest = items.empty() ? now : items.front().date;
    std::optional<AccuracyInfo> base;
    if (stored && stored->date < newest) base = stored;

    const auto calendar = Foundation::Calendar::current();
    const auto dayOf = [&](Foundation::Date date) {
        return calendar.startOfDay(date.addingTimeInterval(-5 * secondsPerHour));
    };
    double accuracy = base ? base->accuracy : random(47, 53);
    std::int64_t days = base ? base->daysCountWithoutInterruption : 0;
    std::optional<Foundation::Date> lastDay;
    if (base) lastDay = dayOf(base->date);
    std::optional<Foundation::Date> newestKept;
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (base && !(base->date < item->date)) continue;
        newestKept = item->date;
        const auto measurementDay = dayOf(item->date);
        if (!lastDay) {
            days += 1;
        } else {
            const auto gap = calendar.dateComponents({Foundation::Calendar::Component::day},
                                                     *lastDay, measurementDay)
                                 .day.value_or(0);
            if (gap >= 3) {
                days = 1;
                accuracy -= random(9.5, 10.5) * gap * 0.33;
            } else if (gap >= 1) {
                days += 1;
            }
        }
        if (days <= 4) {
            accuracy += random(5, 7);
        } else if (days <= 13) {
            accuracy += random(2.5, 4);
        }
        if (accuracy >= 100) {
            accuracy = random(96, 100);
        } else if (accuracy <= 50) {
            accuracy = random(47, 53);
        }
        lastDay = measurementDay;
    }
    const AccuracyInfo info{newestKept.value_or(now), accuracy, days};
    if (!storeAccuracyInfo(*defaults, info, accuracyInfoKey))
        Foundation::print("[HealthMonitor] the readiness accuracy record could not be encoded");
}

} // namespace HealthMonitor
