#pragma once
// A peak detector: finds heartbeats in the per-frame signal and reports, at a fixed rate, the
// latest beat-to-beat period, the mean of the recent periods and the heart rate from it. The RR
// interval service owns two of them (large and short). Values are fed on the frame queue; the
// periodic report runs on the main queue; every member is guarded by the detector's own mutex and
// no handler is called while it is held.
//
// Phases: warming up (after creation or reset: values only run through the filter), searching
// (rings fill, beats are counted) and reporting (searching plus the periodic report, from the first
// accepted period on). motion() goes from reporting back to searching; reset() back to warming up;
// restart() back to searching with everything else as reset() leaves it.
// Times are seconds of the media clock.
//
// Real fingertips add frame noise, a diastolic wave, finger-pressure drift and weak beats, so the
// beat rule is held to the pulse's own rhythm and envelope. Each rule names the function that
// applies it; beside the detector's own, they live in its rooms, which it calls under its lock:
// RecentFrames (the frames kept), AverageBeat (the beats' timing), SpectrumCheck (the check
// against the signal's own periodicity) and RhythmCheck (the rhythm and the beats' shape).
// - the crest and trough rings hold one entry per excursion of the filtered signal (the extreme of
//   each rise above zero and each fall below it), so the thresholds follow the pulse's envelope and
//   not the many small values near each zero crossing (noteExcursionLocked);
// - once there is an expected period (below), the filter's output goes through a resonator tuned
//   to it (a two-pole band-pass of quality 1.5, unit gain and no phase shift at its centre),
//   which keeps the pulse's fundamental and takes out most of a camera's frame noise and the
//   diastolic wave's harmonics (resonateLocked);
// - a beat is found at the upward zero crossing (of the resonator's output once it runs) that led
//   to it, placed between the two frames by linear interpolation (a frame lasts 33 ms, as long as
//   the beat-to-beat changes the intervals are kept for), and rounded to the microsecond: its
//   rough time, which the checks below use (processingValue);
// - that crossing follows the mean rhythm more than each beat, so the period is then measured
//   between the beats' own upstrokes: once half a period past the upstroke's expected place
//   (AverageBeat::timingDue), the steepest rise of the values fed (between frames by a
//   parabola), where it stands clear of the frame noise (on a noisy pulse, the rise over two
//   frames either side, which the noise moves less than the rise over one), and the place of the
//   average of the last beats laid over this one where it matches best (it weighs every frame by
//   how steep the average is there, so frame noise moves it least: on a steady pulse a camera's
//   noise gives it a third to half the steepest frames' spread); where neither, between the
//   zeros of the fundamental fitted to the filtered signal around each rough time. The frame
//   noise a rise must stand clear of is what the average beat leaves unexplained, where that is
//   less than the values' own second differences say (a steep pulse curves sharply)
//   (AverageBeat::shift);
// - each beat timed by its upstroke goes into the average beat at its place on the average's
//   grid (AverageBeat::learn);
// - a period is measured between two beats placed the same way (each way's error moves with
//   where the frames fall on the beat, so two ways mixed would add it): by their steepest frames
//   where both stand a hundred times clear of the noise (frames all but free of it), else by the
//   average beat, by the rise over two frames, by the fit, the first both have
//   (AverageBeat::periodChange). The latest period is reported once its beat is timed, and until
//   one period is timed so (the first beats, before the rhythm is known, are placed at the
//   band-pass's crossings only) the report gives the mean of the recent ones; a timed period
//   that reaches a limit is not kept (timeLastBeatLocked, fire);
// - once a few periods are accepted their median is the expected period (expectedPeriodLocked):
//   a beat in its first part is noise or the diastolic wave and is not counted, a period of more
//   than 1.6 times it spans a dropped beat and is not stored (processingValue), nor is one of
//   more than 1.25 times the rhythm over which the pulse's sharp edge comes twice (a beat missed
//   between two placed off their own: RhythmCheck::rhythm, RhythmCheck::noteSharpEdge,
//   RhythmCheck::spansMissedBeat); a run of beats outside that window means the rate has moved,
//   and the expected period is learnt again (forgetExpectedLocked); the mean of the recent
//   periods leaves out those outside that window, stored before the rhythm was known
//   (meanRecentPeriodLocked). Before there is an expected period, the window sits around the
//   median of the periods accepted so far, once there are three (windowPeriodLocked);
// - a beat needs a fall below the trough threshold and then a rise to the crest threshold; the
//   first fall sets the trough level and, once the filter has settled, counts as that fall (a slow
//   pulse would otherwise lose its first whole period), and in the resonator's output, near a sine
//   at the pulse's rate, both thresholds are lower (0.6 of the filter's), so that the weak beats of
//   a varying pulse are not dropped (processingValue, noteExcursionLocked);
// - once a second the expected period is checked against the last 8.5 s of signal (a pulse
//   correlates with itself one period on and against itself half a period on) and halved or
//   doubled when the signal says so, so that a run of dropped or extra beats cannot hold the rate
//   at half or twice the truth; an expected period that matches neither the signal's period nor
//   half or twice it (it does where the signal correlates clearly at its lag or a lag either
//   side: a fast pulse's peak is narrow) takes the signal's own: its first correlation peak near
//   the highest, heights compared between lags (a peak that falls between two lags is sampled
//   lower than one on a lag, as twice the period may be). The check starts once 4.3 s are kept,
//   and until there is an expected period the signal's own period becomes it: the first periods
//   of a noisy pulse would set the window worse (checkExpectedLocked,
//   SpectrumCheck::correctedPeriod, SpectrumCheck::signalPeriod); every other check also takes
//   the spectrum over the pulse's band and its fundamental, the rhythm above
//   (SpectrumCheck::spectrum);
// - the upstroke of a beat is looked for where the beat before had its own, relative to the
//   rough times, which follow the mean rhythm and not each beat (AverageBeat::shift);
// - a diastolic wave half a beat on, tall enough, is counted as a beat of its own; the check once
//   a second also compares the shape of every second beat at the measured period with the
//   others' (a beat rises steeply and falls slowly, the wave rises about as gently as it falls),
//   for the pulse verdict to refuse a rate counted twice (RhythmCheck::gentleness).

#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Detector+AverageBeat.hpp"
#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Detector+Frames.hpp"
#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Detector+HueFilter.hpp"
#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Detector+Rhythm.hpp"
#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Detector+Spectrum.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace HMHealthMonitor::Private::RRInterval {

enum class DetectorBuffer { large, short_ };

// Length of every ring of the detector (also the most periods it stores).
[[nodiscard]] long averageSize(DetectorBuffer buffer);
[[nodiscard]] long maxPeriodsToStore(DetectorBuffer buffer);
// Values fed after creation or reset before the detector looks for beats.
[[nodiscard]] long bufferValidFrameCount(DetectorBuffer buffer);
// Interval of the periodic report, milliseconds.
[[nodiscard]] long duration(DetectorBuffer buffer);

class DetectorService : public std::enable_shared_from_this<DetectorService> {
public:
    using HueFilter = RRInterval::HueFilter;

    // The detector's constants, shared with its rooms (declared beside the frames they keep).
    using Properties = DetectorProperties;

    // One periodic result: latest and mean recent period (s) and the rate from the mean (bpm).
    struct Peak {
        double rrInterval = 0;
        double rrBpmInterval = 0;
        double bpm = 0;
        bool operator==(const Peak&) const = default;
    };

    explicit DetectorService(DetectorBuffer bufferSize,
                             const HueFilter::Design& design = HueFilter::heartRateDesign());
    DetectorService(const DetectorService&) = delete;
    DetectorService& operator=(const DetectorService&) = delete;

    // Where the periodic results go (main queue), and the signal that there is no result yet
    // (main queue from the report, or the feeding thread right after a beat).
    void setPeakHandler(std::function<void(const Peak&)> handler);
    void setProcessingHandler(std::function<void()> handler);

    // Feeds one frame value taken at `atTime`; false while the detector is warming up.
    bool processingValue(double value, double atTime);
    // The mean of the recent periods in seconds, or -1 with fewer than three. A period, not a rate.
    [[nodiscard]] double calculateBPM();
    // Stops the periodic report; nothing else changes.
    void motion();
    // Clears rings, counters and the report; clears the filter too when asked.
    void reset(bool withHueFilterReset);
    // As reset(false), but the detector searches from the next value on: for a filter that ran
    // on without a break, whose start-up the warm-up waits out has long died down (a finger
    // shift has ended: the frames before it are dropped, not the filter's settling). Its reports
    // keep the cadence they had: each takes the latest period at the same moments of the beats'
    // rhythm as before, where reports started anew with the first period after the restart would
    // take other beats than an unbroken measurement does, and a rhythm that varies with the
    // breathing is sampled by them at another phase of it.
    void restart();

    // How regularly the filtered signal repeats at the mean recent period (its correlation at that
    // lag over its power, at the latest once-a-second check; NaN: none since the last call), and
    // the beats kept and dropped (too soon, or bridging a missed beat) since the last call.
    // Every other check also gives the spectrum of that signal over the pulse's band: how many
    // times its highest point stands above the band's median (NaN: none since the last call) and
    // the period it lies at (s), and the period of its fundamental (s). `halfPeriodicity` is the
    // correlation at half the mean recent period, the same way (NaN: none, or half of it is
    // shorter than any pulse's period). `worstMatch` is the lowest correlation of the average beat
    // with a beat timed since the last call, where it fits that beat best (NaN: it was laid over
    // none): a finger that shifts bends the beats it lies over. `gentleness` is how every second
    // beat at the mean recent period is shaped against the others, at the latest check: a beat
    // has one steep upstroke and falls slowly, a diastolic wave half a beat on rises about as
    // gently as it falls, so each beat's shape is its steepest rise over its steepest fall after
    // it, and the figure the median shape of every second beat from the steepest over the median
    // of the others (about 1 where each is a beat, an alternating pulse's weak ones too; well
    // under 1 where every second one is a diastolic wave; NaN: too few beats kept to tell).
    using Regularity = DetectorRegularity;
    [[nodiscard]] Regularity takeRegularity();

    [[nodiscard]] DetectorBuffer type() const { return type_; }
    // The latest accepted period (s); kept through a reset.
    [[nodiscard]] double periodValue() const;
    [[nodiscard]] bool isReporting() const;
    // The period ring and the times at which its periods ended, slot by slot.
    [[nodiscard]] std::vector<double> periods() const;
    [[nodiscard]] std::vector<double> periodTimes() const;

private:
    using BeatShift = AverageBeat::BeatShift;

    double meanRecentPeriodLocked(double now) const;
    void resetLocked(bool withHueFilterReset);
    double resonateLocked(double filtered, double expected, double step);
    void noteExcursionLocked(double e);
    void endBeatExcursionLocked(double crest);
    void timeLastBeatLocked();
    [[nodiscard]] double expectedPeriodLocked() const;
    [[nodiscard]] double windowPeriodLocked() const;
    void forgetExpectedLocked();
    void checkExpectedLocked(double step);
    void startTimerLocked();
    void fire(std::uint64_t generation, double deadline);

    const DetectorBuffer type_;
    mutable std::mutex mutex_; // guards everything below
    HueFilter hueFilter_;
    std::vector<double> upVals_;
    std::vector<double> downVals_;
    std::vector<double> periods_;
    std::vector<double> periodTimes_;
    // The beat search: frames fed, ring indexes, the thresholds' levels, the last outputs and
    // crossing, the expected period's periods, and the last beats and how they were placed.
    struct Beats {
        std::int64_t validFrameCounter = 0;
        std::int64_t upValIndex = 0;
        std::int64_t downValIndex = 0;
        std::int64_t periodIndex = 0;
        bool wasDown = false;
        double periodStart = 0;
        double excursion = 0;      // extreme of the current rise (> 0) or fall (< 0)
        double crestLevel = NAN;   // median of the last crests; NaN while there are none
        double troughLevel = NAN;  // median of the last trough depths, the same
        double previousOutput = 0; // the filter's previous output and its frame time
        double previousTime = NAN;
        double step = 0;         // the time between the last two frames
        double upCrossing = NAN; // time of the latest upward zero crossing
        std::array<double, Properties::expectedPeriodCount> recent{}; // accepted periods, 0: none
        std::int64_t recentIndex = 0;
        std::int64_t outsideExpected = 0;
        // The last accepted beat: the beat before it, its crest, whether its rise is still on,
        // and the period and expected-period slots it wrote (-1: none); a too-soon beat whose
        // rise is still on.
        double beforeLast = NAN;
        // How far the beat at periodStart and the one before it were moved from their rough
        // times to their upstrokes.
        BeatShift shift;
        BeatShift beforeLastShift;
        double timeBeatAt = NAN; // when the beat at periodStart is to be timed; NaN: it is
        double lastBeatCrest = 0;
        bool beatExcursion = false;
        std::int64_t lastPeriodSlot = -1;
        std::int64_t lastRecentSlot = -1;
        double competitor = NAN;
        bool timedSinceReset = false; // a period was timed between two beats placed alike
    };
    Beats beat_;
    // The resonator: its coefficients, the centre and step they are for, and its last inputs and
    // outputs.
    struct Resonator {
        double centre = 0;
        double step = 0;
        double gain = 0;
        std::array<double, 2> feedback{};
        std::array<double, 2> in{};  // the last input first
        std::array<double, 2> out{}; // the same
    };
    // The resonator and the figures the checks hand the verdict.
    struct Signal {
        Resonator resonator;
        Regularity regularity;
    };
    Signal signal_;
    // The rooms: the frames kept, the periodicity check, the rhythm and shape checks, and the
    // average beat that times the beats.
    RecentFrames frames_;
    SpectrumCheck spectrum_;
    RhythmCheck rhythm_;
    AverageBeat average_;
    bool timerRunning_ = false;
    std::uint64_t timerGeneration_ = 0; // a firing of an older generation does nothing
    double cadence_ = NAN;              // the latest report's deadline (NaN: none since a reset)
    double period_ = 0;
    std::function<void(const Peak&)> peakHandler_;
    std::function<void()> processingHandler_;
};

} // namespace HMHealthMonitor::Private::RRInterval
