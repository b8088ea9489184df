#pragma once
// The listings of `vitalune history`: the table, the CSV and the JSON of stored measurements,
// newest first as given. Each row is written as it comes, so a listing holds one measurement at a
// time. Written to a stream of the caller's, so that a benchmark can list without a terminal.

#include <cstddef>
#include <cstdio>
#include <functional>
#include <iosfwd>

#include "HealthMonitor/Analysis/HMHealthVariability.hpp"

struct HealthVariability;
struct HMMediaSourceSettings;

namespace Tools {

// The measurements to list: calls its argument once for each, in the listing's order.
using HistoryRows = std::function<void(const std::function<void(const HealthVariability&)>&)>;

// The table: id, date, heart rate, RMSSD, SDNN, stress and energy with the app's English words for
// their levels (the engine's bands for `profile` and `settings`), synchronised or not, and how many
// of the collected intervals were left out ("-" where the count is not kept); its header comes
// with the first row: no rows, no table. The CSV ends with the collected and left-out counts
// (empty where not kept), after the columns it always had.
// Each returns the number of rows it wrote.
std::size_t printHistoryTable(std::FILE* out, const HMHealthVariability::Profile& profile,
                              const HMMediaSourceSettings& settings, const HistoryRows& rows);
std::size_t printHistoryCSV(std::FILE* out, const HistoryRows& rows);
// The JSON array as nlohmann's two-space dump writes it.
std::size_t printHistoryJSON(std::ostream& out, const HistoryRows& rows);

} // namespace Tools
