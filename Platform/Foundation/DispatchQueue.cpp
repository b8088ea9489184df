#include "Foundation/DispatchQueue.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop+Impl.hpp"
#include "Foundation/Shared.hpp"

#include <cassert>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace Foundation {
namespace {

RunLoop::Impl& loop() { return Process::current().mainRunLoop().impl(); }

} // namespace

DispatchTime DispatchTime::now() { return {currentMediaTime()}; }

DispatchQueue::DispatchQueue(std::string label, QualityOfService qos, Attributes attributes)
    : state_(Foundation::makeShared<State>()) {
    state_->label = std::move(label);
    state_->qos = qos;
    state_->serial = attributes == Attributes::serial;
}

DispatchQueue DispatchQueue::main() { return DispatchQueue(loop().mainQueue); }

DispatchQueue DispatchQueue::global(QualityOfService qos) {
    auto& impl = loop();
    std::lock_guard lock(impl.mutex);
    auto& queue = impl.globalQueues[qos];
    if (!queue) {
        queue = Foundation::makeShared<State>();
        queue->label = "com.apple.root.global";
        queue->qos = qos;
        queue->serial = false;
    }
    return DispatchQueue(queue);
}

DispatchQueue DispatchQueue::current() {
    const auto* state = currentQueueState();
    if (state == nullptr) return main();
    // Every State is made by makeShared and outlives the work it runs.
    return DispatchQueue(const_cast<State*>(state)->shared_from_this());
}

void DispatchQueue::async(std::function<void()> work) const {
    auto& impl = loop();
    impl.post(state_, impl.clock.mediaTime(), std::move(work));
}

void DispatchQueue::asyncAfter(DispatchTime deadline, std::function<void()> work) const {
    loop().post(state_, deadline.uptime, std::move(work));
}

void DispatchQueue::asyncAfter(TimeInterval delay, std::function<void()> work) const {
    asyncAfter(DispatchTime::now() + delay, std::move(work));
}

void DispatchQueue::sync(const std::function<void()>& work) const {
    auto& impl = loop();
    if (isCurrent()) {
        assert(!state_->serial && "sync onto the serial queue the caller runs on never returns");
        work();
        return;
    }
    // Simulated, or the main queue asked from the idle main thread: nothing else can be running on
    // the queue's behalf at this moment, so the work runs here, as the queue.
    if (!impl.live || (state_->main && impl.mainThread == std::this_thread::get_id() &&
                       currentQueueState() == nullptr)) {
        runAsQueue(state_.get(), work);
        return;
    }
    // Live: queued like any other work; the caller blocks until it has run, or until the loop
    // shut down and dropped it.
    struct Completion {
        std::mutex mutex;
        std::condition_variable finished;
        bool done = false;
        std::exception_ptr error;
    };
    // Signals the caller when the queued work dies, whether it ran or was dropped.
    struct Signal {
        explicit Signal(std::shared_ptr<Completion> completion) : completion(std::move(completion)) {}
        Signal(const Signal&) = delete;
        Signal& operator=(const Signal&) = delete;
        ~Signal() {
            // Notified under the lock: the caller may free `completion` once it sees `done`.
            std::lock_guard lock(completion->mutex);
            completion->done = true;
            completion->finished.notify_all();
        }
        std::shared_ptr<Completion> completion;
    };
    auto completion = Foundation::makeShared<Completion>();
    auto signal = Foundation::makeShared<Signal>(completion);
    impl.post(state_, impl.clock.mediaTime(), [signal, &work] {
        try {
            work();
        } catch (...) {
            signal->completion->error = std::current_exception();
        }
    });
    signal.reset();
    std::unique_lock lock(completion->mutex);
    completion->finished.wait(lock, [&] { return completion->done; });
    if (completion->error) std::rethrow_exception(completion->error);
}

const std::string& DispatchQueue::label() const { return state_->label; }
QualityOfService DispatchQueue::qos() const { return state_->qos; }
bool DispatchQueue::isSerial() const { return state_->serial; }
bool DispatchQueue::isMain() const { return state_->main; }
bool DispatchQueue::isCurrent() const { return currentQueueState() == state_.get(); }

bool isMainThread() {
    if (const auto* current = currentQueueState()) return current->main;
    return loop().mainThread == std::this_thread::get_id();
}

} // namespace Foundation
