#pragma once
// Runs a piece of work on the main queue after a delay (the app's way of letting an animation or a
// dismissal finish before the next step), or on the app's serial background queue
// "backgroundGlobalQueue", which belongs to the Process and is made on first use. Has no instances.
// Callable from any thread.

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/TimeInterval.hpp"

#include <functional>

class Async {
public:
    Async() = delete;

    // Runs `execute` once on the main queue when `after` seconds have passed, in deadline order
    // with the main queue's other work; equal deadlines keep the order of scheduling. A delay of
    // zero or less runs it on a later turn, never inside this call. It cannot be cancelled: work
    // that must not outlive its owner captures the owner weakly.
    static void main(Foundation::TimeInterval after, std::function<void()> execute);

    static constexpr const char* backgroundQueueLabel = "backgroundGlobalQueue";
    // The serial background queue, quality of service unspecified.
    [[nodiscard]] static Foundation::DispatchQueue backgroundQueue();
    // Runs `execute` later on the background queue: from the main thread straight there, from any
    // other thread by way of the main queue. Never inside this call; work submitted from the main
    // thread runs one piece at a time, in submission order.
    static void runInBackground(std::function<void()> execute);
    // Submits `execute` to the background queue.
    static void asyncOnBackground(std::function<void()> execute);
};
