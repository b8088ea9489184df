#pragma once
// Still images of a player's current item: the frame at a media time, upright and no larger than
// the main screen. The synchronous form blocks its caller while the frame is decoded; the other
// decodes on the app's background queue, holding the player weakly, and answers on the main
// queue exactly once.

#include "AVFoundation/AVPlayer.hpp"
#include "CoreMedia/CMTime.hpp"

#include <functional>
#include <memory>

class UIImage;

// Nothing without an item or a readable frame; a generator error is written to the console.
[[nodiscard]] std::shared_ptr<UIImage> currentFrameImage(const AVPlayer& player, CMTime at);
void loadCurrentFrameImage(const std::shared_ptr<AVPlayer>& player, CMTime at,
                           std::function<void(std::shared_ptr<UIImage>)> completion);
