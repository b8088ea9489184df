#pragma once
// What the peak detector's rooms share: its constants, the figures its checks hand the verdict,
// the frames it keeps (the filter's outputs, the values fed and their times: the span of a slow
// beat's rise and crest) and the small sums they all use. Owned by one detector and touched under
// the detector's lock only.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace HMHealthMonitor::Private::RRInterval {

struct DetectorProperties {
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
    // times clear of the frame noise. Upstrokes found at an expected period that has since
    // fallen below upstrokesLost of it are forgotten (the detector was missing beats), and so
    // are they after beats in a row over unplacedSeconds (s: the detector's window of recent
    // periods) that neither a rise near them nor the average beat placed, while they disagree on
    // their place by more than the narrow reach, or they or the average beat were found at an
    // expected period templateDrift or more from the present one (found at a rhythm the detector
    // has since left).
    static constexpr std::size_t upstrokeCount = 5;
    static constexpr long upstrokesToNarrow = 3;
    static constexpr double upstrokesLost = 0.6;
    static constexpr double unplacedSeconds = 10;
    static constexpr double upstrokeReach = 0.125;
    static constexpr double upstrokeReachFrames = 4;
    static constexpr double clearRise = 3;
    // Where no rise stands clear there, the beat before was bent (the average beat left
    // bentBefore times its usual share of that beat's power unexplained) and the last periods
    // span less than steadySpan of the expected one, a finger shift may have moved the rough
    // time with the beats: the upstroke is looked for within the same reach of the place the
    // rhythm gives it (the beat before's upstroke and the expected period on), where that lies
    // rhythmSearchShare of the reach or more from the first place.
    static constexpr double bentBefore = 1.5;
    static constexpr double steadySpan = 0.2;
    static constexpr double rhythmSearchShare = 0.5;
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
    // Where it correlates at least this well at the edge of its reach, the beat lies just past
    // that edge (an average beat laid a little off a beat still fits it closely).
    static constexpr double beyondReachMatch = 0.9;
    static constexpr double templateDrift = 0.2;
    static constexpr double unusualShape = 4;
    static constexpr double templateRiseFrames = 2;
    // The average beat keeps the place of its steepest rise while that stays this share as
    // steep as its steepest.
    static constexpr double keptSteepness = 0.8;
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

// How regularly the filtered signal repeats, and how it is shaped (DetectorService::Regularity
// says what each figure is).
struct DetectorRegularity {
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

namespace Detection {

// Median of the last (at most `most`) entries written before `next`, skipping the empty-slot
// marker; NaN when there are none.
template <std::size_t most, typename Ring>
double recentMedian(const Ring& ring, std::int64_t next) {
    std::array<double, most> sorted{};
    std::size_t count = 0;
    const auto size = static_cast<std::int64_t>(ring.size());
    for (std::int64_t back = 1; back <= size && count < most; ++back) {
        const double v = ring[static_cast<std::size_t>((next - back + size) % size)];
        if (v == DetectorProperties::emptySlot) continue;
        std::size_t at = count++;
        while (at > 0 && sorted[at - 1] > v) {
            sorted[at] = sorted[at - 1];
            --at;
        }
        sorted[at] = v;
    }
    if (count == 0) return NAN;
    return count % 2 == 1 ? sorted[count / 2] : (sorted[count / 2 - 1] + sorted[count / 2]) / 2;
}

// The top of the parabola through three values a step apart, the middle one not below the
// others: how far it lies from the middle one in steps (within half a step), and its height.
struct Vertex {
    double offset = 0;
    double height = 0;
};
inline Vertex parabolaTop(double before, double middle, double after) {
    const double curve = before - 2 * middle + after;
    if (!(curve < 0)) return {0, middle};
    const double offset = std::clamp(0.5 * (before - after) / curve, -0.5, 0.5);
    return {offset, middle - 0.25 * (before - after) * offset};
}

} // namespace Detection

// The latest frames: the filter's outputs, the values fed and their frame times.
class RecentFrames {
public:
    // How many of the latest frames are kept (the span of a slow beat's rise and crest, and of
    // the longest period and the cycle before it), and a window of values taken from them.
    static constexpr std::size_t length = 96;
    using Window = std::array<double, length>;
    struct Sample {
        double filtered = 0;
        double value = 0;
        double time = 0;
    };
    // The parabola taken out of a window (detrended below).
    struct Trend {
        double meanTime = 0;
        double spreadTime = 0; // the sum of the squared times from the mean
        Window bend{};         // the squared times from the mean, less their mean and line
        double bendPower = 0;
    };

    void keep(double filtered, double value, double time) {
        samples_[static_cast<std::size_t>(index_)] = {filtered, value, time};
        index_ = (index_ + 1) % static_cast<std::int64_t>(samples_.size());
        count_ = std::min<std::int64_t>(count_ + 1, samples_.size());
    }
    [[nodiscard]] std::int64_t count() const { return count_; }
    // The frame `back` frames ago (1: the latest), for back from 1 to count().
    [[nodiscard]] const Sample& back(std::int64_t back) const {
        const auto size = static_cast<std::int64_t>(samples_.size());
        return samples_[static_cast<std::size_t>((index_ - back + size) % size)];
    }
    // The values fed from `from` to `to`, oldest first, into x and t (less their parabola:
    // detrended, its parts into `trend` when given); how many.
    std::size_t fed(double from, double to, Window& x, Window& t) const;
    std::size_t detrended(double from, double to, Window& x, Window& t,
                          Trend* trend = nullptr) const;

private:
    std::array<Sample, length> samples_{};
    std::int64_t index_ = 0;
    std::int64_t count_ = 0;
};

} // namespace HMHealthMonitor::Private::RRInterval
