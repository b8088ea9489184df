#pragma once
// The peak detector's checks on the pulse's rhythm and shape: the rhythm a period is judged
// against, the sharper way of the pulse's edges and where they lie from the beats' rough times,
// whether a long period spans a missed beat (the pulse's sharp edge twice over it), and how every
// second beat is shaped against the others (a diastolic wave counted as a beat). Owned by one
// detector and touched under the detector's lock only; the detector's reset starts it again whole.

#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Detector+Frames.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace HMHealthMonitor::Private::RRInterval {

class RhythmCheck {
public:
    using Properties = DetectorProperties;
    using Window = RecentFrames::Window;

    // The rhythm a period is judged against (s): the spectrum's fundamental period
    // `fundamental` where it lies near the expected period `expected`, else the expected one.
    [[nodiscard]] static double rhythm(double expected, double fundamental);
    // Notes where the steepest rise and fall of the values in the rhythm's span before the rough
    // time `beat` lie from it, and how much steeper the rise is (`step`: the latest frame step).
    void noteSharpEdge(const RecentFrames& frames, double beat, double rhythm, double step);
    // Whether a period `d` ending at the rough time `beat` spans a missed beat.
    [[nodiscard]] bool spansMissedBeat(const RecentFrames& frames, double beat, double d,
                                       double rhythm, double step) const;
    // How every second beat `period` apart is shaped against the others (Regularity's
    // `gentleness`; NaN: too few beats kept to tell).
    [[nodiscard]] double gentleness(const RecentFrames& frames, double period) const;

private:
    // The steepest rise and fall over two frames either side among the values fed from `from`
    // to `to` (0 and NaN: none), whether the values kept reach over the whole span, and with a
    // `sign` how many steep edges that way lie `gap` apart (prominentEdge of the steepest).
    struct Edges {
        double rise = 0;
        double riseAt = NAN;
        double fall = 0;
        double fallAt = NAN;
        bool whole = false;
        std::size_t prominent = 0;
    };
    [[nodiscard]] Edges edgesBetween(const RecentFrames& frames, double step, double from,
                                     double to, double sign, double gap) const;

    // Where the last beats' steepest rise and fall lay from their rough times (s).
    std::array<double, Properties::upstrokeCount> riseOffsets_{};
    std::array<double, Properties::upstrokeCount> fallOffsets_{};
    std::int64_t edgeIndex_ = 0;
    // How much steeper the rises are than the falls, the log of their ratio averaged over the
    // last beats (below 0: the falls are steeper), and over how many.
    double sharpness_ = 0;
    std::int64_t edgeBeats_ = 0;
};

} // namespace HMHealthMonitor::Private::RRInterval
