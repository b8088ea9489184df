#pragma once
// A timer on the main run loop: fires its block on the main queue after an interval, once or
// repeatedly, until invalidated. The run loop keeps a scheduled timer alive until it is invalidated
// (or the process ends), so holding the returned pointer is optional. Fire dates come from the
// process clock, so simulated time drives timers like any other deadline. Thread-safe; the block
// always runs on the main thread.

#include "Foundation/Date.hpp"
#include "Foundation/TimeInterval.hpp"

#include <functional>
#include <memory>
#include <mutex>

namespace Foundation {

class Timer : public std::enable_shared_from_this<Timer> {
    struct PassKey {
        explicit PassKey() = default;
    };

public:
    using Block = std::function<void(Timer& timer)>;

    // Intervals at or below zero are taken as this many seconds, so a repeating timer cannot spin.
    static constexpr TimeInterval shortestInterval = 0.0001;

    // Schedules a timer that first fires `withTimeInterval` seconds from now. A repeating timer
    // fires at whole multiples of the interval from its start, however late a fire ran; fires
    // missed while the main thread was busy are skipped, not bunched.
    static std::shared_ptr<Timer> scheduledTimer(TimeInterval withTimeInterval, bool repeats,
                                                 Block block);

    Timer(PassKey, TimeInterval interval, bool repeats, Block block);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Stops the timer for good and releases its block; callable from the block itself.
    void invalidate();
    [[nodiscard]] bool isValid() const;
    [[nodiscard]] TimeInterval timeInterval() const { return interval_; }
    [[nodiscard]] bool repeats() const { return repeats_; }
    // When it fires next (the last fire date once a one-shot timer has fired).
    [[nodiscard]] Date fireDate() const;

private:
    struct Registry;

    void scheduleNextLocked(TimeInterval now);
    void fireIfDue(TimeInterval deadline);

    const TimeInterval interval_;
    const bool repeats_;
    mutable std::mutex mutex_; // guards everything below
    bool valid_ = true;
    std::shared_ptr<const Block> block_;
    TimeInterval start_ = 0;      // media time of scheduling
    long long fires_ = 0;          // the next fire is start_ + (fires_ + 1) * interval_
    TimeInterval nextFire_ = 0;   // media time
    std::weak_ptr<Registry> registry_;
};

} // namespace Foundation
