/*
 * Wraps a pixel buffer in storage that is filled in once and from then on reached only through a
 * pointer to const.
 */
#include "CoreImage/CIImage.hpp"

#include "CoreImage/CIImage+Storage.hpp"
#include "Foundation/Shared.hpp"

#include <cassert>

CIImage::CIImage(std::shared_ptr<CVPixelBuffer> pixelBuffer) {
    assert(pixelBuffer && "an image needs a pixel buffer");
    auto storage = Foundation::makeShared<Storage>();
    // The size must be read before pixelBuffer is moved away below.
    storage->extent = CGRect(0, 0, static_cast<CGFloat>(pixelBuffer->width()),
                             static_cast<CGFloat>(pixelBuffer->height()));
    storage->pixelBuffer = std::move(pixelBuffer);
    storage_ = std::move(storage);
}

CGRect CIImage::extent() const {
    return storage_->extent;
}
