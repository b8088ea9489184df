#pragma once
// A remotely configured text in 34 languages: one ConfiguratedText per language, English required,
// the other 33 optional. Readers take the entry of the device's language, falling back to English.
// Decoded only; a value.

#include "Vitalune/Models/RemoteConfig/ConfiguratedText.hpp"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

struct LocalizedText {
    static constexpr std::size_t languageCount = 34;

    // A language slot: the field name (compared with a locale's language code) and its JSON key.
    // Only the three Chinese slots have keys that differ from their names.
    struct Language {
        std::string_view fieldName;
        std::string_view jsonKey;
    };
    // The slots in declaration order; "en" is the first.
    [[nodiscard]] static const std::array<Language, languageCount>& languages();

    ConfiguratedText en;
    // Slots 1 to 33 of languages(); slot 0 is unused (English lives in `en`).
    std::array<std::optional<ConfiguratedText>, languageCount> others;

    // An English-only text.
    [[nodiscard]] static LocalizedText english(std::string text);

    // "en" is required; any other present, non-null entry that fails fails the whole text. Throws
    // RemoteConfigDecodingError.
    [[nodiscard]] static LocalizedText decode(const nlohmann::json& json,
                                              const std::string& path = {});

    // The entry whose field name equals `languageCode` when present; otherwise (and without a
    // language code) the English entry. Chinese codes match no field name and get English.
    [[nodiscard]] const ConfiguratedText& value(std::optional<std::string_view> languageCode) const;
    // value() for the current locale's language code.
    [[nodiscard]] const ConfiguratedText& currentLanguageValue() const;
    // The entry by field name ("de", "zhHans"), absent when the text has none.
    [[nodiscard]] std::optional<ConfiguratedText> entry(std::string_view fieldName) const;

    bool operator==(const LocalizedText&) const = default;
};

void from_json(const nlohmann::json& json, LocalizedText& text);
std::ostream& operator<<(std::ostream& out, const LocalizedText& text);
