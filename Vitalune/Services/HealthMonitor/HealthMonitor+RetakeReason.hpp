#pragma once
// Why a finished measurement is to be taken again instead of analysed, as the engine's finished
// state tells it, and the retake screen's text for each reason. A plain value, safe to pass
// between threads.

#include "HealthMonitor/Capture/HMHealthMonitor+MeasureState.hpp"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace HealthMonitor {

struct RetakeReason {
    enum class Case {
        weakPulse,        // no pulse the engine could trust
        intervalsSpoiled, // too many intervals spoiled by a finger shift or a pulse lost
        rateContradicted, // the counted rate is one the trace's own rhythm contradicts (beats lost)
        slowPulse,        // a pulse slower than the slowest the camera measures
        cameraStopped,    // the camera sent no more frames before a result
        countedTwice,     // every second beat counted was the pulse's diastolic wave
        twoRates,         // the beats were counted at two rates, one twice the other
    };
    Case kind = Case::weakPulse;
    // intervalsSpoiled: the intervals the measurement collected, and how many of them were spoiled.
    std::int64_t collected = 0;
    std::int64_t leftOut = 0;
    // slowPulse: the pulse's rate (bpm); cameraStopped: the seconds without a frame.
    std::int64_t figure = 0;

    [[nodiscard]] static RetakeReason slow(double rate);
    [[nodiscard]] static RetakeReason cameraSilent(std::int64_t seconds);

    // The reason the engine's finished state gives, in the order it judges them: a rate slower
    // than the slowest measured, beats counted at two rates, too many spoiled intervals, then a
    // contradicted rate of a pulse otherwise good enough (beats lost, or else a diastolic wave
    // counted as a beat), then a pulse too weak.
    // Absent for a measurement the engine did not refuse.
    [[nodiscard]] static std::optional<RetakeReason>
    of(const HMHealthMonitor::MeasureState::Progress& finished);

    // The key of the retake screen's description in the "Localization" table.
    [[nodiscard]] static const char* descriptionKey(Case kind);
    // The description, localised, its two "%d" replaced by leftOut and collected, in that order
    // (intervalsSpoiled), or its "%d" by the figure (slowPulse, cameraStopped).
    [[nodiscard]] std::string description() const;

    bool operator==(const RetakeReason&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RetakeReason& reason);

} // namespace HealthMonitor
