#pragma once
// The twenty result parameters the engine can explain, in case-index order.

#include <array>

namespace HMHealthMonitor {

enum class InterpretationType : int {
    summary,
    bpm,
    stress,
    energy,
    tension,
    healthBalance,
    harmony,
    brainBodySynthesis,
    avrr,
    sdnn,
    rmssd,
    pnn50,
    hrv,
    cv,
    respiratoryRate,
    relativeFrequency,
    totalPower,
    lf,
    hf,
    vlf,
};

inline constexpr int interpretationTypeCount = 20;

} // namespace HMHealthMonitor
