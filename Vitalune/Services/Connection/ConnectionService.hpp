#pragma once
// Watches the reachability of one public host and publishes whether the device is online. Made
// once by the service container and kept for the process; every report, status change and
// emission happens on the main queue. Only a report of "not reachable" counts as offline; Wi-Fi,
// Ethernet, cellular and a status not yet determined count as online. Without a reachability
// manager (no host set) the service stays silent: no status and no element, ever.

#include "Network/NetworkReachabilityManager.hpp"
#include "Rx/ReplaySubject.hpp"

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

enum class ConnectionStatus { online, offline };

std::ostream& operator<<(std::ostream& out, ConnectionStatus status);

class ConnectionService {
    struct Passkey {};

public:
    // Watches `host` (the deployment's reachability host; nothing or an empty host gives no
    // manager) and starts listening on the main queue.
    [[nodiscard]] static std::shared_ptr<ConnectionService> make(std::optional<std::string> host);

    ConnectionService(Passkey, std::optional<std::string> host);
    ConnectionService(const ConnectionService&) = delete;
    ConnectionService& operator=(const ConnectionService&) = delete;

    // The manager watching the host; nullptr when none could be made. Tests and the command-line
    // driver set its status.
    const std::shared_ptr<Network::NetworkReachabilityManager> reachability;
    // The last status again to each new subscriber, then every report, repeats included.
    Rx::ReplaySubject<ConnectionStatus> connectionStatusSubject{1};
    // The last reported status; nothing until the first report. Read on the main queue.
    [[nodiscard]] std::optional<ConnectionStatus> _status() const { return status_; }

private:
    void handle(Network::NetworkReachabilityManager::NetworkReachabilityStatus status);

    std::optional<ConnectionStatus> status_; // main queue only
};
