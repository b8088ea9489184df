#pragma once
// The stored measurements as a listing reads them: in the order of
// StorageSystemService::forEachStoredHealthVariability, without the beat-to-beat interval list
// (left empty, never decoded); every other field, the rates derived from the rate list among
// them, is the whole record's.

#include <functional>

struct HealthVariability;

namespace HealthMonitor::Private {

void forEachStoredMeasurementSummary(const std::function<void(const HealthVariability&)>& row);

} // namespace HealthMonitor::Private
