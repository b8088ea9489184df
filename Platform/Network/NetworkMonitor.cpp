/*
 * Keeps the network path as a value under a mutex and passes changes on through a behaviour
 * subject, which also hands a new subscriber the latest value at once.
 */
#include "Network/NetworkMonitor.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "Rx/DispatchQueueScheduler.hpp"

#include <ostream>

namespace Network {

// The subject starts from the same default path as current_, so a first listener and currentPath()
// agree.
NetworkMonitor::NetworkMonitor() : path_(Path{}) {}

std::shared_ptr<NetworkMonitor> NetworkMonitor::shared() {
    return Foundation::Process::current().shared<NetworkMonitor>();
}

NetworkMonitor::Path NetworkMonitor::currentPath() const {
    std::lock_guard lock(mutex_);
    return current_;
}

void NetworkMonitor::setCurrentPath(Path path) {
    {
        std::lock_guard lock(mutex_);
        if (current_ == path) return;
        current_ = path;
    }
    // Sent after the lock is released, so a listener may call currentPath() or setCurrentPath()
    // without deadlocking on mutex_.
    path_.onNext(path);
}

Rx::Observable<NetworkMonitor::Path> NetworkMonitor::pathUpdates() const {
    return path_;
}

Rx::Disposable NetworkMonitor::startListening(Foundation::DispatchQueue queue,
                                              std::function<void(const Path&)> handler) const {
    auto scheduler = Foundation::makeShared<Rx::SerialDispatchQueueScheduler>(std::move(queue));
    return path_.asObservable().observeOn(scheduler).subscribe(
        [handler = std::move(handler)](const Path& path) {
            if (handler) handler(path);
        });
}

std::ostream& operator<<(std::ostream& out, NetworkMonitor::Status status) {
    return out << (status == NetworkMonitor::Status::satisfied ? "satisfied" : "unsatisfied");
}

std::ostream& operator<<(std::ostream& out, const NetworkMonitor::Path& path) {
    // Indexed by the enumerator's value, so the order must match InterfaceType: cellular is 2 and
    // picks "cellular".
    static const char* const names[] = {"wiredEthernet", "wifi", "cellular", "other"};
    return out << path.status << " over " << names[static_cast<int>(path.interfaceType)];
}

} // namespace Network
