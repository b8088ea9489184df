/*
 * Takes a snapshot of the recent measurements and the user's age at construction, with fallbacks
 * when a service or value is absent.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/ComparisonViewModel.hpp"

#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/User/UserService.hpp"

namespace {

// The default age applies in three cases: no user service, no stored user, or a stored user
// without an age.
std::int64_t comparisonUserAge(const std::shared_ptr<UserService>& userService) {
    if (!userService) return ComparisonViewModel::defaultAge;
    const auto stored = userService->storedUserObject();
    if (!stored) return ComparisonViewModel::defaultAge;
    return VitaluneUser(*stored).age.value_or(ComparisonViewModel::defaultAge);
}

} // namespace

// The parameter of the same name has been moved from, so the measurements are read through
// this->healthMonitorService, which is declared, and so initialised, before them.
ComparisonViewModel::ComparisonViewModel(
    std::shared_ptr<HealthMonitor::Service> healthMonitorService,
    const std::shared_ptr<UserService>& userService)
    : healthMonitorService(std::move(healthMonitorService)),
      last7HealthVaribilities(this->healthMonitorService
                                  ? this->healthMonitorService->recentHealthVariabilities()
                                  : std::vector<HealthVariability>{}),
      userAge(comparisonUserAge(userService)) {}
