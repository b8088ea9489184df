#pragma once
// The updated consent screen's model: the first consent screen's, under its own name.

#include "Vitalune/Screens/Entry/Consent/NewUser/ConsentViewModel.hpp"

class NewConsentViewModel : public ConsentViewModel {
public:
    using ConsentViewModel::ConsentViewModel;
};
