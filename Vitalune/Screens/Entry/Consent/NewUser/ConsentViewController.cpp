/*
 * Hands this controller, as a shared pointer to its own type, and its dispose bag to the common
 * consent wiring.
 */
#include "Vitalune/Screens/Entry/Consent/NewUser/ConsentViewController.hpp"

#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Screens/Entry/Consent/ConsentScreen.hpp"

void ConsentViewController::bind() {
    ConsentScreen::bind(std::static_pointer_cast<ConsentViewController>(shared_from_this()),
                        disposeBag);
}
