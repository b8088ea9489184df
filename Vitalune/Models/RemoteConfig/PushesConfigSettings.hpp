#pragma once
// The remotely configured morning and afternoon pushes ("pushes" of the media-source settings):
// the user group each is meant for and a free-text time that nothing parses. Values.

#include "Vitalune/Models/RemoteConfig/RemoteConfigEnumeration.hpp"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

enum class PushGroup { all, free, paid };

inline constexpr std::array pushGroupRawValues{
    std::pair{PushGroup::all, std::string_view("all")},
    std::pair{PushGroup::free, std::string_view("free")},
    std::pair{PushGroup::paid, std::string_view("paid")},
};

[[nodiscard]] inline std::string_view rawValue(PushGroup value) {
    return rawValueIn<PushGroup>(pushGroupRawValues, value);
}
[[nodiscard]] inline std::optional<PushGroup> pushGroupFromRawValue(std::string_view text) {
    return caseIn<PushGroup>(pushGroupRawValues, text);
}

struct PushInfo {
    PushGroup group = PushGroup::all;
    std::string time;

    // "group" and "time" are required. Throws RemoteConfigDecodingError.
    [[nodiscard]] static PushInfo decode(const nlohmann::json& json, const std::string& path = {});
    bool operator==(const PushInfo&) const = default;
};

struct PushesConfigSettings {
    std::optional<PushInfo> morning;
    std::optional<PushInfo> afternoon;

    // Both entries are optional; null counts as absent. Throws RemoteConfigDecodingError.
    [[nodiscard]] static PushesConfigSettings decode(const nlohmann::json& json,
                                                     const std::string& path = {});
    bool operator==(const PushesConfigSettings&) const = default;
};

void from_json(const nlohmann::json& json, PushInfo& info);
void to_json(nlohmann::json& json, const PushInfo& info);
void from_json(const nlohmann::json& json, PushesConfigSettings& settings);
// Writes "morning" and "afternoon" only for entries that are present.
void to_json(nlohmann::json& json, const PushesConfigSettings& settings);
std::ostream& operator<<(std::ostream& out, const PushInfo& info);
