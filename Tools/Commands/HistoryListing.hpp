#pragma once
// The listings of `vitalune history`: the table, the CSV and the JSON of stored measurements,
// newest first as given. Written to a stream of the caller's, so that a benchmark can list
// without a terminal.

#include <cstdio>
#include <iosfwd>
#include <vector>

struct HealthVariability;
namespace HealthMonitor {
class Service;
}

namespace Tools {

// The table: id, date, heart rate, RMSSD, SDNN, stress and energy with the app's English words for
// their levels (for the stored profile, read once), synchronised or not.
void printHistoryTable(std::FILE* out, const HealthMonitor::Service& service,
                       const std::vector<HealthVariability>& items);
void printHistoryCSV(std::FILE* out, const std::vector<HealthVariability>& items);
void printHistoryJSON(std::ostream& out, const std::vector<HealthVariability>& items);

} // namespace Tools
