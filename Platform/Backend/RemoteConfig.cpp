/*
 * Moves remote values through stages: fetch stores a decoded document as fetched, activate turns
 * it into the active set, and reads look in the active set before the defaults. Fetching and
 * activating both run on the serial callback queue, so they do not overlap, and a new document
 * stays invisible to readers until activate has run. The mutex is held for short state changes,
 * not while a document loads or a completion runs.
 */
#include "Backend/RemoteConfig.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/JSONNesting.hpp"
#include "Foundation/Process.hpp"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace Backend {

std::optional<nlohmann::json> RemoteConfigValue::jsonValue() const {
    if (!Foundation::isJSONNestingWithin(text_)) return std::nullopt;
    // The false argument makes the parser return a discarded value instead of throwing, so bad
    // text ends as an absent result.
    auto parsed = nlohmann::json::parse(text_, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

std::map<std::string, std::string> decodeRemoteConfigDocument(const std::string& bytes) {
    if (!Foundation::isJSONNestingWithin(bytes)) {
        throw RemoteConfigFetchError("The remote configuration document nests deeper than " +
                                     std::to_string(Foundation::maximumJSONNesting) + " levels");
    }
    const auto document = nlohmann::json::parse(bytes, nullptr, false);
    if (document.is_discarded()) {
        throw RemoteConfigFetchError("The remote configuration document is not JSON");
    }
    if (!document.is_object()) {
        throw RemoteConfigFetchError("The remote configuration document is not a JSON object");
    }
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : document.items()) {
        // A text member x is kept without its quotes, while the number 3 becomes the text 3 and
        // the list [1, 2] becomes [1,2]. The text "3" and the number 3 therefore end up the same.
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

RemoteConfig::RemoteConfig() : callbackQueue_("backend.remote-config") {
    // Read once, at construction; changing the variable later has no effect on this client. An
    // empty value gives a null source, just like an unset one.
    if (const char* address = std::getenv("VITALUNE_REMOTE_CONFIG")) {
        source_ = makeRemoteConfigDocumentSource(address);
    }
}

std::shared_ptr<RemoteConfig> RemoteConfig::shared() {
    return Foundation::Process::current().shared<RemoteConfig>();
}

RemoteConfigSettings RemoteConfig::configSettings() const {
    std::lock_guard lock(mutex_);
    return settings_;
}

void RemoteConfig::setConfigSettings(RemoteConfigSettings settings) {
    std::lock_guard lock(mutex_);
    settings_ = settings;
}

void RemoteConfig::fetch(Foundation::TimeInterval expirationDuration, FetchCompletion completion) {
    Foundation::TimeInterval latency = 0;
    Foundation::TimeInterval timeout = 0;
    {
        std::lock_guard lock(mutex_);
        // Latency and timeout are fixed at the call; the forced results, the age check and the
        // source are read when the job runs.
        latency = seams_.latency;
        timeout = settings_.fetchTimeout;
    }
    auto deliver = [weak = weak_from_this(), expirationDuration, timeout, latency,
                    completion = std::move(completion)] {
        const auto self = weak.lock();
        if (!self) return;
        FetchOutcome outcome;
        // With latency 90 and timeout 60 the job runs after 60 seconds and fails without trying
        // the source; with 60 and 60 it goes on to performFetch.
        if (latency > timeout) {
            outcome.error = RemoteConfigError{"The request timed out."};
        } else {
            outcome = self->performFetch(expirationDuration, timeout);
        }
        {
            // Recorded before the completion is called, so lastFetchStatus already agrees inside
            // it.
            std::lock_guard lock(self->mutex_);
            self->lastFetchStatus_ = outcome.status;
        }
        if (completion) completion(outcome.status, outcome.error);
    };
    callbackQueue_.asyncAfter(latency > timeout ? timeout : latency, std::move(deliver));
}

RemoteConfig::FetchOutcome RemoteConfig::performFetch(Foundation::TimeInterval expirationDuration,
                                                      Foundation::TimeInterval timeout) {
    std::shared_ptr<RemoteConfigDocumentSource> source;
    {
        std::lock_guard lock(mutex_);
        if (seams_.fetchError) return {RemoteConfigFetchStatus::failure, seams_.fetchError};
        if (seams_.fetchStatus) return {*seams_.fetchStatus, std::nullopt};
        const auto now = Foundation::currentMediaTime();
        // With a duration of 3600 and a success at 1000, a fetch at 4599 is answered without the
        // source and one at 4600 goes to it.
        if (lastSuccessfulFetch_ && now - *lastSuccessfulFetch_ < expirationDuration) {
            return {RemoteConfigFetchStatus::success, std::nullopt};
        }
        // The copied pointer keeps the source alive through the fetch even if setDocumentSource
        // replaces it, and lets the mutex go before a possibly long wait.
        source = source_;
        ++sourceFetchCount_;
    }
    if (!source) {
        return {RemoteConfigFetchStatus::failure,
                RemoteConfigError{"The remote configuration is not available"}};
    }
    try {
        // Loading and decoding finish before any state is touched, so a throw leaves the earlier
        // values and their fetch time in place.
        auto values = decodeRemoteConfigDocument(source->fetchDocument(timeout));
        std::lock_guard lock(mutex_);
        fetched_ = std::move(values);
        lastSuccessfulFetch_ = Foundation::currentMediaTime();
        return {RemoteConfigFetchStatus::success, std::nullopt};
    } catch (const std::exception& error) {
        return {RemoteConfigFetchStatus::failure, RemoteConfigError{error.what()}};
    }
}

void RemoteConfig::activate(ActivateCompletion completion) {
    callbackQueue_.async([weak = weak_from_this(), completion = std::move(completion)] {
        const auto self = weak.lock();
        if (!self) return;
        bool changed = false;
        std::optional<RemoteConfigError> error;
        {
            std::lock_guard lock(self->mutex_);
            if (self->seams_.activationError) {
                // A forced error leaves the fetched values waiting, so an activation after the
                // seam is lifted can still apply them.
                error = self->seams_.activationError;
            } else if (self->fetched_) {
                // Compared before the move empties the fetched map. The new set replaces the old
                // one whole: a key missing from it falls back to its default.
                changed = *self->fetched_ != self->active_;
                self->active_ = std::move(*self->fetched_);
                // A moved-from optional still counts as filled; without the reset the next
                // activate would install the leftover map.
                self->fetched_.reset();
            }
        }
        if (completion) completion(changed, error);
    });
}

void RemoteConfig::setDefaults(std::map<std::string, std::string> defaults) {
    std::lock_guard lock(mutex_);
    defaults_ = std::move(defaults);
}

std::vector<std::string> RemoteConfig::allKeys(RemoteConfigSource source) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> keys;
    if (source == RemoteConfigSource::remote) {
        for (const auto& entry : active_) keys.push_back(entry.first);
    } else if (source == RemoteConfigSource::defaultValue) {
        for (const auto& entry : defaults_) {
            // With active keys a and b and defaults b and c, only c is listed, as b is answered
            // from the active values.
            if (!active_.contains(entry.first)) keys.push_back(entry.first);
        }
    }
    return keys;
}

RemoteConfigValue RemoteConfig::configValue(const std::string& key) const {
    std::lock_guard lock(mutex_);
    if (const auto found = active_.find(key); found != active_.end()) {
        return {found->second, RemoteConfigSource::remote};
    }
    if (const auto found = defaults_.find(key); found != defaults_.end()) {
        return {found->second, RemoteConfigSource::defaultValue};
    }
    return {};
}

RemoteConfigFetchStatus RemoteConfig::lastFetchStatus() const {
    std::lock_guard lock(mutex_);
    return lastFetchStatus_;
}

void RemoteConfig::setDocumentSource(std::shared_ptr<RemoteConfigDocumentSource> source) {
    std::lock_guard lock(mutex_);
    source_ = std::move(source);
}

void RemoteConfig::setSeams(Seams seams) {
    // All seams are replaced together, so a field left at its initial value lifts what was imposed
    // before.
    std::lock_guard lock(mutex_);
    seams_ = std::move(seams);
}

int RemoteConfig::sourceFetchCount() const {
    std::lock_guard lock(mutex_);
    return sourceFetchCount_;
}

} // namespace Backend
