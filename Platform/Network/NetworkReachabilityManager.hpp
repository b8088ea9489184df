#pragma once
// NetworkReachabilityManager: whether one host can be reached, and over what, for code that
// reacts to going on- and offline. On Linux nothing is watched: the status is a setting of the
// manager, "unknown" (not yet determined) until someone (a test, the command-line driver) sets
// another, so that a launch behaves the same on every machine. Made by its owner; thread-safe; reports go out on
// the queue the listener names.

#include "Foundation/DispatchQueue.hpp"

#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>

namespace Network {

class NetworkReachabilityManager {
public:
    enum class NetworkReachabilityStatus {
        unknown,
        notReachable,
        reachableEthernetOrWiFi,
        reachableCellular
    };
    using Listener = std::function<void(NetworkReachabilityStatus)>;

    // A manager for `host`; nullptr when the host is empty, as a manager needs something to watch.
    [[nodiscard]] static std::shared_ptr<NetworkReachabilityManager> make(std::string host);

    // The process's shared default manager, the one screens ask whether the network can be
    // reached; absent (nullptr) until one is set, and callers treat an absent one as "not
    // reachable". Thread-safe.
    [[nodiscard]] static std::shared_ptr<NetworkReachabilityManager> defaultManager();
    static void setDefaultManager(std::shared_ptr<NetworkReachabilityManager> manager);

    explicit NetworkReachabilityManager(std::string host);
    NetworkReachabilityManager(const NetworkReachabilityManager&) = delete;
    NetworkReachabilityManager& operator=(const NetworkReachabilityManager&) = delete;

    [[nodiscard]] const std::string& host() const { return host_; }
    [[nodiscard]] NetworkReachabilityStatus status() const;
    [[nodiscard]] bool isReachable() const;

    // Calls `listener` on `queue` with the current status (in a later turn, never from inside this
    // call), then with each change, until stopListening(); replaces an earlier listener.
    void startListening(Foundation::DispatchQueue queue, Listener listener);
    void stopListening();

    // Sets the status the manager reports; a change is reported to the listener.
    void setStatus(NetworkReachabilityStatus status);

private:
    // What one listening holds; a report checks it is still the current one before it runs.
    struct Listening {
        Foundation::DispatchQueue queue;
        Listener listener;
    };
    void report(const std::shared_ptr<Listening>& listening, NetworkReachabilityStatus status);

    const std::string host_;
    mutable std::mutex mutex_; // guards everything below
    NetworkReachabilityStatus status_ = NetworkReachabilityStatus::unknown;
    std::shared_ptr<Listening> listening_;
};

std::ostream& operator<<(std::ostream& out,
                         NetworkReachabilityManager::NetworkReachabilityStatus status);

} // namespace Network
