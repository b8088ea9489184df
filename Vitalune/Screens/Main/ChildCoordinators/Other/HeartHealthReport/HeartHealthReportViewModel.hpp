#pragma once
// The heart-health report screen's model: the close and take-measurement requests, the earliest
// day a report can start on (the first day with a stored measurement or blood-pressure entry,
// found once), and the export of a period's stored data through the report service. Owned by its
// coordinator; main queue only.

#include "Foundation/Date.hpp"
#include "Foundation/URL.hpp"
#include "Rx/PublishSubject.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Models/HeartHealthReport/HeartHealthReportView+Settings.hpp"

#include <memory>
#include <optional>
#include <variant>

class HeartHealthExportService;
class UserService;

namespace HealthMonitor {
class Service;
}

class HeartHealthReportViewModel : public AppViewModelProtocol {
public:
    HeartHealthReportViewModel(std::shared_ptr<HeartHealthExportService> heartHealthExportService,
                               std::shared_ptr<UserService> userService,
                               std::shared_ptr<HealthMonitor::Service> healthMonitorService);

    // The earlier of the starts of the days of the first stored measurement and the first stored
    // blood-pressure entry, each the present moment when there is none.
    [[nodiscard]] Foundation::Date findInitialDate() const;

    // Parses the period's texts; with a measurement in it, or a blood-pressure entry and the
    // switch on, writes the report and reports "Report_generated" with the day count, the switch
    // and whether a file came back. Nothing when the texts do not parse, the period holds nothing
    // to report or the file could not be written.
    [[nodiscard]] std::optional<Foundation::URL> exportReport(const HeartHealthReportSettings& settings);

    Rx::PublishSubject<std::monostate> closeButtonTapped;
    Rx::PublishSubject<std::monostate> takeMeasurementSubject;
    std::optional<Foundation::Date> initialDate;
    const std::shared_ptr<HealthMonitor::Service> healthMonitorService;
    const std::shared_ptr<HeartHealthExportService> heartHealthExportService;
    const std::shared_ptr<UserService> userService;
};
