#pragma once
// The built-in remote settings: the resource document "RemoteConfig/RemoteConfigDefaults.json",
// laid out like a remote document (remote key to value), decoded once per process by the records'
// own decoders. A shared instance of the Process; immutable once made, so any thread may read it.

#include "Vitalune/Models/RemoteConfig/AppstoreVersion.hpp"
#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class RemoteConfigBuiltInDefaults {
public:
    // The current process's defaults, read from resourcePath() on first use.
    [[nodiscard]] static RemoteConfigBuiltInDefaults& shared();
    [[nodiscard]] static std::filesystem::path resourcePath();

    // Reads and decodes `path`. A file that is missing or does not decode is a programmer's error:
    // the built-in settings ship with the program. Throws RemoteConfigDecodingError or
    // std::runtime_error so that tests can check a broken document.
    explicit RemoteConfigBuiltInDefaults(const std::filesystem::path& path);

    // The record under "organic".
    [[nodiscard]] const MediaSourceSettings& mediaSource() const { return mediaSource_; }
    // The record under "appstore_version".
    [[nodiscard]] const AppstoreVersion& appstoreVersion() const { return appstoreVersion_; }
    // The document's value under the remote key `key` as it stands; none when it has none.
    [[nodiscard]] std::optional<nlohmann::json> value(const std::string& key) const;

private:
    MediaSourceSettings mediaSource_;
    AppstoreVersion appstoreVersion_;
    nlohmann::json document_;
};
