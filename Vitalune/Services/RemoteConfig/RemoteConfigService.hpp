#pragma once
// The app's remote configuration: owns the process's remote-configuration client, fetches the
// server's values (with the last activated values, kept under "LocalRemoteConfig" in the standard
// user defaults, as in-app defaults and as a fallback answer after 5 s), reports successes on
// `fetchedSubject`, activates on request, saves the local copy, rebuilds `settings` and mirrors a
// few values into analytics user properties. One instance for the life of the process, made by
// make(), which starts fetching.
//
// Threads: made and fetch() started on the main thread; the client's completions run on the
// client's callback queue, and the service stays there for logging, the subject, saving and the
// user properties; retries (3 s) and the cached answer (5 s) run on the main queue. The fetch
// state and `settings` are guarded by the service's mutex, and nothing is called out under it.
//
// Fetch states: fetching (the subscription bag is present; failures retry) and done (the bag was
// dropped by the first success that passed the fetch sequence; fetch() does nothing any more).

#include "Vitalune/Core/EnvironmentValue.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigSessionSource.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigStatus.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigUserProperty.hpp"

#include "Rx/DisposeBag.hpp"
#include "Rx/Observable.hpp"
#include "Rx/ReplaySubject.hpp"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

namespace Backend {
class RemoteConfig;
}

class RemoteConfigService : public std::enable_shared_from_this<RemoteConfigService> {
    struct Passkey {};

public:
    class Settings;

    // Makes the service over the session, with `userProperties` receiving the mirrored analytics
    // user properties (may be empty), and starts fetching.
    [[nodiscard]] static std::shared_ptr<RemoteConfigService>
    make(std::shared_ptr<RemoteConfigSessionSource> sessionService,
         RemoteConfigUserPropertySink userProperties = {});

    RemoteConfigService(Passkey, std::shared_ptr<RemoteConfigSessionSource> sessionService,
                        RemoteConfigUserPropertySink userProperties);
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;

    // Fetch successes for the start-up chain; replays the last one. Never errors or completes.
    Rx::ReplaySubject<RemoteConfigStatus> fetchedSubject{1};

    // The settings record over the values in force; replaced after a local load and each save.
    [[nodiscard]] std::shared_ptr<Settings> settings() const;
    // The client, made on first use (loading the local copy when it is usable); lent to services
    // that read their own keys.
    [[nodiscard]] std::shared_ptr<Backend::RemoteConfig> remoteConfig();

    // Starts the fetch sequence; does nothing once a success has ended fetching.
    void fetch();
    // When subscribed, activates the fetched values and saves them when that succeeded; then one
    // element and completed, whatever the client answered. Never fails.
    [[nodiscard]] Rx::Observable<std::monostate> activate();

    // Seconds a fetched value stays fresh.
    EnvironmentValue<double> fetchDuration{3600.0};
    const std::string userDefaultKey = "LocalRemoteConfig";

    // Whether the local copy decodes to a non-empty object of texts.
    [[nodiscard]] bool hasLocalCache() const;
    // Whether both version texts read as versions and the stored one is not below the running one.
    [[nodiscard]] bool isLocalCacheCurrent() const;

private:
    [[nodiscard]] std::optional<std::map<std::string, std::string>> readLocalCache() const;
    void loadLocalCache(const std::shared_ptr<Backend::RemoteConfig>& client);
    void saveLocalCache(const std::shared_ptr<Backend::RemoteConfig>& client);
    void updateUserProperties(const std::shared_ptr<Backend::RemoteConfig>& client);
    [[nodiscard]] Rx::Observable<RemoteConfigStatus> fetchRemote();
    [[nodiscard]] Rx::Observable<RemoteConfigStatus> fetchCached();
    void scheduleRetry();
    void replaceSettings(const std::shared_ptr<Backend::RemoteConfig>& client);
    void finishFetching();

    std::shared_ptr<RemoteConfigSessionSource> sessionService_;
    RemoteConfigUserPropertySink userProperties_;

    mutable std::mutex mutex_; // guards settings_, remoteConfig_ and disposeBag_
    std::shared_ptr<Settings> settings_;
    std::shared_ptr<Backend::RemoteConfig> remoteConfig_;
    // Present while fetching; dropping it ends the fetch subscriptions.
    std::unique_ptr<Rx::DisposeBag> disposeBag_ = std::make_unique<Rx::DisposeBag>();
};
