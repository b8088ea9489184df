#pragma once
// Dispatch queues: the main queue, the global concurrent queues by quality of service, and serial
// queues made by label. A DispatchQueue is a cheap handle; copies name the same queue. Work runs
// through the process's RunLoop (see RunLoop.hpp for the simulated and live modes).

#include "Foundation/TimeInterval.hpp"

#include <functional>
#include <memory>
#include <string>

namespace Foundation {

enum class QualityOfService { userInteractive, userInitiated, default_, utility, background, unspecified };

// A deadline on the media-time line (seconds).
struct DispatchTime {
    TimeInterval uptime = 0;

    [[nodiscard]] static DispatchTime now();
    [[nodiscard]] DispatchTime operator+(TimeInterval seconds) const { return {uptime + seconds}; }
    [[nodiscard]] DispatchTime operator-(TimeInterval seconds) const { return {uptime - seconds}; }
    auto operator<=>(const DispatchTime&) const = default;
};

class DispatchQueue {
public:
    enum class Attributes { serial, concurrent };

    // A new queue of its own.
    explicit DispatchQueue(std::string label, QualityOfService qos = QualityOfService::default_,
                           Attributes attributes = Attributes::serial);

    [[nodiscard]] static DispatchQueue main();
    [[nodiscard]] static DispatchQueue global(QualityOfService qos = QualityOfService::default_);
    // The queue whose work the caller runs; outside any queue's work (the driving thread), main.
    [[nodiscard]] static DispatchQueue current();

    // Queues `work` to run after everything already queued for now.
    void async(std::function<void()> work) const;
    // Queues `work` for `deadline`; a deadline that has passed means "after the current work".
    // Work with equal deadlines runs in the order it was queued.
    void asyncAfter(DispatchTime deadline, std::function<void()> work) const;
    void asyncAfter(TimeInterval delay, std::function<void()> work) const;
    // Runs `work` on this queue and returns when it is done; what `work` throws comes out here.
    // Simulated mode runs it at once on the calling thread, as the queue. Live mode queues it and
    // blocks (the main queue from the idle main thread runs it at once). Calling it from the
    // serial queue itself is a programmer's error (it would never return); once the process has
    // shut down it returns without running `work`.
    void sync(const std::function<void()>& work) const;

    [[nodiscard]] const std::string& label() const;
    [[nodiscard]] QualityOfService qos() const;
    [[nodiscard]] bool isSerial() const;
    [[nodiscard]] bool isMain() const;
    // Whether the calling code runs as work of this queue.
    [[nodiscard]] bool isCurrent() const;

    bool operator==(const DispatchQueue& other) const { return state_ == other.state_; }

    struct State;
    explicit DispatchQueue(std::shared_ptr<State> state) : state_(std::move(state)) {}
    [[nodiscard]] const std::shared_ptr<State>& state() const { return state_; }

private:
    std::shared_ptr<State> state_;
};

// Whether the calling code runs on the main thread: main-queue work, or the thread that drives the
// main run loop outside any other queue's work.
[[nodiscard]] bool isMainThread();

} // namespace Foundation
