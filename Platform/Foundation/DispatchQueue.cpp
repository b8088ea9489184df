#include "Foundation/DispatchQueue.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop+Impl.hpp"

#include <cassert>

namespace Foundation {
namespace {

RunLoop::Impl& loop() { return Process::current().mainRunLoop().impl(); }

} // namespace

DispatchTime DispatchTime::now() { return {currentMediaTime()}; }

DispatchQueue::DispatchQueue(std::string label, QualityOfService qos, Attributes attributes)
    : state_(std::make_shared<State>()) {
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
        queue = std::make_shared<State>();
        queue->label = "com.apple.root.global";
        queue->qos = qos;
        queue->serial = false;
    }
    return DispatchQueue(queue);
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
    assert(!isCurrent() && "sync onto the queue the caller runs on never returns");
    // Simulated: the caller would block until the work is done, so it runs here, as the queue.
    runAsQueue(state_.get(), work);
}

const std::string& DispatchQueue::label() const { return state_->label; }
QualityOfService DispatchQueue::qos() const { return state_->qos; }
bool DispatchQueue::isSerial() const { return state_->serial; }
bool DispatchQueue::isMain() const { return state_->main; }
bool DispatchQueue::isCurrent() const { return currentQueueState() == state_.get(); }

bool isMainThread() {
    const auto* current = currentQueueState();
    return current == nullptr || current->main;
}

} // namespace Foundation
