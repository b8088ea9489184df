#include "AVFoundation/AVAsset.hpp"

AVAsset::AVAsset(Foundation::URL url) : url_(std::move(url)) {}

std::shared_ptr<const AVMediaInfo> AVAsset::media() const {
    return AVMediaRegistry::info(url_.path());
}

CMTime AVAsset::duration() const {
    const auto info = media();
    if (!info) return kCMTimeInvalid;
    return CMTimeMakeWithSeconds(info->duration, 600);
}

CGAffineTransform AVAsset::preferredTransform() const {
    const auto info = media();
    return info ? info->preferredTransform : CGAffineTransform::identity();
}
