#pragma once
// One video to play: its asset. The player that plays it posts the end notification with the
// item as its object. Immutable; any thread.

#include "AVFoundation/AVAsset.hpp"

#include <memory>

// Posted on the main queue when an item plays to its end; the object is the item.
inline constexpr const char* AVPlayerItemDidPlayToEndTimeNotification =
    "AVPlayerItemDidPlayToEndTimeNotification";

class AVPlayerItem {
public:
    explicit AVPlayerItem(const Foundation::URL& url) : asset_(std::make_shared<AVAsset>(url)) {}
    explicit AVPlayerItem(std::shared_ptr<AVAsset> asset) : asset_(std::move(asset)) {}

    [[nodiscard]] const std::shared_ptr<AVAsset>& asset() const { return asset_; }

private:
    std::shared_ptr<AVAsset> asset_;
};
