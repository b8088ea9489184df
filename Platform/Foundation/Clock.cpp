/*
 * Derives media time and dates from one base each, so a reading is a sum and needs no lock unless
 * the date has to be kept ahead. A date is dateBase() plus an offset, and setting the date only
 * changes that offset. Each date reading is compared with the instant kept last, and passing it
 * calls the keeper before the reading returns. The atomics serve the readers, while the mutex
 * orders the keeper's calls against its replacement and removal.
 */
#include "Foundation/Clock.hpp"

#include "Foundation/Process.hpp"

#include <cassert>
#include <chrono>
#include <limits>

namespace Foundation {
namespace {

TimeInterval steadySeconds() {
    using namespace std::chrono;
    // The steady clock's epoch is arbitrary, so only differences between two of these readings
    // mean anything.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

TimeInterval systemReferenceSeconds() {
    using namespace std::chrono;
    constexpr double unixToReference = 978307200.0; // 1970-01-01 to 2001-01-01
    return duration<double>(system_clock::now().time_since_epoch()).count() - unixToReference;
}

// No finite time exceeds infinity, so referenceTime() skips the keeper with a single comparison.
constexpr TimeInterval never = std::numeric_limits<TimeInterval>::infinity();

} // namespace

Clock::Clock(ClockMode mode, TimeInterval startMediaTime, TimeInterval startReferenceTime,
             DatePace datePace)
    : mode_(mode), datePace_(datePace), simulatedMediaTime_(startMediaTime),
      referenceOffset_(startReferenceTime - startMediaTime), keptUntil_(never) {
    // Dates at the wall's pace count the steady clock's seconds from startMediaTime, as live
    // media time does.
    liveStart_ = steadySeconds() - startMediaTime;
    if (mode_ == ClockMode::live) {
        // Live media time starts at startMediaTime too, so both modes read alike; live dates
        // follow the system clock.
        referenceOffset_ = systemReferenceSeconds() - startMediaTime;
    }
}

TimeInterval Clock::mediaTime() const {
    if (mode_ == ClockMode::simulated) return simulatedMediaTime_.load();
    return steadySeconds() - liveStart_;
}

TimeInterval Clock::dateBase() const {
    if (mode_ == ClockMode::simulated && datePace_ == DatePace::wallClock)
        return steadySeconds() - liveStart_;
    return mediaTime();
}

TimeInterval Clock::referenceTime() const {
    const TimeInterval time = dateBase() + referenceOffset_.load();
    // A first check without the lock, which spares most readings the mutex; keepPast() repeats it
    // under the lock.
    if (time > keptUntil_.load()) keepPast(time);
    return time;
}

void Clock::keepPast(TimeInterval time) const {
    std::lock_guard lock(keepMutex_);
    // While this thread waited for the lock, another may have kept a later instant or stopped the
    // keeping.
    if (!keep_ || time <= keptUntil_.load()) return;
    const TimeInterval until = time + lease_;
    // The instant is published only after `keep_` returns, so a reader that sees it can rely on it
    // being kept. With a lease of 5, a reading of 100 keeps 105, readings up to 105 pass freely,
    // and 106 keeps 111. The mutex is held during the call, so `keep_` must not call keepAhead()
    // or stopKeeping() on this clock either.
    keep_(until);
    keptUntil_ = until;
}

void Clock::keepAhead(TimeInterval lease, std::function<void(TimeInterval)> keep) {
    std::lock_guard lock(keepMutex_);
    keep_ = std::move(keep);
    lease_ = lease;
    // Nothing kept yet: the first reading keeps.
    keptUntil_ = keep_ ? -never : never;
}

void Clock::stopKeeping() {
    std::lock_guard lock(keepMutex_);
    keep_ = nullptr;
    keptUntil_ = never;
}

void Clock::setSimulatedMediaTime(TimeInterval mediaTime) {
    assert(mode_ == ClockMode::simulated && "only a simulated clock is moved by hand");
    assert(mediaTime >= simulatedMediaTime_.load() && "the clock never goes backwards");
    simulatedMediaTime_ = mediaTime;
}

void Clock::setReferenceTime(TimeInterval referenceTime) {
    // The offset is what the base lacks: with a base of 1000, setting 5000 stores 4000, and dates
    // go on from there at the base's pace.
    referenceOffset_ = referenceTime - dateBase();
}

TimeInterval currentMediaTime() { return Process::current().clock().mediaTime(); }
TimeInterval currentReferenceTime() { return Process::current().clock().referenceTime(); }

} // namespace Foundation
