#pragma once
// Still images of an asset: the frame at a time, turned upright by the track's transform when
// asked, and scaled down to fit the maximum size when one is set. Any thread.

#include "AVFoundation/AVAsset.hpp"
#include "AVFoundation/AVFoundationError.hpp"
#include "CoreGraphics/CGGeometry.hpp"

#include <memory>

class AVAssetImageGenerator {
public:
    explicit AVAssetImageGenerator(std::shared_ptr<AVAsset> asset) : asset_(std::move(asset)) {}

    bool appliesPreferredTrackTransform = false;
    // Zero: no limit.
    CGSize maximumSize = CGSize{0, 0};

    // Throws AVFoundationError when the asset cannot be read or the time is invalid or outside it.
    [[nodiscard]] std::shared_ptr<CGImage> copyCGImage(CMTime at) const;

private:
    std::shared_ptr<AVAsset> asset_;
};
