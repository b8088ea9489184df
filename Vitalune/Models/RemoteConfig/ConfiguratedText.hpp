#pragma once
// One language's entry of a remotely configured text: the text with an optional font size (points)
// and an optional hidden flag, which are kept but acted on by no screen. Decoded only; a value.

#include <nlohmann/json_fwd.hpp>

#include <iosfwd>
#include <optional>
#include <string>

struct ConfiguratedText {
    std::string text;
    std::optional<double> fontSize; // points
    std::optional<bool> _hidden;

    // "text" is required; "font_size" and "hidden" may be absent or null. Throws
    // RemoteConfigDecodingError.
    [[nodiscard]] static ConfiguratedText decode(const nlohmann::json& json,
                                                 const std::string& path = {});
    bool operator==(const ConfiguratedText&) const = default;
};

void from_json(const nlohmann::json& json, ConfiguratedText& text);
std::ostream& operator<<(std::ostream& out, const ConfiguratedText& text);
