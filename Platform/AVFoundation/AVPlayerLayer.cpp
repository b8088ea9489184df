#include "AVFoundation/AVPlayerLayer.hpp"

#include "AVFoundation/AVPlayer.hpp"
#include "CoreGraphics/CGContext.hpp"

#include <algorithm>

void AVPlayerLayer::setPlayer(std::shared_ptr<AVPlayer> player) {
    player_ = std::move(player);
    setNeedsDisplay();
}

std::shared_ptr<CALayer> AVPlayerLayer::makeCopy() const {
    auto copy = std::make_shared<AVPlayerLayer>(player_);
    copy->copyStateFrom(*this);
    copy->videoGravity_ = videoGravity_;
    return copy;
}

void AVPlayerLayer::drawOwnContent(CGContext& context) const {
    if (!player_) return;
    const auto item = player_->currentItem();
    if (!item) return;
    const auto media = item->asset()->media();
    if (!media) return;
    const auto image = media->frame(CMTimeGetSeconds(player_->currentTime()));
    if (!image || image->width() == 0 || image->height() == 0) return;
    const auto box = bounds();
    const double width = static_cast<double>(image->width());
    const double height = static_cast<double>(image->height());
    CGRect rect = box;
    if (videoGravity_ != AVLayerVideoGravity::resize) {
        const double sx = box.size.width / width;
        const double sy = box.size.height / height;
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
