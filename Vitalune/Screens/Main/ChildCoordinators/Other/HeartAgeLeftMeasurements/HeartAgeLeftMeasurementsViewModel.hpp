#pragma once
// What the measurements-left screen shows: the measurements a heart score needs and every stored
// measurement, newest first (only their number is shown), read once when the screen is made;
// and the close requests. Owned by its coordinator; main queue only.

#include "Rx/PublishSubject.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

class SessionService;
namespace HealthMonitor {
class Service;
}

class HeartAgeLeftMeasurementsViewModel : public AppViewModelProtocol {
public:
    // The count when none is stored.
    static constexpr std::int64_t defaultMeasurementCount = 3;

    HeartAgeLeftMeasurementsViewModel(
        const std::shared_ptr<SessionService>& sessionService,
        const std::shared_ptr<HealthMonitor::Service>& healthMonitorService);

    Rx::PublishSubject<std::monostate> closeSubject;
    const std::int64_t measurementCount;
    const std::vector<HealthVariability> healthVariabilities;
};
