#pragma once
// One media item to play: its asset, its load status and its duration. An item starts `unknown`;
// once a player takes it, the next main-queue turn reads its asset and the status becomes
// `readyToPlay` (the duration is then the asset's) or `failed` (media that cannot be read). The
// player that plays it posts the end notification with the item as its object. Main queue, except
// `asset()`, which any thread may read.

#include "AVFoundation/AVAsset.hpp"
#include "AVFoundation/detail/StatusObservers.hpp"
#include "Foundation/ObservationToken.hpp"
#include "Foundation/Shared.hpp"

#include <functional>
#include <memory>
#include <vector>

class AVPlayer;

// Posted on the main queue when an item plays to its end; the object is the item.
inline constexpr const char* AVPlayerItemDidPlayToEndTimeNotification =
    "AVPlayerItemDidPlayToEndTimeNotification";

enum class AVPlayerItemStatus { unknown = 0, readyToPlay = 1, failed = 2 };

class AVPlayerItem : public std::enable_shared_from_this<AVPlayerItem> {
public:
    explicit AVPlayerItem(const Foundation::URL& url)
        : asset_(Foundation::makeShared<AVAsset>(url)) {}
    explicit AVPlayerItem(std::shared_ptr<AVAsset> asset) : asset_(std::move(asset)) {}
    AVPlayerItem(const AVPlayerItem&) = delete;
    AVPlayerItem& operator=(const AVPlayerItem&) = delete;

    [[nodiscard]] const std::shared_ptr<AVAsset>& asset() const { return asset_; }
    [[nodiscard]] AVPlayerItemStatus status() const { return status_; }
    // Indefinite until the item is ready; then the asset's duration.
    [[nodiscard]] CMTime duration() const;
    // The position of the player playing it; zero when none does.
    [[nodiscard]] CMTime currentTime() const;

    // Calls `handler` with each new status (not the current one) until the token goes.
    [[nodiscard]] Foundation::ObservationToken
    observeStatus(std::function<void(AVPlayerItemStatus)> handler);

    // Moves the playing player's position, within the tolerances (zero: exactly); the completion
    // hears true when the seek happened, false when no player plays the item.
    void seek(CMTime to, CMTime toleranceBefore, CMTime toleranceAfter,
              std::function<void(bool)> completion = {});

private:
    friend class AVPlayer;
    // Called by the player that takes the item: loads it on the next turn, once.
    void attach(const std::shared_ptr<AVPlayer>& player);
    void load();
    void setStatus(AVPlayerItemStatus status);

    std::shared_ptr<AVAsset> asset_;
    AVPlayerItemStatus status_ = AVPlayerItemStatus::unknown;
    bool loading_ = false;
    std::weak_ptr<AVPlayer> player_;
    AVFoundationDetail::StatusObservers<AVPlayerItemStatus> observers_;
};
