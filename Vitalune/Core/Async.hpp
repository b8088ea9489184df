#pragma once
// Runs a piece of work on the main queue after a delay: the app's way of letting an animation or a
// dismissal finish before the next step. Has no state and no instances. Callable from any thread.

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
};
