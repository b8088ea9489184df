#pragma once
// The episode list of one podcast playlist. Each time it is about to be shown it fills the list
// and reports "podcast_playlist_screen_shown" (spot "dashboard") for a named playlist; its back
// button pops it; an episode's info button opens the episode's sources over it; a tapped episode
// plays in the media player (spot "playlist") with a placeholder picture, which turns with the
// device while the screen is up. The system bar is hidden: the view has its own. The dashboard
// makes the controller and its view model when a playlist card is tapped, sets the view model,
// calls bind() once and pushes it. Main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Reusable/PodcasrPlaceholderView/RotateViewProtocol.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/PodcastListCoordinator/PodcastListView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/PodcastListCoordinator/PodcastListViewModel.hpp"

#include "Foundation/NotificationCenter.hpp"

#include <memory>
#include <optional>

class PodcastListController : public AppViewController<PodcastListView, PodcastListViewModel> {
public:
    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }
    [[nodiscard]] bool isNavigationBarInteractionEnabled() const override { return false; }

    void bind() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // The picture handed to the player for the episode last tapped.
    [[nodiscard]] const std::shared_ptr<PodcastPanelView>& placeholder() const { return placeholder_; }
    // Turns the placeholder to the device's orientation (landscape left or right, else upright).
    void rotated();

private:
    void play(const Podcast& podcast);

    std::shared_ptr<PodcastPanelView> placeholder_;
    std::optional<Foundation::ObservationToken> orientationObserver_;
};
