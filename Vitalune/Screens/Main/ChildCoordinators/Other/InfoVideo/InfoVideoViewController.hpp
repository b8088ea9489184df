#pragma once
// The information video's controller: bind() sends a value into the view model's
// `closeButtonTapped` for each tap on the close button and into `swipeDown` for each recognised
// swipe on the video. Main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InfoVideo/InfoVideoView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InfoVideo/InfoVideoViewModel.hpp"

class InfoVideoViewController : public AppViewController<InfoVideoView, InfoVideoViewModel> {
public:
    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }

    void bind() override;
};
