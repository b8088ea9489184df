#pragma once
// Internal to Foundation: the task heap shared by the RunLoop and DispatchQueue.

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/RunLoop.hpp"

#include <cstdint>
#include <map>
#include <mutex>
#include <queue>
#include <vector>

namespace Foundation {

struct DispatchQueue::State {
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

    explicit Impl(Clock& clock);

    // Queues work for `deadline` (media time), never earlier than now.
    void post(std::shared_ptr<DispatchQueue::State> queue, TimeInterval deadline,
              std::function<void()> work);
    // Pops and runs one due task; false when none is due.
    bool runOne();

    Clock& clock;
    std::shared_ptr<DispatchQueue::State> mainQueue;
    mutable std::mutex mutex; // guards everything below
    std::priority_queue<Task, std::vector<Task>, Later> tasks;
    std::uint64_t nextSequence = 0;
    bool shutDown = false;
    std::map<QualityOfService, std::shared_ptr<DispatchQueue::State>> globalQueues;
};

// The queue whose work the calling thread runs, or nullptr.
const DispatchQueue::State* currentQueueState();
// Runs `work` at once on the calling thread, as work of `queue`.
void runAsQueue(const DispatchQueue::State* queue, const std::function<void()>& work);

} // namespace Foundation
