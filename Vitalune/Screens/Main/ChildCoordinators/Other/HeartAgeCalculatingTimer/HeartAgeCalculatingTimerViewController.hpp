#pragma once
// The heart-age countdown screen. The continue button, and any dismissal (a swipe-down too),
// asks the view model to close; the end of the countdown plays the checkmark (on the first
// appearance when the screen opens already finished) and stores the screen as completed. Made by
// its coordinator; main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeCalculatingTimer/HeartAgeCalculatingTimerView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeCalculatingTimer/HeartAgeCalculatingTimerViewModel.hpp"

class HeartAgeCalculatingTimerViewController
    : public AppViewController<HeartAgeCalculatingTimerView, HeartAgeCalculatingTimerViewModel> {
public:
    // The session flag of a finished countdown.
    static constexpr const char* completedKey = "didHeartAgeScreenCompleted";

    void bind() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    [[nodiscard]] bool isDidAppear() const { return isDidAppear_; }

private:
    void timerDidEnd();

    bool isDidAppear_ = false;
};
