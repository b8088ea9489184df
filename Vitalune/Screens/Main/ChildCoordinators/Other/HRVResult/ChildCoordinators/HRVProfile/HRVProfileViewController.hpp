#pragma once
// The profile questions' screen: logs that it is shown when it is bound, fills the menu from the
// stored profile, and on a Next tap with an answer slides the whole view down out of sight in
// 0.3 s and then has the model save it. The navigation bar stays hidden. Main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/HRVProfileView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/HRVProfileViewModel.hpp"

class HRVProfileViewController : public AppViewController<HRVProfileView, HRVProfileViewModel> {
public:
    // Seconds of the slide before the save.
    static constexpr double slideDuration = 0.3;

    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }
    void bind() override;
};
