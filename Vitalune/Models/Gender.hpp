#pragma once
// The person's sex as the profile, the questionnaires and the risk model record it.

#include <optional>

enum class Gender : int { female = 0, male = 1 };

// 0 gives female, 1 male; any other number nothing.
[[nodiscard]] inline std::optional<Gender> genderFromRawValue(int rawValue) {
    if (rawValue == 0) return Gender::female;
    if (rawValue == 1) return Gender::male;
    return std::nullopt;
}
