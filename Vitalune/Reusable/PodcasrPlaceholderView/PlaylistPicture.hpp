#pragma once
// A playlist's picture in an image view: its type picture at once, then the cover of
// "playlist_image" when that loads; the type picture stays when there is no address or the cover
// does not load. A load that ends after the view has gone changes nothing. Main queue only.

#include "Vitalune/Models/Podcast.hpp"
#include "Vitalune/Reusable/NukeImageView.hpp"

#include <memory>

void showPlaylistPicture(const std::shared_ptr<NukeImageView>& view, const PodcastPlaylist& playlist);
