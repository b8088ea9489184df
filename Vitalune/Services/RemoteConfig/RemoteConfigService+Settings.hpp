#pragma once
// The typed view of the remote values in force. Each member is decoded from the client's current
// values on its first read and kept, so a record's answers never change once read; a fresh record
// decodes afresh. Never fails: a key that is absent, not JSON or not decodable falls back silently
// (the media source to "organic", then the built-in defaults; the store version to its built-in
// default; the podcast source to absent). Made by RemoteConfigService; read on the main thread
// and on the client's queue, so each member is filled once under its own once-flag.

#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"

#include "Vitalune/Models/PodcastSource.hpp"
#include "Vitalune/Models/RemoteConfig/AppstoreVersion.hpp"
#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"
#include "Vitalune/Models/RemoteConfig/RateUsConfigSettings.hpp"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

class RemoteConfigService::Settings {
public:
    Settings(std::shared_ptr<Backend::RemoteConfig> remoteConfig,
             std::shared_ptr<RemoteConfigSessionSource> sessionService);
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    [[nodiscard]] const std::shared_ptr<Backend::RemoteConfig>& remoteConfig() const {
        return remoteConfig_;
    }

    // mediaSource(for: "") on first read.
    [[nodiscard]] MediaSourceSettings mediaSource() const;
    // The key's settings, else those of "organic", else the built-in defaults. A successful decode
    // seeds the heart-age values in the user defaults.
    [[nodiscard]] MediaSourceSettings mediaSource(const std::string& key) const;
    [[nodiscard]] AppstoreVersion appstoreVersion() const;
    // The rate-us switches of mediaSource().
    [[nodiscard]] RateUsConfigSettings rateUs() const;
    [[nodiscard]] std::optional<PodcastSource> podcastSource() const;

private:
    void seedHeartAge(const MediaSourceSettings& settings) const;

    std::shared_ptr<Backend::RemoteConfig> remoteConfig_;
    std::shared_ptr<RemoteConfigSessionSource> sessionService_;

    mutable std::once_flag mediaSourceOnce_;
    mutable MediaSourceSettings mediaSource_;
    mutable std::once_flag appstoreVersionOnce_;
    mutable AppstoreVersion appstoreVersion_;
    mutable std::once_flag rateUsOnce_;
    mutable RateUsConfigSettings rateUs_;
    mutable std::once_flag podcastSourceOnce_;
    mutable std::optional<PodcastSource> podcastSource_;
};
