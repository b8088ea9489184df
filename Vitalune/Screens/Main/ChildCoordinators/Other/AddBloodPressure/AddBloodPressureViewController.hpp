#pragma once
// The blood-pressure entry screen: it shows the model's date, closes on the close button, saves
// and then closes on a complete entry (once: a second tap while the screen goes stores nothing),
// puts the focus on the systolic field after each appearance, and keeps the save button above
// the keyboard by raising the bottom of its safe area by the keyboard's overlap, on the
// keyboard's own timing. Main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/AddBloodPressureView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/AddBloodPressureViewModel.hpp"

class AddBloodPressureViewController
    : public AppViewController<AddBloodPressureView, AddBloodPressureViewModel> {
public:
    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }

    void bind() override;
    void viewDidAppear(bool animated) override;
    // The keyboard's end frame (screen coordinates), its slide's seconds and options.
    void adjustForKeyboard(const CGRect& frame, double duration, UIViewAnimationOptions options);
};
