/*
 * Delivers simulated accelerometer readings to a handler on a dispatch queue, one delayed block at
 * a time. Each start makes a fresh run; a block counts its reading, asks the process-wide source
 * for the value, schedules the next block and then calls the handler. The manager owns the run and
 * queued blocks hold it weakly, so stopping or destroying the manager ends the chain. The source
 * and the run each have their own mutex, and neither is held while the sample function or handler
 * runs.
 */
#include "CoreMotion/CMMotionManager.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace {

const CMAcceleration lyingStill{0, 0, -1};

// The process's accelerometer.
struct Accelerometer {
    std::mutex mutex; // guards everything below
    bool available = true;
    CMMotionManager::SampleFunction function;
};

std::shared_ptr<Accelerometer> accelerometer() {
    return Foundation::Process::current().shared<Accelerometer>();
}

// The function is copied so that it runs outside the lock and may replace the source itself. With
// no function set the device lies still; a function that returns none stands for an error.
std::optional<CMAcceleration> readingAt(Foundation::TimeInterval sinceStart) {
    CMMotionManager::SampleFunction function;
    {
        const auto device = accelerometer();
        std::lock_guard lock(device->mutex);
        function = device->function;
    }
    return function ? function(sinceStart) : lyingStill;
}

} // namespace

// One run of updates: stopped when the manager stops, restarts or dies.
struct CMMotionManager::Updates {
    Updates(Foundation::DispatchQueue queue, CMAccelerometerHandler handler)
        : queue(std::move(queue)), handler(std::move(handler)) {}

    Foundation::DispatchQueue queue;
    CMAccelerometerHandler handler;
    // The timeline fields are written by the manager's thread and the handler's queue.
    std::mutex mutex; // guards origin, start, interval, count and active
    // When the updates started; sample times count from here.
    Foundation::TimeInterval origin = 0;
    // The reading after `count` more readings comes at start + (count + 1) * interval.
    Foundation::TimeInterval start = 0;
    Foundation::TimeInterval interval = 0;
    // Readings taken since start, not since origin: a change of interval sets it back to 0.
    std::size_t count = 0;
    bool active = true;
};

CMMotionManager::CMMotionManager() = default;

CMMotionManager::~CMMotionManager() {
    stopAccelerometerUpdates();
}

Foundation::TimeInterval CMMotionManager::accelerometerUpdateInterval() const {
    return interval_;
}

void CMMotionManager::setAccelerometerUpdateInterval(Foundation::TimeInterval interval) {
    interval_ = interval;
    if (updates_) {
        std::lock_guard lock(updates_->mutex);
        // Later readings keep the new spacing from the last one.
        updates_->start += static_cast<double>(updates_->count) * updates_->interval;
        // Only now may count and interval change, since moving start needed the old ones: start
        // 10, count 5 and interval 0.1 give a new start of 10.5.
        updates_->count = 0;
        updates_->interval = std::max(interval_, minimumUpdateInterval);
    }
}

bool CMMotionManager::isAccelerometerAvailable() const {
    const auto device = accelerometer();
    std::lock_guard lock(device->mutex);
    return device->available;
}

bool CMMotionManager::isAccelerometerActive() const {
    if (!updates_) return false;
    std::lock_guard lock(updates_->mutex);
    return updates_->active;
}

void CMMotionManager::startAccelerometerUpdates(Foundation::DispatchQueue queue,
                                                CMAccelerometerHandler handler) {
    // Done before the availability check, so the old run ends even when no new one can begin.
    stopAccelerometerUpdates();
    if (!isAccelerometerAvailable()) return;
    const auto now = Foundation::DispatchTime::now().uptime;
    updates_ = Foundation::makeShared<Updates>(std::move(queue), std::move(handler));
    updates_->origin = now;
    updates_->start = now;
    // The floor keeps a zero or negative interval from scheduling readings without a pause.
    updates_->interval = std::max(interval_, minimumUpdateInterval);
    scheduleReading(updates_);
}

void CMMotionManager::scheduleReading(const std::weak_ptr<Updates>& weakUpdates) {
    const auto updates = weakUpdates.lock();
    if (!updates) return;
    double deadline = 0;
    {
        std::lock_guard lock(updates->mutex);
        if (!updates->active) return;
        // Counted from start rather than from the current time, so late blocks do not add up to
        // drift: start 10 and interval 0.1 give 10.1, 10.2, 10.3.
        deadline = updates->start + static_cast<double>(updates->count + 1) * updates->interval;
    }
    updates->queue.asyncAfter(Foundation::DispatchTime{deadline}, [weakUpdates, deadline] {
        // This strong reference keeps the handler alive while it runs, even if it stops the
        // updates and the manager drops its own.
        const auto updates = weakUpdates.lock();
        if (!updates) return;
        double origin = 0;
        {
            std::lock_guard lock(updates->mutex);
            if (!updates->active) return;
            ++updates->count;
            origin = updates->origin;
        }
        // Looked up by the planned time, so a late block still gets the value due then. Using
        // origin keeps sample times steady when a new interval moves start.
        const auto reading = readingAt(deadline - origin);
        // Scheduled first, so a handler that stops the updates ends the chain.
        scheduleReading(weakUpdates);
        // Without a handler the chain still runs and counts, but delivers nothing.
        if (!updates->handler) return;
        if (reading) {
            updates->handler(CMAccelerometerData{*reading, deadline}, nullptr);
        } else {
            updates->handler(std::nullopt, std::make_exception_ptr(std::runtime_error(
                                               "the accelerometer reported an error")));
        }
    });
}

void CMMotionManager::stopAccelerometerUpdates() {
    if (!updates_) return;
    {
        std::lock_guard lock(updates_->mutex);
        // Dropping the pointer alone would not stop a block that has already locked the run; the
        // flag does, if the block has yet to check it.
        updates_->active = false;
    }
    updates_.reset();
}

void CMMotionManager::setAccelerometerSamples(std::vector<CMAccelerometerSample> samples) {
    // Sorted for the binary search below; being stable, it lets the later of two samples with
    // equal times win.
    std::stable_sort(samples.begin(), samples.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    setAccelerometerSampleFunction([samples = std::move(samples)](Foundation::TimeInterval t)
                                       -> std::optional<CMAcceleration> {
        // Finds the first sample after t, so the one before it applies. With samples at 1 and 3, t
        // = 2 reads the first and t = 3 the second; t = 0.5, or an empty list, reads lying still.
        const auto after = std::upper_bound(
            samples.begin(), samples.end(), t,
            [](Foundation::TimeInterval time, const auto& sample) { return time < sample.time; });
        if (after == samples.begin()) return lyingStill;
        return std::prev(after)->acceleration;
    });
}

// Takes effect from the next reading, also for runs already started, in every manager of the
// process.
void CMMotionManager::setAccelerometerSampleFunction(SampleFunction function) {
    const auto device = accelerometer();
    std::lock_guard lock(device->mutex);
    device->function = std::move(function);
}

void CMMotionManager::resetAccelerometerSource() {
    setAccelerometerSampleFunction(nullptr);
}

// Checked only when updates start; a run already under way goes on.
void CMMotionManager::setAccelerometerAvailable(bool available) {
    const auto device = accelerometer();
    std::lock_guard lock(device->mutex);
    device->available = available;
}
