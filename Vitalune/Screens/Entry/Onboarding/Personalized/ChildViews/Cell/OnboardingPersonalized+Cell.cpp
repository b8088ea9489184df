/*
 * Fills the regular video card from a page value: its video address, its title, and a flag that is
 * true for heartRateNew alone.
 */
#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViews/Cell/OnboardingPersonalized+Cell.hpp"

#include "Vitalune/Core/Device/Device.hpp"

void OnboardingPersonalizedViewCell::configure(OnboardingPersonalizedViewPage page) {
    configure(onboardingPageContent(page), page == OnboardingPersonalizedViewPage::heartRateNew,
              title(page));
}

CGFloat OnboardingPersonalizedViewCell::titleBottomOffset() const {
    return Device::isSmallScreen() ? -175 : -190;
}
