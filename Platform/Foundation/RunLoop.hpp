#pragma once
// The main run loop and the engine behind every DispatchQueue of the process. Owned by the Process.
//
// Simulated mode: nothing runs by itself. The driver (a test, the command-line tool) calls
// runUntilIdle() to run everything that is due, in deadline order and, for equal deadlines, in the
// order it was queued; advance(by:) moves the clock through each deadline on the way. Work of every
// queue, main or not, runs on the driving thread, under that queue's identity.
// Live mode: main-queue work runs on the thread that drives this loop; other queues run on worker
// threads.

#include "Foundation/TimeInterval.hpp"

#include <functional>
#include <memory>

namespace Foundation {

class Clock;
class DispatchQueue;

class RunLoop {
public:
    explicit RunLoop(Clock& clock);
    RunLoop(const RunLoop&) = delete;
    RunLoop& operator=(const RunLoop&) = delete;
    ~RunLoop();

    // The current process's main run loop.
    [[nodiscard]] static RunLoop& main();

    // Runs every piece of work that is due now, including work queued while running, until nothing
    // due is left. Returns how many pieces ran.
    std::size_t runUntilIdle();
    // Simulated: moves the clock forward by `seconds`, stopping at each deadline on the way to run
    // what came due, then runs what is due at the end. Live: runs the loop for that long.
    void advance(TimeInterval seconds);
    // Advances until `done()` holds or `timeout` seconds have passed; returns done().
    bool runUntil(const std::function<bool()>& done, TimeInterval timeout);
    // The deadline (media time) of the earliest queued work, or a negative value when none is queued.
    [[nodiscard]] TimeInterval nextDeadline() const;
    // Number of queued pieces of work, due or not.
    [[nodiscard]] std::size_t pendingCount() const;

    // Stops accepting work and drops what is queued; called when the process ends.
    void shutDown();

    struct Impl;
    [[nodiscard]] Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace Foundation
