#pragma once
// A layer that shows its player's current frame, filling its bounds by the video gravity (aspect
// fill by default here, aspect fit as the platform's default is set by owners). Nothing is drawn
// without a player, an item or a readable video. Main queue only.

#include "AVFoundation/AVCaptureVideoPreviewLayer.hpp"
#include "QuartzCore/CALayer.hpp"

#include <memory>

class AVPlayer;

class AVPlayerLayer : public CALayer {
public:
    AVPlayerLayer() = default;
    explicit AVPlayerLayer(std::shared_ptr<AVPlayer> player) : player_(std::move(player)) {}

    [[nodiscard]] const std::shared_ptr<AVPlayer>& player() const { return player_; }
    void setPlayer(std::shared_ptr<AVPlayer> player);
    [[nodiscard]] AVLayerVideoGravity videoGravity() const { return videoGravity_; }
    void setVideoGravity(AVLayerVideoGravity gravity) { videoGravity_ = gravity; }

protected:
    [[nodiscard]] std::shared_ptr<CALayer> makeCopy() const override;
    void drawOwnContent(CGContext& context) const override;

private:
    std::shared_ptr<AVPlayer> player_;
    AVLayerVideoGravity videoGravity_ = AVLayerVideoGravity::resizeAspect;
};
