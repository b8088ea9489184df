#pragma once
// The beat half of the RR interval service: takes the frame value of every frame that passed the
// finger and motion checks, feeds the large and the short detector, and turns their periodic
// results into the interval lists of the measurement (large) and the quick heart rate (short).
// Owned by the RR interval service. Frames arrive on the frame queue, detector results on the main
// queue, stop() on the caller's thread; the lists and the pairing are guarded by a mutex and no
// handler is called while it is held.
//
// The hue of a lit fingertip sits near 0/1 and can cross it; it is unwrapped (kept continuous
// across the wrap) before it reaches the filters, since a jump of one whole turn would ring them.
// The detectors get each value less the first value of the measurement: the band-pass ignores a
// constant, but a filter starting from rest would otherwise ring on the step from 0 to a hue near
// 1 for seconds, hundreds of times the pulse's size.
//
// The pulse verdict judges the beat train, not how well the signal repeats at one lag (a real pulse
// whose rate varies with breathing repeats poorly at its mean period). Each result of the large
// detector gives the spectrum of the last 8.5 s over 40 to 200 bpm, how well that signal repeats at
// the measured period and at half of it, and how many beats the detector dropped or bridged. Over
// the measurement they make two things.
// The rate is contradicted, and the measurement a retake whatever its quality, when the trace's own
// periodicity puts the pulse faster than the counted rate: the median of the spectrum's fundamental
// over the rate is at least contradictedRatio (a rate counted at half the pulse's gives 2, at two
// thirds 1.5: every other or every third beat lost), or in most checks the signal correlates better
// at half the measured period than at it (a pulse correlates with itself one period on and against
// itself half a period on; a rate counted at half has it the other way). A rate counted twice (a
// diastolic wave half a beat on taken for a beat) is contradicted by the beats' shapes: the median
// of the detector's figure for every second beat's shape against the others' (a beat rises steeply
// and falls slowly, the wave rises about as gently as it falls; an alternating pulse's weak beats
// keep the strong ones' shape) under gentleRatio, over the measurement or over its checks at rates
// fasterShare times its slowest quarter's or more (counted twice for a while only), the lower,
// with the upper quarter of those checks' figures under gentleUpperRatio: a wave counted as a beat
// reads gentle in nearly every check (the upper quarter of its figures under 0.8 where it was
// counted for part of a measurement only, under 0.6 where throughout), while a phone's wander of
// ten times the pulse tilts each beat by as much as its own rise, and the figures of beats alike
// scatter from a tenth to one and a half (their median 0.5 to 0.65, their upper quarter 0.84 and
// more).
// The quality: how far the spectral peak stands above the band's median (the median of the results:
// frame noise alone stands a few times above it, a pulse tens of times), times three shares of what
// agrees with the rate (the results whose spectral fundamental lies within agreementTolerance of
// it: a tall diastolic wave may make the second harmonic the highest peak; the intervals within
// consistencyTolerance of the median of those up to localReach entries either side) and two
// discounts, e^(-faultWeight x share), for the beats dropped or bridged and for the reported rates
// further than steadinessTolerance from the median of those reported up to localReach reports
// either side (a pulse lost in frame noise drops beats, or is counted at half or twice the rate or
// too slowly at the start for a few seconds, and those seconds pull the mean rate off; a breathing
// rhythm hardly moves a rate averaged over 10 s, and a rate falling after exercise moves it by a
// few per cent in 10 s). Intervals and rates are judged against their neighbours, not against the
// whole measurement: a rate that moves by a fifth within a minute (a person settling, or
// recovering from effort) is still a pulse, and its intervals stay near their neighbours' median
// while frame noise scatters them. The discounts never veto: a tenth of the beats dropped costs
// the score a factor e (as a prominence e times lower would), and a pulse whose other beats agree
// keeps its quality. The product s gives the quality s / (s + halfQualityScore), in 0..1; a pulse
// is reliable when it is at least minQuality and its rate is not contradicted.
// Fitted constants: faultWeight and minQuality only (the tolerances say what agreeing means, the
// half-quality score is where noise's prominence lies, the contradiction's ratio lies between
// agreement and two thirds). On the evaluation program's sets (the real fingertip traces of six
// subjects in windows of 60 s, or of 70 s alike, as they stand, with a breathing-paced rate and
// made weak down to a fortieth of their pulse; generated recordings from 40 to 200 bpm with
// frame noise up to a third of the pulse, across the hue's 0/1; small pulses on a saturated red;
// frame noise, wander and motion without a pulse) the highest quality of a rate further off than
// its bound was 0.447 with any one subject left out, the beats timed by the average beat; the bound lies 0.05 above it, about the deviation of one recording's quality between
// seeds of its noise near the bound. Generated recordings with diastolic waves of 0.2 to 0.7 and
// baseline wander up to the pulse's height were kept out of the fit: none is rated more than 5 bpm
// off. Since the detector counts a beat lost inside a long period as dropped, the highest quality
// of a wrong rate is 0.320 (with any subject left out); the bound stays where it was, since at
// 0.370 the kept-out recordings at a third of the pulse's noise rate readings up to 6.5 bpm off.

#include "HealthMonitor/Capture/HMHealthMonitor+MeasureState.hpp"
#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Detector.hpp"
#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Evidence.hpp"
#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+SlowPulse.hpp"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace HMHealthMonitor::Private::RRInterval {

class Collector : public std::enable_shared_from_this<Collector> {
public:
    // The lists of the measurement (ms) and the latest rate (bpm).
    struct Peaks {
        std::vector<double> rrIntervals;
        std::vector<double> rrBpmIntervals;
        double bpm = 0;
        PulseQuality pulse{};
        // What the capture saw around each entry of the lists, entry for entry.
        std::vector<IntervalEvidence> evidence;
    };
    // The quick rate: an interval to animate a beat with (ms) and the rate (bpm).
    struct Detecting {
        double rrBpmInterval = 0;
        double bpm = 0;
        bool operator==(const Detecting&) const = default;
    };
    // A whole number drawn uniformly from lo to hi, both included.
    using RandomInt = std::function<int(int lo, int hi)>;

    struct Handlers {
        std::function<void(const Peaks&)> peaks;         // main queue
        std::function<void(const Detecting&)> detecting; // main queue
        std::function<void()> bufferingValidFrame;       // frame queue
        std::function<void()> shortProcessing;           // main queue or frame queue
    };

    struct Propertirs {
        static constexpr double lowestQuickRate = 60;      // bpm
        static constexpr double millisecondsPerMinute = 60000;
        static constexpr double secondsToMilliseconds = 1000;
        static constexpr int jitter = 8;                   // ms
        // The pulse verdict (see the file's opening comment).
        static constexpr double minQuality = 0.497;
        static constexpr double faultWeight = 10;
        static constexpr double halfQualityScore = 10;
        static constexpr double contradictedRatio = 1.25;
        static constexpr double halfStrongerShare = 0.5;
        static constexpr double gentleRatio = 0.65;
        static constexpr double gentleUpperRatio = 0.8;
        static constexpr double fasterShare = 1.6;
        static constexpr double agreementTolerance = 0.1;
        static constexpr double consistencyTolerance = 0.2;
        static constexpr double steadinessTolerance = 0.15;
        static constexpr std::size_t localReach = 10; // entries, one a second: about 10 s
    };

    // Made with make() so that the detectors' handlers can hold the collector weakly.
    [[nodiscard]] static std::shared_ptr<Collector>
    make(RandomInt random = {}, const HueFilter::Design& design = HueFilter::heartRateDesign());
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;

    void setHandlers(Handlers handlers);

    // Feeds the frame value taken at `time` (media-clock seconds). `isHue` says whether the value
    // is a hue (unwrapped across 0/1) or a share that does not wrap.
    void feed(double value, bool isHue, double time);
    // A frame without a fingertip: both detectors start their warm-up again; the lists stay.
    void noFinger();
    // A frame taken while the phone moves fast: the detectors stop reporting, keep their rings.
    void motion();
    // Where the colour shows a finger shift (RRInterval+Evidence), the detectors start their
    // search again once it has ended (without a warm-up: their filters ran on through it); every
    // entry of the lists carries what the capture saw.
    // The end of a measurement: lists emptied, both detectors and filters cleared.
    void stop();

    // The quick rate of a short-detector result given the previous one: the rate raised to at
    // least 60 and its interval; an interval equal to the previous one is moved by up to 8 ms.
    [[nodiscard]] static Detecting quickRate(double bpm, std::optional<double> previousBpm,
                                             const RandomInt& random);

    [[nodiscard]] DetectorService& largeDetector() { return *large_; }
    [[nodiscard]] DetectorService& shortDetector() { return *short_; }
    [[nodiscard]] Peaks peaks() const;
    // The pulse quality of the measurement so far.
    [[nodiscard]] PulseQuality pulseQuality() const;
    // The rate (bpm) of a pulse slower than the slowest measured, when the trace shows one.
    [[nodiscard]] std::optional<double> slowPulseRate() const { return slowPulse_.rate(); }
    // The verdict on a measurement's figures: `pulse` with its quality, whether its rate is
    // contradicted and whether it is reliable set from the other members.
    [[nodiscard]] static PulseQuality verdict(PulseQuality pulse);
    // Whether the trace's periodicity says beats were lost (the rate counted at half or two
    // thirds), as against a diastolic wave counted as a beat.
    [[nodiscard]] static bool beatsLost(const PulseQuality& pulse);

private:
    struct Passkey {};

public:
    Collector(Passkey, RandomInt random, const HueFilter::Design& design);

private:
    void bind();
    void largeResult(const DetectorService::Peak& peak);
    void quickResult(const DetectorService::Peak& peak);
    double prepared(double value, bool isHue);
    [[nodiscard]] PulseQuality pulseQualityLocked() const;
    void settleLocked();

    // The share of a list's entries within a tolerance (a share) of the median of the entries up
    // to localReach places either side. An entry's judgement holds once localReach more have
    // come; those are counted once and for all, so a judgement costs the same late in a long
    // measurement as early in it.
    struct NearNeighbours {
        std::size_t settled = 0; // entries judged once and for all
        std::size_t near = 0;    // of those, the ones near their neighbours' median
        void settle(const std::vector<double>& values, double tolerance);
        [[nodiscard]] double share(const std::vector<double>& values, double tolerance) const;
    };

    std::shared_ptr<DetectorService> large_;
    std::shared_ptr<DetectorService> short_;
    RandomInt random_;
    mutable std::mutex mutex_; // guards everything below
    Handlers handlers_;
    std::vector<double> peaks_;    // ms
    std::vector<double> bpmPeaks_; // ms
    std::optional<double> previousQuickBpm_; // kept for the collector's life
    std::optional<double> lastHue_;          // raw hue of the last fed frame
    double hueOffset_ = 0;                   // whole turns added to keep the hue continuous
    std::optional<double> reference_;        // the measurement's first value
    std::vector<double> regularities_;       // one per large result with a figure
    std::vector<double> prominences_;        // the same
    std::vector<double> fundamentalRatios_;  // spectral fundamental over the rate, the same
    std::vector<double> rates_;              // bpm, the rate of each large result
    NearNeighbours steadyRates_;             // of rates_
    NearNeighbours consistentIntervals_;     // of peaks_
    std::int64_t agreeing_ = 0;              // large results whose spectral peak agrees
    std::int64_t judged_ = 0;                // large results with a spectral peak
    std::int64_t halfChecks_ = 0;            // checks with a correlation at the period
    std::int64_t halfStronger_ = 0;          // of those, stronger at half the period
    std::vector<double> gentleness_;         // every second beat's shape, one per check with one
    std::vector<double> gentleRates_;        // bpm, the rate of each of those checks
    std::int64_t keptBeats_ = 0;             // of the measurement
    std::int64_t droppedBeats_ = 0;
    ColourWatch colourWatch_;
    std::vector<IntervalEvidence> evidence_; // one per entry of the lists
    bool restarted_ = false;                 // the detectors started again since the last entry
    double lastTime_ = 0;                    // of the last frame fed
    SlowPulse::Watch slowPulse_;             // guarded by its own mutex
};

} // namespace HMHealthMonitor::Private::RRInterval
