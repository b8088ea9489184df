/*
 * Plays the bundled explainer and reports how it was used. play() reports the tap, and the
 * player's dismiss callback leads to trackDismissed(), which reports the outcome.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/ExplainerVideo/ExplainerVideo.hpp"

#include "Foundation/Bundle.hpp"
#include "UIKit/UIApplication.hpp"
#include "Vitalune/Core/UI/AppWindows.hpp"
#include "Vitalune/Extensions/UIKit/AVAudioSession+Playback.hpp"
#include "Vitalune/Reusable/MediaPlayer/MediaPlayer.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include <cmath>

namespace ExplainerVideo {

void play() {
    // Each requirement is checked before the report below, so a tap that cannot lead to playback
    // is not counted.
    if (!setPlaybackAudioCategory()) return;
    const auto url = Foundation::Bundle::main()->url("video_about_vitalune.mp4", "");
    if (!url) return;
    const auto windows = AppWindows::ofApplication();
    const auto window = windows ? windows->mediaPlayerWindow() : nullptr;
    if (!window) return;
    const auto player =
        make<MediaPlayer>(*url, std::nullopt, UIStatusBarStyle::lightContent, nullptr);
    // Set before the player is presented, so that a dismissal finds it in place. It captures
    // nothing and therefore keeps no object alive.
    player->dismissCallback = [](std::optional<float> duration, std::optional<float> currentTime,
                                 bool) { trackDismissed(duration, currentTime); };
    AnalyticsService::shared()->track(
        AnalyticsEvent::dashboard(AnalyticsDashboardEvent::explainerTapped()));
    player->present(window);
}

void trackDismissed(std::optional<double> duration, std::optional<double> currentTime) {
    if (!duration || !currentTime) return;
    // A video that cannot play has no meaningful share watched.
    if (!std::isfinite(*duration) || *duration <= 0) return;
    // The limit itself counts as seen: 48 of 60 seconds gives 0.8 and "seen", 45 of 60 gives 0.75
    // and "closed".
    const bool seen = *currentTime / *duration >= 0.8;
    AnalyticsService::shared()->track(
        AnalyticsEvent::dashboard(seen ? AnalyticsDashboardEvent::explainerSeen()
                                       : AnalyticsDashboardEvent::explainerClosed()));
}

} // namespace ExplainerVideo
