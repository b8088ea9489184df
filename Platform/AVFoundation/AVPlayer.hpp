#pragma once
// A player of one item at a time on the process clock: play() runs the item's time forward from
// where it stands, and at the item's end the player stops there and posts
// AVPlayerItemDidPlayToEndTimeNotification with the item on the default centre. An item starts
// loading when the player is first observed, played or given it; the player's status becomes
// `readyToPlay` on the turn its first item loads; an item that fails leaves it
// ready (the item carries the failure). While an item with sound plays, what the clock has
// played of it is written, every few hundredths of a second, to the process's audio sink
// (AVAudioOutput), scaled by the volume. Playback, seeking, status and item changes run on the
// main queue; currentItem() may be read from any thread.

#include "AVFoundation/AVPlayerItem.hpp"
#include "CoreMedia/CMTime.hpp"
#include "AVFoundation/detail/StatusObservers.hpp"
#include "Foundation/ObservationToken.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Foundation {
class Timer;
}
namespace AVFoundationDetail {
class AudioReader;
}
class AVAudioSink;

enum class AVPlayerStatus { unknown = 0, readyToPlay = 1, failed = 2 };

class AVPlayer : public std::enable_shared_from_this<AVPlayer> {
public:
    AVPlayer();
    explicit AVPlayer(std::shared_ptr<AVPlayerItem> item);
    // A player of a new item over `url` (a file or an http(s) address).
    explicit AVPlayer(const Foundation::URL& url);
    AVPlayer(const AVPlayer&) = delete;
    AVPlayer& operator=(const AVPlayer&) = delete;
    ~AVPlayer();

    [[nodiscard]] std::shared_ptr<AVPlayerItem> currentItem() const;
    // The new item starts at time zero; a running play goes on with it.
    void replaceCurrentItem(std::shared_ptr<AVPlayerItem> item);

    void play();
    void pause();
    // 1 while playing, 0 otherwise.
    [[nodiscard]] float rate() const { return playing_ ? 1.0f : 0.0f; }
    // Calls `handler` with each new rate (play, pause, the end) until the token goes.
    [[nodiscard]] Foundation::ObservationToken observeRate(std::function<void(float)> handler);
    // Clamped to the item; a running play goes on from there.
    void seek(CMTime to);
    // The same within the tolerances; the stand-in always lands exactly on `to`, which every
    // tolerance allows.
    void seek(CMTime to, CMTime toleranceBefore, CMTime toleranceAfter);
    [[nodiscard]] CMTime currentTime() const;

    [[nodiscard]] AVPlayerStatus status() const { return status_; }
    // Calls `handler` with each new status (not the current one) until the token goes.
    [[nodiscard]] Foundation::ObservationToken
    observeStatus(std::function<void(AVPlayerStatus)> handler);

    // The output volume, 0 to 1.
    [[nodiscard]] float volume() const { return volume_; }
    void setVolume(float volume);
    [[nodiscard]] bool automaticallyWaitsToMinimizeStalling() const { return waitsToMinimizeStalling_; }
    void setAutomaticallyWaitsToMinimizeStalling(bool waits) { waitsToMinimizeStalling_ = waits; }
    // How often the end notification was posted (a test read-out).
    [[nodiscard]] int endCount() const { return endCount_; }
    // How many seeks were asked for, through the player or its item (a test read-out).
    [[nodiscard]] int seekCount() const { return seekCount_; }

private:
    [[nodiscard]] double seconds() const;
    [[nodiscard]] double itemDuration() const;
    void scheduleEnd();
    void cancelEnd();
    void reachEnd();
    // Hands the current item the player once it is reachable through weak_from_this().
    void attachItem();
    void itemStatusChanged();

    mutable std::mutex itemMutex_; // guards item_
    std::shared_ptr<AVPlayerItem> item_;
    bool playing_ = false;
    double position_ = 0;  // item seconds when playback last started or stopped
    double startedAt_ = 0; // media time of the last start
    int endCount_ = 0;
    int seekCount_ = 0;
    std::shared_ptr<Foundation::Timer> endTimer_;
    AVPlayerStatus status_ = AVPlayerStatus::unknown;
    float volume_ = 1;
    bool waitsToMinimizeStalling_ = true;
    Foundation::ObservationToken itemObservation_;
    AVFoundationDetail::StatusObservers<AVPlayerStatus> observers_;
    AVFoundationDetail::StatusObservers<float> rateObservers_;
    void setPlaying(bool playing);
    // Opens the item's sound where playback stands and starts writing it.
    void startAudio();
    // Writes the sound from where writing stands to the current time.
    void writeAudio();
    void stopAudio();

    std::unique_ptr<AVFoundationDetail::AudioReader> audio_; // the current item's sound
    std::shared_ptr<AVAudioSink> audioSink_;
    double audioFrom_ = 0;          // item seconds the reader started from
    std::uint64_t audioFrames_ = 0; // frames written since
    std::vector<float> audioBuffer_;
    std::shared_ptr<Foundation::Timer> audioTimer_;
};
