#pragma once
// The settings of one heart-health report as the report screen shows them: the first and the last
// day of the period as their date texts ("MMM d, yyyy" in the current locale, capitalised) and
// whether blood pressure is included. A plain value type; the report view makes it, the export
// reads it.

#include <iosfwd>
#include <string>

struct HeartHealthReportSettings {
    std::string startDateString;
    std::string endDateString;
    bool isBloodPressureIncludeed = false;

    bool operator==(const HeartHealthReportSettings&) const = default;
};

std::ostream& operator<<(std::ostream& out, const HeartHealthReportSettings& settings);
