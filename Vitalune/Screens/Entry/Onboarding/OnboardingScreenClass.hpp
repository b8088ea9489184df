#pragma once
// The three screen classes the onboarding layouts pick their constants by: compact (a four-inch
// phone or a tablet), medium (the 4.7-inch phones with a home button) and large (the rest).
// Read anew on each call; main queue only.

#include "Vitalune/Core/Device/Device.hpp"

enum class OnboardingScreenClass { compact, medium, large };

[[nodiscard]] inline OnboardingScreenClass onboardingScreenClass() {
    if (Device::isCompactLayout()) return OnboardingScreenClass::compact;
    if (Device::isSmallScreen()) return OnboardingScreenClass::medium;
    return OnboardingScreenClass::large;
}

// The value for the current screen class.
template <class T> [[nodiscard]] T byScreenClass(T compact, T medium, T large) {
    switch (onboardingScreenClass()) {
    case OnboardingScreenClass::compact:
        return compact;
    case OnboardingScreenClass::medium:
        return medium;
    case OnboardingScreenClass::large:
        return large;
    }
    return large;
}
