/*
 * Builds the welcome card on top of the regular one by overriding two hooks, the badge and the
 * resting time, and by restyling the sign-in button once the base constructor has run.
 */
#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViews/Cell/OnboardingPersonalized+WelcomeCell.hpp"

#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViews/Cell/OnboardingPersonalized+WelcomeCell+Achivement.hpp"

#include "AVFoundation/AVAsset.hpp"

OnboardingPersonalizedViewWelcomeCell::OnboardingPersonalizedViewWelcomeCell()
    : OnboardingPersonalizedViewWelcomeCell(CGRect::zero()) {}

OnboardingPersonalizedViewWelcomeCell::OnboardingPersonalizedViewWelcomeCell(const CGRect& frame)
    : OnboardingViewWelcomeCell(frame) {
    loginButton->titleLabel()->setFont(EntryStyle::font("Poppins-Medium", 18));
}

void OnboardingPersonalizedViewWelcomeCell::configure(OnboardingPersonalizedViewPage page) {
    configure(onboardingPageContent(page), title(page));
}

std::shared_ptr<OnboardingViewWelcomeCellAchivementView>
OnboardingPersonalizedViewWelcomeCell::makeAchivementView() const {
    return make<OnboardingPersonalizedViewWelcomeCellAchivementView>();
}

CMTime OnboardingPersonalizedViewWelcomeCell::restingTime(const AVAssetTrack& track) const {
    // The track's own start is used because a time range need not begin at zero; a fixed zero
    // could lie before its first frame.
    return track.timeRange.start;
}
