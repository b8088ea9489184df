#pragma once
// The one clock of the process. Every reading of time (Date, CACurrentMediaTime, dispatch deadlines,
// timers, Rx schedulers, animations) comes from here. Owned by the Process; thread-safe.
//
// Two timelines share one source: media time (monotonic seconds, like CACurrentMediaTime) and
// reference time (seconds since 2001-01-01 00:00:00 UTC, like Date). In simulated mode both move only
// when the run loop advances them; in live mode they follow the steady and system clocks.

#include "Foundation/TimeInterval.hpp"

#include <atomic>
#include <mutex>

namespace Foundation {

enum class ClockMode { live, simulated };

class Clock {
public:
    // Simulated clocks start far from zero: detectors treat periods stamped near 0 as recent.
    static constexpr TimeInterval defaultStartMediaTime = 1000.0;
    // 2025-01-01 00:00:00 UTC, in seconds since the reference date.
    static constexpr TimeInterval defaultStartReferenceTime = 757382400.0;

    explicit Clock(ClockMode mode, TimeInterval startMediaTime = defaultStartMediaTime,
                   TimeInterval startReferenceTime = defaultStartReferenceTime);
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    [[nodiscard]] ClockMode mode() const { return mode_; }
    [[nodiscard]] bool isSimulated() const { return mode_ == ClockMode::simulated; }

    // Monotonic seconds.
    [[nodiscard]] TimeInterval mediaTime() const;
    // Seconds since 2001-01-01 00:00:00 UTC.
    [[nodiscard]] TimeInterval referenceTime() const;

    // Simulated mode only: moves both timelines forward to `mediaTime`. Going backwards is a
    // programmer's error. Called by the run loop, which runs what came due on the way.
    void setSimulatedMediaTime(TimeInterval mediaTime);
    // Sets what reference time reads now (both modes); media time is untouched.
    void setReferenceTime(TimeInterval referenceTime);

private:
    const ClockMode mode_;
    std::atomic<TimeInterval> simulatedMediaTime_;
    // referenceTime() = mediaTime() + referenceOffset_
    std::atomic<TimeInterval> referenceOffset_;
    TimeInterval liveStart_ = 0;
};

// Shorthands for the current process's clock.
[[nodiscard]] TimeInterval currentMediaTime();
[[nodiscard]] TimeInterval currentReferenceTime();

} // namespace Foundation
