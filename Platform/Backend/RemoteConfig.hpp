#pragma once
// The hosted remote-configuration kit's stand-in: one client per process that fetches a document of
// remote key to value from its source, keeps the fetched values until activate() makes them the
// active ones, and answers reads from the active values, then the in-app defaults. Fetched and
// active values live in memory only. Completions run on the client's own serial callback queue
// ("backend.remote-config"), never on the caller's. Thread-safe: the state below is guarded by
// the client's mutex, and no completion runs while it is held.
//
// The document source is a setting: the environment variable VITALUNE_REMOTE_CONFIG names a file
// or an http(s) address; without it every fetch fails as not available. Tests replace the source
// and set the seams (latency on the process clock, forced errors and statuses).

#include "Backend/RemoteConfigDocumentSource.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/TimeInterval.hpp"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Backend {

enum class RemoteConfigFetchStatus { noFetchYet, success, failure, throttled };

// Where a value came from: the active fetched values, the in-app defaults, or neither (empty).
enum class RemoteConfigSource { remote, defaultValue, staticValue };

// An error a completion receives.
struct RemoteConfigError {
    std::string localizedDescription;
    bool operator==(const RemoteConfigError&) const = default;
};

struct RemoteConfigSettings {
    // Seconds a fetch may take before it fails as timed out.
    Foundation::TimeInterval fetchTimeout = 60;
    bool operator==(const RemoteConfigSettings&) const = default;
};

// One key's value as the client answers it.
class RemoteConfigValue {
public:
    RemoteConfigValue() = default;
    RemoteConfigValue(std::string text, RemoteConfigSource source)
        : text_(std::move(text)), source_(source) {}

    [[nodiscard]] const std::string& stringValue() const { return text_; }
    // The text parsed as JSON; absent when it is not JSON or nests deeper than
    // Foundation::maximumJSONNesting.
    [[nodiscard]] std::optional<nlohmann::json> jsonValue() const;
    [[nodiscard]] RemoteConfigSource source() const { return source_; }

private:
    std::string text_;
    RemoteConfigSource source_ = RemoteConfigSource::staticValue;
};

class RemoteConfig : public std::enable_shared_from_this<RemoteConfig> {
public:
    using FetchCompletion =
        std::function<void(RemoteConfigFetchStatus, std::optional<RemoteConfigError>)>;
    using ActivateCompletion = std::function<void(bool changed, std::optional<RemoteConfigError>)>;

    // What tests and the command-line driver can impose on the next fetches and activations.
    struct Seams {
        // Simulated seconds between the request and its answer; above the fetch timeout the fetch
        // fails as timed out once the timeout has passed.
        Foundation::TimeInterval latency = 0;
        // Every fetch fails with this error, without reaching the source.
        std::optional<RemoteConfigError> fetchError;
        // Every fetch ends with this status and no error, without reaching the source (noFetchYet,
        // failure or throttled).
        std::optional<RemoteConfigFetchStatus> fetchStatus;
        // Every activation fails with this error and changes nothing.
        std::optional<RemoteConfigError> activationError;
    };

    RemoteConfig();
    RemoteConfig(const RemoteConfig&) = delete;
    RemoteConfig& operator=(const RemoteConfig&) = delete;

    // The current process's client: the same object every time within a process.
    [[nodiscard]] static std::shared_ptr<RemoteConfig> shared();

    [[nodiscard]] RemoteConfigSettings configSettings() const;
    // Applies to later fetches.
    void setConfigSettings(RemoteConfigSettings settings);

    // Fetches the document unless the last successful fetch is younger than `expirationDuration`
    // seconds, in which case it succeeds at once with the values already fetched. A document that is
    // not a JSON object is rejected whole: the fetch fails with the reason and the values fetched
    // before stay.
    void fetch(Foundation::TimeInterval expirationDuration, FetchCompletion completion);
    // Makes the values of the last successful fetch the active ones. `changed` tells whether the
    // active values differ from before; with nothing new fetched it is false and nothing changes.
    void activate(ActivateCompletion completion);

    // Reads of a key without an active value fall back to these.
    void setDefaults(std::map<std::string, std::string> defaults);
    // The keys whose current value comes from `source` (remote: the active fetched values;
    // defaultValue: the in-app defaults), sorted.
    [[nodiscard]] std::vector<std::string> allKeys(RemoteConfigSource source) const;
    [[nodiscard]] RemoteConfigValue configValue(const std::string& key) const;

    // The queue every completion runs on.
    [[nodiscard]] Foundation::DispatchQueue callbackQueue() const { return callbackQueue_; }
    [[nodiscard]] RemoteConfigFetchStatus lastFetchStatus() const;

    // Test and driver seams.
    void setDocumentSource(std::shared_ptr<RemoteConfigDocumentSource> source);
    void setSeams(Seams seams);
    // How many fetches reached the document source.
    [[nodiscard]] int sourceFetchCount() const;

private:
    struct FetchOutcome {
        RemoteConfigFetchStatus status = RemoteConfigFetchStatus::failure;
        std::optional<RemoteConfigError> error;
    };
    FetchOutcome performFetch(Foundation::TimeInterval expirationDuration,
                              Foundation::TimeInterval timeout);

    Foundation::DispatchQueue callbackQueue_;
    mutable std::mutex mutex_; // guards everything below
    RemoteConfigSettings settings_;
    Seams seams_;
    std::shared_ptr<RemoteConfigDocumentSource> source_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> active_;
    std::optional<std::map<std::string, std::string>> fetched_; // not yet activated
    std::optional<Foundation::TimeInterval> lastSuccessfulFetch_; // media time
    RemoteConfigFetchStatus lastFetchStatus_ = RemoteConfigFetchStatus::noFetchYet;
    int sourceFetchCount_ = 0;
};

// The values of a remote document: each member of the JSON object, texts as they stand and any
// other value as its JSON text. Throws RemoteConfigFetchError naming why a document is malformed
// (also when it nests deeper than Foundation::maximumJSONNesting, checked before it is parsed).
[[nodiscard]] std::map<std::string, std::string> decodeRemoteConfigDocument(const std::string& bytes);

} // namespace Backend
