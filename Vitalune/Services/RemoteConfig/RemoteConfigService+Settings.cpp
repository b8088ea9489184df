/*
 * Decodes remote values lazily into typed records and remembers each result under its own
 * once-flag. rateUs() reads through mediaSource(), whose successful decode also seeds the
 * heart-age defaults by way of the session, so a first read can write user defaults.
 */
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"

#include "Vitalune/Services/RemoteConfig/RemoteConfigDecoding.hpp"

#include "Foundation/UserDefaults.hpp"

namespace {

const std::string organicKey = "organic";

} // namespace

// Nothing is decoded here; values are those the client holds at the first read, not at
// construction.
RemoteConfigService::Settings::Settings(std::shared_ptr<Backend::RemoteConfig> remoteConfig,
                                        std::shared_ptr<RemoteConfigSessionSource> sessionService)
    : remoteConfig_(std::move(remoteConfig)), sessionService_(std::move(sessionService)) {}

MediaSourceSettings RemoteConfigService::Settings::mediaSource() const {
    std::call_once(mediaSourceOnce_, [this] { mediaSource_ = mediaSource(""); });
    return mediaSource_;
}

MediaSourceSettings RemoteConfigService::Settings::mediaSource(const std::string& key) const {
    if (auto decoded = decodeRemoteKey<MediaSourceSettings>(*remoteConfig_, key)) {
        seedHeartAge(*decoded);
        return std::move(*decoded);
    }
    // Stops the recursion: an undecodable key tries "organic" once, and a failing "organic" ends
    // in the built-in defaults, which seed nothing.
    if (key == organicKey) return MediaSourceSettings::builtInDefaults();
    return mediaSource(organicKey);
}

void RemoteConfigService::Settings::seedHeartAge(const MediaSourceSettings& settings) const {
    const auto completed =
        sessionService_->userDefaults()->optionalBool("didHeartAgeScreenCompleted").value_or(false);
    const auto heartAge = sessionService_->heartAgeUserDefaults();
    // Just a negative stored count is replaced; an absent one stays absent. With -1 stored and a
    // remote count of 5, the result is 5, or 3 if the heart-age screen was completed.
    if (const auto count = heartAge->optionalInt("heartAgeMeasurementCount"); count && *count < 0) {
        heartAge->set(completed ? 3 : settings._heartAgeMeasurementCount.value_or(3),
                      "heartAgeMeasurementCount");
    }
    // For a completed screen the end date is put 60 seconds in the past and the time becomes 0;
    // otherwise the end date is cleared and the remote time, or 0, is stored.
    if (const auto time = heartAge->optionalInt("heartAgeCalculationTime"); time && *time < 0) {
        sessionService_->setHeartAgeCalculatingEndDate(
            completed ? std::optional(Foundation::Date::now().addingTimeInterval(-60))
                      : std::nullopt);
        heartAge->set(completed ? 0 : settings._heartAgeCalculationTime.value_or(0),
                      "heartAgeCalculationTime");
    }
}

AppstoreVersion RemoteConfigService::Settings::appstoreVersion() const {
    std::call_once(appstoreVersionOnce_, [this] {
        appstoreVersion_ = decodeRemoteKey<AppstoreVersion>(*remoteConfig_, "appstore_version")
                               .value_or(AppstoreVersion::builtInDefault());
    });
    return appstoreVersion_;
}

RateUsConfigSettings RemoteConfigService::Settings::rateUs() const {
    // The nested call_once uses a different flag, so it cannot wait on itself.
    std::call_once(rateUsOnce_, [this] { rateUs_ = mediaSource().rateUsSettings; });
    return rateUs_;
}

std::optional<PodcastSource> RemoteConfigService::Settings::podcastSource() const {
    // An absent result is remembered as well; the key is not tried again by this record.
    std::call_once(podcastSourceOnce_, [this] {
        podcastSource_ = decodeRemoteKey<PodcastSource>(*remoteConfig_, "podcast_organic");
    });
    return podcastSource_;
}
