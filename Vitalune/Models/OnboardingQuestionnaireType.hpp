/*
 * Ties each questionnaire case to its settings text through one table that serves both directions
 * of the conversion.
 */
#pragma once
// Whether the health questionnaire follows a result, as the remote settings say.

#include "Vitalune/Models/RemoteConfig/RemoteConfigEnumeration.hpp"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

enum class OnboardingQuestionnaireType { none, afterResultsLong };

// A new case needs a row here, as both functions below search nothing else. The text uses
// underscores, unlike the case name.
inline constexpr std::array onboardingQuestionnaireTypeRawValues{
    std::pair{OnboardingQuestionnaireType::none, std::string_view("none")},
    std::pair{OnboardingQuestionnaireType::afterResultsLong, std::string_view("after_results_long")},
};

[[nodiscard]] inline std::string_view rawValue(OnboardingQuestionnaireType value) {
    return rawValueIn<OnboardingQuestionnaireType>(onboardingQuestionnaireTypeRawValues, value);
}
// An optional result leaves the choice for an unmatched text to the caller.
[[nodiscard]] inline std::optional<OnboardingQuestionnaireType> onboardingQuestionnaireTypeFromRawValue(std::string_view text) {
    return caseIn<OnboardingQuestionnaireType>(onboardingQuestionnaireTypeRawValues, text);
}
