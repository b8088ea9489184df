#include "AppDriver/AppRemoteSettings.hpp"

#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"
#include "Vitalune/Models/RemoteConfig/RemoteConfigDecodingError.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/JSONNesting.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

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
nlohmann::json builtInDocument() {
    const auto path = Foundation::Bundle::mainResourcePath() / "RemoteConfig" / "RemoteConfigDefaults.json";
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    auto document = nlohmann::json::parse(text.str(), nullptr, false);
    if (document.is_discarded() || !document.contains(activeSegment))
        throw AppRemoteSettingsError("the built-in settings cannot be read from " + path.string());
    return document;
}

nlohmann::json builtInSegment() { return builtInDocument().at(activeSegment); }

// The document's own settings of the active segment: an object, or a text holding one, as a
// remote value may be.
nlohmann::json ownSegment(const nlohmann::json& value) {
    auto segment = value.is_string() ? nlohmann::json::parse(value.get<std::string>(), nullptr, false)
                                     : value;
    if (!segment.is_object())
        throw AppRemoteSettingsError("\"" + activeSegment + "\" is not an object " + shapeHint);
    return segment;
}

// The number of single-character insertions, deletions and substitutions that turn `a` into `b`.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The note for `key`, which names no setting: a setting it may be a misspelling of, if any.
std::string unknownSettingNote(const std::string& key, const std::string& fate) {
    std::string note = "\"" + key + "\" is no setting of the app; " + fate;
    const auto& keys = MediaSourceSettings::codingKeys();
    const auto nearest = std::min_element(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
        return editDistance(key, a) < editDistance(key, b);
    });
    if (nearest != keys.end() && editDistance(key, *nearest) <= 2)
        note += " (did you mean \"" + std::string(*nearest) + "\"?)";
    return note;
}

// The built-in defaults' remote keys (the active segment and the store version).
bool namesBuiltInRemoteKey(const std::string& key) {
    static const auto keys = [] {
        std::vector<std::string> names;
        const auto document = builtInDocument();
        for (const auto& [name, value] : document.items()) names.push_back(name);
        return names;
    }();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace

std::string appRemoteSettingsDocument(const std::string& text, std::vector<std::string>* notes) {
    // Checked on the raw text first: copying or serialising a value nested far deeper would run
    // the stack out.
    if (!Foundation::isJSONNestingWithin(text))
        throw AppRemoteSettingsError("nested more than " +
                                     std::to_string(Foundation::maximumJSONNesting) +
                                     " levels deep " + shapeHint);
    auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) throw AppRemoteSettingsError("not JSON " + shapeHint);
    if (!document.is_object()) throw AppRemoteSettingsError("not a JSON object " + shapeHint);
    nlohmann::json overrides = nlohmann::json::object();
    for (auto entry = document.begin(); entry != document.end();) {
        if (namesSetting(entry.key())) {
            overrides[entry.key()] = entry.value();
            entry = document.erase(entry);
        } else {
            if (notes && !namesBuiltInRemoteKey(entry.key()))
                notes->push_back(unknownSettingNote(entry.key(), "it is served as a remote key as it stands"));
            ++entry;
        }
    }
    std::optional<nlohmann::json> own;
    if (document.contains(activeSegment)) {
        own = ownSegment(document.at(activeSegment));
        if (notes) {
            for (const auto& [key, value] : own->items())
                if (!namesSetting(key))
                    notes->push_back(unknownSettingNote(key, "\"" + activeSegment + "\" ignores it"));
        }
    }
    if (overrides.empty()) return text;
    auto segment = builtInSegment();
    if (own) segment.update(*own);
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
