/*
 * Maps the readiness variant to and from its text through a single table; MediaSourceSettings
 * decodes its readiness_feature entry with the text lookup.
 */
#pragma once
// The readiness variant the remote settings switch on.

#include "Vitalune/Models/RemoteConfig/RemoteConfigEnumeration.hpp"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

enum class ReadinessType { off, card, full };

inline constexpr std::array readinessTypeRawValues{
    std::pair{ReadinessType::off, std::string_view("off")},
    std::pair{ReadinessType::card, std::string_view("card")},
    std::pair{ReadinessType::full, std::string_view("full")},
};

[[nodiscard]] inline std::string_view rawValue(ReadinessType value) {
    return rawValueIn<ReadinessType>(readinessTypeRawValues, value);
}
// The settings decoder turns an empty result into a decoding error; the text "card" gives
// ReadinessType::card.
[[nodiscard]] inline std::optional<ReadinessType> readinessTypeFromRawValue(std::string_view text) {
    return caseIn<ReadinessType>(readinessTypeRawValues, text);
}
