/*
 * Fetches sleep samples, assembles them into nights with heart rates, stores what is new and
 * publishes today's nights. A fetch runs through fetchSleeps, convert and finishNight, then emits
 * on the subject it was given. The today subject leads to handleFetched, which merges, saves and
 * passes the result to handleTodayRange; the last-days subject leads to handleLastDays, which
 * saves and may feed the today subject. bind() connects these steps and must run once the object
 * is owned by a shared pointer. Asynchronous callbacks hold the service weakly, so pending work
 * does not keep it alive.
 */
#include "Vitalune/Services/HealthKit/HKActivityService+SleepService.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Services/HealthKit/HKImportSupport.hpp"
#include "Vitalune/Services/HealthKit/HKSleepNights.hpp"
#include "Vitalune/Services/LocalNotification/LocalNotificationService.hpp"
#include "Vitalune/Services/Storage/StorageService.hpp"

#include "Foundation/Calendar.hpp"

#include <algorithm>
#include <unordered_set>

namespace {

using Foundation::Calendar;
using Foundation::Date;
using Nights = HKActivityService::SleepService::Nights;

std::optional<HKObjectType> sleepType() {
    return HKObjectType::categoryType(HKTypeIdentifier::sleepAnalysis);
}

// The fetch window widened to 21:00 of the day before `from` and 10:00 of `to`; none when the
// calendar cannot form either end.
std::optional<HKQueryPredicate> sleepWindowPredicate(Date from, Date to) {
    // For 10 June to 12 June the predicate covers 9 June 21:00 to 12 June 10:00, so a night begun
    // on the evening before the first day is included.
    const auto calendar = Calendar::current();
    const auto dayBefore = calendar.date(Calendar::Component::day, -1, from);
    if (!dayBefore) return std::nullopt;
    const auto start = calendar.date(21, 0, 0, *dayBefore);
    const auto end = calendar.date(10, 0, 0, to);
    if (!start || !end) return std::nullopt;
    return HKQuery::predicateForSamples(*start, *end);
}

// The night's periods of every stage but in bed, by start.
std::vector<HKSleepPeriod> sleepPeriods(const HKSleepRange& night) {
    std::vector<HKSleepPeriod> periods;
    for (const auto& group : night.groups)
        for (const auto& type : group.types)
            if (type.stage != HKSleepGroupType::Stage::inBed) periods.push_back(type.period);
    // finishNight reads the night's start from the first element, so the order matters. Periods
    // with equal starts keep their group order.
    std::stable_sort(periods.begin(), periods.end(),
                     [](const auto& a, const auto& b) { return a.startTime < b.startTime; });
    return periods;
}

// Judged by the end of the range, so a night that began yesterday evening and ended this morning
// counts as today's.
Nights endingToday(const Nights& nights) {
    Nights today;
    for (const auto& night : nights)
        if (isOnToday(night->sleepRange.range.endTime)) today.push_back(night);
    return today;
}

Nights withoutRepeatedNights(const Nights& nights) {
    return removingDuplicates(nights, [](const auto& night) { return night->sleepRange.id(); });
}

} // namespace

std::shared_ptr<HKActivityService::SleepService>
HKActivityService::SleepService::make(std::shared_ptr<HKHealthStore> store) {
    auto service = Foundation::makeShared<SleepService>(Passkey{}, std::move(store));
    // Kept out of the constructor because weak_from_this() is empty until a shared pointer owns
    // the object.
    service->bind();
    return service;
}

HKActivityService::SleepService::SleepService(Passkey, std::shared_ptr<HKHealthStore> store)
    : store(std::move(store)), userDefaults(Foundation::UserDefaults::standard()),
      queue_("HKActivityService.SleepService") {
    // Registered defaults are only fallbacks; values already stored take precedence.
    userDefaults->registerDefaults({{onceFetchedLastDaysKey, false}, {initSyncedKey, false}});
}

void HKActivityService::SleepService::bind() {
    const std::weak_ptr<SleepService> weak = weak_from_this();
    HKImport::forward(fetchedLast6Subject.asObservable(), weak, &SleepService::handleLastDays,
                      disposeBag);
    HKImport::forward(todaySleepRangeSubject.asObservable(), weak,
                      &SleepService::handleTodayRange, disposeBag);
    // The today stream starts with the earliest stored night, before any fetch can run.
    const auto stored = storedSleeps();
    // The forward to handleTodayRange is already connected at this point, so the stored night can
    // reach it. The call also leaves that night in previous_, to be merged with the first fetch.
    // With nothing stored, an empty list still goes out with the isAsked() flag.
    handleFetched(stored.empty() ? Nights{} : Nights{stored.front()});
    HKImport::forward(fetchedTodaySubject.asObservable(), weak, &SleepService::handleFetched,
                      disposeBag);
    activation_ = HKImport::onActivation(weak, &SleepService::fetchLastDays);
}

// Tells whether the user has answered the permission request, not whether access was granted: a
// denied status also gives true.
bool HKActivityService::SleepService::isAsked() const {
    const auto type = sleepType();
    return HKHealthStore::isHealthDataAvailable() && type &&
           store->authorizationStatus(*type) != HKAuthorizationStatus::notDetermined;
}

void HKActivityService::SleepService::observe() {
    const auto type = sleepType();
    if (!type) return;
    const std::weak_ptr<SleepService> weak = weak_from_this();
    HKImport::observeLatestSamples(
        store, *type, "sleepAnalysis",
        [weak](const HKSample& sample, const std::function<void()>& completion) {
            const auto self = weak.lock();
            // The completion is called on this path too, so the observer is not left waiting when
            // the service is gone or the sample has no value.
            if (!self || !sample.value) return completion();
            // The service is captured weakly again, so a queued block does not extend its life.
            // The completion runs after the announcement, or alone if the service has gone by
            // then.
            self->queue_.async([weak, sample, completion] {
                if (const auto self = weak.lock()) self->announceLatestSample(sample);
                completion();
            });
        });
}

void HKActivityService::SleepService::announceLatestSample(const HKSample& sample) {
    // Uses the same idsKey and initSyncedKey as saveSleepItems, so announcing and saving work from
    // one record of known samples and of the first sync.
    HKImport::announceOnce(*userDefaults, sample.uuidString, idsKey, initSyncedKey,
                           LocalNotificationService::NotificationType::Case::activitySleep,
                           AnalyticsHealthKitActivityEvent::sleepSynced(HKImport::deviceText(sample)),
                           AnalyticsHealthKitActivityEvent::sleepInitSynced());
}

void HKActivityService::SleepService::fetchToday() {
    const auto window = HKImport::todayWindow();
    fetchSleeps(window.from, window.to, fetchedTodaySubject);
}

void HKActivityService::SleepService::fetchLastDays() {
    // The flag is set in handleLastDays, and only for a non-empty result. A fetch that found
    // nothing is therefore tried again on the next activation.
    if (userDefaults->optionalBool(onceFetchedLastDaysKey).value_or(false)) return;
    const auto window = HKImport::lastDaysWindow();
    fetchSleeps(window.from, window.to, fetchedLast6Subject);
}

void HKActivityService::SleepService::emit(const Rx::PublishSubject<Nights>& subject,
                                           Nights nights) const {
    // The nights are moved into the block and the subject is copied, so neither depends on the
    // caller's variables when queue_ runs it.
    queue_.async([subject, nights = std::move(nights)] { subject.onNext(nights); });
}

void HKActivityService::SleepService::fetchSleeps(Date from, Date to,
                                                  Rx::PublishSubject<Nights> subject) {
    const auto type = sleepType();
    // An unavailable store, a missing type, a failed query and an empty answer all reach
    // subscribers as the same empty list.
    if (!HKHealthStore::isHealthDataAvailable() || !type) return emit(subject, {});
    const std::weak_ptr<SleepService> weak = weak_from_this();
    store->execute(Foundation::makeShared<HKSampleQuery>(
        *type, sleepWindowPredicate(from, to), HKObjectQueryNoLimit,
        std::vector<HKSortDescriptor>{{HKSampleSortIdentifierEndDate, false}},
        [weak, subject](const std::optional<std::vector<HKSample>>& samples,
                        const std::optional<HKError>&) {
            const auto self = weak.lock();
            // With the service gone its queue_ cannot be used, so the empty list is emitted
            // directly.
            if (!self) return subject.onNext({});
            if (!samples || samples->empty()) return self->emit(subject, {});
            // The samples are copied because the query passes them by reference, and the
            // conversion runs after this callback has returned.
            Async::runInBackground([weak, subject, samples = *samples] {
                if (const auto self = weak.lock()) self->convert(samples, subject);
            });
        }));
}

void HKActivityService::SleepService::convert(const std::vector<HKSample>& samples,
                                              const Rx::PublishSubject<Nights>& subject) {
    // Read anew for each conversion, so ids recorded by deleteSleep since the last fetch are taken
    // into account.
    const auto deleted = userDefaults->stringArray(deletedIdsKey);
    const auto vendor = Device::vendorIdentifier();
    std::vector<HKSample> accepted;
    for (const auto& sample : samples)
        if (HKSleepNights::isSourceAccepted(sample, vendor)) accepted.push_back(sample);
    const auto nights = HKSleepNights::assembledNights(HKSleepNights::sleepItems(accepted, deleted),
                                                       Calendar::current());
    // Without nights there would be no finish call to trigger the collector, so the empty list is
    // emitted here.
    if (nights.empty()) return emit(subject, {});
    const std::weak_ptr<SleepService> weak = weak_from_this();
    // The collector is told to expect one answer per night. finishNight must therefore call its
    // callback exactly once on every path, with nullopt for a night that is dropped.
    const auto collector =
        Foundation::makeShared<HKFetchCollector<std::shared_ptr<HKSleepHeartRate>>>(
            nights.size(), [weak, subject](Nights finished) {
                if (const auto self = weak.lock()) return self->emit(subject, std::move(finished));
                subject.onNext(finished);
            });
    for (const auto& night : nights)
        finishNight(night, [collector](std::optional<std::shared_ptr<HKSleepHeartRate>> record) {
            collector->finish(std::move(record));
        });
}

void HKActivityService::SleepService::finishNight(
    const HKSleepRange& night,
    const std::function<void(std::optional<std::shared_ptr<HKSleepHeartRate>>)>& done) {
    // In-bed time does not count towards the span: in bed 22:45 to 07:00, asleep 23:10 to 02:00
    // and 02:00 to 06:40, asks for heart rates from 23:10 to 06:40.
    const auto periods = sleepPeriods(night);
    // A night with only in-bed periods has no span to query, so it is kept without heart rates.
    if (periods.empty()) return done(Foundation::makeShared<HKSleepHeartRate>(std::nullopt, night));
    // The night's own span: from its first sleep period to the end of the one that starts last.
    heartRates(periods.front().startTime, periods.back().endTime,
               [night, done](std::vector<double> values) {
                   if (!values.empty())
                       return done(Foundation::makeShared<HKSleepHeartRate>(
                           HKHeartRateRange{std::move(values), night.id()}, night));
                   // Without heart rates, a night that also has no time in bed is dropped; one
                   // with time in bed is kept.
                   if (night.hasNoTimeInBed()) return done(std::nullopt);
                   done(Foundation::makeShared<HKSleepHeartRate>(std::nullopt, night));
               });
}

void HKActivityService::SleepService::heartRates(
    Date from, Date to, std::function<void(std::vector<double>)> completion) const {
    const auto type = HKObjectType::quantityType(HKTypeIdentifier::heartRate);
    // Completes with an empty list instead of returning silently, because finishNight still owes
    // the collector an answer.
    if (!HKHealthStore::isHealthDataAvailable() || !type) return completion({});
    store->execute(Foundation::makeShared<HKSampleQuery>(
        *type, HKQuery::predicateForSamples(from, to), HKObjectQueryNoLimit,
        std::vector<HKSortDescriptor>{{HKSampleSortIdentifierEndDate, false}},
        [completion = std::move(completion)](const std::optional<std::vector<HKSample>>& samples,
                                             const std::optional<HKError>&) {
            std::vector<double> values;
            const auto unit = HKUnit::countPerMinute();
            for (const auto& sample : samples.value_or(std::vector<HKSample>{})) {
                // The unit is checked first because HealthKit raises an exception when a quantity
                // is converted to an incompatible unit.
                if (!sample.quantity || !sample.quantity->isCompatibleWith(unit)) continue;
                const double bpm = sample.quantity->doubleValue(unit);
                if (bpm > 0) values.push_back(bpm);
            }
            // The answer is newest first; the night's list runs in time order.
            std::reverse(values.begin(), values.end());
            completion(std::move(values));
        }));
}

void HKActivityService::SleepService::handleLastDays(const Nights& nights) {
    // Returns before the flag is set, which is what lets fetchLastDays try again after an empty
    // result.
    if (nights.empty()) return;
    // Holds the flag's earlier value. If two fetches overlap, both save their nights, but only the
    // one that finds the flag unset passes them to the today stream.
    const bool fetchedBefore = HKImport::setOnce(*userDefaults, onceFetchedLastDaysKey);
    saveNewSleeps(nights);
    if (!fetchedBefore) fetchedTodaySubject.onNext(nights);
}

void HKActivityService::SleepService::handleFetched(const Nights& current) {
    const auto combined = mergedWithPrevious(
        previous_, current, [](const auto& night) { return night->sleepRange.id(); });
    // Keeps the latest fetch and not the merged list, so a merge spans two fetches at most: A, B
    // and C in turn give A, then A with B, then B with C.
    previous_ = current;
    // Sent even when there are no nights, because publishToday still needs the flag to decide what
    // to show.
    todaySleepRangeSubject.onNext({combined, isAsked()});
    if (!combined.empty()) saveNewSleeps(combined);
}

void HKActivityService::SleepService::saveNewSleeps(const Nights& nights) {
    if (!isAsked()) return;
    // New samples and new heart rates are looked up separately, so a night whose samples are
    // already stored can still have its heart rates saved.
    const auto newIds = storageService.newSleepIds(nights);
    const auto newHeartRateIds = storageService.newHeartRateIds(nights);
    const std::unordered_set<std::string> itemIds(newIds.begin(), newIds.end());
    const std::unordered_set<std::string> heartIds(newHeartRateIds.begin(), newHeartRateIds.end());
    std::vector<HKSleep> items;
    std::vector<HKHeartRateRange> heart;
    for (const auto& night : nights) {
        for (const auto& item : night->sleepRange.items)
            if (itemIds.contains(item.id)) items.push_back(item);
        // Heart rates are matched by the parentId of their night, unlike the samples above, which
        // are matched by their own id.
        if (night->heartRateRange && heartIds.contains(night->heartRateRange->parentId))
            heart.push_back(*night->heartRateRange);
    }
    saveSleepItems(items);
    saveHeartRates(heart);
}

void HKActivityService::SleepService::saveSleepItems(const std::vector<HKSleep>& items) {
    if (items.empty() || !isAsked()) return;
    std::vector<std::string> ids;
    for (const auto& item : items) ids.push_back(item.id);
    // appendNewStrings records the ids before the write below is started. The first-sync event is
    // considered only when at least one id was not yet in the list.
    if (!userDefaults->appendNewStrings(ids, idsKey).empty())
        HKImport::trackFirstSync(*userDefaults, initSyncedKey,
                                 AnalyticsHealthKitActivityEvent::sleepInitSynced());
    // The items are captured by value because the write happens in the background, after the
    // caller's vector may be gone.
    HKImport::writeInBackground(weak_from_this(), &SleepService::disposeBag,
                                [items](SleepService& self) {
                                    return self.storageService.writeSleepItems(items);
                                });
}

void HKActivityService::SleepService::saveHeartRates(
    const std::vector<HKHeartRateRange>& heartRates) {
    if (heartRates.empty() || !isAsked()) return;
    HKImport::writeInBackground(weak_from_this(), &SleepService::disposeBag,
                                [heartRates](SleepService& self) {
                                    return self.storageService.writeHeartRates(heartRates);
                                });
}

void HKActivityService::SleepService::handleTodayRange(const TodayValue& value) {
    const auto today = endingToday(value.first);
    // Today's nights accumulate over several emissions. handleFetched may send a night again as
    // part of a merge, so repeats are removed by id after appending.
    totalTodays.insert(totalTodays.end(), today.begin(), today.end());
    totalTodays = withoutRepeatedNights(totalTodays);
    publishToday(value.second);
}

void HKActivityService::SleepService::publishToday(bool flag) {
    // Sorts a copy by end time, earliest first, and leaves totalTodays in its own order.
    auto sorted = totalTodays;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return a->sleepRange.range.endTime < b->sleepRange.range.endTime;
    });
    // True when there are nights or when the flag is set: an empty list with the flag gives true,
    // an empty list without it gives false.
    const bool show = !totalTodays.empty() || flag;
    todaySubject.onNext({std::move(sorted), show});
}

void HKActivityService::SleepService::deleteSleep(const HKSleepHeartRate& sleep) {
    // The ids are recorded at once, before the queued rebuild, so a conversion that starts in the
    // meantime already sees them as deleted.
    std::vector<std::string> ids;
    for (const auto& item : sleep.sleepRange.items) ids.push_back(item.id);
    (void)userDefaults->appendNewStrings(ids, deletedIdsKey);
    const std::weak_ptr<SleepService> weak = weak_from_this();
    queue_.async([weak] {
        const auto self = weak.lock();
        if (!self) return;
        // Rebuilds the list from storage instead of removing one entry. Nothing here deletes
        // stored samples and storedSleeps does not consult the deleted ids, so the night
        // disappears only if its samples have left storage before this block runs.
        self->totalTodays = withoutRepeatedNights(endingToday(self->storedSleeps()));
        self->publishToday(self->isAsked());
    });
}

HKActivityService::SleepService::Nights HKActivityService::SleepService::storedSleeps() const {
    // Groups stored samples with the same assembledNights that convert uses for fetched ones, then
    // adds the stored heart rates in a second step.
    auto nights = HKSleepNights::assembledNights(storageService.sleepItems(), Calendar::current());
    return HKSleepNights::attachHeartRates(std::move(nights), storageService.heartRates());
}
