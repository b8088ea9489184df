#pragma once
// The coach chat mode chosen by the remote settings.

#include "Vitalune/Models/RemoteConfig/RemoteConfigEnumeration.hpp"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

enum class ChatTestingMode { off, ai };

inline constexpr std::array chatTestingModeRawValues{
    std::pair{ChatTestingMode::off, std::string_view("off")},
    std::pair{ChatTestingMode::ai, std::string_view("ai")},
};

[[nodiscard]] inline std::string_view rawValue(ChatTestingMode value) {
    return rawValueIn<ChatTestingMode>(chatTestingModeRawValues, value);
}
[[nodiscard]] inline std::optional<ChatTestingMode> chatTestingModeFromRawValue(std::string_view text) {
    return caseIn<ChatTestingMode>(chatTestingModeRawValues, text);
}
