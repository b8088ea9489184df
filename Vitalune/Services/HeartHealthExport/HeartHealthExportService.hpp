#pragma once
// Writes the heart-health report: a PDF document "Heart_health_report.pdf" of 580 x 820 pt pages
// with the user's basic data, heart-rate and HRV statistics and a table of the measurements by
// day, blood-pressure statistics and a table of the entries by day, and a closing warning. One
// instance, made by the service container at launch; it keeps the inputs of the last export until
// the next one, and each export replaces the file. Main queue only; exports never overlap.

#include "Vitalune/Models/Storage/BloodPressureMeasurement.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Models/HeartHealthReport/HeartHealthReportView+Settings.hpp"
#include "Vitalune/Services/HeartHealthExport/HeartHealthExportService+Rows.hpp"

#include "Foundation/URL.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace PDF {
class Document;
}

class HeartHealthExportService {
public:
    using HeartRateData = HeartHealthReport::HeartRateData;
    using BloodPressureData = HeartHealthReport::BloodPressureData;

    static constexpr const char* fileName = "Heart_health_report.pdf";

    // Writes into the process's temporary folder, or into `directory` when given.
    explicit HeartHealthExportService(std::optional<std::filesystem::path> directory = std::nullopt);
    HeartHealthExportService(const HeartHealthExportService&) = delete;
    HeartHealthExportService& operator=(const HeartHealthExportService&) = delete;

    // Stores the inputs (measurements whose heart rate or HRV is not a finite whole-number value
    // are failed measurements and are left out), rebuilds the day tables, composes the document
    // and writes it. The file's address, or nothing when it could not be written. Throws nothing.
    [[nodiscard]] std::optional<Foundation::URL>
    exportReport(const HeartHealthReportSettings& settings, const std::optional<VitaluneUser>& user,
                 const std::vector<HealthVariability>& healthVariability,
                 const std::vector<BloodPressureMeasurement>& bloodPressure);

    // The document of the stored inputs, as the last export wrote it.
    [[nodiscard]] PDF::Document document() const;

    void makeHeartRateTableData();
    void makeBloodPressureTableData();

    // The creation date printed in the report ("MMM d, yyyy", capitalised): the day the service
    // was made, then the day of the last export.
    std::string currentMMMDYYYYDate;
    std::optional<HeartHealthReportSettings> heartReportSettings;
    std::optional<VitaluneUser> currentUser;
    std::vector<HealthVariability> healthVariability;
    std::vector<HeartHealthReport::DayGroup<HeartRateData>> heartRateTableData;
    std::vector<BloodPressureMeasurement> bloodPressure;
    std::vector<HeartHealthReport::DayGroup<BloodPressureData>> bloodPressureTableData;

private:
    std::optional<std::filesystem::path> directory_;
};
