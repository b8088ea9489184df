#pragma once
// Small measurement records for the server tests: every result part filled with distinct values,
// so that a field sent under the wrong key or lost on the way shows.

#include "Vitalune/Models/Storage/HealthVariability.hpp"

#include <string>

inline HealthVariability testMeasurement(const std::string& id, double referenceSeconds) {
    using HM = HMHealthVariability;
    const HM::Bpm bpm(72.4, HM::Bpm::Uniformity(88), {812.125, 830.344, 799.0},
                      {812.125, 830.344, 799.005});
    const HM::Statistical statistical{813.7, 41.25, 52.5, 12.5, {63.5, 7.25}, 4.5, 14.5};
    const HM::Geometric geometric{110.5};
    const HM::Spectral spectral{0.42, {{2500, 900, 1100, 500}, {36, 44, 20}}};
    const auto balance = HM::Bio::Balance::make(55, 0.35, 61, 1100, 900, 500, 68);
    const HM::Bio bio{71, 32, 45, balance};
    return HealthVariability(id, Foundation::Date{referenceSeconds}, false, bpm, statistical,
                             geometric, spectral, bio, HM::Source{HM::Source::Monitor::ppg, 3});
}
