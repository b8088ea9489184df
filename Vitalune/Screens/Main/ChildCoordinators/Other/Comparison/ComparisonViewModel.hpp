#pragma once
// The comparison screen's state: the up to seven most recent measurements and the user's age,
// both taken once when the screen opens, and the close request the coordinator answers. Owned by
// the coordinator; main queue only.

#include "Rx/PublishSubject.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace HealthMonitor {
class Service;
}
class UserService;

class ComparisonViewModel : public AppViewModelProtocol {
public:
    // The age a user without one is compared at.
    static constexpr std::int64_t defaultAge = 40;

    ComparisonViewModel(std::shared_ptr<HealthMonitor::Service> healthMonitorService,
                        const std::shared_ptr<UserService>& userService);

    const std::shared_ptr<HealthMonitor::Service> healthMonitorService;
    const std::vector<HealthVariability> last7HealthVaribilities;
    const std::int64_t userAge;
    Rx::PublishSubject<std::monostate> closeSubject;
};
