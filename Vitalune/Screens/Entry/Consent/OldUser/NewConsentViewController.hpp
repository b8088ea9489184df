#pragma once
// The updated consent screen: its legal links open in the in-app browser and its accept button
// reports to the view model. Main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Entry/Consent/OldUser/NewConsentView.hpp"
#include "Vitalune/Screens/Entry/Consent/OldUser/NewConsentViewModel.hpp"

class NewConsentViewController : public AppViewController<NewConsentView, NewConsentViewModel> {
public:
    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }
    void bind() override;
};
