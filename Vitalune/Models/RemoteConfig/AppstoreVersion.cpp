/*
 * Reads the store version record from JSON, fetches its built-in default from the shared defaults
 * object and prints it. decode fills a local record field by field and gives up at the first bad
 * one, so from_json changes its target only after a complete read.
 */
#include "Vitalune/Models/RemoteConfig/AppstoreVersion.hpp"

#include "Vitalune/Models/RemoteConfig/RemoteConfigBuiltInDefaults.hpp"
#include "Vitalune/Models/RemoteConfig/RemoteConfigJSONReader.hpp"

#include <ostream>

using RemoteConfigJSON::asBool;
using RemoteConfigJSON::asString;
using RemoteConfigJSON::optional;
using RemoteConfigJSON::required;
using RemoteConfigJSON::requireObject;

AppstoreVersion AppstoreVersion::decode(const nlohmann::json& json, const std::string& path) {
    requireObject(json, path);
    AppstoreVersion version;
    version.version = required(json, "version", path, asString);
    version.minimumAvailableVersion = optional(json, "minimum_available_version", path, asString);
    version.forceUpdate = required(json, "force_update", path, asBool);
    version.title = required(json, "title", path, LocalizedText::decode);
    version.description = required(json, "description", path, LocalizedText::decode);
    return version;
}

AppstoreVersion AppstoreVersion::builtInDefault() {
    return RemoteConfigBuiltInDefaults::shared().appstoreVersion();
}

void from_json(const nlohmann::json& json, AppstoreVersion& version) {
    version = AppstoreVersion::decode(json);
}

// A record with version 2.1, no minimum and no forced update prints as {version 2.1, minimum none,
// force false, ...}, with the two texts following in LocalizedText's own format.
std::ostream& operator<<(std::ostream& out, const AppstoreVersion& version) {
    return out << "{version " << version.version << ", minimum "
               << version.minimumAvailableVersion.value_or("none") << ", force "
               << (version.forceUpdate ? "true" : "false") << ", title " << version.title
               << ", description " << version.description << "}";
}
