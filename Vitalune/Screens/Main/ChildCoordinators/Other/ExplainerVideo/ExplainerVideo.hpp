#pragma once
// The explainer video ("how the measurement works"), played in the media window from the
// dashboard's and the challenge tab's cards alike, and the report of how much of it was watched.
// Main queue only.

#include <optional>

namespace ExplainerVideo {

// Plays the explainer video in the media window; stops silently when the file or the window is
// missing, with a console line when the audio session refuses playback.
void play();

// The explainer closed after `currentTime` of `duration` seconds: "closed" below 80 % watched,
// "seen" from 80 %; nothing without both values or for a duration that is not positive and
// finite.
void trackDismissed(std::optional<double> duration, std::optional<double> currentTime);

} // namespace ExplainerVideo
