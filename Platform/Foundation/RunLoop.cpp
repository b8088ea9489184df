/*
 * Files every piece of queued work by deadline and runs it, on the driving thread or, in live
 * mode, on workers. Work enters through post(), which puts it in the driver's heap or hands it to
 * the worker side. The driving methods share one pattern: run a turn, then take the mutex and
 * decide whether to go on, wait, move a simulated clock or return. Work and turn observers run
 * with the mutex released, so they can post more. Methods ending in Locked expect the caller to
 * hold it.
 */
#include "Foundation/RunLoop.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop+Impl.hpp"
#include "Foundation/Shared.hpp"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <limits>
#include <string>
#include <utility>

namespace Foundation {
namespace {

// Null while the thread runs no queue's work; per thread, so workers and the driver each see their
// own queue.
thread_local const DispatchQueue::State* runningQueue = nullptr;

// Marks the thread as running a queue's work for one scope. It puts back the previous value, not
// null, so work run inside other work leaves the outer identity intact.
class RunningAs {
public:
    explicit RunningAs(const DispatchQueue::State* queue) : previous_(runningQueue) {
        runningQueue = queue;
    }
    ~RunningAs() { runningQueue = previous_; }
    RunningAs(const RunningAs&) = delete;
    RunningAs& operator=(const RunningAs&) = delete;

private:
    const DispatchQueue::State* previous_;
};

// Longest single wait of a live thread; waits are re-checked after it, so a far deadline cannot
// overflow the condition variable's clock.
constexpr TimeInterval longestWait = 60.0;

// A deadline already past gives a zero wait, and an infinite one gives 60 seconds, after which the
// caller looks again.
std::chrono::duration<double> waitFor(TimeInterval seconds) {
    return std::chrono::duration<double>(std::clamp(seconds, 0.0, longestWait));
}

// hardware_concurrency() may return 0 when the count is unknown, which becomes 2; 16 cores become
// 4.
std::size_t workerCount() {
    const unsigned hardware = std::thread::hardware_concurrency();
    return std::clamp<std::size_t>(hardware, 2, 4);
}

// How far the clock moves at a time while work is always due (a display frame).
constexpr TimeInterval busyStep = 1.0 / 60;

} // namespace

const DispatchQueue::State* currentQueueState() { return runningQueue; }

void runAsQueue(const DispatchQueue::State* queue, const std::function<void()>& work) {
    RunningAs running(queue);
    work();
}

RunLoop::Impl::Impl(Clock& clock)
    : clock(clock), live(!clock.isSimulated()), mainThread(std::this_thread::get_id()) {
    mainQueue = Foundation::makeShared<DispatchQueue::State>();
    mainQueue->label = "com.apple.main-thread";
    mainQueue->qos = QualityOfService::userInteractive;
    mainQueue->serial = true;
    mainQueue->main = true;
}

// The join must come before the members go: workers use the mutex and heaps, and destroying a
// joinable std::thread ends the program.
RunLoop::Impl::~Impl() { shutDownAndJoin(); }

void RunLoop::Impl::post(std::shared_ptr<DispatchQueue::State> queue, TimeInterval deadline,
                         std::function<void()> work) {
    const TimeInterval now = clock.mediaTime();
    // A past deadline is raised to now, so late work cannot overtake what is already due: posted
    // at time 10 for time 3, it is filed at 10, behind earlier work for 10.
    Task task{std::max(deadline, now), 0, std::move(queue), std::move(work)};
    {
        std::lock_guard lock(mutex);
        if (shutDown) return; // `task` dies after the unlock: its captures may post again
        // Numbered under the lock, so equal deadlines keep the order in which posts got in.
        task.sequence = nextSequence++;
        if (!live || task.queue->main) {
            tasks.push(std::move(task));
        } else {
            // Reached only after the shutDown test, so no thread starts once shut-down has
            // collected the workers.
            startWorkersLocked();
            promoteDueLocked(); // due delayed work keeps its place ahead of this
            if (task.deadline <= now) {
                makeReadyLocked(std::move(task));
            } else {
                delayed.push(std::move(task));
                // A sleeping worker may be timed for a later deadline; waking it makes it compute
                // its wait again.
                workerWake.notify_one();
            }
            return;
        }
    }
    mainWake.notify_all();
}

// The lock covers only the removal. `task` is a local that keeps the queue's state alive while the
// work runs.
bool RunLoop::Impl::runOne() {
    Task task;
    {
        std::lock_guard lock(mutex);
        if (tasks.empty() || tasks.top().deadline > clock.mediaTime()) return false;
        // The heap's top is const only to protect its order; it is popped at once.
        task = std::move(const_cast<Task&>(tasks.top()));
        // The move emptied only the queue and work; deadline and sequence, which the heap
        // compares, still hold their values.
        tasks.pop();
    }
    RunningAs running(task.queue.get());
    task.work();
    return true;
}

// A negative `until` means no time limit. The observers run even when no task did, and their work
// is left for the caller to find.
std::size_t RunLoop::Impl::runTurn(TimeInterval until, std::size_t limit) {
    std::size_t count = 0;
    while ((until < 0 || clock.mediaTime() < until) && count < limit && runOne()) ++count;
    std::vector<std::shared_ptr<const std::function<void()>>> observers;
    {
        std::lock_guard lock(mutex);
        observers.reserve(turnObservers.size());
        // Copying the pointers lets an observer add or remove observers without disturbing this
        // pass, and keeps a removed one alive until the pass ends.
        for (const auto& [id, observer] : turnObservers) observers.push_back(observer);
    }
    for (const auto& observer : observers) (*observer)();
    return count;
}

// The due check and the wait happen under one hold of the mutex, so work posted just before is not
// missed. With the clock at 10, `until` at 100 and the next task at 30, it sleeps at most 20
// seconds.
void RunLoop::Impl::waitLocked(std::unique_lock<std::mutex>& lock, TimeInterval until) {
    if (shutDown || mainDueLocked()) return;
    TimeInterval wake = until;
    if (!tasks.empty()) wake = std::min(wake, tasks.top().deadline);
    const TimeInterval seconds = wake - clock.mediaTime();
    if (seconds <= 0) return;
    mainWake.wait_for(lock, waitFor(seconds));
}

void RunLoop::Impl::promoteDueLocked() {
    const TimeInterval now = clock.mediaTime();
    while (!delayed.empty() && delayed.top().deadline <= now) {
        Task task = std::move(const_cast<Task&>(delayed.top()));
        delayed.pop();
        makeReadyLocked(std::move(task));
    }
}

// Work for a concurrent queue becomes a job of its own. Work for a serial queue joins its lane,
// and only a new lane adds a job: three items in a row give one job and three entries in `ready`.
void RunLoop::Impl::makeReadyLocked(Task task) {
    if (!task.queue->serial) {
        jobs.push_back(Job{std::move(task.queue), std::move(task.work)});
        workerWake.notify_one();
        return;
    }
    auto [lane, isNew] = lanes.try_emplace(task.queue.get());
    lane->second.ready.push_back(std::move(task.work));
    if (!isNew) return; // the lane's one job is already queued or running
    // The lane is keyed by the state's address, so it holds the state alive; otherwise a new queue
    // could appear at the same address. The copy must precede the move below.
    lane->second.queue = task.queue;
    jobs.push_back(Job{std::move(task.queue), {}});
    workerWake.notify_one();
}

// Acts only while there are no workers. New threads block on the mutex in workerMain() until the
// caller lets go.
void RunLoop::Impl::startWorkersLocked() {
    if (!workers.empty()) return;
    const std::size_t count = workerCount();
    workers.reserve(count);
    for (std::size_t i = 0; i < count; ++i) workers.emplace_back([this] { workerMain(); });
}

bool RunLoop::Impl::mainDueLocked() const {
    return !tasks.empty() && tasks.top().deadline <= clock.mediaTime();
}

// Lanes need no check of their own, since each has a job queued or running. Delayed work counts
// only once due, so a far deadline does not hold up runUntilIdle().
bool RunLoop::Impl::backgroundBusyLocked() const {
    return !jobs.empty() || runningJobs > 0 ||
           (!delayed.empty() && delayed.top().deadline <= clock.mediaTime());
}

// Each pass moves due work over, then sleeps or runs one job. The workers do their own timing; no
// separate timer thread exists.
void RunLoop::Impl::workerMain() {
    std::unique_lock lock(mutex);
    while (!shutDown) {
        promoteDueLocked();
        if (jobs.empty()) {
            if (delayed.empty()) {
                workerWake.wait(lock);
            } else {
                workerWake.wait_for(lock, waitFor(delayed.top().deadline - clock.mediaTime()));
            }
            // Whatever ended the wait, the loop tests shutDown and promotes again, so a spurious
            // wake-up does no harm.
            continue;
        }
        Job job = std::move(jobs.front());
        jobs.pop_front();
        const bool serial = !job.work;
        std::function<void()> work;
        if (serial) {
            // A queued lane job implies a lane with at least one entry, because emptied lanes are
            // erased below.
            auto& ready = lanes.at(job.queue.get()).ready;
            work = std::move(ready.front());
            ready.pop_front();
        } else {
            work = std::move(job.work);
        }
        // Counted in the same hold of the lock that took the job, so backgroundBusyLocked() cannot
        // see a moment with the job in neither place.
        ++runningJobs;
        lock.unlock();
        {
            RunningAs running(job.queue.get());
            work();
            work = nullptr; // captures die outside the lock: their destructors may post
        }
        lock.lock();
        --runningJobs;
        if (serial) {
            // Gone when shut-down dropped the lanes; otherwise the lane goes back in line.
            const auto lane = lanes.find(job.queue.get());
            if (lane != lanes.end()) {
                // The lane stays in the map while its item runs, so a post meanwhile appends to it
                // instead of creating a second job, which would let two items overlap.
                if (lane->second.ready.empty()) {
                    lanes.erase(lane);
                } else {
                    // The next turn goes to the back. With one worker, lane A holding three items
                    // and B one, the order is A, B, A, A.
                    jobs.push_back(Job{std::move(job.queue), {}});
                    workerWake.notify_one();
                }
            }
        }
        // The driver may be waiting in runUntilIdle() for this job to end.
        mainWake.notify_all();
    }
}

// Everything is swapped into locals under the lock and destroyed after it, since destructors of
// captured objects may call post(), which takes the same mutex. A later call finds empty
// containers and has nothing to join.
void RunLoop::Impl::shutDownAndJoin() {
    TaskHeap droppedTasks;
    TaskHeap droppedDelayed;
    std::deque<Job> droppedJobs;
    std::unordered_map<const DispatchQueue::State*, Lane> droppedLanes;
    std::vector<std::thread> threads;
    std::vector<std::pair<ObserverID, std::shared_ptr<const std::function<void()>>>> droppedObservers;
    {
        std::lock_guard lock(mutex);
        // Set in the same hold as the swaps: a post either got in before and is dropped here, or
        // is refused.
        shutDown = true;
        droppedObservers.swap(turnObservers);
        droppedTasks.swap(tasks);
        droppedDelayed.swap(delayed);
        droppedJobs.swap(jobs);
        droppedLanes.swap(lanes);
        threads.swap(workers);
    }
    workerWake.notify_all();
    mainWake.notify_all();
    // The dropped work dies outside the lock, before the join: dropping a sync's work is what
    // releases a worker blocked in it. Anything it posts is refused.
    droppedTasks = TaskHeap();
    droppedDelayed = TaskHeap();
    droppedJobs.clear();
    droppedLanes.clear();
    droppedObservers.clear();
    for (auto& thread : threads) {
        assert(thread.get_id() != std::this_thread::get_id() &&
               "a process cannot end from its own background work");
        // Workers test shutDown only between items, so this waits for an item already running to
        // finish.
        thread.join();
    }
}

RunLoop::RunLoop(Clock& clock) : impl_(std::make_unique<Impl>(clock)) {}

// Defined here, where Impl is complete, as unique_ptr needs to delete it.
RunLoop::~RunLoop() = default;

RunLoop& RunLoop::main() { return Process::current().mainRunLoop(); }

// Alternates turns with a check for work still due. Simulated mode returns when none is left or
// the limit is reached; live mode also waits for the workers.
std::size_t RunLoop::runUntilIdle() {
    impl_->mainThread = std::this_thread::get_id();
    std::size_t count = 0;
    impl_->stoppedBusy = false;
    for (;;) {
        // What is left of the limit goes to the next turn: after 19,990 pieces it may run 10 more.
        const std::size_t limit = impl_->live ? std::numeric_limits<std::size_t>::max()
                                              : busyLimit - std::min(count, busyLimit);
        count += impl_->runTurn(-1, limit);
        std::unique_lock lock(impl_->mutex);
        if (impl_->mainDueLocked()) {
            if (impl_->live || count < busyLimit) continue; // queued by an observer
            // Work that queues itself again at once would never let the loop go idle.
            impl_->stoppedBusy = true;
            const auto pending = impl_->tasks.size();
            // The size was read under the lock; printing happens without it, so other threads can
            // post meanwhile.
            lock.unlock();
            Console::shared().print("RunLoop: still busy after " + std::to_string(busyLimit) +
                                    " pieces of work at one time, " + std::to_string(pending) +
                                    " due; stopping here");
            return count;
        }
        if (!impl_->live) return count;
        if (impl_->shutDown || !impl_->backgroundBusyLocked()) return count;
        // Background work is due or running; serve the main queue until it is done.
        impl_->waitLocked(lock, impl_->clock.mediaTime() + longestWait);
    }
}

// Negative seconds count as zero. Simulated, from time 10 by 5 with deadlines 12, 14 and 20, the
// clock stops at 12, 14 and 15, and the last stays queued.
void RunLoop::advance(TimeInterval seconds) {
    auto& clock = impl_->clock;
    impl_->mainThread = std::this_thread::get_id();
    const TimeInterval target = clock.mediaTime() + std::max(0.0, seconds);
    if (impl_->live) {
        for (;;) {
            impl_->runTurn(target);
            if (clock.mediaTime() >= target) return;
            std::unique_lock lock(impl_->mutex);
            if (impl_->shutDown) return;
            impl_->waitLocked(lock, target);
        }
    }
    runUntilIdle();
    for (;;) {
        TimeInterval next = nextDeadline();
        // Work that queues itself again at once is always due: time moves on a frame at a time.
        if (impl_->stoppedBusy && next <= clock.mediaTime())
            next = std::min(target, clock.mediaTime() + busyStep);
        if (next < 0 || next > target) break;
        // Work may itself have moved the clock on, so it is set only forward.
        if (next > clock.mediaTime()) clock.setSimulatedMediaTime(next);
        runUntilIdle();
        // Without this exit, work that is always due would give `next` equal to `target` again and
        // again, and the loop would not end.
        if (impl_->stoppedBusy && clock.mediaTime() >= target) break;
    }
    if (target > clock.mediaTime()) clock.setSimulatedMediaTime(target);
    runUntilIdle();
}

bool RunLoop::stoppedBusy() const { return impl_->stoppedBusy; }

// Live mode tests `done` after single pieces and after each turn; simulated mode tests it after
// each deadline's work. With a timeout of 10 and a deadline at 3 that fulfils `done`, simulated
// time stops at 3.
bool RunLoop::runUntil(const std::function<bool()>& done, TimeInterval timeout) {
    auto& clock = impl_->clock;
    impl_->mainThread = std::this_thread::get_id();
    const TimeInterval end = clock.mediaTime() + timeout;
    if (impl_->live) {
        for (;;) {
            while (clock.mediaTime() < end && impl_->runOne()) {
                if (done()) return true;
            }
            impl_->runTurn(end);
            if (done()) return true;
            if (clock.mediaTime() >= end) return false;
            std::unique_lock lock(impl_->mutex);
            if (impl_->shutDown) return done();
            impl_->waitLocked(lock, end);
        }
    }
    runUntilIdle();
    while (!done()) {
        TimeInterval next = nextDeadline();
        if (impl_->stoppedBusy && next <= clock.mediaTime())
            next = std::min(end, clock.mediaTime() + busyStep);
        if (next < 0 || next > end || clock.mediaTime() >= end) {
            // Nothing more is queued before the end, so the rest of the timeout passes in one go
            // and `done` gets a last look.
            advance(std::max(0.0, end - clock.mediaTime()));
            return done();
        }
        advance(std::max(0.0, next - clock.mediaTime()));
    }
    return true;
}

void RunLoop::run() {
    auto& clock = impl_->clock;
    impl_->mainThread = std::this_thread::get_id();
    for (;;) {
        impl_->runTurn();
        std::unique_lock lock(impl_->mutex);
        // Tested before the stop request, so work already due still runs first.
        if (impl_->mainDueLocked()) continue;
        // The exchange clears the request, so one stop() ends one run().
        if (std::exchange(impl_->stopRequested, false) || impl_->shutDown) return;
        if (impl_->live) {
            // The wait is cut to longestWait, so an idle loop still makes a turn, observers
            // included, about once a minute.
            impl_->waitLocked(lock, std::numeric_limits<TimeInterval>::infinity());
        } else if (impl_->tasks.empty()) {
            impl_->mainWake.wait(lock);
        } else {
            // Nothing due: virtual time jumps to the next deadline.
            const TimeInterval next = impl_->tasks.top().deadline;
            lock.unlock();
            if (next > clock.mediaTime()) clock.setSimulatedMediaTime(next);
        }
    }
}

void RunLoop::stop() {
    {
        std::lock_guard lock(impl_->mutex);
        // Set under the mutex, so it cannot fall between run()'s test of the flag and its wait,
        // where the notification would be lost.
        impl_->stopRequested = true;
    }
    impl_->mainWake.notify_all();
}

// Takes the earlier top of the two heaps: 8 and 5 give 5. Ready jobs and lanes carry no deadline
// and are not considered.
TimeInterval RunLoop::nextDeadline() const {
    std::lock_guard lock(impl_->mutex);
    TimeInterval next = impl_->tasks.empty() ? -1.0 : impl_->tasks.top().deadline;
    if (!impl_->delayed.empty() && (next < 0 || impl_->delayed.top().deadline < next)) {
        next = impl_->delayed.top().deadline;
    }
    return next;
}

std::size_t RunLoop::pendingCount() const {
    std::lock_guard lock(impl_->mutex);
    std::size_t count = impl_->tasks.size() + impl_->delayed.size();
    for (const auto& job : impl_->jobs) {
        // A job without work is a lane's turn, and its items are counted through the lane below.
        // Work already running is not counted.
        if (job.work) ++count;
    }
    for (const auto& [queue, lane] : impl_->lanes) count += lane.ready.size();
    return count;
}

RunLoop::ObserverID RunLoop::addTurnObserver(std::function<void()> observer) {
    std::lock_guard lock(impl_->mutex);
    const ObserverID id = impl_->nextObserverID++;
    impl_->turnObservers.emplace_back(
        id, Foundation::makeShared<const std::function<void()>>(std::move(observer)));
    return id;
}

void RunLoop::removeTurnObserver(ObserverID id) {
    std::shared_ptr<const std::function<void()>> removed; // dies after the unlock
    std::lock_guard lock(impl_->mutex);
    auto& observers = impl_->turnObservers;
    const auto found = std::find_if(observers.begin(), observers.end(),
                                    [id](const auto& entry) { return entry.first == id; });
    // An unknown or already removed id changes nothing.
    if (found == observers.end()) return;
    removed = std::move(found->second);
    observers.erase(found);
}

void RunLoop::shutDown() { impl_->shutDownAndJoin(); }

} // namespace Foundation
