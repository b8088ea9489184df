/*
 * Starts one podcast episode in the full-screen player and hands back the placeholder panel made
 * for it. The work is a chain of early exits: before the panel exists a failed check yields null,
 * after it the panel alone, with no analytics event sent. Past the last check, the same panel
 * object goes to the player and to the caller, and the dismiss callback undoes the idle-timer
 * change made after presenting.
 */
#include "Vitalune/Reusable/MediaPlayer/PodcastPlayback.hpp"

#include "Vitalune/Core/UI/AppWindows.hpp"
#include "Vitalune/Extensions/UIKit/AVAudioSession+Playback.hpp"
#include "Vitalune/Reusable/MediaPlayer/MediaPlayer.hpp"
#include "Vitalune/Reusable/PodcasrPlaceholderView/OfflinePlaceholderView.hpp"
#include "Vitalune/Reusable/PodcasrPlaceholderView/PodcastPlaceholderView.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/Connection/ConnectionService.hpp"

#include "UIKit/UIApplication.hpp"

std::shared_ptr<PodcastPanelView> playPodcastEpisode(const Podcast& podcast,
                                                     const std::optional<PodcastSource>& source,
                                                     const std::shared_ptr<ConnectionService>& connection,
                                                     PodcastSpot spot, std::optional<float> startTime) {
    if (!source) return nullptr;
    if (!setPlaybackAudioCategory()) return nullptr;
    // A missing service and a status not yet known both end as nullopt, so either one picks the
    // offline panel.
    const auto status = connection ? connection->_status() : std::nullopt;
    std::shared_ptr<PodcastPanelView> panel;
    if (!status || *status == ConnectionStatus::offline) panel = make<OfflinePlaceholderView>();
    else panel = make<PodcastPlaceholderView>();
    panel->configure(*source, podcast);

    const auto url = Foundation::URL::make(podcast.podcast_url.value_or(""));
    if (!url || !url->scheme()) return panel;
    const auto windows = AppWindows::ofApplication();
    const auto window = windows ? windows->mediaPlayerWindow() : nullptr;
    const auto playlist = PodcastPlaylist::find(podcast.playlist_id, source->playlists);
    if (!window || !playlist || !playlist->playlist_name || !podcast.podcast_title) return panel;
    const auto playlistName = *playlist->playlist_name;
    const auto episode = *podcast.podcast_title;
    AnalyticsService::shared()->track(AnalyticsEvent::podcast(
        AnalyticsPodcastEvent::podcastEpisodeTap(spot, playlistName, episode)));
    auto player = make<MediaPlayer>(*url, startTime, UIStatusBarStyle::lightContent, panel);
    // The names are captured by value because the callback can outlive this call. It ignores both
    // times and the failure flag, so a close is tracked alike whether or not the media could be
    // read.
    player->dismissCallback = [playlistName, episode](std::optional<float>, std::optional<float>,
                                                      bool) {
        UIApplication::shared()->setIdleTimerDisabled(false);
        AnalyticsService::shared()->track(AnalyticsEvent::podcast(
            AnalyticsPodcastEvent::podcastPlayerClosed(playlistName, episode)));
    };
    player->present(window);
    UIApplication::shared()->setIdleTimerDisabled(true);
    AnalyticsService::shared()->track(AnalyticsEvent::podcast(
        AnalyticsPodcastEvent::podcastPlayerOpen(spot, playlistName, episode)));
    return panel;
}
