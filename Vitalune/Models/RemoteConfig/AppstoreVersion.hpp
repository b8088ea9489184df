#pragma once
// Which store version is current, from which version the installed app may still be used, whether
// updating is mandatory and what the update notice says ("appstore_version" of the remote
// settings). Data only: readers compare versions themselves. Decoded only; a value.

#include "Vitalune/Models/RemoteConfig/LocalizedText.hpp"

#include <nlohmann/json_fwd.hpp>

#include <iosfwd>
#include <optional>
#include <string>

struct AppstoreVersion {
    std::string version;
    std::optional<std::string> minimumAvailableVersion;
    bool forceUpdate = false;
    LocalizedText title;
    LocalizedText description;

    // "version", "force_update", "title" and "description" are required; "minimum_available_version"
    // may be absent or null. Throws RemoteConfigDecodingError.
    [[nodiscard]] static AppstoreVersion decode(const nlohmann::json& json,
                                                const std::string& path = {});
    // Version "0", no minimum, no forced update, empty English title and description.
    [[nodiscard]] static AppstoreVersion builtInDefault();

    bool operator==(const AppstoreVersion&) const = default;
};

void from_json(const nlohmann::json& json, AppstoreVersion& version);
std::ostream& operator<<(std::ostream& out, const AppstoreVersion& version);
