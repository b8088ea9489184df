#pragma once
// The conversions between the engine's result record and the app's measurement record. Pure.

#include "Vitalune/Models/Storage/HealthVariability+Profile.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"

#include "HealthMonitor/Analysis/HMHealthVariability.hpp"

// The app's record of an engine result: its id, its date cut to whole milliseconds (the form every
// stored and sent copy keeps), not synchronised, and the six parts unchanged.
[[nodiscard]] HealthVariability healthVariability(const HMHealthVariability& engineResult);
// The engine record of the same-named fields; `isSyncedWithBack` is dropped.
[[nodiscard]] HMHealthVariability engineRecord(const HealthVariability& healthVariability);
// Whether the values a result is shown, stored and sent by (rates, time-domain values, the stress
// index, the spectral powers, the bio indexes) are all finite.
[[nodiscard]] bool hasFiniteKeyValues(const HMHealthVariability& record);

// The engine profile of the app's profile, and back.
[[nodiscard]] HMHealthVariability::Profile engineProfile(const HealthVariability::Profile& profile);
[[nodiscard]] HealthVariability::Profile appProfile(const HMHealthVariability::Profile& profile);
