#pragma once
// A video by its address (a file, or an http(s) address the decoder reads), with the duration and
// track rotation the media registry knows for it. An address of another scheme is read through
// the asset's resource loader, whose delegate answers every range (the media is opened once, at
// its first use). Any thread.

#include "AVFoundation/AVAssetResourceLoader.hpp"
#include "AVFoundation/AVMediaRegistry.hpp"
#include "AVFoundation/AVMediaType.hpp"
#include "CoreMedia/CMTime.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/URL.hpp"

#include <memory>
#include <mutex>
#include <vector>

// One track of an asset: its media type and the stretch of the asset's time it covers.
struct AVAssetTrack {
    AVMediaType mediaType = AVMediaType::video;
    CMTimeRange timeRange;

    bool operator==(const AVAssetTrack&) const = default;
};

class AVAsset {
public:
    explicit AVAsset(Foundation::URL url);
    virtual ~AVAsset() = default;

    [[nodiscard]] const Foundation::URL& url() const { return url_; }
    // Invalid when the video cannot be read.
    [[nodiscard]] CMTime duration() const;
    [[nodiscard]] CGAffineTransform preferredTransform() const;
    // The tracks of that type: the video track (from time zero over the whole duration) of a
    // media with frames, only video tracks are known; none when it cannot be read.
    [[nodiscard]] std::vector<AVAssetTrack> tracks(AVMediaType withMediaType) const;
    // The registry's media; null when the video cannot be read.
    [[nodiscard]] std::shared_ptr<const AVMediaInfo> media() const;
    [[nodiscard]] AVAssetResourceLoader& resourceLoader() const { return *resourceLoader_; }

private:
    // The media read through the resource loader; none without a delegate or readable media.
    [[nodiscard]] std::shared_ptr<const AVMediaInfo> loaded() const;

    Foundation::URL url_;
    const std::shared_ptr<AVAssetResourceLoader> resourceLoader_ =
        Foundation::makeShared<AVAssetResourceLoader>();
    mutable std::mutex mutex_; // guards loaded_
    mutable std::shared_ptr<const AVMediaInfo> loaded_;
};

using AVURLAsset = AVAsset;
