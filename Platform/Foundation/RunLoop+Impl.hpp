#pragma once
// Internal to Foundation: the task heaps, the live worker pool and the serial lanes shared by the
// RunLoop and DispatchQueue.
//
// Simulated mode keeps every queue's work in `tasks` and runs it on the driving thread.
// Live mode keeps only main-queue work in `tasks` (run by the driving thread); background work waits
// in `delayed` until its deadline and then becomes a `Job` that a worker thread takes. A serial queue
// owns a `Lane` while it has due work: the lane holds that work in FIFO order and exactly one job
// for it is queued or running at any moment, so a serial queue never runs two items at once.
// Workers take jobs in the order they became ready; quality of service does not reorder them.

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/RunLoop.hpp"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <utility>
#include <memory>
#include <mutex>
#include <queue>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Foundation {

// Made only by makeShared, so running work can name its queue (DispatchQueue::current()).
struct DispatchQueue::State : std::enable_shared_from_this<DispatchQueue::State> {
    std::string label;
    QualityOfService qos = QualityOfService::default_;
    bool serial = true;
    bool main = false;
};

struct RunLoop::Impl {
    struct Task {
        TimeInterval deadline = 0;
        std::uint64_t sequence = 0;
        std::shared_ptr<DispatchQueue::State> queue;
        std::function<void()> work;
    };
    struct Later {
        bool operator()(const Task& a, const Task& b) const {
            if (a.deadline != b.deadline) return a.deadline > b.deadline;
            return a.sequence > b.sequence;
        }
    };
    using TaskHeap = std::priority_queue<Task, std::vector<Task>, Later>;

    // Due work of one serial queue, oldest first.
    struct Lane {
        std::shared_ptr<DispatchQueue::State> queue;
        std::deque<std::function<void()>> ready;
    };
    // Live background work ready for a worker: one piece of a concurrent queue's work, or (with
    // `work` empty) one turn of a serial queue's lane.
    struct Job {
        std::shared_ptr<DispatchQueue::State> queue;
        std::function<void()> work;
    };

    explicit Impl(Clock& clock);
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl();

    // Queues work for `deadline` (media time), never earlier than now. Thread-safe; dropped once
    // the loop is shut down.
    void post(std::shared_ptr<DispatchQueue::State> queue, TimeInterval deadline,
              std::function<void()> work);
    // Pops and runs one due task of `tasks` on the calling thread; false when none is due.
    bool runOne();
    // Runs the due tasks (live: until `until` has come, if sooner; at most `limit` of them), then
    // the turn observers.
    std::size_t runTurn(TimeInterval until = -1,
                        std::size_t limit = std::numeric_limits<std::size_t>::max());
    // Blocks the driving thread until main work may be due, background work finished, the loop
    // was stopped or shut down, or `until` (media time) came. Live mode only; spurious returns
    // are allowed.
    void waitLocked(std::unique_lock<std::mutex>& lock, TimeInterval until);
    // Stops accepting work, drops what is queued and joins the workers.
    void shutDownAndJoin();

    // Live mode, with `mutex` held.
    void promoteDueLocked();
    void makeReadyLocked(Task task);
    void startWorkersLocked();
    [[nodiscard]] bool mainDueLocked() const;
    [[nodiscard]] bool backgroundBusyLocked() const;
    void workerMain();

    Clock& clock;
    const bool live;
    std::shared_ptr<DispatchQueue::State> mainQueue;
    // The thread that drives the loop: the one that made it, then the last one to drive it.
    std::atomic<std::thread::id> mainThread;
    // Whether the last runUntilIdle() stopped with work still due; the driving thread only.
    bool stoppedBusy = false;

    mutable std::mutex mutex; // guards everything below
    std::condition_variable mainWake;   // the driver: main work, a finished job, stop, shut-down
    std::condition_variable workerWake; // the workers: a ready job, a new deadline, shut-down
    TaskHeap tasks;   // simulated: every queue's work; live: main-queue work
    TaskHeap delayed; // live: background work before its deadline
    std::deque<Job> jobs;
    std::unordered_map<const DispatchQueue::State*, Lane> lanes;
    std::size_t runningJobs = 0;
    std::vector<std::thread> workers;
    std::uint64_t nextSequence = 0;
    bool shutDown = false;
    bool stopRequested = false;
    std::map<QualityOfService, std::shared_ptr<DispatchQueue::State>> globalQueues;
    std::vector<std::pair<ObserverID, std::shared_ptr<const std::function<void()>>>> turnObservers;
    ObserverID nextObserverID = 1;
};

// The queue whose work the calling thread runs, or nullptr.
const DispatchQueue::State* currentQueueState();
// Runs `work` at once on the calling thread, as work of `queue`.
void runAsQueue(const DispatchQueue::State* queue, const std::function<void()>& work);

} // namespace Foundation
