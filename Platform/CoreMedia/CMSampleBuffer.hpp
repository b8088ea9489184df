#pragma once
// One captured sample: a video frame's image buffer and its presentation time (media time, the
// clock of CACurrentMediaTime). A cheap copyable handle; copies share the (immutable) pixels.

#include "CoreMedia/CMTime.hpp"
#include "CoreVideo/CVPixelBuffer.hpp"

#include <memory>

class CMSampleBuffer {
public:
    CMSampleBuffer() = default;
    // `imageBuffer` may be null: a sample without an image.
    CMSampleBuffer(std::shared_ptr<CVImageBuffer> imageBuffer, CMTime presentationTimeStamp)
        : imageBuffer_(std::move(imageBuffer)), presentationTimeStamp_(presentationTimeStamp) {}

    [[nodiscard]] const std::shared_ptr<CVImageBuffer>& imageBuffer() const { return imageBuffer_; }
    [[nodiscard]] CMTime presentationTimeStamp() const { return presentationTimeStamp_; }

private:
    std::shared_ptr<CVImageBuffer> imageBuffer_;
    CMTime presentationTimeStamp_ = kCMTimeInvalid;
};

// The frame's pixels, or null when the sample holds none.
[[nodiscard]] std::shared_ptr<CVImageBuffer>
CMSampleBufferGetImageBuffer(const CMSampleBuffer& buffer);
[[nodiscard]] CMTime CMSampleBufferGetPresentationTimeStamp(const CMSampleBuffer& buffer);
