#pragma once
// The launch's onboarding and consent passed as a user passes them, for the end-to-end tests:
// "Continue" on each of the onboarding's three cards, and the consent's "Accept all" then
// "Continue". Test support.

#include "AppDriver/AppDriver.hpp"

inline void passTheOnboardingCards(AppDriver& driver) {
    for (int card = 0; card < 3; ++card) driver.tap({AppSelector::Kind::text, "Continue"});
}

inline void acceptTheConsent(AppDriver& driver) {
    driver.tap({AppSelector::Kind::text, "Accept all"});
    driver.tap({AppSelector::Kind::text, "Continue"});
}
