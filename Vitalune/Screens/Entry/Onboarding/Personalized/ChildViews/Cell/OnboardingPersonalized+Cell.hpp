#pragma once
// A video card of the personalised onboarding: the regular video card with the card's fixed
// title, 175 points above the bottom on compact and medium screens, 190 on large ones. Main
// queue only.

#include "Vitalune/Screens/Entry/Onboarding/Personalized/OnboardingPersonalizedView+Page.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/ChildViews/Cell/Onboarding+NewCell.hpp"

class OnboardingPersonalizedViewCell : public OnboardingViewNewCell {
public:
    using OnboardingViewNewCell::configure;
    using OnboardingViewNewCell::OnboardingViewNewCell;

    [[nodiscard]] std::string className() const override { return "Cell"; }

    void configure(OnboardingPersonalizedViewPage page);

protected:
    [[nodiscard]] CGFloat titleBottomOffset() const override;
};
