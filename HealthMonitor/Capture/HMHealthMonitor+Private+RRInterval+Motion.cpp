/*
 * Turns accelerometer readings into a motion state. start() has the manager deliver readings to
 * the service's queue, handleReading reduces each to one norm, and when a batch of norms is full
 * the next reading has varianceOf and classify decide the state. The getters and reset() reach the
 * results under the one mutex; start() and stop() use the manager without it.
 */
#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Motion.hpp"

#include "CoreMotion/CMMotionManager.hpp"

#include <cmath>

namespace HMHealthMonitor::Private::RRInterval {

class MotionManagerHolder {
public:
    CMMotionManager manager;
};

MotionService::MotionService() : queue_("healthmonitor.motion") {}

MotionService::~MotionService() {
    if (motionManager_) motionManager_->manager.stopAccelerometerUpdates();
}

void MotionService::start() {
    if (!motionManager_) {
        motionManager_ = std::make_shared<MotionManagerHolder>();
        motionManager_->manager.setAccelerometerUpdateInterval(
            Properties::accelerometerUpdateInterval);
    }
    // The handler holds the service weakly, since the service owns the manager that is given the
    // handler. weak_from_this() is empty unless a shared_ptr owns the service, and then every
    // reading would be dropped.
    motionManager_->manager.startAccelerometerUpdates(
        queue_, [weak = weak_from_this()](const std::optional<CMAccelerometerData>& data,
                                          std::exception_ptr) {
            const auto self = weak.lock();
            if (!self || !data) return;
            self->handleReading(data->acceleration.x, data->acceleration.y, data->acceleration.z);
        });
}

void MotionService::stop() {
    if (motionManager_) motionManager_->manager.stopAccelerometerUpdates();
}

double MotionService::rounded(double value) {
    const double scale = std::pow(10.0, Properties::decimals);
    return std::round(value * scale) / scale;
}

double MotionService::varianceOf(const std::vector<double>& norms) {
    const auto count = static_cast<double>(norms.size());
    double sum = 0;
    for (const double n : norms) sum += n;
    const double mean = rounded(sum / count);
    double acc = 0;
    // Each square is rounded before it is summed, so deviations under about 0.022 add nothing.
    // Norms alternating between 0.8 and 1.2 have mean 1 and squares of 0.04: 0.4 / 10 = 0.04,
    // which is slow.
    for (const double n : norms) acc += rounded((n - mean) * (n - mean));
    acc = rounded(acc);
    return rounded(acc / count);
}

std::optional<MotionState> MotionService::classify(double variance) {
    // Both bounds belong to slow: 0.012 is rest, 0.013 and 0.05 are slow, 0.051 is fast.
    if (variance < Properties::lowerBound) return MotionState::rest;
    if (Properties::lowerBound <= variance && variance <= Properties::upperBound) {
        return MotionState::slow;
    }
    if (variance > Properties::upperBound) return MotionState::fast;
    return std::nullopt;
}

void MotionService::handleReading(double x, double y, double z) {
    constexpr double share = Properties::lowPassFilterPercentage / 100;
    Acceleration a;
    a.xRaw = rounded(x);
    a.yRaw = rounded(y);
    a.zRaw = rounded(z);
    a.xFiltered = rounded(a.xRaw * share + a.xRaw * (1 - share));
    a.yFiltered = rounded(a.yRaw * share + a.yRaw * (1 - share));
    a.zFiltered = rounded(a.zRaw * share + a.zRaw * (1 - share));
    const double norm = rounded(std::sqrt(rounded(a.xFiltered * a.xFiltered) +
                                          rounded(a.yFiltered * a.yFiltered) +
                                          rounded(a.zFiltered * a.zFiltered)));
    std::lock_guard lock(mutex_);
    acceleration_ = a;
    if (euclideanNormInASecond_.size() >= Properties::normsPerDecision) {
        variance_ = varianceOf(euclideanNormInASecond_);
        euclideanNormInASecond_.clear();
        if (const auto next = classify(variance_)) state_ = *next;
        // The reading that triggers a decision leaves its own norm out, so the next batch starts
        // empty; at 0.05 s a reading, decisions come about 0.55 s apart.
        return;
    }
    euclideanNormInASecond_.push_back(norm);
}

void MotionService::reset() {
    // variance_ and acceleration_ keep their last values, so variance() can still report a
    // decision that state() no longer shows.
    std::lock_guard lock(mutex_);
    state_ = MotionState::rest;
    euclideanNormInASecond_.clear();
}

MotionState MotionService::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

double MotionService::variance() const {
    std::lock_guard lock(mutex_);
    return variance_;
}

MotionService::Acceleration MotionService::acceleration() const {
    std::lock_guard lock(mutex_);
    return acceleration_;
}

std::size_t MotionService::collectedNorms() const {
    std::lock_guard lock(mutex_);
    return euclideanNormInASecond_.size();
}

} // namespace HMHealthMonitor::Private::RRInterval
