/*
 * Runs the activity import: it builds one health store with the sleep and the workout import on
 * top, asks for read access and turns store changes into fetches. Control goes from make through
 * requestAuthorization to its answer, which sets up the observers and starts both imports. The
 * handlers hold the service weakly, so a late call does no import work once it is gone.
 */
#include "Vitalune/Services/HealthKit/HKActivityService.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/HealthKit/HKActivityService+SleepService.hpp"
#include "Vitalune/Services/HealthKit/HKActivityService+WorkoutService.hpp"

namespace {

std::vector<HKObjectType> activityTypes() {
    std::vector<HKObjectType> types;
    // A type lookup may give nothing, and such a type is left out of the request. Heart rate is
    // asked for here but gets no observer in setUpObservers.
    for (auto type : {HKObjectType::quantityType(HKTypeIdentifier::heartRate),
                      HKObjectType::categoryType(HKTypeIdentifier::sleepAnalysis),
                      HKObjectType::workoutType()})
        if (type) types.push_back(*type);
    return types;
}

} // namespace

std::shared_ptr<HKActivityService> HKActivityService::make() {
    auto service = Foundation::makeShared<HKActivityService>(Passkey{});
    service->sleepService = SleepService::make(service->store);
    service->workoutService = WorkoutService::make(service->store);
    // The replay subject keeps the latest value, so a late subscriber still gets this one or the
    // true that a successful answer publishes.
    service->_isAuthoredBeforeSubject.onNext(service->isAuthoredBefore());
    if (service->isAuthoredBefore()) service->requestAuthorization();
    return service;
}

HKActivityService::HKActivityService(Passkey) : store(Foundation::makeShared<HKHealthStore>()) {}

bool HKActivityService::isAuthoredBefore() const {
    const auto sleep = HKObjectType::categoryType(HKTypeIdentifier::sleepAnalysis);
    const auto workout = HKObjectType::workoutType();
    // The optionals are tested before they are dereferenced below. Only notDetermined counts as
    // not asked, so a denied prompt still gives true.
    return HKHealthStore::isHealthDataAvailable() && sleep && workout &&
           store->authorizationStatus(*sleep) != HKAuthorizationStatus::notDetermined &&
           store->authorizationStatus(*workout) != HKAuthorizationStatus::notDetermined;
}

void HKActivityService::requestAuthorization() {
    ++requestCalls_;
    if (success_ || !HKHealthStore::isHealthDataAvailable()) return;
    store->requestAuthorization(
        {}, activityTypes(),
        [weak = weak_from_this()](bool success, const std::optional<HKError>& error) {
            const auto self = weak.lock();
            // In HealthKit, success means that the request was handled, not that the user allowed
            // reading.
            if (!self || !success || error) return;
            self->success_ = true;
            self->_isAuthoredBeforeSubject.onNext(true);
            self->setUpObservers();
            self->sleepService->observe();
            self->workoutService->observe();
        });
}

void HKActivityService::setUpObservers() {
    if (didOnce_) return;
    // The service owns the store that runs these queries, so a strong capture could keep both
    // alive in a cycle.
    const std::weak_ptr<HKActivityService> weak = weak_from_this();
    for (const auto& type : {HKObjectType::categoryType(HKTypeIdentifier::sleepAnalysis),
                             HKObjectType::workoutType()}) {
        if (!type) continue;
        store->execute(Foundation::makeShared<HKObserverQuery>(
            *type, std::nullopt,
            [weak, type = *type](const std::function<void()>& completion,
                                 const std::optional<HKError>&) {
                if (const auto self = weak.lock()) {
                    self->didOnce_ = true;
                    if (type.identifier == HKTypeIdentifier::sleepAnalysis) {
                        self->sleepService->fetchToday();
                        self->sleepService->fetchLastDays();
                    } else {
                        self->workoutService->fetchToday();
                        self->workoutService->fetchLastDays();
                    }
                }
                // Called with or without a living service, because HealthKit backs off its
                // background deliveries when the completion stays out.
                completion();
            }));
    }
}

std::vector<HKActivityItem> HKActivityService::activityItems() const {
    // Each item fills one side, a night or a workout, and leaves the other empty.
    std::vector<HKActivityItem> items;
    for (auto& night : sleepService->storedSleeps()) items.emplace_back(std::move(night), std::nullopt);
    for (auto& workout : workoutService->storedWorkouts())
        items.emplace_back(nullptr, std::move(workout));
    return items;
}
