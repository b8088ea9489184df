#pragma once
// The consent screen: its legal links open in the in-app browser and its accept button reports
// to the view model. Main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Entry/Consent/NewUser/ConsentView.hpp"
#include "Vitalune/Screens/Entry/Consent/NewUser/ConsentViewModel.hpp"

class ConsentViewController : public AppViewController<ConsentView, ConsentViewModel> {
public:
    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }
    void bind() override;
};
