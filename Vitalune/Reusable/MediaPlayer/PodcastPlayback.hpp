#pragma once
// Plays one podcast episode in the app's full-screen media player, as the episode list and the
// result screen's banner do: with a catalogue and the playback audio category (else the log
// line "Setting category to AVAudioSessionCategoryPlayback failed."), a placeholder picture by
// the connection (offline or not yet known: the offline panel), then, given a web address, the
// media-player window, the episode's playlist with a name and the episode's title, the player
// with the screen kept awake: "podcast_episode_tap" before it, "podcast_player_open" after it
// (both with `spot`), from `startTime` and "podcast_player_closed" when it goes, which lets the screen dim again.
// Main queue only.

#include "Vitalune/Models/PodcastSource.hpp"
#include "Vitalune/Models/PodcastSpot.hpp"
#include "Vitalune/Reusable/PodcasrPlaceholderView/RotateViewProtocol.hpp"

#include <memory>
#include <optional>

class ConnectionService;

// The placeholder made for the episode (none without a catalogue or the audio category), made
// whether or not the episode then plays.
std::shared_ptr<PodcastPanelView> playPodcastEpisode(const Podcast& podcast,
                                                     const std::optional<PodcastSource>& source,
                                                     const std::shared_ptr<ConnectionService>& connection,
                                                     PodcastSpot spot,
                                                     std::optional<float> startTime);
