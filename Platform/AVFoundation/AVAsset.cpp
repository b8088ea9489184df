#include "AVFoundation/AVAsset.hpp"

AVAsset::AVAsset(Foundation::URL url) : url_(std::move(url)) {}

std::shared_ptr<const AVMediaInfo> AVAsset::media() const {
    // Files are known by their path, web addresses by their whole text. Other schemes are never
    // handed to the decoder, which would otherwise read them as its own protocols.
    if (!url_.isFileURL()) {
        const auto& scheme = url_.scheme();
        if (!scheme || (*scheme != "http" && *scheme != "https")) return nullptr;
    }
    return AVMediaRegistry::info(url_.isFileURL() ? url_.path() : url_.absoluteString());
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

std::vector<AVAssetTrack> AVAsset::tracks(AVMediaType withMediaType) const {
    const auto info = media();
    if (!info || withMediaType != AVMediaType::video || info->frameCount() == 0) return {};
    return {AVAssetTrack{AVMediaType::video,
                         CMTimeRange{kCMTimeZero, CMTimeMakeWithSeconds(info->duration, 600)}}};
}
