#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Detector.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/DispatchQueue.hpp"

#include <cmath>

namespace HMHealthMonitor::Private::RRInterval {

long averageSize(DetectorBuffer buffer) { return buffer == DetectorBuffer::large ? 20 : 5; }
long maxPeriodsToStore(DetectorBuffer buffer) { return averageSize(buffer); }
long bufferValidFrameCount(DetectorBuffer buffer) {
    return buffer == DetectorBuffer::large ? 70 : 30;
}
long duration(DetectorBuffer buffer) { return buffer == DetectorBuffer::large ? 1000 : 300; }

namespace {

// Mean of the ring's entries that are not the empty-slot marker; NaN when there are none.
double ringMean(const std::vector<double>& ring) {
    double sum = 0;
    double count = 0;
    for (const double v : ring) {
        if (v == DetectorService::Properties::emptySlot) continue;
        sum += v;
        count += 1;
    }
    return sum / count;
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
        validFrameCounter_ += 1;
        const double e = hueFilter_.process(value);
        if (bufferValidFrameCount(type_) >= validFrameCounter_) return false;
        if (e > 0) write(upVals_, upValIndex_, e);
        if (e < 0) write(downVals_, downValIndex_, -e);
        const double crestMean = ringMean(upVals_);
        const double troughMean = ringMean(downVals_);
        if (e < Properties::troughFactor * troughMean) wasDown_ = true;
        if (!(e >= Properties::crestFactor * crestMean && wasDown_)) return true;

        wasDown_ = false;
        const double d = atTime - periodStart_;
        periodStart_ = atTime;
        if (!(d < Properties::longestPeriod && d > Properties::shortestPeriod)) return true;
        periods_[static_cast<std::size_t>(periodIndex_)] = d;
        periodTimes_[static_cast<std::size_t>(periodIndex_)] = atTime;
        periodIndex_ += 1;
        if (periodIndex_ >= static_cast<std::int64_t>(periods_.size())) periodIndex_ = 0;
        period_ = d;
        if (meanRecentPeriodLocked(Foundation::currentMediaTime()) <= 0) {
            processing = processingHandler_;
        }
        if (!timerRunning_) startTimerLocked();
    }
    if (processing) processing();
    return true;
}

double DetectorService::calculateBPM() {
    std::lock_guard lock(mutex_);
    return meanRecentPeriodLocked(Foundation::currentMediaTime());
}

double DetectorService::meanRecentPeriodLocked(double now) const {
    double count = 0;
    double sum = 0;
    for (long i = 0; i < averageSize(type_); ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (index >= periods_.size() || index >= periodTimes_.size()) continue;
        if (periods_[index] == Properties::emptySlot) continue;
        if (!(now - periodTimes_[index] < Properties::recentWindow)) continue;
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
    if (withHueFilterReset) hueFilter_.reset();
    const auto size = static_cast<std::size_t>(averageSize(type_));
    periods_.assign(size, Properties::emptySlot);
    periodTimes_.assign(size, 0.0);
    upVals_.assign(size, Properties::emptySlot);
    downVals_.assign(size, Properties::emptySlot);
    wasDown_ = false;
    downValIndex_ = 0;
    periodIndex_ = 0;
    upValIndex_ = 0;
    periodStart_ = 0;
    timerRunning_ = false;
    timerGeneration_ += 1;
    validFrameCounter_ = 0;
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
            record = Peak{period_, m, 60 / m};
            peak = peakHandler_;
        } else {
            processing = processingHandler_;
        }
    }
    if (peak) peak(record);
    if (processing) processing();
}

} // namespace HMHealthMonitor::Private::RRInterval
