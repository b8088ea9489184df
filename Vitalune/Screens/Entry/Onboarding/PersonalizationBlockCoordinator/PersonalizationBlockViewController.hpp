#pragma once
// The personalisation block's screen: configures the pager with the stored profile, runs its
// page moves, saves the user info through the view model and the symptoms into the profile
// (with "selected_symptoms"), passes the last page's continue on as the push-permission request,
// and sends "HRV_new_result_shown_profile_screen" on every appearance. Main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/PersonalizationBlockView.hpp"
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/PersonalizationBlockViewModel.hpp"

class PersonalizationBlockViewController
    : public AppViewController<PersonalizationBlockView, PersonalizationBlockViewModel> {
public:
    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }
    void bind() override;
    void viewDidAppear(bool animated) override;
};
