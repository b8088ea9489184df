#include "AppDriver/AppRemoteSettings.hpp"

#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"
#include "Vitalune/Models/RemoteConfig/RemoteConfigDecodingError.hpp"

#include "Foundation/Bundle.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

const std::string activeSegment = "organic";
const std::string shapeHint =
    "(the settings are a flat object such as {\"startup_measurement\": \"none\"}, or a remote "
    "document with them under \"organic\")";

bool namesSetting(const std::string& key) {
    const auto& keys = MediaSourceSettings::codingKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The built-in defaults' settings of the active segment, as they stand in the resource. Read
// from the program's resources, so that a file is checked before the app's process starts.
nlohmann::json builtInSegment() {
    const auto path = Foundation::Bundle::mainResourcePath() / "RemoteConfig" / "RemoteConfigDefaults.json";
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const auto document = nlohmann::json::parse(text.str(), nullptr, false);
    if (document.is_discarded() || !document.contains(activeSegment))
        throw AppRemoteSettingsError("the built-in settings cannot be read from " + path.string());
    return document.at(activeSegment);
}

// The document's own settings of the active segment: an object, or a text holding one, as a
// remote value may be.
nlohmann::json ownSegment(const nlohmann::json& value) {
    auto segment = value.is_string() ? nlohmann::json::parse(value.get<std::string>(), nullptr, false)
                                     : value;
    if (!segment.is_object())
        throw AppRemoteSettingsError("\"" + activeSegment + "\" is not an object " + shapeHint);
    return segment;
}

} // namespace

std::string appRemoteSettingsDocument(const std::string& text) {
    auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) throw AppRemoteSettingsError("not JSON " + shapeHint);
    if (!document.is_object()) throw AppRemoteSettingsError("not a JSON object " + shapeHint);
    nlohmann::json overrides = nlohmann::json::object();
    for (auto entry = document.begin(); entry != document.end();) {
        if (namesSetting(entry.key())) {
            overrides[entry.key()] = entry.value();
            entry = document.erase(entry);
        } else {
            ++entry;
        }
    }
    if (overrides.empty()) return text;
    auto segment = builtInSegment();
    if (document.contains(activeSegment)) segment.update(ownSegment(document.at(activeSegment)));
    segment.update(overrides);
    try {
        (void)MediaSourceSettings::decode(segment);
    } catch (const RemoteConfigDecodingError& error) {
        throw AppRemoteSettingsError(std::string(error.what()) + " " + shapeHint);
    }
    document[activeSegment] = std::move(segment);
    return document.dump();
}

std::string AppRemoteSettingsSource::fetchDocument(Foundation::TimeInterval timeout) {
    try {
        return appRemoteSettingsDocument(file_.fetchDocument(timeout));
    } catch (const AppRemoteSettingsError& error) {
        throw Backend::RemoteConfigFetchError(description() + ": " + error.what());
    }
}
