#pragma once
// The shared audio session set up for playing a clip or an episode.

// Sets the shared audio session's category to playback; when the session refuses, writes that to
// the console and answers false, so the caller plays nothing.
[[nodiscard]] bool setPlaybackAudioCategory();
