/*
 * Hands the updated consent controller and its dispose bag to the same wiring the first consent
 * screen uses.
 */
#include "Vitalune/Screens/Entry/Consent/OldUser/NewConsentViewController.hpp"

#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Screens/Entry/Consent/ConsentScreen.hpp"

void NewConsentViewController::bind() {
    ConsentScreen::bind(std::static_pointer_cast<NewConsentViewController>(shared_from_this()),
                        disposeBag);
}
