#pragma once
// The peak detector's beat timing: the average of the last beats around their upstrokes, learnt
// from each beat timed, and how far each beat is moved from its rough time to be timed (to its
// steepest rise, to the average beat's place where that is laid over it, to the zero of the
// fundamental fitted around it), and the period between two beats placed the same way. Owned by
// one detector and touched under the detector's lock only; the detector's reset starts it again
// whole.

#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Detector+Frames.hpp"

#include <array>
#include <cmath>
#include <cstdint>

namespace HMHealthMonitor::Private::RRInterval {

class AverageBeat {
public:
    using Properties = DetectorProperties;
    using Window = RecentFrames::Window;
    using Trend = RecentFrames::Trend;

    // How far a beat is moved from its rough time to be timed (s): to its upstroke (NaN where
    // that cannot be told from the frame noise) and to the fitted fundamental's zero (NaN: no fit).
    struct BeatShift {
        double upstroke = NAN; // the steepest rise, from `rise` or from `grid`
        double rise = NAN;     // the steepest rise, where it stands clear of the noise
        bool sharp = false;    // and far clear of it
        double wide = NAN;     // the steepest rise over two frames, where it stands clear
        double grid = NAN;     // where the middle of the average beat's grid lies on this beat
        double matched = NAN;  // and the average beat's place then
        bool broad = false;    // the average beat's rise lasts many frames
        double fitted = NAN;
        double unexplained = NAN; // the share of the values' power the average beat leaves
        double match = NAN; // the average beat's correlation where it fits best (NaN: not laid)
    };

    // When the beat at the rough time `beat` is to be timed: half a period past its upstroke's
    // expected place, and two frames of `step` for its rise.
    [[nodiscard]] double timingDue(double beat, double period, double step) const;
    // The median of the last upstrokes' distances from their beats' rough times; 0 without any.
    [[nodiscard]] double upstrokeOffset() const;
    // How far the beat at `beat` is moved to be timed, at the expected period `expected` (none
    // without one), `step` the latest frame step, `beforeLast` the beat before's shift and
    // `beforeLastBeat` its rough time (NaN: none); `steady`: the last periods span less than
    // steadySpan of the expected one.
    [[nodiscard]] BeatShift shift(const RecentFrames& frames, double beat, double expected,
                                  double step, const BeatShift& beforeLast, double beforeLastBeat,
                                  bool steady) const;
    // Takes in the beat at `beat` timed by `shift`: its share of power left unexplained, and
    // where its upstroke was found, its upstroke and its values into the average.
    void learn(const RecentFrames& frames, const BeatShift& shift, double beat, double expected,
               double step);
    // The period's change from the rough one between two beats placed the same way (NaN: none
    // both have).
    [[nodiscard]] static double periodChange(const BeatShift& later, const BeatShift& earlier);

private:
    // The steepest rises within `reach` of `centre`, over one frame either side (`narrow`) and
    // over two as well (`wide`), each with how steep it is (NaN: none), and the frame noise of
    // the values within half a period of `centre`.
    struct Rises {
        double narrow = NAN;
        double narrowRise = 0;
        double wide = NAN;
        double wideRise = 0;
        double noise = NAN;
        // The upstroke they time, told from the frame noise (or `noiseHint` where that is lower);
        // NaN where it does not stand clear of it. `sharp`: it stands far clear.
        // `clearWide`: the wide differences' place where they stand clear of the noise, else NaN.
        [[nodiscard]] double upstroke(double noiseHint, bool hintForClear, bool* sharp,
                                      double* clearWide) const;
    };
    [[nodiscard]] Rises risesNear(const RecentFrames& frames, double centre, double period,
                                  double reach) const;
    [[nodiscard]] double fittedZero(const RecentFrames& frames, double beat, double expected) const;
    // Where the middle of the average beat lies on the values near `centre` (NaN: it matches
    // nowhere), the frame noise it leaves, the share of the values' power it leaves and its
    // correlation at its best place (given wherever it was laid, even where it matches nowhere).
    // `rhythmCentre`: where the rhythm puts the middle (NaN: not known). Where the average beat
    // fits best at the edge of its reach on that side, the beat lies beyond it: it is looked
    // for there.
    [[nodiscard]] double templateUpstroke(const RecentFrames& frames, double centre, double period,
                                          double reach, double* noise = nullptr,
                                          double* unexplained = nullptr, double* match = nullptr,
                                          double rhythmCentre = NAN) const;
    void learnTemplate(const RecentFrames& frames, double upstroke, double period, double step);

    // The average beat around its upstroke, on a grid of `step` s centred on it, how many beats
    // went into each point, and the expected period it was begun at (0: none).
    struct Grid {
        std::array<double, Properties::templateLength> shape{};
        std::array<double, Properties::templateLength> sums{};
        std::array<double, Properties::templateLength> counts{};
        double step = 0;
        double zero = 0;     // its fundamental's upward zero from the grid's middle, s
        double anchor = 0;   // the place beats are timed by, from the grid's middle, s
        double steepest = 0; // its steepest rise from the grid's middle, s
        double rise = 0;     // how long its rise lasts, s
        double scale = 1;    // what the newest beat's weight is multiplied by
        double period = 0;
        long beats = 0;
    };
    Grid grid_;
    // The last upstrokes' distances from their beats' rough times (the empty-slot marker: none
    // yet).
    std::array<double, Properties::upstrokeCount> upstrokeOffsets_ = [] {
        std::array<double, Properties::upstrokeCount> offsets{};
        offsets.fill(Properties::emptySlot);
        return offsets;
    }();
    std::int64_t upstrokeIndex_ = 0;
    // The expected period the first of them was found at (0: none yet). Where the expected
    // period has since fallen below upstrokesLost of it, they were found while the detector
    // missed beats (its expected period twice the pulse's or more), each perhaps at the beat
    // after its own: they are forgotten.
    double upstrokesPeriod_ = 0;
    [[nodiscard]] bool upstrokesStale(double expected) const {
        return upstrokesPeriod_ > 0 && expected < Properties::upstrokesLost * upstrokesPeriod_;
    }
    // How far from the known upstrokes' place an upstroke is looked for once enough are known.
    [[nodiscard]] static double narrowReachOf(double expected, double step);
    // Whether `period` lies templateDrift or more of `from` away from it.
    [[nodiscard]] static bool driftedFrom(double period, double from);
    // Whether the average beat is formed: learnt from templateBeats beats or more, at a period.
    [[nodiscard]] bool templateFormed() const;
    // How many of the last upstrokes are known.
    [[nodiscard]] std::int64_t knownUpstrokes() const;
    // Whether enough upstrokes are known to narrow the search, and they disagree on their place by
    // more than its reach, or they or the average beat were found at an expected period
    // templateDrift or more from this one.
    [[nodiscard]] bool upstrokesAstray(double expected, double step) const;
    void forgetUpstrokes();
    // The expected periods (s) of the beats in a row since the last one placed (by a rise or the
    // average beat).
    double unplaced_ = 0;
    // The last beats' shares of power the average beat left unexplained (the same marker).
    std::array<double, Properties::upstrokeCount> unexplained_ = [] {
        std::array<double, Properties::upstrokeCount> shares{};
        shares.fill(Properties::emptySlot);
        return shares;
    }();
    std::int64_t unexplainedIndex_ = 0;
};

} // namespace HMHealthMonitor::Private::RRInterval
