#include "Vitalune/Reusable/PodcasrPlaceholderView/PlaylistPicture.hpp"

#include "Foundation/URL.hpp"
#include "UIKit/UIImage.hpp"

void showPlaylistPicture(const std::shared_ptr<NukeImageView>& view, const PodcastPlaylist& playlist) {
    const auto typeImage = UIImage::named(playlist.typeImageName());
    const auto url = playlist.playlist_image ? Foundation::URL::make(*playlist.playlist_image)
                                             : std::nullopt;
    if (!url) {
        // Ends a load still running for an earlier playlist.
        view->setImage(std::optional<Foundation::URL>());
        view->setImage(typeImage);
        return;
    }
    view->setImage(typeImage);
    std::weak_ptr<NukeImageView> weak = view;
    view->setImage(url, [weak, typeImage](const std::shared_ptr<UIImage>& image) {
        const auto self = weak.lock();
        if (self && !image) self->setImage(typeImage);
    });
}
