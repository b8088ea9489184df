/*
 * Free functions that forward to the sample's accessors, returning the image buffer as a shared
 * owner.
 */
#include "CoreMedia/CMSampleBuffer.hpp"

std::shared_ptr<CVImageBuffer> CMSampleBufferGetImageBuffer(const CMSampleBuffer& buffer) {
    return buffer.imageBuffer();
}

CMTime CMSampleBufferGetPresentationTimeStamp(const CMSampleBuffer& buffer) {
    return buffer.presentationTimeStamp();
}
