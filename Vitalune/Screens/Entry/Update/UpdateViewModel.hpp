#pragma once
// The migration after an update from the previous major version: carries the previous version's
// blood-pressure entries and profile over into the current stores (its measurements are not
// carried over) and reports each step once on a replaying subject. The old files are only read,
// never changed or deleted; one that cannot be opened is reported in the log and skipped, so a
// damaged old store never stops the app. Main thread.

#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Services/Storage/PreviousSchemaObjects.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/PublishSubject.hpp"
#include "Rx/ReplaySubject.hpp"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class UserService;

namespace HealthMonitor {
class Service;
}

class UpdateViewModel : public AppViewModel {
public:
    using Event = std::monostate;

    UpdateViewModel(std::shared_ptr<HealthMonitor::Service> healthMonitorService,
                    std::shared_ptr<UserService> userService);

    Rx::PublishSubject<Event> closeSubject;
    Rx::ReplaySubject<Event> hrvCompletedSubject{1};
    Rx::ReplaySubject<Event> bloodPressureCompletedSubject{1};
    Rx::ReplaySubject<Event> userCompletedSubject{1};
    const std::shared_ptr<HealthMonitor::Service> healthMonitorService;
    const std::shared_ptr<UserService> userService;

    // Reports after one second; nothing is read or written.
    void migrateHRV();
    // Adds (or updates, by id) the old entries in the current blood-pressure store.
    void migrateBloodPressure();
    // Lays the old profile's unit system, gender, age, race, weight and height over the stored
    // profile, unless the old profile gives none of gender, race, units, weight and height.
    void migrateUser();

    // The old profile's values over `current` (weights in pounds and heights in feet, as
    // shortest round-trip texts, for metric users too).
    [[nodiscard]] static VitaluneUser migratedUser(const PreviousSchema::User& old,
                                                   VitaluneUser current);
    [[nodiscard]] static std::vector<BloodPressureDB>
    bloodPressureObjects(const std::vector<PreviousSchema::BloodPressure>& old);

private:
    // The objects of an old store, or none (logged) when it cannot be opened or read.
    template <class T> std::optional<std::vector<T>> readOldStore(PreviousSchema::Kind kind);

    Rx::DisposeBag disposeBag;
};
