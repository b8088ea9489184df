#pragma once
// A player of one item at a time on the process clock: play() runs the item's time forward from
// where it stands, and at the item's end the player stops there and posts
// AVPlayerItemDidPlayToEndTimeNotification with the item on the default centre. Playback, seeking
// and item changes run on the main queue; currentItem() may be read from any thread.

#include "AVFoundation/AVPlayerItem.hpp"
#include "CoreMedia/CMTime.hpp"

#include <memory>
#include <mutex>

namespace Foundation {
class Timer;
}

class AVPlayer : public std::enable_shared_from_this<AVPlayer> {
public:
    AVPlayer() = default;
    explicit AVPlayer(std::shared_ptr<AVPlayerItem> item) : item_(std::move(item)) {}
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
    // Clamped to the item; a running play goes on from there.
    void seek(CMTime to);
    [[nodiscard]] CMTime currentTime() const;
    // Kept as set (true at first); this player never waits to buffer, so it changes nothing.
    [[nodiscard]] bool automaticallyWaitsToMinimizeStalling() const {
        return automaticallyWaitsToMinimizeStalling_;
    }
    void setAutomaticallyWaitsToMinimizeStalling(bool waits) {
        automaticallyWaitsToMinimizeStalling_ = waits;
    }
    // How often the end notification was posted (a test read-out).
    [[nodiscard]] int endCount() const { return endCount_; }

private:
    [[nodiscard]] double seconds() const;
    [[nodiscard]] double itemDuration() const;
    void scheduleEnd();
    void cancelEnd();
    void reachEnd();

    mutable std::mutex itemMutex_; // guards item_
    std::shared_ptr<AVPlayerItem> item_;
    bool playing_ = false;
    double position_ = 0;  // item seconds when playback last started or stopped
    double startedAt_ = 0; // media time of the last start
    int endCount_ = 0;
    bool automaticallyWaitsToMinimizeStalling_ = true;
    std::shared_ptr<Foundation::Timer> endTimer_;
};
