#pragma once
// The personalised onboarding's welcome card: the regular welcome card with the fixed welcome
// text, its own badge and a "Poppins-Medium" sign-in title; a stopped video rests on its first
// frame. Main queue only.

#include "Vitalune/Screens/Entry/Onboarding/Personalized/OnboardingPersonalizedView+Page.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/ChildViews/Cell/Onboarding+WelcomeCell.hpp"

class OnboardingPersonalizedViewWelcomeCell : public OnboardingViewWelcomeCell {
public:
    OnboardingPersonalizedViewWelcomeCell();
    explicit OnboardingPersonalizedViewWelcomeCell(const CGRect& frame);
    using OnboardingViewWelcomeCell::configure;

    void configure(OnboardingPersonalizedViewPage page);

protected:
    [[nodiscard]] std::shared_ptr<AchivementView> makeAchivementView() const override;
    [[nodiscard]] CMTime restingTime(const AVAssetTrack& track) const override;
};
