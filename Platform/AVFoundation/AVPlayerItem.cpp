/*
 * Loads an item once for the player that takes it, and passes position queries and seeks on to
 * that player. attach queues load on the main queue, and load settles the status, which observers
 * hear through setStatus. The player is held weakly, so an item does not keep it alive.
 */
#include "AVFoundation/AVPlayerItem.hpp"

#include "AVFoundation/AVPlayer.hpp"
#include "Foundation/DispatchQueue.hpp"

#include <algorithm>

CMTime AVPlayerItem::duration() const {
    if (status_ != AVPlayerItemStatus::readyToPlay) return kCMTimeIndefinite;
    return asset_->duration();
}

CMTime AVPlayerItem::currentTime() const {
    const auto player = player_.lock();
    // A player that has moved on to another item no longer answers for this one, though player_
    // may still point to it.
    if (!player || player->currentItem().get() != this) return kCMTimeZero;
    return player->currentTime();
}

Foundation::ObservationToken
AVPlayerItem::observeStatus(std::function<void(AVPlayerItemStatus)> handler) {
    return observers_.add(std::move(handler));
}

void AVPlayerItem::seek(CMTime to, CMTime toleranceBefore, CMTime toleranceAfter,
                        std::function<void(bool)> completion) {
    const auto player = player_.lock();
    const bool playing = player && player->currentItem().get() == this;
    if (playing) player->seek(to, toleranceBefore, toleranceAfter);
    if (completion) Foundation::DispatchQueue::main().async([completion, playing] {
        completion(playing);
    });
}

void AVPlayerItem::attach(const std::shared_ptr<AVPlayer>& player) {
    player_ = player;
    // A queued load or a settled status ends here, so a second attach changes player_ without
    // loading again.
    if (loading_ || status_ != AVPlayerItemStatus::unknown) return;
    loading_ = true;
    std::weak_ptr<AVPlayerItem> weak = weak_from_this();
    Foundation::DispatchQueue::main().async([weak] {
        if (const auto self = weak.lock()) self->load();
    });
}

void AVPlayerItem::load() {
    loading_ = false;
    const auto media = asset_->media();
    // Readable media with a zero duration also counts as failed.
    setStatus(media && media->duration > 0 ? AVPlayerItemStatus::readyToPlay
                                           : AVPlayerItemStatus::failed);
}

void AVPlayerItem::setStatus(AVPlayerItemStatus status) {
    if (status_ == status) return;
    status_ = status;
    observers_.notify(status);
}
