#pragma once
// The person's sex as the profile, the questionnaires and the risk model record it, with its raw
// texts ("female", "male") and its localised titles ("Localization" table of the main bundle,
// read anew on every call).

#include <array>
#include <optional>
#include <string>
#include <string_view>

enum class Gender : int { female = 0, male = 1 };

// `allCases`: female, then male.
inline constexpr std::array<Gender, 2> allGenders{Gender::female, Gender::male};

// 0 gives female, 1 male; any other number nothing.
[[nodiscard]] inline std::optional<Gender> genderFromRawValue(int rawValue) {
    if (rawValue == 0) return Gender::female;
    if (rawValue == 1) return Gender::male;
    return std::nullopt;
}

[[nodiscard]] constexpr std::string_view rawValue(Gender gender) {
    return gender == Gender::female ? "female" : "male";
}
// Exact and case-sensitive: "female" and "male"; any other text ("Male", "other") nothing.
[[nodiscard]] std::optional<Gender> genderFromRawValue(std::string_view rawValue);

// "common_words_female" or "common_words_male".
[[nodiscard]] constexpr std::string_view titleKey(Gender gender) {
    return gender == Gender::female ? "common_words_female" : "common_words_male";
}
// The localised title.
[[nodiscard]] std::string title(Gender gender);
// `init(localizedTitle:)`: the value whose lower-cased title equals the lower-cased text, the
// male title tried first; no trimming, so a text with spaces around it gives nothing.
[[nodiscard]] std::optional<Gender> genderFromLocalizedTitle(std::string_view text);
