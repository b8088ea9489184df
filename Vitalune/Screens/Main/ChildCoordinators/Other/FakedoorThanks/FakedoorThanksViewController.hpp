#pragma once
// The thanks screen, the last of the device-interest flow: navigation bar hidden and no swipe
// back. Its button asks the flow to close. Made by FakedoorThanksCoordinator; main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorThanks/FakedoorThanksView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorThanks/FakedoorThanksViewModel.hpp"

class FakedoorThanksViewController
    : public AppViewController<FakedoorThanksView, FakedoorThanksViewModel> {
public:
    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }
    [[nodiscard]] bool isInteractivePopEnabled() const override { return false; }
    void bind() override;
};
