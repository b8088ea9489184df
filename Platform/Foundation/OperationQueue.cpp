/*
 * Starts waiting operations on a global dispatch queue, up to a limit, and refills the free places
 * as they finish. An operation moves from waiting_ to running_ in startWhatFits(); its
 * "isFinished" notice goes through didChangeValue() to operationDidFinish(), which removes it and
 * calls startWhatFits() again. An operation's lock may be taken while the queue's is held, as when
 * priorities are compared, but not the other way round, or the two could deadlock.
 */
#include "Foundation/OperationQueue.hpp"

#include <algorithm>

namespace Foundation {

bool Operation::isExecuting() const {
    std::lock_guard lock(mutex_);
    return executing_;
}

bool Operation::isFinished() const {
    std::lock_guard lock(mutex_);
    return finished_;
}

bool Operation::isCancelled() const {
    std::lock_guard lock(mutex_);
    return cancelled_;
}

void Operation::cancel() {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
}

Operation::QueuePriority Operation::queuePriority() const {
    std::lock_guard lock(mutex_);
    return priority_;
}

void Operation::setQueuePriority(QueuePriority priority) {
    std::lock_guard lock(mutex_);
    priority_ = priority;
}

void Operation::start() {
    // main() may return before the work is done, so the state and its notices are left to the
    // operation.
    if (isAsynchronous()) {
        main();
        return;
    }
    if (!isCancelled()) {
        willChangeValue("isExecuting");
        {
            std::lock_guard lock(mutex_);
            executing_ = true;
        }
        didChangeValue("isExecuting");
        main();
    }
    // A cancelled operation comes straight here, since the queue frees its place only on this
    // notice.
    willChangeValue("isFinished");
    {
        std::lock_guard lock(mutex_);
        executing_ = false;
        finished_ = true;
    }
    didChangeValue("isFinished");
}

void Operation::willChangeValue(const std::string&) {}

void Operation::didChangeValue(const std::string& key) {
    if (key != "isFinished" || !isFinished()) return;
    std::shared_ptr<OperationQueue> queue;
    {
        std::lock_guard lock(mutex_);
        queue = queue_.lock();
        // Cleared so that a repeated notice is not reported twice.
        queue_.reset();
    }
    if (queue) queue->operationDidFinish(shared_from_this());
}

void OperationQueue::addOperation(std::shared_ptr<Operation> operation) {
    {
        std::lock_guard lock(operation->mutex_);
        // Set before the operation is listed: another thread may start it at once, and its finish
        // notice needs this link. The queue must be owned by a shared_ptr, or the link stays
        // empty.
        operation->queue_ = weak_from_this();
    }
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(operation));
    }
    startWhatFits();
}

std::size_t OperationQueue::operationCount() const {
    std::lock_guard lock(mutex_);
    return waiting_.size() + running_.size();
}

void OperationQueue::operationDidFinish(const std::shared_ptr<Operation>& operation) {
    {
        std::lock_guard lock(mutex_);
        std::erase(running_, operation);
        // Covers an operation that announces its finish while still waiting.
        std::erase(waiting_, operation);
    }
    startWhatFits();
}

void OperationQueue::startWhatFits() {
    std::vector<std::shared_ptr<Operation>> starting;
    {
        std::lock_guard lock(mutex_);
        // With a limit of 2, one running and three waiting, one starts; a limit of 0 starts none
        // and a negative one starts all.
        while (!waiting_.empty() &&
               (maxConcurrentOperationCount < 0 ||
                running_.size() < static_cast<std::size_t>(maxConcurrentOperationCount))) {
            // The highest priority first; max_element keeps the earliest of equals.
            const auto next = std::max_element(waiting_.begin(), waiting_.end(),
                                               [](const auto& a, const auto& b) {
                                                   return static_cast<int>(a->queuePriority()) <
                                                          static_cast<int>(b->queuePriority());
                                               });
            running_.push_back(*next);
            starting.push_back(*next);
            waiting_.erase(next);
        }
    }
    const auto queue = DispatchQueue::global(qualityOfService);
    for (auto& operation : starting)
        queue.async([operation] { operation->start(); });
}

} // namespace Foundation
