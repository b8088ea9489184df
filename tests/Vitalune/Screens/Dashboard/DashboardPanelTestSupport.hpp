#pragma once
// Fixture records for the dashboard panel tests.

#include "Foundation/Date.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"

#include <string>

// A measurement `day` days after a fixed December 2026 night, with its bio indexes.
inline HealthVariability dashboardRecord(int day, double stress, double tension, double energy) {
    HealthVariability record;
    record.id = "m" + std::to_string(day);
    record.date = Foundation::Date::fromTimeIntervalSince1970(1796000000.0 + 86400.0 * day);
    record.bio.stress = stress;
    record.bio.tension = tension;
    record.bio.energy = energy;
    return record;
}
