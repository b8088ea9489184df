#pragma once
// The episode list of one podcast playlist, for now in its least form: a plain screen with the
// playlist's name and "Continue", which goes back. The dashboard makes the controller and its view
// model when a playlist card is tapped, sets the view model, calls bind() once and pushes it.
// Main queue only.

#include "Vitalune/Models/Podcast.hpp"
#include "Vitalune/Screens/Placeholder/PlaceholderViewController.hpp"
#include "UIKit/UIColor.hpp"

#include <memory>
#include <optional>

class Dependencies;

// What the list screen shows: a copy of the tapped playlist and the services it will need.
class PodcastListViewModel : public AppViewModel {
public:
    PodcastListViewModel(PodcastPlaylist playlist, std::shared_ptr<Dependencies> dependencies);

    const PodcastPlaylist playlist;
    const std::shared_ptr<Dependencies> dependencies;

    // The playlist's colour for the list's bars, worked out on first read; none when its text is
    // not a colour.
    [[nodiscard]] const std::optional<UIColor>& backgroundColor() const;

private:
    mutable std::optional<std::optional<UIColor>> backgroundColor_;
};

class PodcastListView : public PlaceholderView {
public:
    using PlaceholderView::PlaceholderView;
};

class PodcastListController : public AppViewController<PodcastListView, PodcastListViewModel> {
public:
    // Shows the playlist's name; "Continue" pops the screen.
    void bind() override;
};
