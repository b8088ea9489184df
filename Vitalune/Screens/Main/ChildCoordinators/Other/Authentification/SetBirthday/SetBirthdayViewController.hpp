#pragma once
// The birthday screen: a back arrow that closes the whole sign-in flow without a date, the legal
// pages in the in-app browser, and the accepted date handed to the model. Main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/SetBirthday/SetBirthdayView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/SetBirthday/SetBirthdayViewModel.hpp"

class SetBirthdayViewController
    : public AppViewController<SetBirthdayView, SetBirthdayViewModel> {
public:
    SetBirthdayViewController();

    const std::shared_ptr<AppBarButtonItem> backNavButton;

    [[nodiscard]] LeftBarItem leftBarItem() const override;
    void bind() override;
};
