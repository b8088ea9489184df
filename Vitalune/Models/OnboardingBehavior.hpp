#pragma once
// What an onboarding pager's continue control asks its owner for: the tracking-permission answer
// before it moves on, or the end of the onboarding.

#include <string_view>

enum class OnboardingBehavior { attRequest, close };

[[nodiscard]] constexpr std::string_view rawValue(OnboardingBehavior behavior) {
    return behavior == OnboardingBehavior::attRequest ? "attRequest" : "close";
}
