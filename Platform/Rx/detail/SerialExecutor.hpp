#pragma once
// Internal: runs tasks one at a time without holding a lock while they run. A caller that finds
// the executor idle runs its task at once, on its own thread, and then drains whatever other
// threads (or re-entrant calls) queued meanwhile; a caller that finds it busy queues its task and
// returns. Subjects and operators with more than one input use it so their observers are never
// called concurrently and no event is lost.

#include <functional>
#include <mutex>
#include <vector>

namespace Rx::detail {

class SerialExecutor {
public:
    // `task` must own what it uses: it may run later, on another thread.
    template <class Task> void run(Task&& task) {
        if (!tryEnter()) {
            enqueue(std::function<void()>(std::forward<Task>(task)));
            return;
        }
        try {
            task();
        } catch (...) {
            leave();
            throw;
        }
        drain();
    }

private:
    bool tryEnter();
    void enqueue(std::function<void()> task);
    // Runs what was queued meanwhile, then becomes idle. A task that throws makes the executor
    // idle and the exception goes to the caller; what is still queued runs with the next task.
    void drain();
    void leave();

    std::mutex mutex_; // guards busy_ and queue_
    bool busy_ = false;
    std::vector<std::function<void()>> queue_;
};

} // namespace Rx::detail
