/*
 * Converts the push settings between JSON and values. PushesConfigSettings::decode hands each
 * present entry to PushInfo::decode, which looks the group text up in the enumeration table, and
 * the dotted path grows on the way down so that an error names the exact member. The from_json and
 * to_json functions let the JSON library's own conversions run the same code, decoding from an
 * empty path.
 */
#include "Vitalune/Models/RemoteConfig/PushesConfigSettings.hpp"

#include "Vitalune/Models/RemoteConfig/RemoteConfigJSONReader.hpp"

#include <ostream>

using RemoteConfigJSON::asString;
using RemoteConfigJSON::optional;
using RemoteConfigJSON::required;
using RemoteConfigJSON::requireObject;

namespace {

// The type check comes first: the number 1 fails with "expected a text", while "Free" fails with
// "unknown push group" because the match is case-sensitive.
PushGroup asPushGroup(const nlohmann::json& json, const std::string& path) {
    const auto group = pushGroupFromRawValue(asString(json, path));
    if (!group) throw RemoteConfigDecodingError(path, "unknown push group");
    return *group;
}

} // namespace

PushInfo PushInfo::decode(const nlohmann::json& json, const std::string& path) {
    requireObject(json, path);
    PushInfo info;
    info.group = required(json, "group", path, asPushGroup);
    info.time = required(json, "time", path, asString);
    return info;
}

PushesConfigSettings PushesConfigSettings::decode(const nlohmann::json& json,
                                                  const std::string& path) {
    requireObject(json, path);
    PushesConfigSettings settings;
    // Absence is accepted but a malformed entry is not dropped: {"morning": {"group": "free"}}
    // throws with the path "morning.time" when decoding starts from an empty path.
    settings.morning = optional(json, "morning", path, PushInfo::decode);
    settings.afternoon = optional(json, "afternoon", path, PushInfo::decode);
    return settings;
}

void from_json(const nlohmann::json& json, PushInfo& info) { info = PushInfo::decode(json); }

void to_json(nlohmann::json& json, const PushInfo& info) {
    json = nlohmann::json{{"group", std::string(rawValue(info.group))}, {"time", info.time}};
}

void from_json(const nlohmann::json& json, PushesConfigSettings& settings) {
    settings = PushesConfigSettings::decode(json);
}

void to_json(nlohmann::json& json, const PushesConfigSettings& settings) {
    // Starting from an empty object makes settings without entries come out as {} and not as null.
    json = nlohmann::json::object();
    if (settings.morning) json["morning"] = *settings.morning;
    if (settings.afternoon) json["afternoon"] = *settings.afternoon;
}

std::ostream& operator<<(std::ostream& out, const PushInfo& info) {
    return out << "{" << rawValue(info.group) << ", " << info.time << "}";
}
