/*
 * Holds the services and settings the main screen reads, and turns two remote settings into
 * yes-or-no answers for the tutorial code.
 */
#include "Vitalune/Screens/Main/MainViewModel.hpp"

#include "Foundation/UserDefaults.hpp"

MainViewModel::MainViewModel(std::shared_ptr<SessionService> session,
                             std::shared_ptr<HealthMonitor::Service> healthMonitor,
                             MediaSourceSettings settings)
    : sessionService(std::move(session)), healthMonitorService(std::move(healthMonitor)),
      mediaSourceSettings(std::move(settings)) {}

bool MainViewModel::isChallengeTopCardHidden() const {
    // An unset switch counts as off, and the stored key is then not read: unset or false gives
    // true, while true leaves the answer to the user default.
    if (!mediaSourceSettings._isChallengeEnabled.value_or(false)) return true;
    return Foundation::UserDefaults::standard()->boolForKey("isChallengeTopCardHidden");
}

bool MainViewModel::isReadinessShown() const {
    const auto readiness = mediaSourceSettings._readinessFeature;
    return readiness == ReadinessType::card || readiness == ReadinessType::full;
}
