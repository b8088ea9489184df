#pragma once
// The personalised onboarding's model: the regular onboarding's subjects, settings and stored
// profile, and hideContentSubject, which hides both of the flow's screens; nothing in the flow
// feeds it. Main queue only.

#include "Vitalune/Screens/Entry/Onboarding/Regular/OnboardingViewModel.hpp"

class OnboardingPersonalizedViewModel : public OnboardingViewModel {
public:
    using OnboardingViewModel::OnboardingViewModel;

    Rx::PublishSubject<std::monostate> hideContentSubject;
};
