/*
 * Maps a readiness score to one of five levels, and a level to its title key, colour name and
 * plain word. The gauge takes its caption and the caption's colour from here.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ChildViews/ReadinessProgressView/ReadinessProgressView.hpp"

#include "Vitalune/Extensions/Double+Rounding.hpp"

ReadinessLevel readinessLevel(double readiness) {
    // Rounding comes before the bands, so the level agrees with the whole number on display: 19.5
    // becomes 20 and counts as low, 19.4 stays very low.
    const auto score = roundedInt(readiness);
    if (score < 20) return ReadinessLevel::veryLow;
    if (score < 40) return ReadinessLevel::low;
    if (score < 60) return ReadinessLevel::average;
    if (score < 80) return ReadinessLevel::good;
    return ReadinessLevel::excellent;
}

const char* readinessLevelTitleKey(ReadinessLevel level) {
    switch (level) {
    case ReadinessLevel::veryLow: return "bpm_state_low";
    case ReadinessLevel::low: return "hrv_low";
    case ReadinessLevel::average: return "bpm_state_average";
    case ReadinessLevel::good: return "bpm_state_normal";
    case ReadinessLevel::excellent: return "bpm_state_excellent";
    }
    return "bpm_state_low";
}

const char* readinessLevelColorName(ReadinessLevel level) {
    switch (level) {
    case ReadinessLevel::veryLow:
    case ReadinessLevel::low: return "secondary_red";
    case ReadinessLevel::average: return "secondary_orange";
    case ReadinessLevel::good:
    case ReadinessLevel::excellent: return "secondary_green";
    }
    return "secondary_red";
}

const char* readinessLevelWord(ReadinessLevel level) {
    // Indexed by the enumerator's value, so the words must keep the order of ReadinessLevel.
    static constexpr const char* words[] = {"very_low", "low", "average", "good", "excellent"};
    return words[static_cast<int>(level)];
}
