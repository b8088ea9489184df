#pragma once
// NetworkMonitor: whether the device can reach the network, and over what. On Linux nothing is
// watched: the path is a setting, satisfied over wired Ethernet until someone (a test, the
// command-line driver) sets another. The process's monitor is `NetworkMonitor::shared()`; it is
// thread-safe, and reports go out on the thread that set the path, or on the queue a listener
// names (a serial one).

#include "Foundation/DispatchQueue.hpp"
#include "Rx/BehaviorSubject.hpp"
#include "Rx/Disposable.hpp"
#include "Rx/Observable.hpp"

#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>

namespace Network {

class NetworkMonitor {
public:
    enum class Status { satisfied, unsatisfied };
    enum class InterfaceType { wiredEthernet, wifi, cellular, other };

    struct Path {
        Status status = Status::satisfied;
        // The interface in use; meaningless while unsatisfied.
        InterfaceType interfaceType = InterfaceType::wiredEthernet;

        bool operator==(const Path&) const = default;
    };

    NetworkMonitor();
    NetworkMonitor(const NetworkMonitor&) = delete;
    NetworkMonitor& operator=(const NetworkMonitor&) = delete;

    [[nodiscard]] static std::shared_ptr<NetworkMonitor> shared();

    [[nodiscard]] Path currentPath() const;
    // Sets the path; a path different from the current one is reported to every listener. Paths set
    // at the same moment from two threads are reported in either order.
    void setCurrentPath(Path path);

    // The current path at once, then each change, on the thread that made it.
    [[nodiscard]] Rx::Observable<Path> pathUpdates() const;
    // Calls `handler` on the serial `queue` with the current path (in a later turn, never from
    // inside this call), then with each change, until the returned handle is disposed.
    [[nodiscard]] Rx::Disposable startListening(Foundation::DispatchQueue queue,
                                                std::function<void(const Path&)> handler) const;

private:
    mutable std::mutex mutex_; // guards current_
    Path current_;
    Rx::BehaviorSubject<Path> path_; // reports go out through it, outside the lock
};

std::ostream& operator<<(std::ostream& out, NetworkMonitor::Status status);
std::ostream& operator<<(std::ostream& out, const NetworkMonitor::Path& path);

} // namespace Network
