/*
 * Ties each onboarding variant to its settings text, with a single table behind both the writing
 * and the reading function.
 */
#pragma once
// The onboarding variant chosen by the remote settings.

#include "Vitalune/Models/RemoteConfig/RemoteConfigEnumeration.hpp"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

enum class OnboardingType { old, new3, new4, new5, new6, new7, personalization };

// Add a row along with each new case, since both lookups depend on it. The texts are matched
// against outside settings, so renaming a case must not change its text.
inline constexpr std::array onboardingTypeRawValues{
    std::pair{OnboardingType::old, std::string_view("old")},
    std::pair{OnboardingType::new3, std::string_view("new3")},
    std::pair{OnboardingType::new4, std::string_view("new4")},
    std::pair{OnboardingType::new5, std::string_view("new5")},
    std::pair{OnboardingType::new6, std::string_view("new6")},
    std::pair{OnboardingType::new7, std::string_view("new7")},
    std::pair{OnboardingType::personalization, std::string_view("personalization")},
};

[[nodiscard]] inline std::string_view rawValue(OnboardingType value) {
    return rawValueIn<OnboardingType>(onboardingTypeRawValues, value);
}
// The caller decides what an empty result falls back to.
[[nodiscard]] inline std::optional<OnboardingType> onboardingTypeFromRawValue(std::string_view text) {
    return caseIn<OnboardingType>(onboardingTypeRawValues, text);
}
