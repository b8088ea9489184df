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
// beat rule is held to the pulse's own rhythm and envelope:
// - the crest and trough rings hold one entry per excursion of the filtered signal (the extreme of
//   each rise above zero and each fall below it), so the thresholds follow the pulse's envelope and
//   not the many small values near each zero crossing;
// - once there is an expected period (below), the filter's output goes through a resonator tuned
//   to it (a two-pole band-pass of quality 1.5, unit gain and no phase shift at its centre),
//   which keeps the pulse's fundamental and takes out most of a camera's frame noise and the
//   diastolic wave's harmonics;
// - a beat is found at the upward zero crossing (of the resonator's output once it runs) that led
//   to it, placed between the two frames by linear interpolation (a frame lasts 33 ms, as long as
//   the beat-to-beat changes the intervals are kept for), and rounded to the microsecond: its
//   rough time, which the checks below use. That crossing follows the mean rhythm more than each
//   beat, so the period is then measured between the beats' own upstrokes: once half a period
//   past the upstroke's expected place, the steepest rise of the values fed (between frames by a
//   parabola), where it stands clear of the frame noise (on a noisy pulse, the rise over two
//   frames either side, which the noise moves less than the rise over one), and the place of the
//   average of the last beats laid over this one where it matches best (it weighs every frame by
//   how steep the average is there, so frame noise moves it least: on a steady pulse a camera's
//   noise gives it a third to half the steepest frames' spread); where neither, between the
//   zeros of the fundamental fitted to the filtered signal around each rough time. The frame noise a rise must stand
//   clear of is what the average beat leaves unexplained, where that is less than the values' own
//   second differences say (a steep pulse curves sharply). A period is measured between two
//   beats placed the same way (each way's error moves with where the frames fall on the beat, so
//   two ways mixed would add it): by their steepest frames where both stand a hundred times
//   clear of the noise (frames all but free of it), else by the average beat, by the rise over
//   two frames, by the fit, the first both have. The latest period is reported once its beat is
//   timed, and until one period is timed so (the first beats, before the rhythm is known, are
//   placed at the band-pass's crossings only) the report gives the mean of the recent ones; a
//   timed period that reaches a limit is not kept;
// - once a few periods are accepted their median is the expected period: a beat in its first part
//   is noise or the diastolic wave and is not counted, a period of more than 1.6 times it spans a
//   dropped beat and is not stored, nor is one of more than 1.25 times the rhythm over which the
//   pulse's sharp edge comes twice (a beat missed between two placed off their own); a run of beats outside that window means the rate has moved,
//   and the expected period is learnt again; the mean of the recent periods leaves out those
//   outside that window, stored before the rhythm was known. Before there is an expected period,
//   the window sits around the median of the periods accepted so far, once there are three;
// - a beat needs a fall below the trough threshold and then a rise to the crest threshold; the
//   first fall sets the trough level and, once the filter has settled, counts as that fall (a slow
//   pulse would otherwise lose its first whole period), and in the resonator's output, near a sine
//   at the pulse's rate, both thresholds are lower (0.6 of the filter's), so that the weak beats of
//   a varying pulse are not dropped;
// - once a second the expected period is checked against the last 8.5 s of signal (a pulse
//   correlates with itself one period on and against itself half a period on) and halved or
//   doubled when the signal says so, so that a run of dropped or extra beats cannot hold the rate
//   at half or twice the truth; an expected period that matches neither the signal's period nor
//   half or twice it (it does where the signal correlates clearly at its lag or a lag either
//   side: a fast pulse's peak is narrow) takes the signal's own: its first correlation peak near
//   the highest, heights compared between lags (a peak that falls between two lags is sampled
//   lower than one on a lag, as twice the period may be). The check starts once 4.3 s are kept,
//   and until there is an expected period the signal's own period becomes it: the first periods
//   of a noisy pulse would set the window worse;
// - the upstroke of a beat is looked for where the beat before had its own, relative to the
//   rough times, which follow the mean rhythm and not each beat;
// - a diastolic wave half a beat on, tall enough, is counted as a beat of its own; the check once
//   a second also compares the shape of every second beat at the measured period with the
//   others' (a beat rises steeply and falls slowly, the wave rises about as gently as it falls),
//   for the pulse verdict to refuse a rate counted twice.

#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Detector+HueFilter.hpp"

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

    struct Properties {
        static constexpr double emptySlot = -100.0;
        static constexpr double noResult = -1.0;
        // s, exclusive: 37 bpm, so that a 40 bpm pulse whose rate varies with breathing keeps its
        // longest periods.
        static constexpr double longestPeriod = 1.625;
        // The longest period the check against the signal's own periodicity gives.
        static constexpr double longestCorrected = 1.5;
        static constexpr double shortestPeriod = 0.1; // s, exclusive
        static constexpr double recentWindow = 10.0;  // s, exclusive
        static constexpr long leastRecentPeriods = 3;
        static constexpr double troughFactor = -0.5;
        static constexpr double crestFactor = 0.5;
        // In the resonator's output both thresholds are this share of the above.
        static constexpr double resonatedThresholdShare = 0.6;
        // The first fall after warming up counts as the fall before a beat once the filter has run
        // so many frames (a cycle and a half of its lower edge, by when its start-up has died down).
        static constexpr std::int64_t firstFallFrames = 90;
        // The thresholds follow the median of the last excursions of each sign.
        static constexpr std::size_t envelopeCount = 5;
        // The expected period is the median of the last accepted ones; a beat earlier than this
        // share of it is not counted, a period longer than this share of it is not stored.
        static constexpr std::size_t expectedPeriodCount = 5;
        static constexpr double refractoryShare = 0.6;
        static constexpr double droppedBeatShare = 1.6;
        // A period longer than bridgeCheckShare of the rhythm (the spectrum's fundamental period
        // where it lies within rhythmAgreement of the expected one, else the expected one)
        // spans a missed beat when the pulse's sharper edge comes twice over it: two peaks of
        // the rises (or falls) at least prominentEdge of the steepest, prominentGap of the
        // rhythm apart. The sharper way is the one whose edges are the steeper over the last
        // beats (the log of their ratio averaged with weight shapeWeight), where that log is
        // at least clearShape. The beats either side of a missed one are often placed off their
        // own, so such a period may be well short of two; a long period of a real rhythm (a
        // breathing one, the pause after an early beat) holds one beat's shape, stretched.
        static constexpr double bridgeCheckShare = 1.25;
        static constexpr double rhythmAgreement = 0.35;
        static constexpr double prominentEdge = 0.25;
        static constexpr double prominentGap = 0.5;
        static constexpr double shapeWeight = 0.1;
        static constexpr double clearShape = 0.1;
        // The resonator's quality (centre over bandwidth: wide enough to follow a breathing
        // rhythm's changes of rate), its centre before there is an expected period (s) and the
        // frame step it assumes before there are two frames.
        static constexpr double resonatorQuality = 1.5;
        static constexpr double restingPeriod = 0.8;
        static constexpr double nominalFrame = 1.0 / 30;
        // Every second filter output is kept for the last 128 (8.5 s at 30 frames a second); every
        // so many frames the expected period is checked against the signal's own periodicity.
        static constexpr std::size_t historyLength = 128;
        static constexpr std::int64_t checkEvery = 30;
        // The check starts once half the history is kept (4.3 s: at least three periods of the
        // slowest pulse).
        static constexpr std::int64_t leastHistory = historyLength / 2;
        // The beats counted are twice the pulse's where the signal correlates with itself at
        // twice the expected period by far more than at the expected period: less than this
        // share of it (or against itself).
        static constexpr double halfCountedShare = 0.5;
        // s: 220 bpm, so that a 200 bpm pulse counted at every other beat is halved back.
        static constexpr double shortestExpected = 0.27;
        // A correlation counts as clear beyond this share of the signal's power.
        static constexpr double clearCorrelation = 0.3;
        // A correlation peak this near the highest one counts as the signal's period.
        static constexpr double peakShare = 0.7;
        // So many beats in a row outside the expected window: the expected period is learnt again.
        static constexpr std::int64_t outsideExpectedLimit = 4;
        // A beat's upstroke is looked for around its rough time moved by the median of so many
        // upstrokes before: within half the expected period, and once that many are known,
        // within this share of it (at least so many frames; a pulse may rise steeply twice in a
        // beat). It is the steepest rise of the values fed, timed only when it stands this many
        // times clear of the frame noise.
        static constexpr std::size_t upstrokeCount = 5;
        static constexpr long upstrokesToNarrow = 3;
        static constexpr double upstrokeReach = 0.125;
        static constexpr double upstrokeReachFrames = 4;
        static constexpr double clearRise = 3;
        // A rise this many times clear of the noise in the differences over one frame either
        // side is timed by them (frame noise hardly moves them); a noisier one by the average
        // beat or the differences over two frames as well.
        static constexpr double sharpRise = 100;
        // The average beat: the values around each timed beat, less their parabola (the
        // breathing's drift bends over a slow beat), laid on a grid of a quarter frame (each
        // value into the grid points within templateKernel of its place, weighed by nearness),
        // each new beat weighing at least 1/templateWeight; a grid point is known once its weight
        // passes templateKnown. It is laid over a beat once templateBeats went into it, where the
        // two correlate best (less the parabola of the frames compared), and only where that
        // correlation passes templateMatch and the share of the beat's power it leaves is at most
        // unusualShape times the median of the last beats'; it is begun again when the expected
        // period moves by more than templateDrift of the one it was begun at. Where its rise
        // lasts under templateRiseFrames frames it is laid only within a frame of the beat's own
        // steepest rise; where it lasts templateBroadFrames or more, a rise over one frame
        // places the beat's upstroke (not its period) only where it stands far clear.
        static constexpr long templateBeats = 4;
        static constexpr double templateWeight = 20;
        static constexpr double templateKernel = 4; // grid points: one frame
        // The grid is moved under the average beat once its fitted zero is this many grid points
        // from the grid's middle.
        static constexpr double templateMove = 0.75;
        static constexpr double templateKnown = 0.5;
        static constexpr double templateMatch = 0.8;
        static constexpr double templateDrift = 0.2;
        static constexpr double unusualShape = 4;
        static constexpr double templateRiseFrames = 2;
        static constexpr double templateBroadFrames = 4;
        // The most shifts tried either way, in eighths of a frame (the reach of the longest
        // period), and the grid's points (half the longest period either side).
        static constexpr std::int64_t templateShifts = 54;
        static constexpr std::size_t templateLength = 4 * 54 + 1; // ±0.9 s
        // The band of the spectrum the check gives (bpm).
        static constexpr double spectrumLowestRate = 40;
        static constexpr double spectrumHighestRate = 200;
        // The spectrum's fundamental lies at a third or a half of its highest peak where that
        // carries at least this share of the peak's power: a pulse's fundamental keeps more than
        // that under a tall diastolic wave, while half a pulse's rate has only the band's floor.
        static constexpr double fundamentalShare = 0.25;
    };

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
    // shift has ended: the frames before it are dropped, not the filter's settling).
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
    struct Regularity {
        double periodicity = NAN;
        std::int64_t kept = 0;
        std::int64_t dropped = 0;
        double prominence = NAN;
        double spectralPeriod = NAN;
        double halfPeriodicity = NAN;
        double fundamentalPeriod = NAN;
        double worstMatch = NAN;
        double gentleness = NAN;
    };
    [[nodiscard]] Regularity takeRegularity();

    [[nodiscard]] DetectorBuffer type() const { return type_; }
    // The latest accepted period (s); kept through a reset.
    [[nodiscard]] double periodValue() const;
    [[nodiscard]] bool isReporting() const;
    // The period ring and the times at which its periods ended, slot by slot.
    [[nodiscard]] std::vector<double> periods() const;
    [[nodiscard]] std::vector<double> periodTimes() const;

private:
    double meanRecentPeriodLocked(double now) const;
    void resetLocked(bool withHueFilterReset);
    double resonateLocked(double filtered, double expected, double step);
    // The rhythm a period is judged against (s), and whether a period `d` ending at the rough
    // time `beat` spans a missed beat; where the steepest rise and fall of the values before a
    // beat lie from its rough time, and how much steeper the rise is.
    [[nodiscard]] double rhythmLocked(double expected) const;
    [[nodiscard]] bool spansMissedBeatLocked(double beat, double d, double rhythm) const;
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
    [[nodiscard]] Edges edgesLocked(double from, double to, double sign, double gap) const;
    void noteSharpEdgeLocked(double beat, double rhythm);
    void noteExcursionLocked(double e);
    void endBeatExcursionLocked(double crest);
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
        double match = NAN;       // the average beat's correlation where it fits best (NaN: not laid)
    };
    [[nodiscard]] double beatTimingDueLocked(double beat, double period, double step) const;
    [[nodiscard]] double upstrokeOffsetLocked() const;
    // How many of the latest frames are kept (the span of a slow beat's rise and crest, and of
    // the longest period and the cycle before it), and a window of values taken from them.
    static constexpr std::size_t recentLength = 96;
    using Window = std::array<double, recentLength>;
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
    [[nodiscard]] Rises risesLocked(double centre, double period, double reach) const;
    [[nodiscard]] double fittedZeroLocked(double beat) const;
    // The values fed from `from` to `to`, oldest first, into x and t (less their parabola:
    // detrended, its parts into `trend` when given); how many.
    struct Trend {
        double meanTime = 0;
        double spreadTime = 0; // the sum of the squared times from the mean
        Window bend{};         // the squared times from the mean, less their mean and line
        double bendPower = 0;
    };
    std::size_t fedLocked(double from, double to, Window& x, Window& t) const;
    std::size_t detrendedLocked(double from, double to, Window& x, Window& t,
                                Trend* trend = nullptr) const;
    // Where the middle of the average beat lies on the values near `centre` (NaN: it matches
    // nowhere), the frame noise it leaves, the share of the values' power it leaves and its
    // correlation at its best place (given wherever it was laid, even where it matches nowhere).
    [[nodiscard]] double templateUpstrokeLocked(double centre, double period, double reach,
                                                double* noise = nullptr,
                                                double* unexplained = nullptr,
                                                double* match = nullptr) const;
    void learnTemplateLocked(double upstroke, double period);
    [[nodiscard]] BeatShift beatShiftLocked(double beat) const;
    [[nodiscard]] static double periodChange(const BeatShift& later, const BeatShift& earlier);
    void timeLastBeatLocked();
    [[nodiscard]] double expectedPeriodLocked() const;
    [[nodiscard]] double windowPeriodLocked() const;
    void forgetExpectedLocked();
    [[nodiscard]] double correlationLocked(std::int64_t lag) const;
    [[nodiscard]] double alternateGentlenessLocked(double period) const;
    [[nodiscard]] double signalPeriodLocked(double entry) const;
    void spectrumLocked(double entry);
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
        double step = 0;           // the time between the last two frames
        double upCrossing = NAN;   // time of the latest upward zero crossing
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
        // The last upstrokes' distances from their beats' rough times (the empty-slot marker:
        // none yet).
        std::array<double, Properties::upstrokeCount> upstrokeOffsets = [] {
            std::array<double, Properties::upstrokeCount> offsets{};
            offsets.fill(Properties::emptySlot);
            return offsets;
        }();
        std::int64_t upstrokeIndex = 0;
        // The last beats' shares of power the average beat left unexplained (the same marker).
        std::array<double, Properties::upstrokeCount> unexplained = [] {
            std::array<double, Properties::upstrokeCount> shares{};
            shares.fill(Properties::emptySlot);
            return shares;
        }();
        std::int64_t unexplainedIndex = 0;
        double lastBeatCrest = 0;
        bool beatExcursion = false;
        // Where the last beats' steepest rise and fall lay from their rough times (s).
        std::array<double, Properties::upstrokeCount> riseOffsets{};
        std::array<double, Properties::upstrokeCount> fallOffsets{};
        std::int64_t edgeIndex = 0;
        // How much steeper the rises are than the falls, the log of their ratio averaged over
        // the last beats (below 0: the falls are steeper), and over how many.
        double sharpness = 0;
        std::int64_t edgeBeats = 0;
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
    // The filter's latest outputs, the values fed and their frame times (the span of a slow beat's
    // rise and crest).
    struct Sample {
        double filtered = 0;
        double value = 0;
        double time = 0;
    };
    // The signal kept for the beats' timing and the periodicity check.
    struct Signal {
        Resonator resonator;
        std::array<Sample, recentLength> recentOutputs{};
        std::int64_t outputIndex = 0;
        std::int64_t outputCount = 0;
        std::array<double, Properties::historyLength> history{}; // every second filter output
        // During a check: the history newest first, and its correlations at each lag (NaN: not
        // yet).
        std::array<double, Properties::historyLength> historyBack{};
        mutable std::array<double, Properties::historyLength> correlations{};
        std::int64_t historyIndex = 0;
        std::int64_t historyCount = 0;
        Regularity regularity;
        double fundamental = 0; // s, the latest spectrum's fundamental period (0: none yet)
        // The Hann window over the history the last spectrum used, and that history's length.
        std::array<double, Properties::historyLength> hann{};
        std::int64_t hannLength = 0;
    };
    Signal signal_;
    // The average beat around its upstroke, on a grid of `step` s centred on it, how many beats
    // went into each point, and the expected period it was begun at (0: none).
    struct AverageBeat {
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
    AverageBeat average_;
    bool timerRunning_ = false;
    std::uint64_t timerGeneration_ = 0; // a firing of an older generation does nothing
    double period_ = 0;
    std::function<void(const Peak&)> peakHandler_;
    std::function<void()> processingHandler_;
};

} // namespace HMHealthMonitor::Private::RRInterval
