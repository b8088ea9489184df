#pragma once
// The one clock of the process. Every reading of time (Date, CACurrentMediaTime, dispatch deadlines,
// timers, Rx schedulers, animations) comes from here. Owned by the Process; thread-safe.
//
// Two timelines share one source: media time (monotonic seconds, like CACurrentMediaTime) and
// reference time (seconds since 2001-01-01 00:00:00 UTC, like Date). In simulated mode media time
// moves only when the run loop advances it, and dates move with it, or at the wall clock's pace
// where the clock is made so; in live mode both follow the steady and system clocks.

#include "Foundation/TimeInterval.hpp"

#include <atomic>
#include <functional>
#include <mutex>

namespace Foundation {

enum class ClockMode { live, simulated };

// How the dates of a simulated clock move: with its media time (a script's own, reproducible
// course), or at the pace of the wall clock from where they start (a recording measured in a
// second is dated a second later, however long it plays). A live clock's dates are the wall's.
enum class DatePace { mediaTime, wallClock };

class Clock {
public:
    // Simulated clocks start far from zero: detectors treat periods stamped near 0 as recent.
    static constexpr TimeInterval defaultStartMediaTime = 1000.0;
    // 2025-01-01 00:00:00 UTC, in seconds since the reference date.
    static constexpr TimeInterval defaultStartReferenceTime = 757382400.0;

    explicit Clock(ClockMode mode, TimeInterval startMediaTime = defaultStartMediaTime,
                   TimeInterval startReferenceTime = defaultStartReferenceTime,
                   DatePace datePace = DatePace::mediaTime);
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    [[nodiscard]] ClockMode mode() const { return mode_; }
    [[nodiscard]] bool isSimulated() const { return mode_ == ClockMode::simulated; }
    [[nodiscard]] DatePace datePace() const { return datePace_; }

    // Monotonic seconds.
    [[nodiscard]] TimeInterval mediaTime() const;
    // Seconds since 2001-01-01 00:00:00 UTC.
    [[nodiscard]] TimeInterval referenceTime() const;

    // Simulated mode only: moves both timelines forward to `mediaTime`. Going backwards is a
    // programmer's error. Called by the run loop, which runs what came due on the way.
    void setSimulatedMediaTime(TimeInterval mediaTime);
    // Sets what reference time reads now (both modes); media time is untouched.
    void setReferenceTime(TimeInterval referenceTime);

    // Keeps the dates ahead of their use: before a reading of the date returns, calls `keep` with
    // the date `lease` seconds later whenever the reading passes the instant kept last (the first
    // reading always does). A process that ends without a word has then kept an instant after every
    // date it read. `keep` must not read this clock.
    void keepAhead(TimeInterval lease, std::function<void(TimeInterval)> keep);
    // Stops keeping (the last kept instant stays where it is).
    void stopKeeping();

private:
    // Where dates stand apart from their offset: media time, or the steady clock's seconds.
    [[nodiscard]] TimeInterval dateBase() const;
    void keepPast(TimeInterval time) const;

    const ClockMode mode_;
    const DatePace datePace_;
    std::atomic<TimeInterval> simulatedMediaTime_;
    // referenceTime() = mediaTime() + referenceOffset_
    std::atomic<TimeInterval> referenceOffset_;
    TimeInterval liveStart_ = 0;
    // The instant kept last; infinite while nothing keeps the dates.
    mutable std::atomic<TimeInterval> keptUntil_;
    mutable std::mutex keepMutex_; // guards keep_, lease_ and the calls of keep_
    std::function<void(TimeInterval)> keep_;
    TimeInterval lease_ = 0;
};

// Shorthands for the current process's clock.
[[nodiscard]] TimeInterval currentMediaTime();
[[nodiscard]] TimeInterval currentReferenceTime();

} // namespace Foundation
