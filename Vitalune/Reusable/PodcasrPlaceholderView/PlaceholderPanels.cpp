#include "Vitalune/Reusable/PodcasrPlaceholderView/PlaylistPicture.hpp"
#include "Vitalune/Reusable/PodcasrPlaceholderView/OfflinePlaceholderView.hpp"
#include "Vitalune/Reusable/PodcasrPlaceholderView/PodcastPlaceholderView.hpp"

#include "Foundation/URL.hpp"
#include "UIKit/UIImage.hpp"

#include <algorithm>

void OfflinePlaceholderView::setupViews() {
    PodcastPanelView::setupViews();
    collectionImageView->setImage(UIImage::named("Podcast/offline_type_image"));
    collectionTitleLabel->setText("No Internet Connection");
    podcastTitleLabel->setText("Please check your connection to continue streaming");
}

void OfflinePlaceholderView::configure(const PodcastSource&, const Podcast&) {}

void PodcastPlaceholderView::setupViews() {
    PodcastPanelView::setupViews();
    collectionTitleLabel->setNumberOfLines(0);
}

void PodcastPlaceholderView::configure(const PodcastSource& source, const Podcast& podcast) {
    const auto playlist = std::find_if(source.playlists.begin(), source.playlists.end(),
                                       [&](const PodcastPlaylist& p) {
                                           return p.playlist_id == podcast.playlist_id;
                                       });
    if (playlist == source.playlists.end()) {
        return;
    }
    showPlaylistPicture(collectionImageView, *playlist);
    collectionTitleLabel->setText(playlist->playlist_name.value_or(""));
    podcastTitleLabel->setText(podcast.podcast_title.value_or(""));
}
