/*
 * Reads the old stores, converts their objects to the current types and saves them through the
 * current services. Each migration also sends its completion event when there is nothing to carry
 * over or a write fails, because the screen waits for all three and would otherwise stay open.
 */
#include "Vitalune/Screens/Entry/Update/UpdateViewModel.hpp"

#include "Vitalune/Models/User/ProfileUnits.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/User/UserService.hpp"
#include "Foundation/Console.hpp"
#include "ObjectStore/Database.hpp"
#include "Rx/DispatchQueueScheduler.hpp"
#include "Rx/MainScheduler.hpp"

#include <algorithm>
#include <charconv>
#include <exception>

namespace {

constexpr double centimetresPerFoot = 30.48;

// Without a precision, to_chars writes the shortest text that reads back as the same double,
// whatever the locale. That takes at most 24 characters, so the buffer is large enough.
std::string shortest(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// An unknown code gives no race, and migratedUser() then clears the one in the stored profile.
std::optional<Race> oldRace(std::int64_t value) {
    switch (value) {
    case 0: return Race::other;
    case 1: return Race::white;
    case 2: return Race::black;
    case 3: return Race::eastAsian;
    case 4: return Race::hispanic;
    case 5: return Race::american;
    case 6: return Race::southAsian;
    default: return std::nullopt;
    }
}

} // namespace

UpdateViewModel::UpdateViewModel(std::shared_ptr<HealthMonitor::Service> engine,
                                 std::shared_ptr<UserService> users)
    : healthMonitorService(std::move(engine)), userService(std::move(users)) {}

// Opening and reading share one try block, so a failure in either gives nullopt. An empty store
// gives an empty vector instead; callers treat both as nothing to migrate.
template <class T>
std::optional<std::vector<T>> UpdateViewModel::readOldStore(PreviousSchema::Kind kind) {
    try {
        const auto database = ObjectStore::Database::open(PreviousSchema::configuration(kind));
        return T::objectType().objects(*database);
    } catch (const std::exception& error) {
        Foundation::Console::shared().print("Update: the previous " +
                                            PreviousSchema::storeName(kind) +
                                            " store is kept and skipped: " + error.what());
        return std::nullopt;
    }
}

// take(1) turns the repeating interval into a single event.
void UpdateViewModel::migrateHRV() {
    Rx::Observable<std::int64_t>::interval(1.0, Rx::MainScheduler::asyncInstance())
        .take(1)
        .map([](std::int64_t) { return Event{}; })
        .bind(hrvCompletedSubject.asObserver())
        .disposed(disposeBag);
}

std::vector<BloodPressureDB>
UpdateViewModel::bloodPressureObjects(const std::vector<PreviousSchema::BloodPressure>& old) {
    std::vector<BloodPressureDB> objects;
    objects.reserve(old.size());
    for (const auto& entry : old) objects.push_back(entry.current());
    return objects;
}

void UpdateViewModel::migrateBloodPressure() {
    const auto old = readOldStore<PreviousSchema::BloodPressure>(PreviousSchema::Kind::bloodPressure);
    // Nothing to save or nowhere to save it: the step reports at once.
    if (!old || old->empty() || !healthMonitorService) {
        bloodPressureCompletedSubject.onNext(Event{});
        return;
    }
    // The callbacks hold a copy of the subject, so they do not need this model.
    auto subject = bloodPressureCompletedSubject;
    healthMonitorService->storageService()->save(bloodPressureObjects(*old))
        .take(1)
        .subscribe([subject](const auto&) mutable { subject.onNext(Event{}); },
                   [subject](std::exception_ptr) mutable {
                       // A failed write does not hold the update screen.
                       subject.onNext(Event{});
                   })
        .disposed(disposeBag);
}

// Starts from the stored profile, so fields not assigned here keep their values. The assigned ones
// are replaced even when the old value is missing: a zero age, weight or height clears the field.
VitaluneUser UpdateViewModel::migratedUser(const PreviousSchema::User& old, VitaluneUser user) {
    const bool metric = old.metric == 0;
    user.unitSystem = metric ? UnitSystem::metric : UnitSystem::imperial;
    user.gender = old.gender == 0 ? Gender::male : Gender::female;
    user.age = old.age != 0 ? std::optional(old.age) : std::nullopt;
    user.race = oldRace(old.race);
    user.weight = std::nullopt;
    if (old.weight != 0) {
        user.weight = metric ? shortest(static_cast<double>(old.weight) / kilogramsPerPound)
                             : std::to_string(old.weight);
    }
    user.height = std::nullopt;
    if (old.height != 0) {
        // Metric heights below 100 count as 100 before the conversion: 80 gives 100 / 30.48, about
        // 3.28 feet, and 180 gives about 5.91. Imperial heights are passed on unchanged, without
        // this limit.
        const auto centimetres = std::max<std::int64_t>(old.height, 100);
        user.height = metric ? shortest(static_cast<double>(centimetres) / centimetresPerFoot)
                             : std::to_string(old.height);
    }
    return user;
}

void UpdateViewModel::migrateUser() {
    const auto old = readOldStore<PreviousSchema::User>(PreviousSchema::Kind::user);
    // Only the first old profile is used; any others in the store are ignored.
    if (!old || old->empty() || !old->front().hasProfileValues()) {
        userCompletedSubject.onNext(Event{});
        return;
    }
    // With no stored profile, the old values are laid over a default one.
    const auto stored = userService->storedUserObject();
    // As for the blood-pressure entries, a failed write (logged) does not hold the update screen.
    (void)userService->save(migratedUser(old->front(), stored ? VitaluneUser(*stored) : VitaluneUser{}));
    userCompletedSubject.onNext(Event{});
}
