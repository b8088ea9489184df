/*
 * Passes the right to run tasks between threads through busy_, which whoever sets it gives up
 * again in drain() or leave(). The mutex covers only the flag and the queue, so a running task may
 * call run() again and have its new task queued. drain() clears busy_ under the same lock that
 * finds the queue empty, so no task is stranded between the two.
 */
#include "Rx/detail/SerialExecutor.hpp"

#include <iterator>

namespace Rx::detail {

bool SerialExecutor::tryEnter() {
    std::lock_guard lock(mutex_);
    if (busy_) return false;
    busy_ = true;
    return true;
}

void SerialExecutor::enqueue(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        if (busy_) {
            queue_.push_back(std::move(task));
            return;
        }
        // The task that made us busy finished between tryEnter() and here.
        busy_ = true;
    }
    try {
        task();
    } catch (...) {
        leave();
        throw;
    }
    drain();
}

void SerialExecutor::drain() {
    for (;;) {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard lock(mutex_);
            if (queue_.empty()) {
                busy_ = false;
                return;
            }
            batch.swap(queue_);
        }
        for (std::size_t i = 0; i < batch.size(); ++i) {
            try {
                batch[i]();
            } catch (...) {
                // Whatever the failed task left unrun goes back in front, for the next caller.
                std::lock_guard lock(mutex_);
                // If the batch is A, B, C, with D queued meanwhile, and B throws, i is 1 and the
                // queue becomes C, D.
                queue_.insert(queue_.begin(), std::make_move_iterator(batch.begin() + i + 1),
                              std::make_move_iterator(batch.end()));
                busy_ = false;
                throw;
            }
        }
    }
}

void SerialExecutor::leave() {
    std::lock_guard lock(mutex_);
    busy_ = false;
}

} // namespace Rx::detail
