#pragma once
// The personalised welcome card's badge: the regular badge with fixed English lines, the figure
// upper-cased ("10M PEOPLE"). Made with make<>(); main queue only.

#include "Vitalune/Screens/Entry/Onboarding/Regular/ChildViews/Cell/Onboarding+WelcomeCell+Achivement.hpp"

class OnboardingPersonalizedViewWelcomeCellAchivementView
    : public OnboardingViewWelcomeCellAchivementView {
public:
    using OnboardingViewWelcomeCellAchivementView::OnboardingViewWelcomeCellAchivementView;

protected:
    [[nodiscard]] std::array<std::string, 3> texts() const override {
        return {"We helped over", "10M people", "achieve their health goals"};
    }
};
