#include "HealthMonitor/Service/HMHealthMonitor+Private+Readiness.hpp"

#include "HealthMonitor/Analysis/Double+Numeric.hpp"
#include "HealthMonitor/Service/HMHealthMonitor+Calendar.hpp"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <unordered_set>

namespace HMHealthMonitor::Private {

using Foundation::Date;

std::vector<TimelineReadiness>
calculateTimelineReadiness(const std::vector<HMHealthVariability>& items,
                           const HMMediaSourceSettings& settings, const Date& day,
                           std::int64_t hourStep, double smoothMinutes,
                           const EnergyScale& energyScale) {
    Date windowStart = day;
    if (const auto dayBefore = Calendar::addingDays(-1, day)) {
        if (const auto start = Calendar::startOfDay(*dayBefore)) windowStart = *start;
    }
    // An hour count whose seconds leave the 64-bit range saturates: the window then starts after
    // (or before) every date.
    std::int64_t seconds = 0;
    if (__builtin_mul_overflow(hourStep, std::int64_t{60 * 60}, &seconds))
        seconds = hourStep > 0 ? std::numeric_limits<std::int64_t>::max()
                               : std::numeric_limits<std::int64_t>::min();
    const double stepSeconds = static_cast<double>(seconds);

    // The first kept measurement of each slot represents it.
    std::unordered_set<std::int64_t> seenSlots;
    std::vector<const HMHealthVariability*> representatives;
    for (const auto& item : items) {
        if (item.date.addingTimeInterval(-stepSeconds) < windowStart) continue;
        const auto slot =
            toFlooredInt(item.date.timeIntervalSinceReferenceDate / (smoothMinutes * 60.0));
        if (seenSlots.insert(slot).second) representatives.push_back(&item);
    }
    std::stable_sort(representatives.begin(), representatives.end(),
                     [](const auto* a, const auto* b) { return a->date > b->date; });

    std::vector<TimelineReadiness> timeline;
    timeline.reserve(representatives.size());
    for (const auto* item : representatives) {
        const double energy = energyScale(item->spectral.frequency.absolute.total, settings);
        timeline.push_back({item->date, (energy + 100.0 - item->bio.stress) / 2.0});
    }
    return timeline;
}

std::optional<double> heartScoreOfDay(double hr, double rmssd, double sdnn,
                                      const HMHealthVariability::Profile& profile) {
    const auto cappedAge = std::min<std::int64_t>(profile.age, 99);
    const double maxHeartRate = 220.0 - static_cast<double>(cappedAge);
    const double genderConstant =
        profile.gender == HMHealthVariability::Profile::Gender::male ? 80.0 : 70.0;

    // The tables are tested in order and first match wins; NaN fails every comparison.
    double h = 0;
    if (hr >= 30 && hr <= 40) h = proportionalInScale(hr, 30, 40, 0, 10);
    else if (hr <= 60) h = proportionalInScale(hr, 40, 60, 11, 70);
    else if (hr <= 90) h = proportionalInScale(hr, 60, 90, 90, 100);
    else if (hr <= 100) h = proportionalInScale(hr, 90, 100, 90, 70);
    else if (hr <= maxHeartRate) h = proportionalInScale(hr, 100, maxHeartRate, 70, 11);
    else return std::nullopt;

    double r = 100;
    if (rmssd >= 0 && rmssd <= 50) r = proportionalInScale(rmssd, 0, 50, 0, 40);
    else if (rmssd <= genderConstant) r = proportionalInScale(rmssd, 50, genderConstant, 40, 80);
    else if (rmssd <= 100) r = proportionalInScale(rmssd, genderConstant, 100, 80, 100);

    double s = 100;
    if (sdnn >= 20 && sdnn <= 89) s = proportionalInScale(sdnn, 20, 89, 0, 100);

    return 0.4 * h + 0.2 * r + 0.4 * s;
}

namespace {

struct DayEntry {
    Date day;
    std::optional<double> score;
};

Date startOfDayOrNow(const Date& date) { return Calendar::startOfDay(date).value_or(Date::now()); }

// The start of each date's day as startOfDayOrNow gives it, the calendar asked only where the day
// may have changed: a calendar day lasts at least 22 hours (one that loses an hour to daylight
// saving lasts 23), so a date from the start of the day last asked to less than 22 hours after it
// lies in that day. A history read oldest first asks about once a day.
class DayStarts {
public:
    Date of(const Date& date) {
        if (known_ && !(date < *known_) && date < known_->addingTimeInterval(shortestDay))
            return *known_;
        known_ = Calendar::startOfDay(date);
        return known_.value_or(Date::now());
    }

private:
    static constexpr double shortestDay = 22 * 3600;
    std::optional<Date> known_;
};

// Scored days of the history, by the start of their day.
std::map<Date, std::optional<double>> dayScores(const std::vector<HMHealthVariability>& items,
                                                const HMHealthVariability::Profile& profile) {
    struct Sums {
        double hr = 0, rmssd = 0, sdnn = 0;
        int count = 0;
    };
    std::map<Date, Sums> sums;
    DayStarts dayStarts;
    for (const auto& item : items) {
        auto& s = sums[dayStarts.of(item.date)];
        s.hr += item.bpm.mean;
        s.rmssd += item.statistical.rmssd;
        s.sdnn += item.statistical.sdnn;
        ++s.count;
    }
    std::map<Date, std::optional<double>> scores;
    for (const auto& [day, s] : sums) {
        const double n = s.count;
        scores[day] = heartScoreOfDay(s.hr / n, s.rmssd / n, s.sdnn / n, profile);
    }
    return scores;
}

// Every day from W − 1 days before the first measurement's day to the last one's, merged with the
// scored days; newest first.
std::vector<DayEntry> calendarEntries(const std::vector<HMHealthVariability>& items,
                                      std::int64_t window,
                                      const HMHealthVariability::Profile& profile) {
    auto days = dayScores(items, profile);
    const auto firstDay = Calendar::startOfDay(items.front().date);
    const auto windowStart =
        firstDay ? Calendar::addingDays(static_cast<int>(-(window - 1)), *firstDay) : std::nullopt;
    const auto lastDay = Calendar::startOfDay(items.back().date);
    if (windowStart && lastDay) {
        for (const auto& day : Calendar::daySequence(*windowStart, lastDay)) {
            days.try_emplace(startOfDayOrNow(day), std::nullopt);
        }
    }
    std::vector<DayEntry> entries;
    entries.reserve(days.size());
    for (auto it = days.rbegin(); it != days.rend(); ++it) entries.push_back({it->first, it->second});
    return entries;
}

// Fills a segment (oldest first) forward from its first score, and publishes each day whose rounded
// rolling mean differs from the last one published.
void publishSegment(const std::vector<DayEntry>& segment, std::int64_t window,
                    std::optional<std::int64_t>& lastPublished, std::vector<HeartScore>& output) {
    double carried = -1;
    for (const auto& entry : segment) {
        if (!entry.score) continue;
        carried = *entry.score;
        break;
    }
    std::vector<double> filled;
    filled.reserve(segment.size());
    for (const auto& entry : segment) {
        if (entry.score) carried = *entry.score;
        filled.push_back(carried);
    }

    std::vector<HeartScore> published;
    double sum = 0;
    for (std::size_t j = 0; j < filled.size(); ++j) {
        sum += filled[j];
        const auto position = static_cast<std::int64_t>(j);
        if (position < window - 1) continue;
        if (position >= window) sum -= filled[j - static_cast<std::size_t>(window)];
        const auto score = toRoundedInt(sum / static_cast<double>(window));
        if (lastPublished == score) continue;
        published.push_back({segment[j].day, score});
        lastPublished = score;
    }
    output.insert(output.end(), published.rbegin(), published.rend());
}

} // namespace

std::vector<HeartScore> calculateHeartScores(const std::vector<HMHealthVariability>& items,
                                             std::int64_t window,
                                             const HMHealthVariability::Profile& profile) {
    // A window of no days scores nothing.
    if (items.empty() || window < 1) return {};
    const auto entries = calendarEntries(items, window, profile);

    std::vector<HeartScore> output;
    std::optional<std::int64_t> lastPublished;
    std::int64_t empty = 0;
    std::size_t start = 0;
    // A segment closed at the W-th empty day is not closed again at the last index: a longer run
    // of empty days at the oldest end would otherwise publish its days twice, out of order.
    bool closedSinceStart = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].score) {
            ++empty;
        } else {
            if (empty >= window) {
                start = i;
                closedSinceStart = false;
            }
            empty = 0;
        }
        const bool last = i + 1 == entries.size();
        std::size_t end = 0;
        if (last && !closedSinceStart) end = i + 1;
        else if (empty == window && !last) end = i;
        else continue;
        closedSinceStart = true;
        std::vector<DayEntry> segment(entries.begin() + static_cast<std::ptrdiff_t>(start),
                                      entries.begin() + static_cast<std::ptrdiff_t>(end));
        std::reverse(segment.begin(), segment.end());
        publishSegment(segment, window, lastPublished, output);
    }
    std::reverse(output.begin(), output.end());
    return output;
}

} // namespace HMHealthMonitor::Private
