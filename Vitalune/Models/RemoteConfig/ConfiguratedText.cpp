/*
 * Reads one text entry with its two optional attributes from JSON and prints it, keeping an
 * attribute that was not sent distinct from one sent with a value.
 */
#include "Vitalune/Models/RemoteConfig/ConfiguratedText.hpp"

#include "Vitalune/Models/RemoteConfig/RemoteConfigJSONReader.hpp"

#include <ostream>

using RemoteConfigJSON::asBool;
using RemoteConfigJSON::asDouble;
using RemoteConfigJSON::asString;
using RemoteConfigJSON::optional;
using RemoteConfigJSON::required;
using RemoteConfigJSON::requireObject;

ConfiguratedText ConfiguratedText::decode(const nlohmann::json& json, const std::string& path) {
    requireObject(json, path);
    ConfiguratedText text;
    text.text = required(json, "text", path, asString);
    text.fontSize = optional(json, "font_size", path, asDouble);
    text._hidden = optional(json, "hidden", path, asBool);
    return text;
}

void from_json(const nlohmann::json& json, ConfiguratedText& text) {
    text = ConfiguratedText::decode(json);
}

std::ostream& operator<<(std::ostream& out, const ConfiguratedText& text) {
    out << "{\"" << text.text << "\"";
    if (text.fontSize) out << ", font " << *text.fontSize;
    // The outer test asks whether the flag was sent, the inner one what it says: a sent false
    // still prints, as in {"Hi", font 17.5, hidden false}.
    if (text._hidden) out << ", hidden " << (*text._hidden ? "true" : "false");
    return out << "}";
}
