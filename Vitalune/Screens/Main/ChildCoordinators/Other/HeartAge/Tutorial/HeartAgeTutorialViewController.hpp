#pragma once
// The heart-age tutorial screen: it gives the panel copy the last two heart scores once, at
// binding, and passes every continue tap to the view model. Made by its coordinator; main queue
// only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAge/Tutorial/HeartAgeTutorialView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAge/Tutorial/HeartAgeTutorialViewModel.hpp"

class HeartAgeTutorialViewController
    : public AppViewController<HeartAgeTutorialView, HeartAgeTutorialViewModel> {
public:
    void bind() override;
};
