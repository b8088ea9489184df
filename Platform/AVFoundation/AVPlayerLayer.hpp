#pragma once
// A layer that shows its player's current frame, filling its bounds by the video gravity (aspect
// fill by default here, aspect fit as the platform's default is set by owners). Nothing is drawn
// without a player, an item or a readable video. Its content version rises when the frame shown
// changes, so a paused or a not yet playing video is not drawn again. Main queue only.

#include "AVFoundation/AVCaptureVideoPreviewLayer.hpp"
#include "QuartzCore/CAFedLayer.hpp"

#include "Foundation/ObservationToken.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>

class AVPlayer;

class AVPlayerLayer : public CAFedLayer {
public:
    AVPlayerLayer() = default;
    explicit AVPlayerLayer(std::shared_ptr<AVPlayer> player) : player_(std::move(player)) {}

    [[nodiscard]] const std::shared_ptr<AVPlayer>& player() const { return player_; }
    void setPlayer(std::shared_ptr<AVPlayer> player);
    [[nodiscard]] AVLayerVideoGravity videoGravity() const { return videoGravity_; }
    void setVideoGravity(AVLayerVideoGravity gravity);

    // Whether a frame can be shown: true from the main-queue turn after an observation or a
    // reading finds the player's current item with a readable video, and false again when the
    // player goes. A reading while not ready looks again at the next turn.
    [[nodiscard]] bool isReadyForDisplay() const;
    // Calls `observer` at once with the current value, then with each change, on the main queue,
    // for as long as the token lives. While not ready, each observation looks again at the next
    // turn.
    [[nodiscard]] Foundation::ObservationToken
    observeReadyForDisplay(std::function<void(bool)> observer);

protected:
    [[nodiscard]] std::shared_ptr<CALayer> makeCopy() const override;
    // Holds the frame shown now instead of the player.
    [[nodiscard]] std::shared_ptr<CALayer> snapshotCopy() const override;
    void drawOwnContent(CGContext& context) const override;
    [[nodiscard]] std::shared_ptr<const void> currentFeed() const override;

private:
    // The frame shown now; null without a player, an item or a readable video.
    [[nodiscard]] std::shared_ptr<CGImage> shownFrame() const;
    void checkReadyForDisplay();
    // Looks at the player's item in the next main-queue turn, unless a look is already due.
    void scheduleReadyCheck() const;
    void setReadyForDisplay(bool ready);

    std::shared_ptr<AVPlayer> player_;
    // In a snapshot's copy: the frame it shows.
    std::optional<std::shared_ptr<CGImage>> frozenFrame_;
    bool readyForDisplay_ = false;
    mutable bool readyCheckPending_ = false;
    int nextObserverId_ = 0;
    std::map<int, std::function<void(bool)>> readyObservers_;
    AVLayerVideoGravity videoGravity_ = AVLayerVideoGravity::resizeAspect;
};
