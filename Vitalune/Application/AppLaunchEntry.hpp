#pragma once
// Where the launch is: the splash, then the first route the stored flags give, up to the main
// screen. Compared by case.

#include <iosfwd>

enum class AppLaunchEntry {
    splash,
    update,
    onboarding,
    consent,
    measure,
    health_connect,
    personalization,
    result,
    main,
    onboardingQuiz,
};

std::ostream& operator<<(std::ostream& out, AppLaunchEntry entry);
