/*
 * Turns per-frame colour values into RR interval lists, a quick heart rate and a verdict on how
 * far the pulse can be believed. Each frame is unwrapped and offset, then goes to the slow-pulse
 * watch, the colour watch and the large detector, and on to the short one while the large one has
 * no rate. Detector results come back through the callbacks set in bind(); a large result extends
 * lists and counters that must stay in step, then judges the pulse again from them. Handlers are
 * copied under the mutex and called after it is released, so they may call back into the
 * collector.
 */
#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Collector.hpp"

#include <algorithm>
#include <cmath>
#include <random>

namespace HMHealthMonitor::Private::RRInterval {

namespace {
// The figure a quarter of `values` (not empty) lie above.
double upperQuartile(std::vector<double> values) {
    // Integer division rounds the index down: five values give index 3, two give index 0, the
    // lower one. The vector is taken by value because nth_element reorders it.
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(3 * (values.size() - 1) / 4);
    std::nth_element(values.begin(), at, values.end());
    return *at;
}
} // namespace


std::shared_ptr<Collector> Collector::make(RandomInt random, const HueFilter::Design& design) {
    auto collector = std::make_shared<Collector>(Passkey{}, std::move(random), design);
    // Binding waits until the shared_ptr exists: inside the constructor weak_from_this() would
    // still be empty and every detector callback would do nothing.
    collector->bind();
    return collector;
}

Collector::Collector(Passkey, RandomInt random, const HueFilter::Design& design)
    : large_(std::make_shared<DetectorService>(DetectorBuffer::large, design)),
      short_(std::make_shared<DetectorService>(DetectorBuffer::short_, design)),
      random_(std::move(random)) {
    if (!random_) {
        auto engine = std::make_shared<std::mt19937>(std::random_device{}());
        // The engine sits behind a shared_ptr so that copies of this function draw from one
        // sequence rather than each repeating it.
        random_ = [engine](int lo, int hi) {
            return std::uniform_int_distribution<int>(lo, hi)(*engine);
        };
    }
}

void Collector::bind() {
    // The collector owns the detectors, so a strong capture here would form a cycle and keep both
    // alive. Locking the weak pointer also holds the collector for the length of the call.
    large_->setPeakHandler([weak = weak_from_this()](const DetectorService::Peak& peak) {
        if (const auto self = weak.lock()) self->largeResult(peak);
    });
    short_->setPeakHandler([weak = weak_from_this()](const DetectorService::Peak& peak) {
        if (const auto self = weak.lock()) self->quickResult(peak);
    });
    short_->setProcessingHandler([weak = weak_from_this()] {
        const auto self = weak.lock();
        if (!self) return;
        std::function<void()> handler;
        {
            std::lock_guard lock(self->mutex_);
            handler = self->handlers_.shortProcessing;
        }
        if (handler) handler();
    });
}

void Collector::setHandlers(Handlers handlers) {
    std::lock_guard lock(mutex_);
    handlers_ = std::move(handlers);
}

// Steps are measured between raw hues, so the offset changes once per crossing. Going from 0.98 to
// 0.02 is a step of -0.96: the offset becomes 1, the value 1.02, and with a reference of 0.98 the
// result is 0.04. Values that are not hues leave the offset and last hue alone.
double Collector::prepared(double value, bool isHue) {
    std::lock_guard lock(mutex_);
    double v = value;
    if (isHue) {
        if (lastHue_) {
            const double step = value - *lastHue_;
            if (step > 0.5) hueOffset_ -= 1;
            if (step < -0.5) hueOffset_ += 1;
        }
        lastHue_ = value;
        v = value + hueOffset_;
    }
    if (!reference_) reference_ = v;
    return v - *reference_;
}

void Collector::feed(double value, bool isHue, double time) {
    // A NaN let through could become the reference and turn every later value of the measurement
    // into NaN.
    if (!std::isfinite(value)) return;
    const double v = prepared(value, isHue);
    slowPulse_.feed(v, time);
    bool shiftEnded = false;
    {
        std::lock_guard lock(mutex_);
        shiftEnded = colourWatch_.feed(v, time);
        lastTime_ = time;
        if (shiftEnded) {
            // Entries already recorded are amended under the same lock that guards them, before
            // the restart is noted for the next entry.
            colourWatch_.amend(evidence_);
            restarted_ = true;
        }
    }
    if (shiftEnded) {
        // The filters ran through the shift and the span of usual movement that ended it: the
        // detectors search again at once, with nothing of the shift in their rings.
        short_->restart();
        large_->restart();
    }
    large_->processingValue(v, time);
    if (large_->calculateBPM() > 0) return;
    const bool ok = short_->processingValue(v, time);
    if (ok && short_->calculateBPM() > 0) return;
    // Reached when neither detector has a rate yet, including when the short one did not accept
    // the value.
    std::function<void()> handler;
    {
        std::lock_guard lock(mutex_);
        handler = handlers_.bufferingValidFrame;
    }
    if (handler) handler();
}

// The reference, last hue and offset are kept, so values after the gap continue on the same scale
// as those before it.
void Collector::noFinger() {
    {
        std::lock_guard lock(mutex_);
        // The detectors start again from the frames after it: nothing of the gap reaches the
        // entries after it, and the watch does not take the gap for a swing.
        colourWatch_.restart();
        restarted_ = true;
    }
    slowPulse_.restart();
    short_->reset(false);
    large_->reset(false);
}

void Collector::motion() {
    {
        std::lock_guard lock(mutex_);
        colourWatch_.unseen();
    }
    large_->motion();
    short_->motion();
}

void Collector::stop() {
    {
        std::lock_guard lock(mutex_);
        peaks_.clear();
        bpmPeaks_.clear();
        lastHue_.reset();
        hueOffset_ = 0;
        // The next value fed becomes the new zero. The handlers and the previous quick rate
        // outlive the measurement.
        reference_.reset();
        regularities_.clear();
        prominences_.clear();
        fundamentalRatios_.clear();
        rates_.clear();
        // These counts index into the lists and must be cleared with them: 50 entries left as
        // settled against 5 new values could give a share of 10.
        steadyRates_ = {};
        consistentIntervals_ = {};
        agreeing_ = 0;
        judged_ = 0;
        halfChecks_ = 0;
        halfStronger_ = 0;
        gentleness_.clear();
        gentleRates_.clear();
        keptBeats_ = 0;
        droppedBeats_ = 0;
        colourWatch_.clear();
        evidence_.clear();
        restarted_ = false;
        lastTime_ = 0;
    }
    slowPulse_.clear();
    short_->reset(true);
    large_->reset(true);
}

Collector::Peaks Collector::peaks() const {
    // The mutex is not recursive, so code holding it has to use pulseQualityLocked(), not
    // pulseQuality().
    std::lock_guard lock(mutex_);
    return Peaks{peaks_, bpmPeaks_, 0, pulseQualityLocked(), evidence_};
}

PulseQuality Collector::pulseQuality() const {
    std::lock_guard lock(mutex_);
    return pulseQualityLocked();
}

namespace {

// Whether values[i] lies within `tolerance` (a share) of the median of the values up to `reach`
// places either side of it (fewer at the ends). A steady trend stays near its neighbours' median;
// a stretch shorter than `reach` that leaves the trend does not.
bool nearLocalMedian(const std::vector<double>& values, std::size_t i, double tolerance,
                     std::size_t reach) {
    // Subtracting the smaller of the two keeps the unsigned index from wrapping below zero. With a
    // reach of 10, entry 3 of a long list is judged among 14 values, itself included; an entry in
    // the middle among 21.
    const auto from = values.begin() + static_cast<std::ptrdiff_t>(i - std::min(i, reach));
    const auto to =
        values.begin() + static_cast<std::ptrdiff_t>(std::min(values.size(), i + reach + 1));
    const double middle = median({from, to});
    return std::abs(values[i] - middle) <= tolerance * middle;
}

} // namespace

// The caller holds mutex_. Before any spectral result the agreement is 0, which brings the quality
// to 0, whereas empty lists count as fully consistent and steady.
PulseQuality Collector::pulseQualityLocked() const {
    PulseQuality pulse;
    if (!regularities_.empty()) pulse.periodicity = median(regularities_);
    if (!prominences_.empty()) pulse.prominence = median(prominences_);
    pulse.agreement = judged_ > 0 ? static_cast<double>(agreeing_) / static_cast<double>(judged_) : 0;
    pulse.consistency = consistentIntervals_.share(peaks_, Propertirs::consistencyTolerance);
    pulse.steadiness = steadyRates_.share(rates_, Propertirs::steadinessTolerance);
    const auto beats = keptBeats_ + droppedBeats_;
    pulse.droppedShare =
        beats > 0 ? static_cast<double>(droppedBeats_) / static_cast<double>(beats) : 0;
    if (!fundamentalRatios_.empty()) pulse.fundamentalRatio = median(fundamentalRatios_);
    pulse.halfStronger =
        halfChecks_ > 0 ? static_cast<double>(halfStronger_) / static_cast<double>(halfChecks_) : 0;
    if (!gentleness_.empty()) {
        // Over every check, and over the checks at the faster rates where those are far faster
        // than the slowest quarter (the rate counted twice for a while only), the lower.
        pulse.gentleness = median(gentleness_);
        pulse.gentleUpper = upperQuartile(gentleness_);
        // A copy is reordered, since gentleRates_[i] must keep matching gentleness_[i] in the loop
        // below. Rates of 60, 60, 61, 120 and 122 have their quartile at 60, so checks from 96 bpm
        // up are the faster ones.
        auto rates = gentleRates_;
        const auto quartile = rates.begin() + static_cast<std::ptrdiff_t>(rates.size() / 4);
        std::nth_element(rates.begin(), quartile, rates.end());
        std::vector<double> faster;
        for (std::size_t i = 0; i < gentleness_.size(); ++i)
            if (gentleRates_[i] >= Propertirs::fasterShare * *quartile) faster.push_back(gentleness_[i]);
        if (!faster.empty() && median(faster) < pulse.gentleness) {
            pulse.gentleness = median(faster);
            // Replaced together with the median, so that verdict() compares two figures of the
            // same checks.
            pulse.gentleUpper = upperQuartile(faster);
        }
    }
    return verdict(pulse);
}

// Prominence 30, agreement 1, consistency 0.9, steadiness 1 and a tenth of the beats dropped give
// 27 / e = 9.93, a quality of 0.498, just over minQuality.
PulseQuality Collector::verdict(PulseQuality pulse) {
    const double score = pulse.prominence * pulse.agreement * pulse.consistency *
                         std::exp(-Propertirs::faultWeight * pulse.droppedShare) *
                         std::exp(-Propertirs::faultWeight * (1 - pulse.steadiness));
    // A NaN or infinite score ends as quality 0 instead of spreading NaN into the result.
    pulse.quality =
        std::isfinite(score) && score > 0 ? score / (score + Propertirs::halfQualityScore) : 0;
    pulse.rateContradicted = beatsLost(pulse) || (pulse.gentleness < Propertirs::gentleRatio &&
                                                   pulse.gentleUpper < Propertirs::gentleUpperRatio);
    pulse.reliable = pulse.quality >= Propertirs::minQuality && !pulse.rateContradicted;
    return pulse;
}

// A pulse of 150 bpm counted at 100 has a ratio of 600 / 400 = 1.5 and is caught. Exactly half the
// checks being stronger at half the period is not enough.
bool Collector::beatsLost(const PulseQuality& pulse) {
    return pulse.fundamentalRatio >= Propertirs::contradictedRatio ||
           pulse.halfStronger > Propertirs::halfStrongerShare;
}

// An entry is settled once its window to the right is full; entry 0 needs 11 values. Appending
// cannot change that window any more, but altering or removing earlier values would make the count
// wrong.
void Collector::NearNeighbours::settle(const std::vector<double>& values, double tolerance) {
    while (settled + Propertirs::localReach < values.size()) {
        if (nearLocalMedian(values, settled, tolerance, Propertirs::localReach)) ++near;
        ++settled;
    }
}

double Collector::NearNeighbours::share(const std::vector<double>& values, double tolerance) const {
    if (values.empty()) return 1;
    auto count = near;
    // The last entries, up to localReach of them once settle() has run, are judged afresh against
    // shorter windows and the outcome is not stored. The tolerance has to be the one given to
    // settle().
    for (auto i = settled; i < values.size(); ++i)
        if (nearLocalMedian(values, i, tolerance, Propertirs::localReach)) ++count;
    return static_cast<double>(count) / static_cast<double>(values.size());
}

void Collector::settleLocked() {
    steadyRates_.settle(rates_, Propertirs::steadinessTolerance);
    consistentIntervals_.settle(peaks_, Propertirs::consistencyTolerance);
}

void Collector::largeResult(const DetectorService::Peak& peak) {
    // The short detector starts over on each large result, as the large one now supplies the rate.
    short_->reset(true);
    const auto regularity = large_->takeRegularity();
    Peaks record;
    std::function<void(const Peaks&)> handler;
    {
        std::lock_guard lock(mutex_);
        // An interval of 0.8 s is stored as 800 ms, and 800 ms as the averaged interval gives 75
        // bpm.
        peaks_.push_back(Propertirs::secondsToMilliseconds * peak.rrInterval);
        bpmPeaks_.push_back(Propertirs::secondsToMilliseconds * peak.rrBpmInterval);
        rates_.push_back(Propertirs::millisecondsPerMinute / bpmPeaks_.back());
        settleLocked();
        if (std::isfinite(regularity.periodicity)) regularities_.push_back(regularity.periodicity);
        // A figure that is not finite is left out of both the list and judged_, so a check without
        // a spectral peak does not lower the agreement.
        if (std::isfinite(regularity.prominence)) {
            prominences_.push_back(regularity.prominence);
            judged_ += 1;
            // The fundamental at the rate (a tall diastolic wave makes the second harmonic the
            // highest peak).
            if (std::abs(regularity.fundamentalPeriod / peak.rrBpmInterval - 1) <=
                Propertirs::agreementTolerance) {
                agreeing_ += 1;
            }
        }
        if (std::isfinite(regularity.fundamentalPeriod) && regularity.fundamentalPeriod > 0)
            fundamentalRatios_.push_back(peak.rrBpmInterval / regularity.fundamentalPeriod);
        // Every check counts; one whose half period is shorter than any pulse's is not stronger
        // there.
        if (std::isfinite(regularity.periodicity)) {
            halfChecks_ += 1;
            if (regularity.halfPeriodicity > regularity.periodicity) halfStronger_ += 1;
        }
        if (std::isfinite(regularity.gentleness)) {
            // Both lists grow together, one rate for each figure; pulseQualityLocked() relies on
            // equal indices.
            gentleness_.push_back(regularity.gentleness);
            gentleRates_.push_back(rates_.back());
        }
        keptBeats_ += regularity.kept;
        droppedBeats_ += regularity.dropped;
        // One entry is added per result, whatever figures are absent, which keeps the evidence
        // aligned with the interval lists. The restart flag is cleared once this entry has carried
        // it.
        evidence_.push_back(
            colourWatch_.entry(lastTime_, regularity.dropped, restarted_, regularity.worstMatch));
        restarted_ = false;
        record = Peaks{peaks_, bpmPeaks_, peak.bpm, pulseQualityLocked(), evidence_};
        handler = handlers_.peaks;
    }
    if (handler) handler(record);
}

// Both rates are raised before comparing, so 50 after 55 bpm gives 1000 ms twice and is moved. One
// draw in three lengthens the interval, two shorten it, and a draw of 0 ms leaves it as it was.
// The returned rate is not moved.
Collector::Detecting Collector::quickRate(double bpm, std::optional<double> previousBpm,
                                          const RandomInt& random) {
    const double g = std::max(bpm, Propertirs::lowestQuickRate);
    const double h = Propertirs::millisecondsPerMinute / g;
    if (!previousBpm) return {h, g};
    const double l =
        Propertirs::millisecondsPerMinute / std::max(*previousBpm, Propertirs::lowestQuickRate);
    if (h != l) return {h, g};
    const int t = random(0, Propertirs::jitter);
    const int w = random(0, 2);
    return {w == 0 ? h + t : h - t, g};
}

void Collector::quickResult(const DetectorService::Peak& peak) {
    Detecting record;
    std::function<void(const Detecting&)> handler;
    {
        std::lock_guard lock(mutex_);
        // The random source runs with the mutex held, so one passed to make() must not call back
        // into the collector.
        record = quickRate(peak.bpm, previousQuickBpm_, random_);
        // The rate is kept as reported; quickRate() applies the lower bound itself.
        previousQuickBpm_ = peak.bpm;
        handler = handlers_.detecting;
    }
    if (handler) handler(record);
}

} // namespace HMHealthMonitor::Private::RRInterval
