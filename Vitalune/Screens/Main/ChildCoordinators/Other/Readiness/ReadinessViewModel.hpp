#pragma once
// The readiness screen's state: its two subjects, the engine service it reads the readiness
// history, the selected day and the stored measurements from, a copy of the remote settings taken
// when the flow starts, and where the flow was opened from. Main queue only.

#include "Rx/PublishSubject.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ChildViews/ReadinessProgressView/ReadinessProgressView.hpp"
#include "Vitalune/Services/Analytics/HRVResultSpot.hpp"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace HealthMonitor {
class Service;
}

class ReadinessViewModel : public AppViewModelProtocol {
public:
    ReadinessViewModel(std::shared_ptr<HealthMonitor::Service> healthMonitorService,
                       MediaSourceSettings mediaSourceSettings, std::optional<HRVResultSpot> spot,
                       std::string websiteHost = {});

    // The close button was tapped.
    Rx::PublishSubject<std::monostate> closeSubject;
    // The see-details button was tapped, with the screen's measurement (none without one).
    Rx::PublishSubject<std::optional<HealthVariability>> seeDetailsSubject;
    const std::shared_ptr<HealthMonitor::Service> healthMonitorService;
    const MediaSourceSettings mediaSourceSettings;
    const std::optional<HRVResultSpot> spot;
    // The maker's site ("https://host"), where the readiness article lives; empty: none.
    const std::string websiteHost;

    // On only when the remote switch is present and true.
    [[nodiscard]] bool isDashboardCalendarEnabled() const;
    // The engine service's selected day while the calendar switch is on; none otherwise.
    [[nodiscard]] std::optional<Foundation::Date> selectedDate() const;
    // The service's readiness history, newest first.
    [[nodiscard]] std::vector<ReadinessEntry> readinesses() const;
    // The newest measurement of the selected day (calendar switch on), else the newest stored.
    [[nodiscard]] std::optional<HealthVariability> selectedMeasurement() const;
};
