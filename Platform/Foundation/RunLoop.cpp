#include "Foundation/RunLoop.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop+Impl.hpp"

#include <algorithm>
#include <cassert>

namespace Foundation {
namespace {

thread_local const DispatchQueue::State* runningQueue = nullptr;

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

} // namespace

const DispatchQueue::State* currentQueueState() { return runningQueue; }

void runAsQueue(const DispatchQueue::State* queue, const std::function<void()>& work) {
    RunningAs running(queue);
    work();
}

RunLoop::Impl::Impl(Clock& clock) : clock(clock) {
    mainQueue = std::make_shared<DispatchQueue::State>();
    mainQueue->label = "com.apple.main-thread";
    mainQueue->qos = QualityOfService::userInteractive;
    mainQueue->serial = true;
    mainQueue->main = true;
}

void RunLoop::Impl::post(std::shared_ptr<DispatchQueue::State> queue, TimeInterval deadline,
                         std::function<void()> work) {
    const TimeInterval now = clock.mediaTime();
    std::lock_guard lock(mutex);
    if (shutDown) return;
    tasks.push(Task{std::max(deadline, now), nextSequence++, std::move(queue), std::move(work)});
}

bool RunLoop::Impl::runOne() {
    Task task;
    {
        std::lock_guard lock(mutex);
        if (tasks.empty() || tasks.top().deadline > clock.mediaTime()) return false;
        task = tasks.top();
        tasks.pop();
    }
    RunningAs running(task.queue.get());
    task.work();
    return true;
}

RunLoop::RunLoop(Clock& clock) : impl_(std::make_unique<Impl>(clock)) {}

RunLoop::~RunLoop() = default;

RunLoop& RunLoop::main() { return Process::current().mainRunLoop(); }

std::size_t RunLoop::runUntilIdle() {
    std::size_t count = 0;
    while (impl_->runOne()) ++count;
    return count;
}

void RunLoop::advance(TimeInterval seconds) {
    auto& clock = impl_->clock;
    assert(clock.isSimulated() && "live-mode advance is not available yet");
    const TimeInterval target = clock.mediaTime() + std::max(0.0, seconds);
    runUntilIdle();
    for (;;) {
        const TimeInterval next = nextDeadline();
        if (next < 0 || next > target) break;
        if (next > clock.mediaTime()) clock.setSimulatedMediaTime(next);
        runUntilIdle();
    }
    if (target > clock.mediaTime()) clock.setSimulatedMediaTime(target);
    runUntilIdle();
}

bool RunLoop::runUntil(const std::function<bool()>& done, TimeInterval timeout) {
    auto& clock = impl_->clock;
    const TimeInterval end = clock.mediaTime() + timeout;
    runUntilIdle();
    while (!done()) {
        const TimeInterval next = nextDeadline();
        if (next < 0 || next > end) {
            advance(end - clock.mediaTime());
            return done();
        }
        advance(std::max(0.0, next - clock.mediaTime()));
    }
    return true;
}

TimeInterval RunLoop::nextDeadline() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->tasks.empty() ? -1.0 : impl_->tasks.top().deadline;
}

std::size_t RunLoop::pendingCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->tasks.size();
}

void RunLoop::shutDown() {
    std::priority_queue<Impl::Task, std::vector<Impl::Task>, Impl::Later> dropped;
    std::lock_guard lock(impl_->mutex);
    impl_->shutDown = true;
    dropped.swap(impl_->tasks);
}

} // namespace Foundation
