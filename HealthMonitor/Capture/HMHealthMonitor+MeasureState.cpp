/*
 * Writes measurement states and related values as short text to a stream, and turns a raw integer
 * into a trend direction. The state writer calls the case writer first and then adds figures from
 * whichever payload is present. The enum writers have no default case, so a compiler can warn
 * about a missing one, and they print "?" for a value outside the listed cases.
 */
#include "HealthMonitor/Capture/HMHealthMonitor+MeasureState.hpp"

#include <ostream>

namespace HMHealthMonitor {

// Both outcomes of `reliable` are printed, but a contradicted rate shows up only when it is true.
// Numbers follow the precision already set on the stream.
std::ostream& operator<<(std::ostream& out, const PulseQuality& pulse) {
    return out << "quality " << pulse.quality
               << (pulse.reliable ? " (reliable)" : " (not reliable)") << ", prominence "
               << pulse.prominence << ", agreement " << pulse.agreement << ", consistency "
               << pulse.consistency << ", steadiness " << pulse.steadiness << ", dropped "
               << pulse.droppedShare << ", periodicity " << pulse.periodicity << ", fundamental "
               << pulse.fundamentalRatio << " times the rate, half period stronger "
               << pulse.halfStronger << ", every second beat's shape " << pulse.gentleness
               << " (a quarter of the checks above " << pulse.gentleUpper << ")"
               << (pulse.rateContradicted ? " (rate contradicted)" : "");
}

std::ostream& operator<<(std::ostream& out, MeasureState::Case kind) {
    switch (kind) {
    case MeasureState::Case::noFinger: return out << "noFinger";
    case MeasureState::Case::calibrating: return out << "calibrating";
    case MeasureState::Case::motion: return out << "motion";
    case MeasureState::Case::detecting: return out << "detecting";
    case MeasureState::Case::progress: return out << "progress";
    case MeasureState::Case::finished: return out << "finished";
    }
    return out << "?";
}

// A detecting payload of 800 and 75 prints as "detecting(800 ms, 75 bpm)". For progress only the
// number of intervals is shown, not their values. A state without a payload prints its case name
// alone.
std::ostream& operator<<(std::ostream& out, const MeasureState& state) {
    out << state.kind();
    if (const auto& d = state.detectingPayload()) {
        out << "(" << d->rrBpmInterval << " ms, " << d->bpm << " bpm)";
    }
    if (const auto& p = state.progressPayload()) {
        out << "(" << p->rrIntervals.size() << " intervals, " << p->bpm << " bpm)";
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, TrackerResponse response) {
    switch (response) {
    case TrackerResponse::permissionDenied: return out << "permissionDenied";
    case TrackerResponse::permissionNotDetermined: return out << "permissionNotDetermined";
    case TrackerResponse::track: return out << "track";
    }
    return out << "?";
}

std::optional<TrendDirection> trendDirection(std::int64_t rawValue) {
    // The range is checked on the full 64-bit value before the cast, so a large number cannot be
    // narrowed into a valid direction: -1, 3 and 4294967297 all give nullopt. Adding a direction
    // means raising the limit of 2 as well as extending the writer below.
    if (rawValue < 0 || rawValue > 2) return std::nullopt;
    return static_cast<TrendDirection>(rawValue);
}

std::ostream& operator<<(std::ostream& out, TrendDirection direction) {
    switch (direction) {
    case TrendDirection::noChanged: return out << "noChanged";
    case TrendDirection::increased: return out << "increased";
    case TrendDirection::decreased: return out << "decreased";
    }
    return out << "?";
}

} // namespace HMHealthMonitor
