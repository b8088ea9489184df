/*
 * Turns reachability reports into an online or offline status, remembers the latest and passes
 * each one on. make creates the service before it starts listening, because the callback needs a
 * weak pointer to an object that is already shared. From then on each report goes through handle.
 */
#include "Vitalune/Services/Connection/ConnectionService.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Shared.hpp"

#include <ostream>

using Network::NetworkReachabilityManager;

std::ostream& operator<<(std::ostream& out, ConnectionStatus status) {
    return out << (status == ConnectionStatus::online ? "online" : "offline");
}

std::shared_ptr<ConnectionService> ConnectionService::make(std::optional<std::string> host) {
    auto service = Foundation::makeShared<ConnectionService>(Passkey{}, std::move(host));
    if (service->reachability) {
        service->reachability->startListening(
            Foundation::DispatchQueue::main(),
            [weak = std::weak_ptr<ConnectionService>(service)](
                NetworkReachabilityManager::NetworkReachabilityStatus status) {
                // The service holds the manager, so a strong capture here could keep both alive
                // for good. A report that arrives after the service is gone is dropped.
                if (const auto self = weak.lock()) self->handle(status);
            });
    }
    return service;
}

ConnectionService::ConnectionService(Passkey, std::optional<std::string> host)
    : reachability(host ? NetworkReachabilityManager::make(std::move(*host)) : nullptr) {}

void ConnectionService::handle(NetworkReachabilityManager::NetworkReachabilityStatus status) {
    const auto next = status == NetworkReachabilityManager::NetworkReachabilityStatus::notReachable
                          ? ConnectionStatus::offline
                          : ConnectionStatus::online;
    // Set before the emission, so a subscriber reading _status() sees the new value.
    status_ = next;
    connectionStatusSubject.onNext(next);
}
