#pragma once
// The device-choice screen, the root of the device-interest flow's navigation stack; its
// navigation bar is hidden. Hands the view's close taps and answers to its view model. Made by
// FakedoorStartCoordinator; main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorStart/FakedoorStartView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorStart/FakedoorStartViewModel.hpp"

class FakedoorStartViewController
    : public AppViewController<FakedoorStartView, FakedoorStartViewModel> {
public:
    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }
    void bind() override;
};
