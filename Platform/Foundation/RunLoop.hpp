#pragma once
// The main run loop and the engine behind every DispatchQueue of the process. Owned by the Process.
//
// Simulated mode: nothing runs by itself. The driver (a test, the command-line tool) calls
// runUntilIdle() to run everything that is due, in deadline order and, for equal deadlines, in the
// order it was queued; advance(by:) moves the clock through each deadline on the way. Work of every
// queue, main or not, runs on the driving thread, under that queue's identity.
// Live mode: main-queue work runs on the thread that drives this loop (the main thread); other
// queues run on a small pool of worker threads, started on first use and joined at shut-down.

#include "Foundation/TimeInterval.hpp"

#include <cstdint>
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
    // due is left. Live: also waits (serving the main queue) until no background work is due or
    // running. Simulated: stops after `busyLimit` pieces with work still due (work that queues
    // itself again at once), prints "RunLoop: still busy after …" and sets stoppedBusy().
    // Returns how many pieces ran on the calling thread.
    std::size_t runUntilIdle();
    static constexpr std::size_t busyLimit = 20000;
    // Whether the last runUntilIdle() stopped at busyLimit.
    [[nodiscard]] bool stoppedBusy() const;
    // Simulated: moves the clock forward by `seconds`, stopping at each deadline on the way to run
    // what came due, then runs what is due at the end. Live: serves the main queue for that long.
    void advance(TimeInterval seconds);
    // Advances until `done()` holds or `timeout` seconds have passed; returns done(). `done` is
    // checked on the driving thread between pieces of work.
    bool runUntil(const std::function<bool()>& done, TimeInterval timeout);
    // Serves the main queue until stop(). Simulated: when nothing is due the clock jumps to the next
    // deadline, and with nothing queued it waits for work from other threads.
    void run();
    // Makes run() return once the work due now has run; callable from any thread. A stop that
    // comes while run() is not running makes the next run() return once nothing is due.
    void stop();
    // The deadline (media time) of the earliest queued work, or a negative value when none is queued.
    [[nodiscard]] TimeInterval nextDeadline() const;
    // Number of queued pieces of work, due or not.
    [[nodiscard]] std::size_t pendingCount() const;

    // Turn observers run on the driving thread each time a turn has run out of due work, before
    // the loop waits, moves the clock or returns (the place to commit drawing and lay out
    // windows). Work they queue for now runs in the same runUntilIdle(). Thread-safe to add and
    // remove; a removal takes effect from the next turn. Dropped when the loop shuts down.
    using ObserverID = std::uint64_t;
    ObserverID addTurnObserver(std::function<void()> observer);
    void removeTurnObserver(ObserverID id);

    // Stops accepting work, drops what is queued and joins the worker threads, after which no work
    // runs; called when the process ends, never from work of this loop's background queues.
    void shutDown();

    struct Impl;
    [[nodiscard]] Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace Foundation
