/*
 * Holds a reachability status and at most one listener under one mutex, and keeps a process-wide
 * default manager in a slot with its own lock. startListening() and setStatus() both copy what
 * they need while locked and call report() after unlocking. report() then queues the call, so the
 * listener runs on its own queue with no manager lock held.
 */
#include "Network/NetworkReachabilityManager.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"

#include <ostream>

namespace Network {

using Status = NetworkReachabilityManager::NetworkReachabilityStatus;

std::shared_ptr<NetworkReachabilityManager> NetworkReachabilityManager::make(std::string host) {
    if (host.empty()) return nullptr;
    return Foundation::makeShared<NetworkReachabilityManager>(std::move(host));
}

namespace {

// Where the process keeps its default manager.
struct DefaultManagerSlot {
    std::mutex mutex; // guards manager
    std::shared_ptr<NetworkReachabilityManager> manager;
};

DefaultManagerSlot& defaultManagerSlot() {
    // The temporary shared_ptr goes at once, so the reference is valid only while the process
    // keeps the slot.
    return *Foundation::Process::current().shared<DefaultManagerSlot>();
}

} // namespace

std::shared_ptr<NetworkReachabilityManager> NetworkReachabilityManager::defaultManager() {
    auto& slot = defaultManagerSlot();
    std::lock_guard lock(slot.mutex);
    // The copy is made under the lock, so a caller keeps its manager even if the default is
    // replaced meanwhile.
    return slot.manager;
}

void NetworkReachabilityManager::setDefaultManager(
    std::shared_ptr<NetworkReachabilityManager> manager) {
    auto& slot = defaultManagerSlot();
    std::lock_guard lock(slot.mutex);
    slot.manager = std::move(manager);
}

NetworkReachabilityManager::NetworkReachabilityManager(std::string host) : host_(std::move(host)) {}

Status NetworkReachabilityManager::status() const {
    std::lock_guard lock(mutex_);
    return status_;
}

bool NetworkReachabilityManager::isReachable() const {
    // Read once, so both comparisons see the same status; unknown counts as not reachable.
    const auto current = status();
    return current == Status::reachableEthernetOrWiFi || current == Status::reachableCellular;
}

void NetworkReachabilityManager::startListening(Foundation::DispatchQueue queue,
                                                Listener listener) {
    auto listening =
        Foundation::makeShared<Listening>(Listening{std::move(queue), std::move(listener)});
    Status current;
    {
        // Storing the listener and reading the status under one lock means a concurrent change is
        // either in `current` already or finds the new listener.
        std::lock_guard lock(mutex_);
        listening_ = listening;
        current = status_;
    }
    report(listening, current);
}

void NetworkReachabilityManager::stopListening() {
    std::lock_guard lock(mutex_);
    // Dropping this reference lets the weak pointers in queued reports expire; a call already
    // running holds its own reference and finishes.
    listening_.reset();
}

void NetworkReachabilityManager::setStatus(Status status) {
    std::shared_ptr<Listening> listening;
    {
        std::lock_guard lock(mutex_);
        if (status_ == status) return;
        status_ = status;
        listening = listening_;
    }
    if (listening) report(listening, status);
}

void NetworkReachabilityManager::report(const std::shared_ptr<Listening>& listening,
                                        Status status) {
    // The report holds the listening weakly and the manager not at all: a stopped or replaced
    // listener, or a manager that is gone, hears nothing more.
    std::weak_ptr<Listening> weak = listening;
    listening->queue.async([weak, status] {
        const auto alive = weak.lock();
        if (alive && alive->listener) alive->listener(status);
    });
}

std::ostream& operator<<(std::ostream& out, Status status) {
    switch (status) {
    case Status::unknown:
        return out << "unknown";
    case Status::notReachable:
        return out << "notReachable";
    case Status::reachableEthernetOrWiFi:
        return out << "reachable(ethernetOrWiFi)";
    case Status::reachableCellular:
        return out << "reachable(cellular)";
    }
    // Reached only by a value outside the enumerators, which prints nothing.
    return out;
}

} // namespace Network
