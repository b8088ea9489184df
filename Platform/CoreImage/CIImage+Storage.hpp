#pragma once
// Internal to Core Image: what a CIImage holds. Either a camera pixel buffer (8-bit BGRA, rows from
// the top) or a small computed image of floating-point RGBA (filter results, rows from the top).

#include "CoreImage/CIImage.hpp"
#include "CoreVideo/CVPixelBuffer.hpp"

#include <vector>

struct CIImage::Storage {
    CGRect extent;
    std::shared_ptr<CVPixelBuffer> pixelBuffer;
    // width * height * 4 values in 0..1 (red, green, blue, alpha) when pixelBuffer is null.
    std::vector<float> rgba;
};
