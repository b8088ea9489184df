#include "Rx/detail/SerialExecutor.hpp"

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
    task();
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
        for (const auto& task : batch)
            task();
    }
}

} // namespace Rx::detail
