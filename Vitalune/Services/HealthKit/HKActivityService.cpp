#include "Vitalune/Services/HealthKit/HKActivityService.hpp"

namespace {
std::vector<HKObjectType> activityTypes() {
    std::vector<HKObjectType> types;
    for (auto type : {HKObjectType::quantityType(HKTypeIdentifier::heartRate),
                      HKObjectType::categoryType(HKTypeIdentifier::sleepAnalysis), HKObjectType::workoutType()})
        if (type) types.push_back(*type);
    return types;
}
} // namespace

HKActivityService::HKActivityService() : store(std::make_shared<HKHealthStore>()) {
    bool askedBefore = true;
    for (const auto& type : activityTypes())
        askedBefore = askedBefore && store->authorizationStatus(type) != HKAuthorizationStatus::notDetermined;
    isAuthoredBeforeSubject->onNext(askedBefore);
    if (askedBefore) start();
}

void HKActivityService::start() {
    ++startCalls_;
    if (*started_ || !HKHealthStore::isHealthDataAvailable()) return;
    store->requestAuthorization({}, activityTypes(),
                                [started = started_, subject = isAuthoredBeforeSubject](
                                    bool success, const std::optional<HKError>& error) {
                                    if (!success || error) return;
                                    *started = true;
                                    subject->onNext(true);
                                });
}
