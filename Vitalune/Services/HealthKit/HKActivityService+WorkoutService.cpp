/*
 * Turns workout queries into a published list of today's workouts and a local store of new ones. A
 * fetch runs from fetchWorkouts through attachHeartRates to emit, which moves the result onto the
 * serial queue and feeds handleLastDays or handleFetched. From there the merged list passes
 * through todayWorkoutSubject to handleTodayWorkouts and publishToday. previous_ and totalTodays
 * belong to that queue; bind touches them directly, but before make hands the service out. A
 * deletion is an id kept in the user defaults and applied when lists are built, read or published,
 * so deleteWorkout removes no stored row.
 */
#include "Vitalune/Services/HealthKit/HKActivityService+WorkoutService.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Services/HealthKit/HKImportSupport.hpp"
#include "Vitalune/Services/Storage/StorageService.hpp"


#include <algorithm>
#include <unordered_set>

namespace {

using Foundation::Date;
using Workouts = HKActivityService::WorkoutService::Workouts;

bool isDeleted(const std::vector<std::string>& deletedIds, const std::string& id) {
    return std::find(deletedIds.begin(), deletedIds.end(), id) != deletedIds.end();
}

Workouts withoutDeleted(Workouts workouts, const std::vector<std::string>& deletedIds) {
    std::erase_if(workouts, [&](const HKWorkoutItem& item) { return isDeleted(deletedIds, item.id); });
    return workouts;
}

// The end date decides: a workout from 23:30 yesterday to 00:20 today is kept, while one that
// ended yesterday is dropped even though the fetch window reaches back that far.
Workouts endingToday(const Workouts& workouts) {
    Workouts today;
    for (const auto& workout : workouts)
        if (isOnToday(workout.endDate)) today.push_back(workout);
    return today;
}

Workouts withoutRepeatedWorkouts(const Workouts& workouts) {
    return removingDuplicates(workouts, [](const HKWorkoutItem& item) { return item.id; });
}

// The heart rates of a heart-rate answer above 0, each with its sample's start date.
std::vector<HKWorkoutItem::HeartRate> heartRatesOf(const std::optional<std::vector<HKSample>>& samples) {
    std::vector<HKWorkoutItem::HeartRate> pairs;
    // A failed heart-rate query gives an empty list, so attachHeartRates can still keep the
    // workout itself.
    if (!samples) return pairs;
    const auto unit = HKUnit::countPerMinute();
    for (const auto& sample : *samples) {
        // HealthKit raises an exception when a quantity is read in an incompatible unit, so the
        // unit is checked before the value is taken. Samples of 62, 0 and 75 bpm come out as two
        // pairs, 62 and 75.
        if (!sample.quantity || !sample.quantity->isCompatibleWith(unit)) continue;
        const double bpm = sample.quantity->doubleValue(unit);
        if (bpm > 0) pairs.emplace_back(bpm, sample.startDate);
    }
    return pairs;
}

} // namespace

std::shared_ptr<HKActivityService::WorkoutService>
HKActivityService::WorkoutService::make(std::shared_ptr<HKHealthStore> store) {
    auto service = Foundation::makeShared<WorkoutService>(Passkey{}, std::move(store));
    // Cannot move into the constructor: weak_from_this stays empty until a shared pointer owns the
    // object, and the handlers would then find no service to call.
    service->bind();
    return service;
}

HKActivityService::WorkoutService::WorkoutService(Passkey, std::shared_ptr<HKHealthStore> store)
    : store(std::move(store)), userDefaults(Foundation::UserDefaults::standard()),
      queue_("HKActivityService.WorkoutService") {
    // Registered values are fallbacks for keys that were never written; a flag already stored as
    // true still wins.
    userDefaults->registerDefaults({{onceFetchedLastDaysKey, false}, {initSyncedKey, false}});
}

void HKActivityService::WorkoutService::bind() {
    const std::weak_ptr<WorkoutService> weak = weak_from_this();
    HKImport::forward(fetchedLast6Subject.asObservable(), weak, &WorkoutService::handleLastDays,
                      disposeBag);
    // The today pipeline starts with the last stored workout; every stored id counts as seen.
    const auto stored = storageService.workouts();
    std::vector<std::string> storedIds;
    for (const auto& workout : stored) storedIds.push_back(workout.id);
    if (!storedIds.empty()) (void)userDefaults->appendNewStrings(storedIds, idsKey);
    // The seed is sent before handleTodayWorkouts subscribes, which works because
    // todayWorkoutSubject replays its last value to a new subscriber. With nothing stored, an
    // empty list is sent, so todaySubject still gets its first value.
    handleFetched(stored.empty() ? Workouts{} : Workouts{stored.back()});
    HKImport::forward(todayWorkoutSubject.asObservable(), weak,
                      &WorkoutService::handleTodayWorkouts, disposeBag);
    HKImport::forward(fetchedTodaySubject.asObservable(), weak, &WorkoutService::handleFetched,
                      disposeBag);
    activation_ = HKImport::onActivation(weak, &WorkoutService::fetchLastDays);
}

// A refusal counts as asked too, since notDetermined is the one status that fails here. A true
// result therefore does not mean that workouts can be read.
bool HKActivityService::WorkoutService::isAsked() const {
    const auto type = HKObjectType::workoutType();
    return HKHealthStore::isHealthDataAvailable() && type &&
           store->authorizationStatus(*type) != HKAuthorizationStatus::notDetermined;
}

void HKActivityService::WorkoutService::observe() {
    const auto type = HKObjectType::workoutType();
    if (!type) return;
    const std::weak_ptr<WorkoutService> weak = weak_from_this();
    HKImport::observeLatestSamples(
        store, *type, "workout",
        [weak](const HKSample& sample, const std::function<void()>& completion) {
            const auto self = weak.lock();
            // Every path has to call completion: at once here, or after the announcement has run
            // on the queue. The queued block calls it even if the service has gone in the
            // meantime.
            if (!self || sample.sampleType.kind != HKObjectKind::workout) return completion();
            self->queue_.async([weak, sample, completion] {
                if (const auto self = weak.lock()) self->announceLatestWorkout(sample);
                completion();
            });
        });
}

void HKActivityService::WorkoutService::announceLatestWorkout(const HKSample& workout) {
    const auto name = displayName(static_cast<HKWorkoutActivityType>(workout.workoutActivityType));
    // Uses the same id list that bind and saveWorkoutItems fill, so a workout that was already
    // imported counts as seen here.
    HKImport::announceOnce(*userDefaults, workout.uuidString, idsKey, initSyncedKey,
                           LocalNotificationService::NotificationType::Case::activityWorkout,
                           AnalyticsHealthKitActivityEvent::workoutSynced(HKImport::deviceText(workout), name),
                           AnalyticsHealthKitActivityEvent::workoutInitSynced());
}

void HKActivityService::WorkoutService::fetchToday() {
    const auto window = HKImport::todayWindow();
    fetchWorkouts(window.from, window.to, fetchedTodaySubject);
}

void HKActivityService::WorkoutService::fetchLastDays() {
    // The flag is set in handleLastDays and not here, so a fetch that fails or finds nothing is
    // tried again on the next activation.
    if (userDefaults->optionalBool(onceFetchedLastDaysKey).value_or(false)) return;
    const auto window = HKImport::lastDaysWindow();
    fetchWorkouts(window.from, window.to, fetchedLast6Subject);
}

void HKActivityService::WorkoutService::emit(const Rx::PublishSubject<Workouts>& subject,
                                             Workouts workouts) const {
    // The block holds the subject and the list but not the service, so a queued result is still
    // delivered after the service is gone.
    queue_.async([subject, workouts = std::move(workouts)] { subject.onNext(workouts); });
}

void HKActivityService::WorkoutService::fetchWorkouts(Date from, Date to,
                                                      Rx::PublishSubject<Workouts> subject) {
    const auto type = HKObjectType::workoutType();
    if (!HKHealthStore::isHealthDataAvailable() || !type) return emit(subject, {});
    const std::weak_ptr<WorkoutService> weak = weak_from_this();
    // The strict end date option tests where a workout ends, so one that began before the window
    // but ended inside it is included. Results come newest end first; publishToday puts them in
    // ascending order later.
    store->execute(Foundation::makeShared<HKSampleQuery>(
        *type, HKQuery::predicateForSamples(from, to, HKQueryOptionStrictEndDate),
        HKObjectQueryNoLimit, std::vector<HKSortDescriptor>{{HKSampleSortIdentifierEndDate, false}},
        [weak, subject](const std::optional<std::vector<HKSample>>& samples,
                        const std::optional<HKError>&) {
            const auto self = weak.lock();
            if (!self) return subject.onNext({});
            // One sample of another kind rejects the whole answer. An empty list passes all_of,
            // which is why emptiness is tested separately below.
            const bool allWorkouts =
                samples && std::all_of(samples->begin(), samples->end(), [](const HKSample& s) {
                    return s.sampleType.kind == HKObjectKind::workout;
                });
            // Failure and no result both go out as an empty list, so subscribers still hear that
            // the fetch has ended.
            if (!allWorkouts || samples->empty()) return self->emit(subject, {});
            self->attachHeartRates(*samples, subject);
        }));
}

void HKActivityService::WorkoutService::attachHeartRates(
    const std::vector<HKSample>& workouts, const Rx::PublishSubject<Workouts>& subject) {
    // Read once for the whole batch. A workout deleted while the queries run can still pass this
    // check, but publishToday filters again with the current list.
    const auto deleted = userDefaults->stringArray(deletedIdsKey);
    const std::weak_ptr<WorkoutService> weak = weak_from_this();
    const auto heartRateType = HKObjectType::quantityType(HKTypeIdentifier::heartRate);
    if (!heartRateType) {
        // Without a heart-rate type there is nothing to query, so the workouts are converted with
        // empty heart rates.
        Async::runInBackground([weak, workouts, deleted, subject] {
            Workouts items;
            for (const auto& workout : workouts)
                if (!isDeleted(deleted, workout.uuidString))
                    if (auto item = HKWorkoutItem::make(workout, {})) items.push_back(std::move(*item));
            if (const auto self = weak.lock()) return self->emit(subject, std::move(items));
            subject.onNext(items);
        });
        return;
    }
    // Expects one answer per workout, so each query handler must call finish exactly once, with an
    // empty item where nothing is to be kept. Three workouts of which one is deleted give three
    // answers and two emitted items.
    const auto collector = Foundation::makeShared<HKFetchCollector<HKWorkoutItem>>(
        workouts.size(), [weak, subject](Workouts finished) {
            if (const auto self = weak.lock()) return self->emit(subject, std::move(finished));
            subject.onNext(finished);
        });
    for (const auto& workout : workouts) {
        store->execute(Foundation::makeShared<HKSampleQuery>(
            *heartRateType, HKQuery::predicateForObjects(workout), HKObjectQueryNoLimit,
            std::vector<HKSortDescriptor>{},
            [collector, workout, deleted](const std::optional<std::vector<HKSample>>& samples,
                                          const std::optional<HKError>&) {
                // A workout that cannot be converted (its duration is not a finite integer) still
                // counts as answered.
                auto item = HKWorkoutItem::make(workout, heartRatesOf(samples));
                if (item && isDeleted(deleted, item->id)) item.reset();
                collector->finish(std::move(item));
            }));
    }
}

void HKActivityService::WorkoutService::handleLastDays(const Workouts& workouts) {
    // Returning before the flag is set keeps the last-days fetch open for another try.
    if (workouts.empty()) return;
    const bool fetchedBefore = HKImport::setOnce(*userDefaults, onceFetchedLastDaysKey);
    saveNewWorkouts(workouts);
    // Already on the serial queue, so the subject is called directly without emit. If two such
    // fetches overlap, the later one is stored but not sent through the today pipeline again.
    if (!fetchedBefore) fetchedTodaySubject.onNext(workouts);
}

void HKActivityService::WorkoutService::handleFetched(const Workouts& current) {
    const auto merged =
        mergedWithPrevious(previous_, current, [](const HKWorkoutItem& item) { return item.id; });
    // Keeps the list as fetched, not the merged one, so a merge reaches back one fetch and
    // previous_ does not grow.
    previous_ = current;
    // Sent even when the merged list is empty, because the asked state alone can change what
    // todaySubject shows.
    todayWorkoutSubject.onNext({merged, isAsked()});
    if (!merged.empty()) saveNewWorkouts(merged);
}

void HKActivityService::WorkoutService::saveNewWorkouts(const Workouts& workouts) {
    if (!isAsked()) return;
    // If a, b and c arrive and b is already stored, only a and c are written.
    const auto ids = storageService.newIds(workouts);
    const std::unordered_set<std::string> newIds(ids.begin(), ids.end());
    Workouts fresh;
    for (const auto& workout : workouts)
        if (newIds.contains(workout.id)) fresh.push_back(workout);
    saveWorkoutItems(fresh);
}

void HKActivityService::WorkoutService::saveWorkoutItems(const Workouts& workouts) {
    if (workouts.empty() || !isAsked()) return;
    std::vector<std::string> ids;
    for (const auto& workout : workouts) ids.push_back(workout.id);
    // Tracks the first sync only when at least one id was not yet in the list; rewriting known
    // workouts does not trigger it.
    if (!userDefaults->appendNewStrings(ids, idsKey).empty())
        HKImport::trackFirstSync(*userDefaults, initSyncedKey,
                                 AnalyticsHealthKitActivityEvent::workoutInitSynced());
    HKImport::writeInBackground(weak_from_this(), &WorkoutService::disposeBag,
                                [workouts](WorkoutService& self) {
                                    return self.storageService.writeWorkoutItems(workouts);
                                });
}

void HKActivityService::WorkoutService::handleTodayWorkouts(const TodayValue& value) {
    const auto today = endingToday(value.first);
    // Today's workouts add up over several fetches, and the same one often returns, so duplicates
    // are removed by id after each append.
    totalTodays.insert(totalTodays.end(), today.begin(), today.end());
    totalTodays = withoutRepeatedWorkouts(totalTodays);
    publishToday(value.second);
}

void HKActivityService::WorkoutService::publishToday(bool flag) {
    auto visible = withoutDeleted(totalTodays, userDefaults->stringArray(deletedIdsKey));
    std::stable_sort(visible.begin(), visible.end(),
                     [](const auto& a, const auto& b) { return a.endDate < b.endDate; });
    // An empty list is still shown once the prompt has been answered: deleting the sole workout of
    // today publishes an empty list with true. Before the prompt, an empty list comes with false.
    const bool show = !visible.empty() || flag;
    todaySubject.onNext({std::move(visible), show});
}

void HKActivityService::WorkoutService::deleteWorkout(const HKWorkoutItem& workout) {
    (void)userDefaults->appendNewStrings({workout.id}, deletedIdsKey);
    const std::weak_ptr<WorkoutService> weak = weak_from_this();
    // The id is recorded before this block is queued, so the rebuild below already leaves the
    // workout out. Rebuilding on the queue keeps totalTodays from changing under a running
    // handler.
    queue_.async([weak] {
        const auto self = weak.lock();
        if (!self) return;
        self->totalTodays = withoutRepeatedWorkouts(endingToday(self->storedWorkouts()));
        self->publishToday(self->isAsked());
    });
}

HKActivityService::WorkoutService::Workouts
HKActivityService::WorkoutService::storedWorkouts() const {
    return withoutDeleted(storageService.workouts(), userDefaults->stringArray(deletedIdsKey));
}
