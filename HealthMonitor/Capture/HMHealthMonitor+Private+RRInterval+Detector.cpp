#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Detector.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/DispatchQueue.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace HMHealthMonitor::Private::RRInterval {

long averageSize(DetectorBuffer buffer) { return buffer == DetectorBuffer::large ? 20 : 5; }
long maxPeriodsToStore(DetectorBuffer buffer) { return averageSize(buffer); }
long bufferValidFrameCount(DetectorBuffer buffer) {
    return buffer == DetectorBuffer::large ? 70 : 30;
}
long duration(DetectorBuffer buffer) { return buffer == DetectorBuffer::large ? 1000 : 300; }

namespace {

// Median of the last (at most `most`) entries written before `next`, skipping the empty-slot
// marker; NaN when there are none.
template <std::size_t most, typename Ring>
double recentMedian(const Ring& ring, std::int64_t next) {
    std::array<double, most> sorted{};
    std::size_t count = 0;
    const auto size = static_cast<std::int64_t>(ring.size());
    for (std::int64_t back = 1; back <= size && count < most; ++back) {
        const double v = ring[static_cast<std::size_t>((next - back + size) % size)];
        if (v == DetectorService::Properties::emptySlot) continue;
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
Vertex parabolaTop(double before, double middle, double after) {
    const double curve = before - 2 * middle + after;
    if (!(curve < 0)) return {0, middle};
    const double offset = std::clamp(0.5 * (before - after) / curve, -0.5, 0.5);
    return {offset, middle - 0.25 * (before - after) * offset};
}

void write(std::vector<double>& ring, std::int64_t& index, double value) {
    ring[static_cast<std::size_t>(index)] = value;
    index += 1;
    if (index >= static_cast<std::int64_t>(ring.size())) index = 0;
}

} // namespace

DetectorService::DetectorService(DetectorBuffer bufferSize, const HueFilter::Design& design)
    : type_(bufferSize), hueFilter_(design) {}

void DetectorService::setPeakHandler(std::function<void(const Peak&)> handler) {
    std::lock_guard lock(mutex_);
    peakHandler_ = std::move(handler);
}

void DetectorService::setProcessingHandler(std::function<void()> handler) {
    std::lock_guard lock(mutex_);
    processingHandler_ = std::move(handler);
}

bool DetectorService::processingValue(double value, double atTime) {
    std::function<void()> processing;
    {
        std::lock_guard lock(mutex_);
        const auto size = static_cast<std::size_t>(averageSize(type_));
        if (upVals_.empty()) {
            upVals_.assign(size, 0.0);
            downVals_.assign(size, 0.0);
            periods_.assign(size, 0.0);
            periodTimes_.assign(size, 0.0);
        }
        beat_.validFrameCounter += 1;
        const double filtered = hueFilter_.process(value);
        if (beat_.validFrameCounter % 2 == 0) {
            signal_.history[static_cast<std::size_t>(signal_.historyIndex)] = filtered;
            signal_.historyIndex = (signal_.historyIndex + 1) % static_cast<std::int64_t>(signal_.history.size());
            signal_.historyCount = std::min<std::int64_t>(signal_.historyCount + 1, signal_.history.size());
        }
        signal_.recentOutputs[static_cast<std::size_t>(signal_.outputIndex)] = {filtered, value, atTime};
        signal_.outputIndex = (signal_.outputIndex + 1) % static_cast<std::int64_t>(signal_.recentOutputs.size());
        signal_.outputCount = std::min<std::int64_t>(signal_.outputCount + 1, signal_.recentOutputs.size());
        const double step = std::isnan(beat_.previousTime) ? 0 : atTime - beat_.previousTime;
        beat_.step = step;
        // Once there is an expected period, the beats are found in the resonator's output: the
        // fundamental passes, frame noise and the diastolic wave's harmonic mostly do not.
        const double expectedNow = expectedPeriodLocked();
        const double resonated = resonateLocked(filtered, expectedNow, step);
        const double e = expectedNow > 0 ? resonated : filtered;
        // An upward zero crossing, placed between the frames (the resonator does not delay the
        // fundamental at its centre).
        if (beat_.previousOutput < 0 && e >= 0 && step > 0) {
            beat_.upCrossing = beat_.previousTime + step * -beat_.previousOutput / (e - beat_.previousOutput);
        }
        beat_.previousOutput = e;
        beat_.previousTime = atTime;
        if (bufferValidFrameCount(type_) >= beat_.validFrameCounter) return false;
        if (beat_.validFrameCounter % Properties::checkEvery == 0 && step > 0) checkExpectedLocked(step);
        if (!std::isnan(beat_.timeBeatAt) && atTime >= beat_.timeBeatAt) timeLastBeatLocked();
        noteExcursionLocked(e);
        // The resonator's output is near a sine at the pulse's rate, so a weak beat in it is still a
        // whole swing: its thresholds sit lower.
        const double share = expectedNow > 0 ? Properties::resonatedThresholdShare : 1.0;
        if (e < share * Properties::troughFactor * beat_.troughLevel) beat_.wasDown = true;
        if (!(e >= share * Properties::crestFactor * beat_.crestLevel && beat_.wasDown)) return true;

        beat_.wasDown = false;
        // The beat's time: the upward zero crossing that led to it, to the microsecond.
        const double beat =
            std::isnan(beat_.upCrossing) ? atTime : std::round(beat_.upCrossing * 1e6) / 1e6;
        const double d = beat - beat_.periodStart;
        const double expected = expectedPeriodLocked();
        const double window = windowPeriodLocked();
        // Too soon after the last beat: noise on the crest or the diastolic wave.
        if (window > 0 && d < Properties::refractoryShare * window) {
            // It may still be the real beat and the accepted one the noise: the taller crest of
            // the two keeps the place, once this one's crest is known.
            beat_.competitor = beat;
            signal_.regularity.dropped += 1;
            if (++beat_.outsideExpected >= Properties::outsideExpectedLimit) forgetExpectedLocked();
            return true;
        }
        // The beat before is timed now if it was not yet (a beat this soon is rare).
        if (!std::isnan(beat_.timeBeatAt)) timeLastBeatLocked();
        beat_.beforeLast = beat_.periodStart;
        beat_.beforeLastShift = beat_.shift;
        beat_.shift = BeatShift{};
        beat_.periodStart = beat;
        beat_.timeBeatAt = beatTimingDueLocked(beat, expected > 0 ? expected : d, step);
        beat_.beatExcursion = true;
        beat_.lastPeriodSlot = -1;
        beat_.lastRecentSlot = -1;
        if (!(d < Properties::longestPeriod && d > Properties::shortestPeriod)) return true;
        // Far longer than expected: a weak beat between was missed; the rate keeps its period.
        // Longer than the rhythm and the beat's shape twice over it: a beat between was missed
        // too, and the beats either side were placed off their own.
        const bool farLonger = window > 0 && d > Properties::droppedBeatShare * window;
        const double rhythm = expected > 0 ? rhythmLocked(expected) : 0;
        if (!farLonger && expected > 0) noteSharpEdgeLocked(beat, rhythm);
        if (farLonger || (expected > 0 && spansMissedBeatLocked(beat, d, rhythm))) {
            signal_.regularity.dropped += 1;
            if (++beat_.outsideExpected >= Properties::outsideExpectedLimit) forgetExpectedLocked();
            return true;
        }
        beat_.outsideExpected = 0;
        signal_.regularity.kept += 1;
        beat_.lastRecentSlot = beat_.recentIndex;
        beat_.lastPeriodSlot = beat_.periodIndex;
        beat_.recent[static_cast<std::size_t>(beat_.recentIndex)] = d;
        beat_.recentIndex = (beat_.recentIndex + 1) % static_cast<std::int64_t>(beat_.recent.size());
        periods_[static_cast<std::size_t>(beat_.periodIndex)] = d;
        periodTimes_[static_cast<std::size_t>(beat_.periodIndex)] = atTime;
        beat_.periodIndex += 1;
        if (beat_.periodIndex >= static_cast<std::int64_t>(periods_.size())) beat_.periodIndex = 0;
        // The latest period is reported once its beat is timed (timeLastBeatLocked).
        if (meanRecentPeriodLocked(Foundation::currentMediaTime()) <= 0) {
            processing = processingHandler_;
        }
        if (!timerRunning_) startTimerLocked();
    }
    if (processing) processing();
    return true;
}

double DetectorService::rhythmLocked(double expected) const {
    // The period of the spectrum's fundamental over the last seconds, where it lies near the
    // expected period: the beats found move neither (an expected period may be pulled short by
    // beats placed off their own, or be one the signal's correlation took a beat and a half
    // long); the expected period where it is far from it (the spectrum took a harmonic).
    const double fundamental = signal_.fundamental;
    if (fundamental > 0 && std::abs(fundamental / expected - 1) <= Properties::rhythmAgreement)
        return fundamental;
    return expected;
}

DetectorService::Edges DetectorService::edgesLocked(double from, double to, double sign,
                                                   double gap) const {
    // The rises over two frames either side (frame noise moves them less than over one) at the
    // frames fed from `from` to `to`.
    Window x{};
    Window t{};
    const double frame = beat_.step > 0 ? beat_.step : Properties::nominalFrame;
    const std::size_t n = fedLocked(from - 2.5 * frame, to + 2.5 * frame, x, t);
    Edges edges;
    if (n < 7) return edges;
    edges.whole = t[0] <= from - 1.5 * frame && t[n - 1] >= to;
    Window rise{};
    for (std::size_t i = 2; i + 2 < n; ++i) rise[i] = x[i + 1] - x[i - 1] + x[i + 2] - x[i - 2];
    const auto inside = [&](std::size_t i) { return t[i] >= from && t[i] < to; };
    for (std::size_t i = 2; i + 2 < n; ++i) {
        if (!inside(i)) continue;
        if (rise[i] > edges.rise) edges.rise = rise[i], edges.riseAt = t[i];
        if (-rise[i] > edges.fall) edges.fall = -rise[i], edges.fallAt = t[i];
    }
    if (sign == 0) return edges;
    // The edges that way: peaks of the rises at least prominentEdge of the steepest, steepest
    // first, each `gap` or more from those counted.
    const double steepest = sign > 0 ? edges.rise : edges.fall;
    const double least = Properties::prominentEdge * steepest;
    std::array<std::size_t, recentLength> peaks{};
    std::size_t count = 0;
    for (std::size_t i = 3; i + 3 < n; ++i) {
        const double r = sign * rise[i];
        if (inside(i) && r >= least && r >= sign * rise[i - 1] && r > sign * rise[i + 1])
            peaks[count++] = i;
    }
    std::sort(peaks.begin(), peaks.begin() + static_cast<std::ptrdiff_t>(count),
              [&](std::size_t a, std::size_t b) { return sign * rise[a] > sign * rise[b]; });
    std::array<double, 3> counted{};
    for (std::size_t k = 0; k < count && edges.prominent < counted.size(); ++k) {
        const double at = t[peaks[k]];
        const bool apart = std::none_of(
            counted.begin(), counted.begin() + static_cast<std::ptrdiff_t>(edges.prominent),
            [&](double c) { return std::abs(at - c) < gap; });
        if (apart) counted[edges.prominent++] = at;
    }
    return edges;
}

void DetectorService::noteSharpEdgeLocked(double beat, double rhythm) {
    // The steepest rise and fall in the rhythm's span before the rough time: each beat has one
    // of each there, wherever the rough times fall on its shape.
    const Edges edges = edgesLocked(beat - rhythm, beat, 0, 0);
    if (!edges.whole || !(edges.rise > 0 && edges.fall > 0)) return;
    const auto at = static_cast<std::size_t>(beat_.edgeIndex);
    beat_.riseOffsets[at] = edges.riseAt - beat;
    beat_.fallOffsets[at] = edges.fallAt - beat;
    beat_.edgeBeats += 1;
    const double weight =
        std::max(1.0 / static_cast<double>(beat_.edgeBeats), Properties::shapeWeight);
    beat_.sharpness += weight * (std::log(edges.rise / edges.fall) - beat_.sharpness);
    beat_.edgeIndex =
        (beat_.edgeIndex + 1) % static_cast<std::int64_t>(beat_.riseOffsets.size());
}

bool DetectorService::spansMissedBeatLocked(double beat, double d, double rhythm) const {
    if (!(d > Properties::bridgeCheckShare * rhythm)) return false;
    // The sharper way of the pulse's shape (it rises steeply and falls slowly, or the other way
    // round, as a hue falls at each beat) by the last beats, and where its steepest edge lies
    // from the rough times: their mean place on the rhythm's cycle. Where neither way is clearly
    // the sharper (a pulse lost in frame noise), no edge can be told from the noise.
    if (beat_.edgeBeats < static_cast<std::int64_t>(beat_.riseOffsets.size()) ||
        !(std::abs(beat_.sharpness) >= Properties::clearShape))
        return false;
    const double sign = beat_.sharpness > 0 ? 1 : -1;
    const auto& offsets = sign > 0 ? beat_.riseOffsets : beat_.fallOffsets;
    double sine = 0;
    double cosine = 0;
    for (const double offset : offsets) {
        sine += std::sin(2 * M_PI * offset / rhythm);
        cosine += std::cos(2 * M_PI * offset / rhythm);
    }
    double edge = std::atan2(sine, cosine) / (2 * M_PI) * rhythm;
    if (edge > 0) edge -= rhythm;
    // The period's span, moved back to start and end half a cycle from that edge (within the
    // values kept): each beat's own edge lies in it once per beat the period spans, wherever
    // its two beats fell within half a cycle of their edges. Two steep edges a good part of the
    // rhythm apart are two beats.
    const double lead = edge + rhythm / 2 <= 0 ? edge + rhythm / 2 : edge - rhythm / 2;
    const Edges edges =
        edgesLocked(beat - d + lead, beat + lead, sign, Properties::prominentGap * rhythm);
    return edges.whole && edges.prominent >= 2;
}

double DetectorService::resonateLocked(double filtered, double expected, double step) {
    // A two-pole band-pass with unit gain and no phase shift at its centre, the expected period
    // (before there is one it runs at a resting pulse's, so that it is settled when one comes).
    // The coefficients are worked out again only when the centre or the frame step moves by more
    // than a microsecond (frame times carry rounding).
    const double centre = expected > 0 ? expected : Properties::restingPeriod;
    const double frame = step > 0 ? step : Properties::nominalFrame;
    auto& r = signal_.resonator;
    if (std::abs(centre - r.centre) > 1e-6 || std::abs(frame - r.step) > 1e-6) {
        const double w0 = 2 * M_PI * frame / centre;
        const double alpha = std::sin(w0) / (2 * Properties::resonatorQuality);
        r.gain = alpha / (1 + alpha);
        r.feedback = {2 * std::cos(w0) / (1 + alpha), -(1 - alpha) / (1 + alpha)};
        r.centre = centre;
        r.step = frame;
    }
    const double y =
        r.gain * (filtered - r.in[1]) + r.feedback[0] * r.out[0] + r.feedback[1] * r.out[1];
    r.in = {filtered, r.in[0]};
    r.out = {y, r.out[0]};
    return y;
}

void DetectorService::noteExcursionLocked(double e) {
    // An excursion ends when the signal changes sign: its extreme goes into the ring of its sign.
    const bool ends = (e > 0 && beat_.excursion < 0) || (e < 0 && beat_.excursion > 0);
    if (ends) {
        const bool crest = beat_.excursion > 0;
        auto& ring = crest ? upVals_ : downVals_;
        auto& index = crest ? beat_.upValIndex : beat_.downValIndex;
        // The first fall is as deep as the level it sets: it is the fall before a beat, once the
        // filter's start-up has died down.
        if (!crest && std::isnan(beat_.troughLevel) && beat_.validFrameCounter >= Properties::firstFallFrames) {
            beat_.wasDown = true;
        }
        write(ring, index, std::abs(beat_.excursion));
        (crest ? beat_.crestLevel : beat_.troughLevel) =
            recentMedian<Properties::envelopeCount>(ring, index);
        if (crest) endBeatExcursionLocked(beat_.excursion);
        beat_.excursion = 0;
    }
    if (e > 0) beat_.excursion = std::max(beat_.excursion, e);
    if (e < 0) beat_.excursion = std::min(beat_.excursion, e);
}

double DetectorService::beatTimingDueLocked(double beat, double period, double step) const {
    // Half a period past the place the upstroke is expected, and two frames for its rise.
    return beat + upstrokeOffsetLocked() + period / 2 + 2 * std::max(step, 0.0);
}

double DetectorService::upstrokeOffsetLocked() const {
    // The median of the last upstrokes' distances from their beats' rough times; 0 without any.
    const double offset = recentMedian<Properties::upstrokeCount>(beat_.upstrokeOffsets, beat_.upstrokeIndex);
    return std::isnan(offset) ? 0 : offset;
}

DetectorService::Rises DetectorService::risesLocked(double centre, double period,
                                                   double reach) const {
    // The values fed within half a period of `centre`: a window that holds one upstroke of the
    // pulse.
    Window x{};
    Window t{};
    const std::size_t n = fedLocked(centre - period / 2, centre + period / 2, x, t);
    if (n < 7) return {};
    Rises rises;
    // Frame noise, from the median size of the second differences (a pulse curves over few of
    // them), per frame.
    Window curves{};
    for (std::size_t i = 1; i + 1 < n; ++i) curves[i - 1] = std::abs(x[i + 1] - 2 * x[i] + x[i - 1]);
    const auto middle = curves.begin() + static_cast<std::ptrdiff_t>((n - 2) / 2);
    std::nth_element(curves.begin(), middle, curves.begin() + static_cast<std::ptrdiff_t>(n - 2));
    rises.noise = *middle / 0.6745 / std::sqrt(6.0);
    const double step = (t[n - 1] - t[0]) / static_cast<double>(n - 1);
    // The steepest rise within `reach` of the centre, by differences over one frame either side
    // (`wide`: over two as well, which frame noise moves less), a peak of them (not the edge of
    // the reach), and how many times it stands clear of the noise in them; NaN: none.
    const auto steepestRise = [&](bool wide) -> std::pair<double, double> {
        const double far = wide ? 1 : 0;
        const auto riseAt = [&](std::size_t i) {
            return x[i + 1] - x[i - 1] + far * (x[i + 2] - x[i - 2]);
        };
        std::size_t best = 0;
        double steepest = -INFINITY;
        for (std::size_t i = 3; i + 3 < n; ++i) {
            if (std::abs(t[i] - centre) > reach) continue;
            if (riseAt(i) > steepest) {
                steepest = riseAt(i);
                best = i;
            }
        }
        if (best < 3 || best + 3 >= n) return {NAN, 0};
        if (!(std::abs(t[best - 1] - centre) <= reach && std::abs(t[best + 1] - centre) <= reach)) {
            return {NAN, 0};
        }
        const double rise = riseAt(best);
        // Between frames: the top of a parabola through the rises at the frame and either side.
        const double offset = parabolaTop(riseAt(best - 1), rise, riseAt(best + 1)).offset;
        return {t[best] + offset * step, rise / std::sqrt(2 * (1 + far * far))};
    };
    std::tie(rises.narrow, rises.narrowRise) = steepestRise(false);
    std::tie(rises.wide, rises.wideRise) = steepestRise(true);
    return rises;
}

double DetectorService::Rises::upstroke(double noiseHint, bool hintForClear, bool* sharp,
                                        double* clearWide) const {
    // Where the average beat explains the values better, what it leaves is the noise a far clear
    // rise is told by, and with `hintForClear` a clear one too.
    const double hinted = std::min(noise, std::isnan(noiseHint) ? INFINITY : noiseHint);
    // A rise clear of the noise in the wide differences has its place by them, whichever times
    // it (a period is measured between two beats placed the same way).
    const bool wideClear =
        !std::isnan(wide) && wideRise > Properties::clearRise * (hintForClear ? hinted : noise);
    if (clearWide) *clearWide = wideClear ? wide : NAN;
    // A rise far clear of the noise is timed by the narrow differences; a noisier one by the wide,
    // and not at all when it does not stand clear of their noise either.
    if (!std::isnan(narrow) && narrowRise > Properties::sharpRise * hinted) {
        if (sharp) *sharp = true;
        return narrow;
    }
    return wideClear ? wide : NAN;
}

double DetectorService::fittedZeroLocked(double beat) const {
    // The pulse's fundamental fitted over half an expected period centred on the rough crossing
    // (least squares, a sine and a cosine of that period): its upward zero is the beat. It uses
    // every frame of the rise, where the crossing alone uses two, so frame noise moves it less.
    const double expected = expectedPeriodLocked();
    if (!(expected > 0)) return NAN;
    const double omega = 2 * M_PI / expected;
    double ss = 0, sc = 0, cc = 0, xs = 0, xc = 0;
    long used = 0;
    const auto size = static_cast<std::int64_t>(signal_.recentOutputs.size());
    for (std::int64_t back = 1; back <= signal_.outputCount; ++back) {
        const auto& sample = signal_.recentOutputs[static_cast<std::size_t>((signal_.outputIndex - back + size) % size)];
        const double x = sample.filtered;
        const double t = sample.time;
        const double u = omega * (t - beat);
        if (u < -M_PI / 2) break;
        if (u > M_PI / 2) continue;
        const double sn = std::sin(u);
        const double cs = std::cos(u);
        ss += sn * sn;
        sc += sn * cs;
        cc += cs * cs;
        xs += x * sn;
        xc += x * cs;
        used += 1;
    }
    const double det = ss * cc - sc * sc;
    if (used < 4 || !(std::abs(det) > 1e-12)) return NAN;
    const double a = (xs * cc - xc * sc) / det; // sine
    const double b = (xc * ss - xs * sc) / det; // cosine
    if (!(a > 0)) return NAN;
    const double shift = std::atan(-b / a) / omega;
    if (!(std::abs(shift) < expected / 8)) return NAN;
    return std::round((beat + shift) * 1e6) / 1e6;
}

std::size_t DetectorService::fedLocked(double from, double to, Window& x, Window& t) const {
    std::size_t count = 0;
    const auto size = static_cast<std::int64_t>(signal_.recentOutputs.size());
    for (std::int64_t back = signal_.outputCount; back >= 1; --back) {
        const auto& sample =
            signal_.recentOutputs[static_cast<std::size_t>((signal_.outputIndex - back + size) % size)];
        if (sample.time < from) continue;
        if (sample.time > to) break;
        x[count] = sample.value;
        t[count] = sample.time;
        ++count;
    }
    return count;
}

std::size_t DetectorService::detrendedLocked(double from, double to, Window& x, Window& t,
                                             Trend* trend) const {
    // Less the parabola fitted to the values: finger-pressure drift over a beat is close to a
    // straight line, but the breathing's bends over a slow one, and a bend left in the average
    // beat moves its fundamental's zero with the breathing. The parabola is taken as the mean, the
    // straight line and the square of the time from the mean less its own mean and line (`bend`),
    // each fitted on its own.
    const std::size_t count = fedLocked(from, to, x, t);
    if (count < 3) return count;
    Trend own;
    Trend& fit = trend ? *trend : own;
    const auto n = static_cast<double>(count);
    double sx = 0;
    fit.meanTime = 0;
    for (std::size_t i = 0; i < count; ++i) {
        fit.meanTime += t[i] / n;
        sx += x[i];
    }
    double skew = 0, sdx = 0;
    fit.spreadTime = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double d = t[i] - fit.meanTime;
        fit.spreadTime += d * d;
        skew += d * d * d;
        sdx += d * x[i];
    }
    if (!(fit.spreadTime > 0)) return count;
    double sbx = 0;
    fit.bendPower = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double d = t[i] - fit.meanTime;
        fit.bend[i] = d * d - fit.spreadTime / n - skew / fit.spreadTime * d;
        fit.bendPower += fit.bend[i] * fit.bend[i];
        sbx += fit.bend[i] * x[i];
    }
    const double bent = fit.bendPower > 0 ? sbx / fit.bendPower : 0;
    for (std::size_t i = 0; i < count; ++i) {
        x[i] -= sx / n + sdx / fit.spreadTime * (t[i] - fit.meanTime) + bent * fit.bend[i];
    }
    return count;
}

void DetectorService::learnTemplateLocked(double reference, double period) {
    if (!(period > 0)) return;
    if (average_.period > 0 &&
        std::abs(period - average_.period) > Properties::templateDrift * average_.period) {
        average_.period = 0;
    }
    if (!(average_.period > 0)) {
        average_.shape.fill(0);
        average_.sums.fill(0);
        average_.counts.fill(0);
        average_.beats = 0;
        average_.period = period;
        average_.zero = 0;
        average_.anchor = 0;
        average_.steepest = 0;
        average_.scale = 1;
        average_.step = (beat_.step > 0 ? beat_.step : Properties::nominalFrame) / 4;
    }
    // Half a period after the beat's place on the grid (the values fed so far), and before it
    // half a period and the reach a later beat is looked for in.
    const auto middle = static_cast<std::int64_t>(Properties::templateLength / 2);
    const auto length = static_cast<std::int64_t>(Properties::templateLength);
    const double h = average_.step;
    const double span = static_cast<double>(middle) * h;
    const double before =
        std::min(span, average_.period / 2 + Properties::upstrokeReachFrames * 4 * h);
    const double after =
        std::min(span, average_.period / 2 + Properties::upstrokeReachFrames * 4 * h);
    Window x{};
    Window t{};
    const auto n = detrendedLocked(reference - before, reference + after, x, t);
    if (n < 7) return;
    // Each value goes into the grid points within a frame of its place, weighed by its nearness
    // (a beat's frames fall at another place between the grid points each time, so the average
    // sees the beat's shape finer than a frame); older beats weigh less and less.
    // (The older beats' weights are not scaled down each time: the new beat's is scaled up, and
    // all of them are brought back down now and then.)
    average_.scale /= 1 - 1 / Properties::templateWeight;
    if (average_.scale > 1e100) {
        for (std::size_t i = 0; i < Properties::templateLength; ++i) {
            average_.sums[i] /= average_.scale;
            average_.counts[i] /= average_.scale;
        }
        average_.scale = 1;
    }
    std::int64_t touchedFrom = length;
    std::int64_t touchedTo = -1;
    for (std::size_t k = 0; k < n; ++k) {
        const double at = (t[k] - reference) / h + static_cast<double>(middle);
        const auto below = static_cast<std::int64_t>(std::floor(at));
        for (std::int64_t i = below - 3; i <= below + 4; ++i) {
            if (i < 0 || i >= length) continue;
            const double w = 1 - std::abs(at - static_cast<double>(i)) / Properties::templateKernel;
            if (!(w > 0)) continue;
            average_.sums[static_cast<std::size_t>(i)] += average_.scale * w * x[k];
            average_.counts[static_cast<std::size_t>(i)] += average_.scale * w;
            touchedFrom = std::min(touchedFrom, i);
            touchedTo = std::max(touchedTo, i);
        }
    }
    for (std::int64_t i = touchedFrom; i <= touchedTo; ++i) {
        const auto at = static_cast<std::size_t>(i);
        average_.shape[at] = average_.counts[at] > 0 ? average_.sums[at] / average_.counts[at] : 0;
    }
    average_.beats += 1;
    // The average beat's place: the upward zero of its fundamental over the period around the
    // grid's middle, which all of the beat sets and no single frame moves far. Once it is
    // templateMove grid steps or more from the middle, the grid is moved under it by whole steps
    // (not at half a step: a zero that rests near half a step, as it does right after a move,
    // would have the grid moved to and fro with every beat).
    // Over the same span either side of the middle, as far as the average beat is known on both
    // (a span cut short on one side only moves the fitted zero by milliseconds whenever the grid
    // is moved under it).
    const double known = Properties::templateKnown * average_.scale;
    auto half = std::min<std::int64_t>(middle, std::llround(average_.period / 2 / h));
    while (half > 0 && !(average_.counts[static_cast<std::size_t>(middle - half)] > known &&
                         average_.counts[static_cast<std::size_t>(middle + half)] > known)) {
        --half;
    }
    const double omega = 2 * M_PI / average_.period;
    double sine = 0;
    double cosine = 0;
    // The sine and cosine of each grid point's phase, by turning those of the first one.
    const double turnSine = std::sin(omega * h);
    const double turnCosine = std::cos(omega * h);
    double phaseSine = std::sin(-omega * static_cast<double>(half) * h);
    double phaseCosine = std::cos(-omega * static_cast<double>(half) * h);
    for (std::int64_t i = middle - half; i <= middle + half; ++i) {
        if (average_.counts[static_cast<std::size_t>(i)] > known) {
            sine += average_.shape[static_cast<std::size_t>(i)] * phaseSine;
            cosine += average_.shape[static_cast<std::size_t>(i)] * phaseCosine;
        }
        const double nextSine = phaseSine * turnCosine + phaseCosine * turnSine;
        phaseCosine = phaseCosine * turnCosine - phaseSine * turnSine;
        phaseSine = nextSine;
    }
    average_.zero = sine == 0 && cosine == 0 ? 0 : -std::atan2(cosine, sine) / omega;
    // The first beat sets where the average beat's place lies on the grid; from then on it moves
    // only with the grid, by whole steps. The zero fitted anew each time moves by a few tenths of
    // a millisecond with each beat's noise, and by up to 2 ms whenever the grid is moved under it
    // (its span then takes in other grid points): beats are timed by the one fixed place.
    if (average_.beats == 1) average_.anchor = average_.zero;
    const bool farOff = std::abs(average_.zero) >= Properties::templateMove * h;
    if (const auto move = farOff ? static_cast<std::int64_t>(std::lround(average_.zero / h)) : 0;
        move != 0) {
        const auto shifted = [&](std::array<double, Properties::templateLength>& a) {
            if (std::abs(move) >= length) {
                a.fill(0);
            } else if (move > 0) {
                std::copy(a.begin() + move, a.end(), a.begin());
                std::fill(a.end() - move, a.end(), 0.0);
            } else {
                std::copy_backward(a.begin(), a.end() + move, a.end());
                std::fill(a.begin(), a.begin() - move, 0.0);
            }
        };
        shifted(average_.shape);
        shifted(average_.sums);
        shifted(average_.counts);
        average_.zero -= static_cast<double>(move) * h;
        average_.anchor -= static_cast<double>(move) * h;
    }
    // Its steepest rise within a quarter period of that place (where the steepest frames of a
    // beat are looked for), and how long the rise lasts: from the lowest point in the quarter
    // period before it to the highest in the quarter period after it, at its pace.
    const auto quarter = std::min<std::int64_t>(middle - 3, std::llround(average_.period / 4 / h));
    const auto riseAt = [&](std::int64_t i) {
        return average_.shape[static_cast<std::size_t>(i + 2)] -
               average_.shape[static_cast<std::size_t>(i - 2)];
    };
    std::int64_t steepest = middle;
    for (std::int64_t i = middle - quarter; i <= middle + quarter; ++i) {
        if (riseAt(i) > riseAt(steepest)) steepest = i;
    }
    const double sub =
        parabolaTop(riseAt(steepest - 1), riseAt(steepest), riseAt(steepest + 1)).offset;
    average_.steepest = (static_cast<double>(steepest - middle) + sub) * h;
    double lowest = INFINITY;
    double highest = -INFINITY;
    for (std::int64_t i = std::max<std::int64_t>(0, steepest - quarter);
         i <= std::min<std::int64_t>(length - 1, steepest + quarter); ++i) {
        if (i <= steepest) lowest = std::min(lowest, average_.shape[static_cast<std::size_t>(i)]);
        if (i >= steepest) highest = std::max(highest, average_.shape[static_cast<std::size_t>(i)]);
    }
    const double pace = riseAt(steepest) / (4 * h);
    average_.rise = pace > 0 ? (highest - lowest) / pace : 0;
}

double DetectorService::templateUpstrokeLocked(double centre, double period, double reach,
                                               double* noise, double* unexplained,
                                               double* match) const {
    if (average_.beats < Properties::templateBeats || !(average_.period > 0)) return NAN;
    if (std::abs(period - average_.period) > Properties::templateDrift * average_.period) {
        return NAN;
    }
    const auto middle = static_cast<std::int64_t>(Properties::templateLength / 2);
    const double h = average_.step;
    // The values from half a period before the place looked at to half a period after it, as far
    // as the average beat is known on either side of every shift tried.
    std::int64_t lowest = middle;
    std::int64_t highest = middle;
    const double known = Properties::templateKnown * average_.scale;
    while (lowest > 0 && average_.counts[static_cast<std::size_t>(lowest - 1)] > known) --lowest;
    while (highest + 1 < static_cast<std::int64_t>(Properties::templateLength) &&
           average_.counts[static_cast<std::size_t>(highest + 1)] > known) {
        ++highest;
    }
    const double from =
        centre + std::max(-period / 2, static_cast<double>(lowest - middle) * h + reach);
    const double to =
        centre + std::min(period / 2, static_cast<double>(highest - middle) * h - reach);
    if (!(to - from > period / 2)) return NAN;
    Window x{};
    Window t{};
    Trend trend;
    const auto n = detrendedLocked(from, to, x, t, &trend);
    if (n < 6 || !(trend.spreadTime > 0) || !(trend.bendPower > 0)) return NAN;
    double power = 0;
    for (std::size_t i = 0; i < n; ++i) power += x[i] * x[i];
    if (!(power > 0)) return NAN;
    // The correlation with the average beat shifted by j eighths of a frame, worked out once.
    const auto steps = std::min<std::int64_t>(
        static_cast<std::int64_t>(std::floor(reach / (h / 2))), Properties::templateShifts);
    std::array<double, 2 * Properties::templateShifts + 1> scores{};
    scores.fill(NAN);
    // Each frame's place on the grid with no shift (its grid point below and the share of the way
    // to the next, and the same half a grid step earlier: a shift of an odd number of eighths of
    // a frame), and its time from the frames' mean.
    std::array<std::int64_t, recentLength> evenPoint{}, oddPoint{};
    Window evenShare{}, oddShare{}, fromMean{};
    for (std::size_t i = 0; i < n; ++i) {
        const double place = (t[i] - centre) / h + static_cast<double>(middle);
        evenPoint[i] = static_cast<std::int64_t>(std::floor(place));
        evenShare[i] = place - static_cast<double>(evenPoint[i]);
        oddPoint[i] = static_cast<std::int64_t>(std::floor(place - 0.5));
        oddShare[i] = place - 0.5 - static_cast<double>(oddPoint[i]);
        fromMean[i] = t[i] - trend.meanTime;
    }
    const auto lastPoint = static_cast<std::int64_t>(Properties::templateLength) - 2;
    const auto score = [&](std::int64_t j) {
        auto& memo = scores[static_cast<std::size_t>(j + steps)];
        if (!std::isnan(memo)) return memo;
        // A shift of j eighths of a frame moves each frame j / 2 grid steps earlier on the grid.
        const bool odd = (j % 2) != 0;
        const std::int64_t whole = odd ? (j - 1) / 2 : j / 2;
        const auto& points = odd ? oddPoint : evenPoint;
        const auto& shares = odd ? oddShare : evenShare;
        double xt = 0, tt = 0, ts = 0, tl = 0, tb = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const auto b =
                static_cast<std::size_t>(std::clamp<std::int64_t>(points[i] - whole, 0, lastPoint));
            const double v = average_.shape[b] + shares[i] * (average_.shape[b + 1] - average_.shape[b]);
            xt += x[i] * v;
            tt += v * v;
            ts += v;
            tl += v * fromMean[i];
            tb += v * trend.bend[i];
        }
        // The average beat's spread over these frames less its own parabola, as the values' was
        // taken out.
        const double spread = tt - ts * ts / static_cast<double>(n) -
                              tl * tl / trend.spreadTime - tb * tb / trend.bendPower;
        memo = spread > 0 ? xt / std::sqrt(spread * power) : -1;
        return memo;
    };
    // Half a frame apart first, then an eighth around the best of those.
    constexpr std::int64_t coarse = 4;
    std::int64_t best = 0;
    for (std::int64_t j = -steps / coarse * coarse; j <= steps; j += coarse) {
        if (score(j) > score(best)) best = j;
    }
    const auto fineFrom = std::max(-steps, best - coarse + 1);
    const auto fineTo = std::min(steps, best + coarse - 1);
    for (std::int64_t j = fineFrom; j <= fineTo; ++j) {
        if (score(j) > score(best)) best = j;
    }
    if (best <= -steps || best >= steps) return NAN;
    const double peak = score(best);
    if (match) *match = peak;
    if (!(peak > Properties::templateMatch)) return NAN;
    if (unexplained) *unexplained = 1 - peak * peak;
    // The frame noise: what the average beat leaves unexplained (a parabola and the beat's size
    // are fitted as well).
    if (noise && n > 5) {
        *noise = std::sqrt(power * std::max(0.0, 1 - peak * peak) / static_cast<double>(n - 5));
    }
    const double offset = parabolaTop(score(best - 1), peak, score(best + 1)).offset;
    return centre + (static_cast<double>(best) + offset) * h / 2;
}

DetectorService::BeatShift DetectorService::beatShiftLocked(double beat) const {
    const double expected = expectedPeriodLocked();
    if (!(expected > 0)) return {};
    BeatShift shift;
    // Once a few upstrokes are known, this one is looked for near their place only: a pulse may
    // rise steeply twice in a beat.
    const auto known = std::count_if(beat_.upstrokeOffsets.begin(), beat_.upstrokeOffsets.end(),
                                     [](double offset) { return offset != Properties::emptySlot; });
    const double narrowReach =
        std::max(Properties::upstrokeReach * expected, Properties::upstrokeReachFrames * beat_.step);
    const double reach = known >= Properties::upstrokesToNarrow ? narrowReach : expected / 2;
    // The resonator's crossings follow the mean rhythm, not each beat, so an upstroke's distance
    // from them drifts with the breathing: it is looked for where the beat before had its own,
    // unless that one is far from the median of the last ones.
    double offset = upstrokeOffsetLocked();
    if (!std::isnan(beat_.beforeLastShift.upstroke) &&
        std::abs(beat_.beforeLastShift.upstroke - offset) <= reach) {
        offset = beat_.beforeLastShift.upstroke;
    }
    // The average beat is laid over this one with its steepest rise where this beat's is
    // expected (it is begun from beats whose upstrokes were found). Where it matches, its place
    // times the beat: it weighs every frame of the beat by how steep the average is there, so
    // frame noise moves it least, and a period between two such places keeps no bias of where the
    // frames fell on the rise. What it leaves unexplained is the frame noise the steepest rise
    // must stand clear of, where it is less than the values' own second differences say; a rise
    // over many frames has no one steepest place (a sine's), and there the values' own noise
    // tells whether it stands clear at all.
    bool sharp = false;
    const Rises rises = risesLocked(beat + offset, expected, reach);
    double wide = NAN;
    double rise = rises.upstroke(NAN, false, &sharp, &wide);
    double noise = NAN;
    const bool broad = average_.rise >= Properties::templateBroadFrames * 4 * average_.step;
    double unexplained = NAN;
    // Where the average's rise is steep, it is laid only within a frame of the beat's own
    // steepest rise, where that stands clear: a short rise leaves the rest of a fast beat (the
    // diastolic wave) to match as well a third of a period away.
    const double own = !std::isnan(wide) ? wide : rise;
    const bool steep = average_.rise < Properties::templateRiseFrames * 4 * average_.step;
    const bool atRise = steep && !std::isnan(own);
    const double grid =
        templateUpstrokeLocked((atRise ? own : beat + offset) - average_.steepest, expected,
                               std::min(reach, atRise ? beat_.step : narrowReach), &noise,
                               &unexplained, &shift.match);
    if (!sharp && !std::isnan(noise)) {
        rise = rises.upstroke(noise, !broad, &sharp, &wide);
    }
    const auto relative = [&](double time) { return std::round(time * 1e6) / 1e6 - beat; };
    if (!std::isnan(rise)) shift.rise = relative(rise);
    if (!std::isnan(wide)) shift.wide = relative(wide);
    shift.sharp = sharp;
    // A beat the average explains far worse than the last ones is not of its shape (a beat cut
    // short, a flat cycle after it): its steepest frames place it, not the whole.
    const double usual =
        recentMedian<Properties::upstrokeCount>(beat_.unexplained, beat_.unexplainedIndex);
    const bool usualShape = !(unexplained > Properties::unusualShape * usual);
    if (!std::isnan(unexplained)) shift.unexplained = unexplained;
    if (!std::isnan(grid) && usualShape) {
        shift.grid = grid - beat;
        shift.matched = relative(grid + average_.anchor);
        shift.broad = broad;
    }
    const bool byRise = !std::isnan(shift.rise) && (shift.sharp || !shift.broad);
    shift.upstroke = byRise                    ? shift.rise
                     : !std::isnan(shift.grid) ? shift.grid + average_.steepest
                                               : shift.rise;
    const double fitted = fittedZeroLocked(beat);
    if (!std::isnan(fitted)) shift.fitted = fitted - beat;
    return shift;
}

double DetectorService::periodChange(const BeatShift& later, const BeatShift& earlier) {
    // Both beats placed the same way (each way has a bias of its own that moves with where the
    // frames fall on the beat, so two ways mixed would move the period by that much): by their
    // steepest rises over one frame where both stand far clear of the noise (frames all but free
    // of it); else by the average beat laid over them, by their steepest rises over two frames
    // either side, by the fit, the first both have. NaN: none both have.
    const auto both = [&](double BeatShift::*member) {
        return !std::isnan(later.*member) && !std::isnan(earlier.*member);
    };
    if (later.sharp && earlier.sharp && both(&BeatShift::rise)) return later.rise - earlier.rise;
    if (both(&BeatShift::matched)) return later.matched - earlier.matched;
    if (both(&BeatShift::wide)) return later.wide - earlier.wide;
    if (both(&BeatShift::fitted)) return later.fitted - earlier.fitted;
    return NAN;
}

void DetectorService::timeLastBeatLocked() {
    beat_.timeBeatAt = NAN;
    beat_.shift = beatShiftLocked(beat_.periodStart);
    if (!std::isnan(beat_.shift.match) && !(signal_.regularity.worstMatch <= beat_.shift.match))
        signal_.regularity.worstMatch = beat_.shift.match;
    if (!std::isnan(beat_.shift.unexplained)) {
        beat_.unexplained[static_cast<std::size_t>(beat_.unexplainedIndex)] = beat_.shift.unexplained;
        beat_.unexplainedIndex = (beat_.unexplainedIndex + 1) % static_cast<std::int64_t>(beat_.unexplained.size());
    }
    if (!std::isnan(beat_.shift.upstroke)) {
        // The beat goes into the average at its place on the average's grid.
        const double onGrid =
            !std::isnan(beat_.shift.grid) ? beat_.shift.grid : beat_.shift.upstroke - average_.steepest;
        learnTemplateLocked(beat_.periodStart + onGrid, expectedPeriodLocked());
        beat_.upstrokeOffsets[static_cast<std::size_t>(beat_.upstrokeIndex)] = beat_.shift.upstroke;
        beat_.upstrokeIndex = (beat_.upstrokeIndex + 1) % static_cast<std::int64_t>(beat_.upstrokeOffsets.size());
    }
    if (beat_.lastPeriodSlot < 0) return;
    const auto slot = static_cast<std::size_t>(beat_.lastPeriodSlot);
    const double rough = periods_[slot];
    // Two beats placed no way alike (before the rhythm is known): the period between their
    // crossings stands, but is not reported as the latest until one is timed.
    const double change = periodChange(beat_.shift, beat_.beforeLastShift);
    if (!std::isnan(change)) beat_.timedSinceReset = true;
    const double timed = std::round((rough + (std::isnan(change) ? 0 : change)) * 1e6) / 1e6;
    // The limits hold for the timed period: one that now reaches one of them is not kept.
    if (!(timed < Properties::longestPeriod && timed > Properties::shortestPeriod)) {
        periods_[slot] = Properties::emptySlot;
        periodTimes_[slot] = 0;
        beat_.lastPeriodSlot = -1;
        return;
    }
    periods_[slot] = timed;
    if (beat_.lastRecentSlot >= 0) beat_.recent[static_cast<std::size_t>(beat_.lastRecentSlot)] += timed - rough;
    period_ = timed;
}

void DetectorService::endBeatExcursionLocked(double crest) {
    if (beat_.beatExcursion) beat_.lastBeatCrest = crest;
    beat_.beatExcursion = false;
    const double competitor = beat_.competitor;
    beat_.competitor = NAN;
    if (std::isnan(competitor) || !(crest > beat_.lastBeatCrest) || std::isnan(beat_.beforeLast)) return;
    // The later, taller beat takes the earlier one's place, and the period that ended there is
    // measured to it instead, while it still fits the expected window; it is timed in its turn.
    const double expected = expectedPeriodLocked();
    if (beat_.lastPeriodSlot >= 0) {
        const double d = competitor - beat_.beforeLast;
        const double window = windowPeriodLocked();
        if (!(d < Properties::longestPeriod && d > Properties::shortestPeriod)) return;
        if (window > 0 && d > Properties::droppedBeatShare * window) return;
        periods_[static_cast<std::size_t>(beat_.lastPeriodSlot)] = d;
        if (beat_.lastRecentSlot >= 0) beat_.recent[static_cast<std::size_t>(beat_.lastRecentSlot)] = d;
    }
    beat_.periodStart = competitor;
    beat_.shift = BeatShift{};
    beat_.timeBeatAt =
        beatTimingDueLocked(competitor, expected > 0 ? expected : competitor - beat_.beforeLast, beat_.step);
    beat_.lastBeatCrest = crest;
}

double DetectorService::expectedPeriodLocked() const {
    // The median of the last accepted periods; 0 until there are enough of them.
    if (!std::all_of(beat_.recent.begin(), beat_.recent.end(), [](double p) { return p > 0; })) return 0;
    auto periods = beat_.recent;
    const auto middle = periods.begin() + static_cast<std::ptrdiff_t>(periods.size() / 2);
    std::nth_element(periods.begin(), middle, periods.end());
    return *middle;
}

double DetectorService::windowPeriodLocked() const {
    // The expected period once there is one; before it, the median of the periods accepted so
    // far, once there are enough of them for a result (a period that spans a dropped beat among
    // the first ones is then no more than one of them); 0 before that.
    const double expected = expectedPeriodLocked();
    if (expected > 0) return expected;
    const auto accepted =
        std::count_if(beat_.recent.begin(), beat_.recent.end(), [](double p) { return p > 0; });
    if (accepted < Properties::leastRecentPeriods) return 0;
    // The slots not accepted yet sort after the accepted ones.
    auto periods = beat_.recent;
    for (auto& p : periods)
        if (!(p > 0)) p = INFINITY;
    const auto count = static_cast<std::size_t>(accepted);
    std::sort(periods.begin(), periods.end());
    return count % 2 == 1 ? periods[count / 2] : (periods[count / 2 - 1] + periods[count / 2]) / 2;
}

void DetectorService::forgetExpectedLocked() {
    beat_.recent.fill(0);
    beat_.recentIndex = 0;
    beat_.outsideExpected = 0;
}

double DetectorService::correlationLocked(std::int64_t lag) const {
    // The mean product of the kept outputs `lag` entries apart, over the whole history (newest
    // pair first), worked out once a check.
    if (lag < 0 || lag >= signal_.historyCount) return 0;
    auto& memo = signal_.correlations[static_cast<std::size_t>(lag)];
    if (!std::isnan(memo)) return memo;
    double sum = 0;
    for (std::int64_t i = lag; i < signal_.historyCount; ++i) {
        sum += signal_.historyBack[static_cast<std::size_t>(i)] *
               signal_.historyBack[static_cast<std::size_t>(i - lag)];
    }
    memo = sum / static_cast<double>(signal_.historyCount - lag);
    return memo;
}

double DetectorService::alternateGentlenessLocked(double period) const {
    // The beats `period` apart from the steepest rise of the values kept (each the steepest rise
    // within a quarter period of a period on from the one before, so that a varying rate is
    // followed), in the pulse's sharp way, over two frames (frame noise moves that less). A beat
    // rises steeply and falls slowly; a diastolic wave rises about as gently as it falls and
    // climbs less. Each one's shape: its rise over the steepest fall in the half period after it,
    // times its rise over the height it climbs (from the lowest value in the half period before
    // it to the highest in the half period after it). Every second one from the tallest against
    // the others (the tallest, not the steepest: that choice would favour its own shape).
    if (!(period > 0)) return NAN;
    Window x{};
    Window t{};
    const std::size_t n = fedLocked(-INFINITY, INFINITY, x, t);
    if (n < 7) return NAN;
    const double sign = beat_.sharpness < -Properties::clearShape ? -1 : 1;
    const auto riseAt = [&](std::size_t i) { return sign * (x[i + 1] - x[i - 1]); };
    const auto steepestNear = [&](double from, double to) -> std::size_t {
        std::size_t best = 0;
        for (std::size_t i = 1; i + 1 < n; ++i) {
            if (t[i] < from || t[i] > to) continue;
            if (best == 0 || riseAt(i) > riseAt(best)) best = i;
        }
        return best;
    };
    const double first = t[0] + period / 4;
    const double last = t[n - 1] - period / 2;
    const std::size_t top = steepestNear(first, last);
    if (top == 0) return NAN;
    // The beats' places in time order.
    std::array<std::size_t, recentLength> at{};
    std::size_t beats = 0;
    for (const double way : {-1.0, 1.0}) {
        std::size_t from = top;
        std::array<std::size_t, recentLength> found{};
        std::size_t count = 0;
        while (true) {
            const double centre = t[from] + way * period;
            if (centre < first || centre > last) break;
            from = steepestNear(centre - period / 4, centre + period / 4);
            if (from == 0) break;
            found[count++] = from;
        }
        if (way < 0) {
            for (std::size_t k = count; k > 0; --k) at[beats++] = found[k - 1];
            at[beats++] = top;
        } else {
            for (std::size_t k = 0; k < count; ++k) at[beats++] = found[k];
        }
    }
    if (beats < 2) return NAN;
    std::array<double, recentLength> shapes{};
    std::array<double, recentLength> heights{};
    std::size_t tallest = 0;
    for (std::size_t k = 0; k < beats; ++k) {
        const std::size_t i = at[k];
        double fall = 0;
        double low = INFINITY;
        double high = -INFINITY;
        for (std::size_t j = 0; j < n; ++j) {
            if (t[j] >= t[i] - period / 2 && j < i) low = std::min(low, sign * x[j]);
            if (t[j] <= t[i] + period / 2 && j >= i) high = std::max(high, sign * x[j]);
            if (j > i && j + 1 < n && t[j] <= t[i] + period / 2) fall = std::max(fall, -riseAt(j));
        }
        const double rise = riseAt(i);
        heights[k] = high - low;
        shapes[k] = fall > 0 && high > low && rise > 0 ? rise / fall * rise / (high - low) : NAN;
        if (heights[k] > heights[tallest]) tallest = k;
    }
    std::array<double, recentLength> even{};
    std::array<double, recentLength> odd{};
    std::size_t evens = 0;
    std::size_t odds = 0;
    for (std::size_t k = 0; k < beats; ++k) {
        if (std::isnan(shapes[k])) return NAN;
        const bool same = (k > tallest ? k - tallest : tallest - k) % 2 == 0;
        (same ? even[evens++] : odd[odds++]) = shapes[k];
    }
    const auto middle = [](std::array<double, recentLength>& values, std::size_t count) {
        std::sort(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(count));
        return count % 2 == 1 ? values[count / 2] : (values[count / 2 - 1] + values[count / 2]) / 2;
    };
    const double strong = middle(even, evens);
    return odds > 0 && strong > 0 ? middle(odd, odds) / strong : NAN;
}

double DetectorService::signalPeriodLocked(double entry) const {
    // The signal's own period: its first clear correlation peak, the shortest lag whose
    // correlation comes near the highest over the pulse's range (0: none clear).
    const auto lagOf = [&](double period) { return std::llround(period / entry); };
    const double clear = Properties::clearCorrelation * correlationLocked(0);
    // From one lag before the shortest period, so that a peak at that one is seen as a peak.
    const auto first = std::max<std::int64_t>(1, lagOf(Properties::shortestExpected) - 1);
    const auto last = std::min<std::int64_t>(signal_.historyCount - 2, lagOf(Properties::longestCorrected));
    double highest = -INFINITY;
    std::vector<double> correlations;
    for (auto lag = first; lag <= last; ++lag) {
        correlations.push_back(correlationLocked(lag));
        highest = std::max(highest, correlations.back());
    }
    if (!(highest > clear)) return 0;
    // Each peak between entries, by a parabola through it and its neighbours: its place and
    // height. A pulse's peak often falls between two entries and is sampled lower than one that
    // falls on an entry (twice the period may), so the heights compared are the parabola's.
    const auto peakAt = [&](std::size_t i) -> Vertex {
        const double c = correlations[i];
        if (!(c >= correlations[i - 1] && c >= correlations[i + 1])) return {NAN, -INFINITY};
        return parabolaTop(correlations[i - 1], c, correlations[i + 1]);
    };
    double highestPeak = highest;
    for (std::size_t i = 1; i + 1 < correlations.size(); ++i) {
        highestPeak = std::max(highestPeak, peakAt(i).height);
    }
    for (std::size_t i = 1; i + 1 < correlations.size(); ++i) {
        const auto [offset, height] = peakAt(i);
        if (!(height >= Properties::peakShare * highestPeak)) continue;
        return (static_cast<double>(first + static_cast<std::int64_t>(i)) + offset) * entry;
    }
    return 0;
}

void DetectorService::checkExpectedLocked(double step) {
    // A pulse correlates with itself one period on and against itself half a period on. When the
    // expected period is really two beats (every other one dropped) or half of one (the diastolic
    // wave or noise counted), the signal says so, and the expected period takes the signal's.
    // Before there is an expected period, the signal's own period is one: the first periods of a
    // noisy pulse would set the window worse.
    if (signal_.historyCount < Properties::leastHistory) return;
    // The history newest first, and no correlation worked out yet.
    const auto size = static_cast<std::int64_t>(signal_.history.size());
    for (std::int64_t back = 0; back < signal_.historyCount; ++back) {
        signal_.historyBack[static_cast<std::size_t>(back)] =
            signal_.history[static_cast<std::size_t>((signal_.historyIndex - 1 - back + 2 * size) % size)];
    }
    signal_.correlations.fill(NAN);
    const double expected = expectedPeriodLocked();
    const double entry = 2 * step; // one kept output every second frame
    const auto lagOf = [&](double period) { return std::llround(period / entry); };
    const double clear = Properties::clearCorrelation * correlationLocked(0);
    // The pulse correlates clearly one period on where it does at the expected lag or a lag
    // either side: a fast pulse's peak is a few lags wide, and an expected period a tenth off
    // (noise) would otherwise miss it and be taken for one learnt from noise.
    const auto peakNear = [&](std::int64_t lag) {
        return std::max({correlationLocked(std::max<std::int64_t>(1, lag - 1)),
                         correlationLocked(lag), correlationLocked(lag + 1)});
    };
    double corrected = 0;
    if (!(expected > 0)) {
        corrected = signalPeriodLocked(entry);
    } else if (const double atHalf = correlationLocked(lagOf(expected / 2)),
               atOne = correlationLocked(lagOf(expected)), nearHalf = peakNear(lagOf(expected / 2)),
               nearOne = peakNear(lagOf(expected));
               expected / 2 > Properties::shortestExpected &&
               ((atHalf > clear && atHalf > atOne) ||
                (nearOne > clear && nearHalf > clear &&
                 nearHalf >= Properties::peakShare * nearOne))) {
        // The signal repeats at half the expected period, better than at the whole or, where both
        // repeat clearly, about as well: the pulse's own period is the half, and every other beat
        // was dropped (a periodic signal correlates at every multiple of its period, a noisy one
        // at each about as much, so the half need not be the higher of the two).
        corrected = expected / 2;
    } else if (const double atTwo = correlationLocked(lagOf(2 * expected));
               (atOne < -clear || peakNear(lagOf(expected)) < Properties::halfCountedShare *
                                                                  peakNear(lagOf(2 * expected))) &&
               2 * expected < Properties::longestCorrected && atTwo > clear) {
        // Compared at their peaks, a lag either side: a period that falls between two lags is
        // sampled lower than twice it, which may fall on one.
        corrected = 2 * expected;
    } else if (!(peakNear(lagOf(expected)) > clear)) {
        // Neither half nor twice: the expected period was learnt from noise.
        corrected = signalPeriodLocked(entry);
    }
    if (corrected > 0) {
        beat_.recent.fill(corrected);
        beat_.outsideExpected = 0;
    }
    // The spectrum every other check: the verdict takes the median and the share of its figures,
    // which one a second would not move, and it costs as much as the rest of the check.
    if (beat_.validFrameCounter % (2 * Properties::checkEvery) == 0) spectrumLocked(entry);
    // How regularly the signal repeats at the measured period and at half of it, between the
    // two lags around each.
    const double measured = meanRecentPeriodLocked(Foundation::currentMediaTime());
    const double power = correlationLocked(0);
    const auto regularityAt = [&](double period) -> double {
        const double at = period / entry;
        const auto below = static_cast<std::int64_t>(std::floor(at));
        if (below + 1 >= signal_.historyCount) return NAN;
        const double share = at - static_cast<double>(below);
        return ((1 - share) * correlationLocked(below) + share * correlationLocked(below + 1)) /
               power;
    };
    if (measured > 0 && power > 0) {
        signal_.regularity.periodicity = regularityAt(measured);
        if (measured / 2 > Properties::shortestExpected)
            signal_.regularity.halfPeriodicity = regularityAt(measured / 2);
        signal_.regularity.gentleness = alternateGentlenessLocked(measured);
    }
}

void DetectorService::spectrumLocked(double entry) {
    // The power of the kept outputs (under a Hann window, so that a strong peak does not leak into
    // the floor) at each whole number of cycles over the history within the pulse's band. A pulse
    // whose rate varies from beat to beat spreads its peak over a few of them but still stands far
    // above the band's median; noise stands a few times above it at its highest.
    const auto n = signal_.historyCount;
    if (n < Properties::leastHistory || !(entry > 0)) return;
    const double span = static_cast<double>(n) * entry;
    // From the whole number of cycles at or below the band's lowest rate to the one at or above
    // its highest, so that a peak at either end is refined between its neighbours.
    const auto lowest = std::max<std::int64_t>(
        1, static_cast<std::int64_t>(std::floor(Properties::spectrumLowestRate / 60 * span)));
    const auto highest =
        static_cast<std::int64_t>(std::ceil(Properties::spectrumHighestRate / 60 * span));
    constexpr std::size_t most = 64;
    std::array<double, most> power{};
    // The window is worked out again only when the history's length changes (while it fills).
    if (signal_.hannLength != n) {
        for (std::int64_t i = 0; i < n; ++i) {
            signal_.hann[static_cast<std::size_t>(i)] =
                0.5 - 0.5 * std::cos(2 * M_PI * (static_cast<double>(i) + 0.5) /
                                     static_cast<double>(n));
        }
        signal_.hannLength = n;
    }
    std::array<double, Properties::historyLength> windowed{};
    for (std::int64_t i = 0; i < n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        windowed[at] = signal_.hann[at] * signal_.historyBack[at];
    }
    std::size_t bins = 0;
    for (auto k = lowest; k <= highest && bins < most; ++k, ++bins) {
        // Goertzel's recurrence at k cycles over the history: one multiplication a value.
        const double angle = 2 * M_PI * static_cast<double>(k) / static_cast<double>(n);
        const double coefficient = 2 * std::cos(angle);
        double s1 = 0, s2 = 0;
        for (std::int64_t i = 0; i < n; ++i) {
            const double s0 = windowed[static_cast<std::size_t>(i)] + coefficient * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        power[bins] = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    }
    if (bins < 3) return;
    std::size_t top = 0;
    for (std::size_t i = 1; i < bins; ++i)
        if (power[i] > power[top]) top = i;
    auto sorted = power;
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(bins / 2);
    std::nth_element(sorted.begin(), middle, sorted.begin() + static_cast<std::ptrdiff_t>(bins));
    if (!(*middle > 0)) return;
    signal_.regularity.prominence = power[top] / *middle;
    double offset = 0;
    if (top > 0 && top + 1 < bins) offset = parabolaTop(power[top - 1], power[top], power[top + 1]).offset;
    signal_.regularity.spectralPeriod =
        span / (static_cast<double>(lowest) + static_cast<double>(top) + offset);
    // The fundamental: where the highest peak is a harmonic (a tall diastolic wave makes the
    // second the highest), a third or a half of its frequency carries a good share of its power.
    const double topCycles = static_cast<double>(lowest) + static_cast<double>(top) + offset;
    double fundamentalCycles = topCycles;
    for (const double harmonic : {3.0, 2.0}) {
        const auto near = std::llround(topCycles / harmonic) - lowest;
        if (near < 0) continue;
        // The bin nearest a third or a half of the peak, or a neighbour where that is higher.
        auto best = static_cast<std::size_t>(near);
        for (const auto i : {near - 1, near + 1}) {
            if (i >= 0 && static_cast<std::size_t>(i) < bins &&
                power[static_cast<std::size_t>(i)] > power[best])
                best = static_cast<std::size_t>(i);
        }
        if (!(power[best] >= Properties::fundamentalShare * power[top])) continue;
        const double at = best > 0 && best + 1 < bins
                              ? parabolaTop(power[best - 1], power[best], power[best + 1]).offset
                              : 0;
        fundamentalCycles = static_cast<double>(lowest) + static_cast<double>(best) + at;
        break;
    }
    signal_.regularity.fundamentalPeriod = span / fundamentalCycles;
    signal_.fundamental = signal_.regularity.fundamentalPeriod;
}

DetectorService::Regularity DetectorService::takeRegularity() {
    std::lock_guard lock(mutex_);
    return std::exchange(signal_.regularity, Regularity{});
}

double DetectorService::calculateBPM() {
    std::lock_guard lock(mutex_);
    return meanRecentPeriodLocked(Foundation::currentMediaTime());
}

double DetectorService::meanRecentPeriodLocked(double now) const {
    double count = 0;
    double sum = 0;
    // A period stored before the window was known that spans a dropped beat or ends at an extra
    // one counts no more than one that would be stored now.
    const double expected = windowPeriodLocked();
    for (long i = 0; i < averageSize(type_); ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (index >= periods_.size() || index >= periodTimes_.size()) continue;
        if (periods_[index] == Properties::emptySlot) continue;
        if (!(now - periodTimes_[index] < Properties::recentWindow)) continue;
        if (expected > 0 && !(periods_[index] <= Properties::droppedBeatShare * expected &&
                              periods_[index] >= Properties::refractoryShare * expected)) {
            continue;
        }
        count += 1;
        sum += periods_[index];
    }
    if (count > Properties::leastRecentPeriods - 1) return sum / count;
    return Properties::noResult;
}

void DetectorService::motion() {
    std::lock_guard lock(mutex_);
    timerRunning_ = false;
    timerGeneration_ += 1;
}

void DetectorService::reset(bool withHueFilterReset) {
    std::lock_guard lock(mutex_);
    resetLocked(withHueFilterReset);
}

void DetectorService::restart() {
    std::lock_guard lock(mutex_);
    resetLocked(false);
    // The warm-up counts as done; the first fall still waits for firstFallFrames, as after one.
    beat_.validFrameCounter = bufferValidFrameCount(type_);
}

void DetectorService::resetLocked(bool withHueFilterReset) {
    if (withHueFilterReset) hueFilter_.reset();
    const auto size = static_cast<std::size_t>(averageSize(type_));
    periods_.assign(size, Properties::emptySlot);
    periodTimes_.assign(size, 0.0);
    upVals_.assign(size, Properties::emptySlot);
    downVals_.assign(size, Properties::emptySlot);
    // Every group of state starts again whole; the latest period and the handlers stay.
    beat_ = {};
    signal_ = {};
    average_ = {};
    timerRunning_ = false;
    timerGeneration_ += 1;
}

double DetectorService::periodValue() const {
    std::lock_guard lock(mutex_);
    return period_;
}

bool DetectorService::isReporting() const {
    std::lock_guard lock(mutex_);
    return timerRunning_;
}

std::vector<double> DetectorService::periods() const {
    std::lock_guard lock(mutex_);
    return periods_;
}

std::vector<double> DetectorService::periodTimes() const {
    std::lock_guard lock(mutex_);
    return periodTimes_;
}

void DetectorService::startTimerLocked() {
    timerRunning_ = true;
    timerGeneration_ += 1;
    const double deadline = Foundation::currentMediaTime() + duration(type_) / 1000.0;
    const auto generation = timerGeneration_;
    Foundation::DispatchQueue::main().asyncAfter(
        Foundation::DispatchTime{deadline},
        [weak = weak_from_this(), generation, deadline] {
            if (const auto self = weak.lock()) self->fire(generation, deadline);
        });
}

void DetectorService::fire(std::uint64_t generation, double deadline) {
    std::function<void(const Peak&)> peak;
    std::function<void()> processing;
    Peak record;
    {
        std::lock_guard lock(mutex_);
        if (!timerRunning_ || generation != timerGeneration_) return;
        // The next firing keeps the timer's own cadence, whatever delayed this one.
        const double next = deadline + duration(type_) / 1000.0;
        Foundation::DispatchQueue::main().asyncAfter(
            Foundation::DispatchTime{next}, [weak = weak_from_this(), generation, next] {
                if (const auto self = weak.lock()) self->fire(generation, next);
            });
        const double m = meanRecentPeriodLocked(Foundation::currentMediaTime());
        if (m > 0) {
            // Until a period is timed, the latest is the mean of the recent ones.
            record = Peak{beat_.timedSinceReset ? period_ : m, m, 60 / m};
            peak = peakHandler_;
        } else {
            processing = processingHandler_;
        }
    }
    if (peak) peak(record);
    if (processing) processing();
}

} // namespace HMHealthMonitor::Private::RRInterval
