/*
 * Draws the current frame of a player's item and tells observers when one can be shown. Drawing,
 * currentFeed and snapshots take the frame from shownFrame, at the player's current time.
 * Readiness is settled apart from drawing: an observation or a reading can queue
 * checkReadyForDisplay on the main queue, and setReadyForDisplay passes on changes only.
 */
#include "AVFoundation/AVPlayerLayer.hpp"

#include "AVFoundation/AVPlayer.hpp"
#include "CoreGraphics/CGContext.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Shared.hpp"

#include <algorithm>

void AVPlayerLayer::setPlayer(std::shared_ptr<AVPlayer> player) {
    // Compared before the move below, which leaves the parameter empty.
    if (player != player_) contentChanged();
    player_ = std::move(player);
    setNeedsDisplay();
    if (!player_) setReadyForDisplay(false);
}

void AVPlayerLayer::setVideoGravity(AVLayerVideoGravity gravity) {
    if (gravity == videoGravity_) return;
    videoGravity_ = gravity;
    contentChanged();
}

Foundation::ObservationToken
AVPlayerLayer::observeReadyForDisplay(std::function<void(bool)> observer) {
    const int id = nextObserverId_++;
    // Called before it is stored, because emplace moves the observer away.
    observer(readyForDisplay_);
    readyObservers_.emplace(id, std::move(observer));
    if (!readyForDisplay_) scheduleReadyCheck();
    const std::weak_ptr<AVPlayerLayer> weak =
        std::static_pointer_cast<AVPlayerLayer>(shared_from_this());
    return Foundation::ObservationToken([weak, id] {
        if (const auto self = weak.lock()) self->readyObservers_.erase(id);
    });
}

bool AVPlayerLayer::isReadyForDisplay() const {
    if (!readyForDisplay_ && player_) scheduleReadyCheck();
    return readyForDisplay_;
}

void AVPlayerLayer::scheduleReadyCheck() const {
    const auto owner = weak_from_this().lock();
    // Without an owning shared_ptr nothing is queued and the flag stays clear, so a later call can
    // try again.
    if (readyCheckPending_ || !owner) return;
    readyCheckPending_ = true;
    const std::weak_ptr<AVPlayerLayer> weak =
        std::const_pointer_cast<AVPlayerLayer>(std::static_pointer_cast<const AVPlayerLayer>(owner));
    Foundation::DispatchQueue::main().async([weak] {
        if (const auto self = weak.lock()) self->checkReadyForDisplay();
    });
}

void AVPlayerLayer::checkReadyForDisplay() {
    // Cleared before observers run, so that a reading made from one of them can queue another
    // check.
    readyCheckPending_ = false;
    const auto item = player_ ? player_->currentItem() : nullptr;
    setReadyForDisplay(item && item->asset()->media());
}

void AVPlayerLayer::setReadyForDisplay(bool ready) {
    if (ready == readyForDisplay_) return;
    readyForDisplay_ = ready;
    // Loops over a copy, since an observer may add or drop observations and so change the map; one
    // dropped during the round is still called in it.
    const auto observers = readyObservers_;
    for (const auto& [id, observer] : observers) observer(ready);
}

std::shared_ptr<CALayer> AVPlayerLayer::makeCopy() const {
    auto copy = Foundation::makeShared<AVPlayerLayer>(player_);
    copy->copyStateFrom(*this);
    copy->videoGravity_ = videoGravity_;
    return copy;
}

std::shared_ptr<CGImage> AVPlayerLayer::shownFrame() const {
    if (!player_) return nullptr;
    const auto item = player_->currentItem();
    if (!item) return nullptr;
    const auto media = item->asset()->media();
    if (!media) return nullptr;
    return media->frame(CMTimeGetSeconds(player_->currentTime()));
}

std::shared_ptr<const void> AVPlayerLayer::currentFeed() const { return shownFrame(); }

std::shared_ptr<CALayer> AVPlayerLayer::snapshotCopy() const {
    auto copy = CALayer::snapshotCopy();
    auto& player = static_cast<AVPlayerLayer&>(*copy);
    // Set even when there is no frame: the optional then holds a null image, and drawOwnContent
    // draws nothing instead of asking shownFrame.
    player.frozenFrame_ = shownFrame();
    player.player_.reset();
    return copy;
}

void AVPlayerLayer::drawOwnContent(CGContext& context) const {
    const auto image = frozenFrame_ ? *frozenFrame_ : shownFrame();
    if (!image || image->width() == 0 || image->height() == 0) return;
    const auto box = bounds();
    const double width = static_cast<double>(image->width());
    const double height = static_cast<double>(image->height());
    CGRect rect = box;
    if (videoGravity_ != AVLayerVideoGravity::resize) {
        const double sx = box.size.width / width;
        const double sy = box.size.height / height;
        // The larger scale covers the bounds, the smaller fits inside them. For a 200x100 image in
        // 100x100 bounds the scales are 0.5 and 1: fill gives 200x100 starting 50 left of the
        // bounds, fit gives 100x50 inset by 25 vertically.
        const double s = videoGravity_ == AVLayerVideoGravity::resizeAspectFill ? std::max(sx, sy)
                                                                                 : std::min(sx, sy);
        rect.size = {width * s, height * s};
        rect.origin = {box.midX() - rect.size.width / 2, box.midY() - rect.size.height / 2};
    }
    context.saveGState();
    context.clip(box);
    context.draw(*image, rect);
    context.restoreGState();
}
