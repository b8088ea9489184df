/*
 * Builds a reading in which the caller picks only the id and the age, while the other values set
 * here are fixed literals, so two records differ in nothing else that is assigned.
 */
#pragma once
// A stored camera measurement for the result and dashboard tests.

#include "Foundation/Date.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"

#include <string>

namespace result_harness {

// A camera measurement with plausible finite values.
inline HealthVariability measurement(const std::string& id, double secondsAgo = 0) {
    HealthVariability record;
    record.id = id;
    // The age is subtracted from the present: 3600 dates the record an hour back, the default 0
    // dates it now, and a negative age would put it in the future.
    record.date = Foundation::Date::now().addingTimeInterval(-secondsAgo);
    record.bpm.min = 58.4;
    record.bpm.max = 91.5;
    record.bpm.mean = 72.5;
    record.bpm.last = 71;
    record.bpm.rrIntervals = {820, 810, 830, 800};
    record.bpm.rrBpmIntervals = {820, 810, 830, 800};
    // Equals the mean of the intervals above, (820 + 810 + 830 + 800) / 4 = 815; nothing here
    // computes it, so change them together.
    record.statistical.avrr = 815;
    record.statistical.rmssd = 40;
    record.statistical.sdnn = 45;
    record.statistical.pnn50 = 20;
    record.statistical.cv = 5;
    record.statistical.respiratoryRate = 14;
    record.statistical.hrvScore.elite = 63;
    record.geometric.stressIndex = 120;
    record.spectral.frequency.absolute = {3000, 900, 1200, 400};
    // The three shares add up to 100, as 30 + 40 + 30.
    record.spectral.frequency.relative = {30, 40, 30};
    record.bio.energy = 60;
    record.bio.stress = 40;
    record.bio.tension = 30;
    record.bio.balance.health = 70;
    record.bio.balance.harmony = 50;
    record.bio.balance.brainBody = 50;
    record.source.monitor = HMHealthVariability::Source::Monitor::ppg;
    return record;
}

} // namespace result_harness
