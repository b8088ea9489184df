#pragma once
// The blood-pressure entry's model: the preset date, where the entry was opened, and the save
// that stores a reading, tracks "Stats_BP_added" and, opened from the history page, emits
// `savedSubject`. Owned by its coordinator; main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/AddBloodPressureSpot.hpp"

#include "Foundation/Date.hpp"
#include "Rx/PublishSubject.hpp"

#include <cstdint>
#include <memory>
#include <variant>

class UserService;
namespace HealthMonitor {
class Service;
}

class AddBloodPressureViewModel : public AppViewModel {
public:
    AddBloodPressureViewModel(Foundation::Date date,
                              std::shared_ptr<HealthMonitor::Service> healthMonitorService,
                              std::shared_ptr<UserService> userService, AddBloodPressureSpot spot)
        : date(date), healthMonitorService(std::move(healthMonitorService)),
          userService(std::move(userService)), spot(spot) {}

    Rx::PublishSubject<std::monostate> closeSubject;
    Rx::PublishSubject<std::monostate> savedSubject;
    const Foundation::Date date;
    const std::shared_ptr<HealthMonitor::Service> healthMonitorService;
    const std::shared_ptr<UserService> userService;
    const AddBloodPressureSpot spot;

    // Stores a new reading (a new id), then tracks "Stats_BP_added" and signals; a write that
    // fails (or no engine service) tracks and signals nothing.
    void save(Foundation::Date date, std::int64_t systolic, std::int64_t diastolic);
};
