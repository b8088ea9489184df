/*
 * Reads a plain text in many languages from JSON and picks the one for a language code. Names and
 * keys come from LocalizedText's table, so a slot index means the same language in both types.
 * current asks the locale for its code and hands it to value, which does the choosing.
 */
#include "Vitalune/Models/RemoteConfig/LocalizedString.hpp"

#include "Vitalune/Models/RemoteConfig/RemoteConfigJSONReader.hpp"

#include "Foundation/Locale.hpp"

#include <ostream>

using RemoteConfigJSON::asString;
using RemoteConfigJSON::optional;
using RemoteConfigJSON::required;
using RemoteConfigJSON::requireObject;

LocalizedString LocalizedString::english(std::string text) {
    LocalizedString localized;
    localized.en = std::move(text);
    return localized;
}

LocalizedString LocalizedString::decode(const nlohmann::json& json, const std::string& path) {
    requireObject(json, path);
    LocalizedString text;
    text.en = required(json, "en", path, asString);
    const auto& languages = LocalizedText::languages();
    // Starts at 1 because slot 0 is English, already read as a required entry above.
    for (std::size_t i = 1; i < LocalizedText::languageCount; ++i)
        text.others[i] = optional(json, std::string(languages[i].jsonKey), path, asString);
    return text;
}

// Returns a reference into this object, so the object must stay alive while the text is in use.
// With "de" and no German text, no later slot matches either and the loop ends at English.
const std::string& LocalizedString::value(std::optional<std::string_view> languageCode) const {
    if (!languageCode) return en;
    const auto& languages = LocalizedText::languages();
    for (std::size_t i = 1; i < LocalizedText::languageCount; ++i)
        if (languages[i].fieldName == *languageCode && others[i]) return *others[i];
    return en;
}

const std::string& LocalizedString::current() const {
    const auto code = Foundation::Locale::current().languageCode();
    return value(code ? std::optional<std::string_view>(*code) : std::nullopt);
}

void from_json(const nlohmann::json& json, LocalizedString& text) {
    text = LocalizedString::decode(json);
}

std::ostream& operator<<(std::ostream& out, const LocalizedString& text) {
    out << "{en \"" << text.en << "\"";
    for (std::size_t i = 1; i < LocalizedText::languageCount; ++i)
        if (text.others[i])
            out << ", " << LocalizedText::languages()[i].fieldName << " \"" << *text.others[i] << "\"";
    return out << "}";
}
