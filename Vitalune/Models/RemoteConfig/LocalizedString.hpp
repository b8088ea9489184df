#pragma once
// A remotely supplied plain text in 34 languages (the slots of LocalizedText::languages()):
// English required, the other 33 optional. `current()` picks the device's language, falling back
// to English. Decoded only; a value.

#include "Vitalune/Models/RemoteConfig/LocalizedText.hpp"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

struct LocalizedString {
    std::string en;
    // Slots 1 to 33 of LocalizedText::languages(); slot 0 is unused (English lives in `en`).
    std::array<std::optional<std::string>, LocalizedText::languageCount> others;

    [[nodiscard]] static LocalizedString english(std::string text);

    // "en" is required; any other present, non-null entry that is not a text fails the whole
    // record. Throws RemoteConfigDecodingError.
    [[nodiscard]] static LocalizedString decode(const nlohmann::json& json,
                                                const std::string& path = {});

    // The text whose field name equals `languageCode` when present (an empty text included);
    // otherwise, and without a language code, the English text.
    [[nodiscard]] const std::string& value(std::optional<std::string_view> languageCode) const;
    // value() for the current locale's language code.
    [[nodiscard]] const std::string& current() const;

    bool operator==(const LocalizedString&) const = default;
};

void from_json(const nlohmann::json& json, LocalizedString& text);
std::ostream& operator<<(std::ostream& out, const LocalizedString& text);
