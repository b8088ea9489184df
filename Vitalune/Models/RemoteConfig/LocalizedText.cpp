/*
 * Decodes, selects and prints a text whose language entries may carry a font size and a hidden
 * flag. The languages table drives all of it: its index is the slot in others, its field name is
 * matched against language codes and its JSON key is looked up by decode. value falls back to
 * English, while entry reports a language that has no text as empty.
 */
#include "Vitalune/Models/RemoteConfig/LocalizedText.hpp"

#include "Vitalune/Models/RemoteConfig/RemoteConfigJSONReader.hpp"

#include "Foundation/Locale.hpp"

#include <ostream>

using RemoteConfigJSON::optional;
using RemoteConfigJSON::required;
using RemoteConfigJSON::requireObject;

const std::array<LocalizedText::Language, LocalizedText::languageCount>& LocalizedText::languages() {
    // "en" must stay first, because the loops over the slots start at 1 and take English from the
    // en member instead. Static storage keeps the returned reference good after the call.
    static constexpr std::array<Language, languageCount> table{{
        {"en", "en"},         {"ru", "ru"},         {"es", "es"}, {"ja", "ja"},
        {"zhHans", "zh-Hans"}, {"zhHant", "zh-Hant"}, {"zhHK", "zh-HK"}, {"ar", "ar"},
        {"de", "de"},         {"fr", "fr"},         {"hi", "hi"}, {"it", "it"},
        {"vi", "vi"},         {"ca", "ca"},         {"hr", "hr"}, {"cs", "cs"},
        {"da", "da"},         {"nl", "nl"},         {"fi", "fi"}, {"el", "el"},
        {"he", "he"},         {"hu", "hu"},         {"id", "id"}, {"ko", "ko"},
        {"ms", "ms"},         {"nb", "nb"},         {"pl", "pl"}, {"pt", "pt"},
        {"ro", "ro"},         {"sk", "sk"},         {"sv", "sv"}, {"th", "th"},
        {"tr", "tr"},         {"uk", "uk"},
    }};
    return table;
}

LocalizedText LocalizedText::english(std::string text) {
    LocalizedText localized;
    localized.en.text = std::move(text);
    return localized;
}

LocalizedText LocalizedText::decode(const nlohmann::json& json, const std::string& path) {
    requireObject(json, path);
    LocalizedText text;
    text.en = required(json, "en", path, ConfiguratedText::decode);
    for (std::size_t i = 1; i < languageCount; ++i) {
        text.others[i] =
            optional(json, std::string(languages()[i].jsonKey), path, ConfiguratedText::decode);
    }
    return text;
}

const ConfiguratedText& LocalizedText::value(std::optional<std::string_view> languageCode) const {
    if (!languageCode) return en;
    for (std::size_t i = 1; i < languageCount; ++i) {
        // Both conditions must hold, so a known language without an entry runs on to the English
        // return: "fr" with no French slot gives en.
        if (languages()[i].fieldName == *languageCode && others[i]) return *others[i];
    }
    return en;
}

const ConfiguratedText& LocalizedText::currentLanguageValue() const {
    // code must live until value returns, since the view passed on points into it. The result
    // refers to this object, not to code.
    const auto code = Foundation::Locale::current().languageCode();
    return value(code ? std::optional<std::string_view>(*code) : std::nullopt);
}

// Returns a copy. It matches field names and not JSON keys, so "zhHans" finds its slot while
// "zh-Hans" finds none.
std::optional<ConfiguratedText> LocalizedText::entry(std::string_view fieldName) const {
    // English is answered first because decode never fills others[0].
    if (fieldName == "en") return en;
    for (std::size_t i = 1; i < languageCount; ++i) {
        if (languages()[i].fieldName == fieldName) return others[i];
    }
    return std::nullopt;
}

void from_json(const nlohmann::json& json, LocalizedText& text) { text = LocalizedText::decode(json); }

std::ostream& operator<<(std::ostream& out, const LocalizedText& text) {
    out << "{en " << text.en;
    for (std::size_t i = 1; i < LocalizedText::languageCount; ++i) {
        if (text.others[i]) out << ", " << LocalizedText::languages()[i].fieldName << " " << *text.others[i];
    }
    return out << "}";
}
