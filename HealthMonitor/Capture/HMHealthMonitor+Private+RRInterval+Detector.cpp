#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Detector.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/DispatchQueue.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace HMHealthMonitor::Private::RRInterval {

long averageSize(DetectorBuffer buffer) {
    return buffer == DetectorBuffer::large ? 20 : 5;
}
long maxPeriodsToStore(DetectorBuffer buffer) {
    return averageSize(buffer);
}
long bufferValidFrameCount(DetectorBuffer buffer) {
    return buffer == DetectorBuffer::large ? 70 : 30;
}
long duration(DetectorBuffer buffer) {
    return buffer == DetectorBuffer::large ? 1000 : 300;
}

namespace {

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
        if (beat_.validFrameCounter % 2 == 0) spectrum_.keep(filtered);
        frames_.keep(filtered, value, atTime);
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
            beat_.upCrossing =
                beat_.previousTime + step * -beat_.previousOutput / (e - beat_.previousOutput);
        }
        beat_.previousOutput = e;
        beat_.previousTime = atTime;
        if (bufferValidFrameCount(type_) >= beat_.validFrameCounter) return false;
        if (beat_.validFrameCounter % Properties::checkEvery == 0 && step > 0)
            checkExpectedLocked(step);
        if (!std::isnan(beat_.timeBeatAt) && atTime >= beat_.timeBeatAt) timeLastBeatLocked();
        noteExcursionLocked(e);
        // The resonator's output is near a sine at the pulse's rate, so a weak beat in it is still
        // a whole swing: its thresholds sit lower.
        const double share = expectedNow > 0 ? Properties::resonatedThresholdShare : 1.0;
        if (e < share * Properties::troughFactor * beat_.troughLevel) beat_.wasDown = true;
        if (!(e >= share * Properties::crestFactor * beat_.crestLevel && beat_.wasDown))
            return true;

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
        beat_.timeBeatAt = average_.timingDue(beat, expected > 0 ? expected : d, step);
        beat_.beatExcursion = true;
        beat_.lastPeriodSlot = -1;
        beat_.lastRecentSlot = -1;
        if (!(d < Properties::longestPeriod && d > Properties::shortestPeriod)) return true;
        // Far longer than expected: a weak beat between was missed; the rate keeps its period.
        // Longer than the rhythm and the beat's shape twice over it: a beat between was missed
        // too, and the beats either side were placed off their own.
        const bool farLonger = window > 0 && d > Properties::droppedBeatShare * window;
        const double rhythm =
            expected > 0 ? RhythmCheck::rhythm(expected, spectrum_.fundamental()) : 0;
        if (!farLonger && expected > 0) rhythm_.noteSharpEdge(frames_, beat, rhythm, beat_.step);
        if (farLonger ||
            (expected > 0 && rhythm_.spansMissedBeat(frames_, beat, d, rhythm, beat_.step))) {
            signal_.regularity.dropped += 1;
            if (++beat_.outsideExpected >= Properties::outsideExpectedLimit) forgetExpectedLocked();
            return true;
        }
        beat_.outsideExpected = 0;
        signal_.regularity.kept += 1;
        beat_.lastRecentSlot = beat_.recentIndex;
        beat_.lastPeriodSlot = beat_.periodIndex;
        beat_.recent[static_cast<std::size_t>(beat_.recentIndex)] = d;
        beat_.recentIndex =
            (beat_.recentIndex + 1) % static_cast<std::int64_t>(beat_.recent.size());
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
        if (!crest && std::isnan(beat_.troughLevel) &&
            beat_.validFrameCounter >= Properties::firstFallFrames) {
            beat_.wasDown = true;
        }
        write(ring, index, std::abs(beat_.excursion));
        (crest ? beat_.crestLevel : beat_.troughLevel) =
            Detection::recentMedian<Properties::envelopeCount>(ring, index);
        if (crest) endBeatExcursionLocked(beat_.excursion);
        beat_.excursion = 0;
    }
    if (e > 0) beat_.excursion = std::max(beat_.excursion, e);
    if (e < 0) beat_.excursion = std::min(beat_.excursion, e);
}

void DetectorService::timeLastBeatLocked() {
    beat_.timeBeatAt = NAN;
    const double expected = expectedPeriodLocked();
    const auto [shortest, longest] = std::minmax_element(beat_.recent.begin(), beat_.recent.end());
    const bool steady =
        expected > 0 && *shortest > 0 && *longest - *shortest < Properties::steadySpan * expected;
    beat_.shift = average_.shift(frames_, beat_.periodStart, expected, beat_.step,
                                 beat_.beforeLastShift, beat_.beforeLast, steady);
    if (!std::isnan(beat_.shift.match) && !(signal_.regularity.worstMatch <= beat_.shift.match))
        signal_.regularity.worstMatch = beat_.shift.match;
    average_.learn(frames_, beat_.shift, beat_.periodStart, expected, beat_.step);
    if (beat_.lastPeriodSlot < 0) return;
    const auto slot = static_cast<std::size_t>(beat_.lastPeriodSlot);
    const double rough = periods_[slot];
    // Two beats placed no way alike (before the rhythm is known): the period between their
    // crossings stands, but is not reported as the latest until one is timed.
    const double change = AverageBeat::periodChange(beat_.shift, beat_.beforeLastShift);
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
    if (beat_.lastRecentSlot >= 0)
        beat_.recent[static_cast<std::size_t>(beat_.lastRecentSlot)] += timed - rough;
    period_ = timed;
}

void DetectorService::endBeatExcursionLocked(double crest) {
    if (beat_.beatExcursion) beat_.lastBeatCrest = crest;
    beat_.beatExcursion = false;
    const double competitor = beat_.competitor;
    beat_.competitor = NAN;
    if (std::isnan(competitor) || !(crest > beat_.lastBeatCrest) || std::isnan(beat_.beforeLast))
        return;
    // The later, taller beat takes the earlier one's place, and the period that ended there is
    // measured to it instead, while it still fits the expected window; it is timed in its turn.
    const double expected = expectedPeriodLocked();
    if (beat_.lastPeriodSlot >= 0) {
        const double d = competitor - beat_.beforeLast;
        const double window = windowPeriodLocked();
        if (!(d < Properties::longestPeriod && d > Properties::shortestPeriod)) return;
        if (window > 0 && d > Properties::droppedBeatShare * window) return;
        periods_[static_cast<std::size_t>(beat_.lastPeriodSlot)] = d;
        if (beat_.lastRecentSlot >= 0)
            beat_.recent[static_cast<std::size_t>(beat_.lastRecentSlot)] = d;
    }
    beat_.periodStart = competitor;
    beat_.shift = BeatShift{};
    beat_.timeBeatAt = average_.timingDue(
        competitor, expected > 0 ? expected : competitor - beat_.beforeLast, beat_.step);
    beat_.lastBeatCrest = crest;
}

double DetectorService::expectedPeriodLocked() const {
    // The median of the last accepted periods; 0 until there are enough of them.
    if (!std::all_of(beat_.recent.begin(), beat_.recent.end(), [](double p) { return p > 0; }))
        return 0;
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

void DetectorService::checkExpectedLocked(double step) {
    // A pulse correlates with itself one period on and against itself half a period on. When the
    // expected period is really two beats (every other one dropped) or half of one (the diastolic
    // wave or noise counted), the signal says so, and the expected period takes the signal's.
    // Before there is an expected period, the signal's own period is one: the first periods of a
    // noisy pulse would set the window worse.
    if (!spectrum_.begin()) return;
    const double entry = 2 * step; // one kept output every second frame
    const double corrected = spectrum_.correctedPeriod(expectedPeriodLocked(), entry);
    if (corrected > 0) {
        beat_.recent.fill(corrected);
        beat_.outsideExpected = 0;
    }
    // The spectrum every other check: the verdict takes the median and the share of its figures,
    // which one a second would not move, and it costs as much as the rest of the check.
    if (beat_.validFrameCounter % (2 * Properties::checkEvery) == 0)
        spectrum_.spectrum(entry, signal_.regularity);
    // How regularly the signal repeats at the measured period and at half of it, between the
    // two lags around each.
    const double measured = meanRecentPeriodLocked(Foundation::currentMediaTime());
    const double power = spectrum_.correlation(0);
    if (measured > 0 && power > 0) {
        signal_.regularity.periodicity = spectrum_.regularityAt(measured, entry);
        if (measured / 2 > Properties::shortestExpected)
            signal_.regularity.halfPeriodicity = spectrum_.regularityAt(measured / 2, entry);
        signal_.regularity.gentleness = rhythm_.gentleness(frames_, measured);
    }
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
    cadence_ = NAN;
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
    // Every group of state starts again whole; the latest period, the handlers and the reports'
    // cadence stay (reset() forgets the cadence too).
    beat_ = {};
    signal_ = {};
    frames_ = {};
    spectrum_ = {};
    rhythm_ = {};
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
    // A report due a whole period on, or the next one at the cadence of the reports before a
    // restart.
    const double now = Foundation::currentMediaTime();
    const double every = duration(type_) / 1000.0;
    const double deadline =
        std::isnan(cadence_)
            ? now + every
            : cadence_ + every * std::max(1.0, std::ceil((now - cadence_) / every));
    const auto generation = timerGeneration_;
    Foundation::DispatchQueue::main().asyncAfter(Foundation::DispatchTime{deadline},
                                                 [weak = weak_from_this(), generation, deadline] {
                                                     if (const auto self = weak.lock())
                                                         self->fire(generation, deadline);
                                                 });
}

void DetectorService::fire(std::uint64_t generation, double deadline) {
    std::function<void(const Peak&)> peak;
    std::function<void()> processing;
    Peak record;
    {
        std::lock_guard lock(mutex_);
        if (!timerRunning_ || generation != timerGeneration_) return;
        cadence_ = deadline;
        // The next firing keeps the timer's own cadence, whatever delayed this one.
        const double next = deadline + duration(type_) / 1000.0;
        Foundation::DispatchQueue::main().asyncAfter(Foundation::DispatchTime{next},
                                                     [weak = weak_from_this(), generation, next] {
                                                         if (const auto self = weak.lock())
                                                             self->fire(generation, next);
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
