#pragma once
// Operation and OperationQueue: units of work a named queue runs on the global queue of its
// quality of service, the highest queue priority first (equal priorities in the order added). A
// plain operation's main() runs and it is finished when main() returns; an asynchronous one
// keeps its own executing and finished state and announces each change with willChangeValue /
// didChangeValue for "isExecuting" and "isFinished", which is how the queue learns that it is
// done. Finished operations leave the queue. A cancelled operation is still started, so that it
// can finish at once. The queue's state is guarded by its mutex; any thread may add.
//
// States of an operation: created (neither executing nor finished) → executing, when the queue
// starts it → finished, when its work ends or when it was cancelled before it ran.

#include "Foundation/DispatchQueue.hpp"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Foundation {

class OperationQueue;

class Operation : public std::enable_shared_from_this<Operation> {
public:
    // The platform's five levels.
    enum class QueuePriority { veryLow = -8, low = -4, normal = 0, high = 4, veryHigh = 8 };

    Operation() = default;
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;
    virtual ~Operation() = default;

    [[nodiscard]] virtual bool isAsynchronous() const { return false; }
    [[nodiscard]] virtual bool isExecuting() const;
    [[nodiscard]] virtual bool isFinished() const;
    [[nodiscard]] bool isCancelled() const;
    void cancel();

    [[nodiscard]] QueuePriority queuePriority() const;
    void setQueuePriority(QueuePriority priority);

    // Run by the queue: a plain operation runs main() (unless cancelled) and is then finished;
    // an asynchronous one runs main(), which ends it itself.
    virtual void start();
    virtual void main() {}

    // Key-value change notices for "isExecuting" and "isFinished".
    void willChangeValue(const std::string& key);
    void didChangeValue(const std::string& key);

private:
    friend class OperationQueue;

    mutable std::mutex mutex_; // guards the fields below
    bool cancelled_ = false;
    bool executing_ = false;
    bool finished_ = false;
    QueuePriority priority_ = QueuePriority::normal;
    std::weak_ptr<OperationQueue> queue_;
};

class OperationQueue : public std::enable_shared_from_this<OperationQueue> {
public:
    // No limit: every operation added starts at once.
    static constexpr int defaultMaxConcurrentOperationCount = -1;

    OperationQueue() = default;
    OperationQueue(const OperationQueue&) = delete;
    OperationQueue& operator=(const OperationQueue&) = delete;

    std::string name;
    QualityOfService qualityOfService = QualityOfService::default_;
    int maxConcurrentOperationCount = defaultMaxConcurrentOperationCount;

    void addOperation(std::shared_ptr<Operation> operation);
    // Those added and not finished yet.
    [[nodiscard]] std::size_t operationCount() const;

private:
    friend class Operation;
    void operationDidFinish(const std::shared_ptr<Operation>& operation);
    void startWhatFits();

    mutable std::mutex mutex_; // guards the two lists
    std::vector<std::shared_ptr<Operation>> waiting_;
    std::vector<std::shared_ptr<Operation>> running_;
};

} // namespace Foundation
