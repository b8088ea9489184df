/*
 * Provides the main-queue schedulers, which keep no queue state of their own and send deferred
 * work through detail::enqueue. The static accessors all read one MainSchedulers object obtained
 * from the current process, so repeated calls within a process share the same instances.
 */
#include "Rx/MainScheduler.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"

namespace Rx {
namespace {

// The process's main-queue schedulers, made together on first use.
struct MainSchedulers {
    std::shared_ptr<MainScheduler> instance = Foundation::makeShared<MainScheduler>();
    std::shared_ptr<SerialDispatchQueueScheduler> asyncInstance =
        Foundation::makeShared<SerialDispatchQueueScheduler>(Foundation::DispatchQueue::main());
    std::shared_ptr<ConcurrentMainScheduler> concurrent =
        Foundation::makeShared<ConcurrentMainScheduler>();
};

MainSchedulers& mainSchedulers() {
    return *Foundation::Process::current().shared<MainSchedulers>();
}

} // namespace

MainScheduler::MainScheduler() = default;

std::shared_ptr<MainScheduler> MainScheduler::instance() {
    return mainSchedulers().instance;
}

std::shared_ptr<SerialDispatchQueueScheduler> MainScheduler::asyncInstance() {
    return mainSchedulers().asyncInstance;
}

Disposable MainScheduler::schedule(std::function<void()> work) {
    // Queues even when called on the main thread, so the caller's current work finishes before
    // this starts.
    return detail::enqueue(Foundation::DispatchQueue::main(), -1, std::move(work));
}

Disposable MainScheduler::scheduleAt(TimeInterval deadline, std::function<void()> work) {
    return detail::enqueue(Foundation::DispatchQueue::main(), deadline, std::move(work));
}

ConcurrentMainScheduler::ConcurrentMainScheduler() = default;

std::shared_ptr<ConcurrentMainScheduler> ConcurrentMainScheduler::instance() {
    return mainSchedulers().concurrent;
}

Disposable ConcurrentMainScheduler::schedule(std::function<void()> work) {
    // On the main thread the work finishes before schedule() returns, so it can run ahead of work
    // queued earlier. The empty Disposable reports itself disposed, since nothing is left to
    // cancel.
    if (Foundation::isMainThread()) {
        work();
        return Disposable();
    }
    return detail::enqueue(Foundation::DispatchQueue::main(), -1, std::move(work));
}

// Unlike schedule(), this goes through the queue even on the main thread, including when the
// deadline is negative.
Disposable ConcurrentMainScheduler::scheduleAt(TimeInterval deadline, std::function<void()> work) {
    return detail::enqueue(Foundation::DispatchQueue::main(), deadline, std::move(work));
}

} // namespace Rx
