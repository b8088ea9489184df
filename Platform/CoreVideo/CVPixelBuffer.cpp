#include "CoreVideo/CVPixelBuffer.hpp"

#include <cassert>

CVPixelBuffer::CVPixelBuffer(std::size_t width, std::size_t height, OSType pixelFormatType,
                             std::size_t bytesPerRow)
    : width_(width), height_(height), pixelFormatType_(pixelFormatType),
      bytesPerRow_(bytesPerRow == 0 ? width * 4 : bytesPerRow), bytes_(bytesPerRow_ * height) {
    assert(pixelFormatType_ == kCVPixelFormatType_32BGRA && "only BGRA buffers exist here");
    assert(bytesPerRow_ >= width * 4 && "a row must hold every pixel");
}

void CVPixelBuffer::fill(std::uint8_t blue, std::uint8_t green, std::uint8_t red,
                         std::uint8_t alpha) {
    for (std::size_t row = 0; row < height_; ++row) {
        auto* pixel = bytes_.data() + row * bytesPerRow_;
        for (std::size_t column = 0; column < width_; ++column, pixel += 4) {
            pixel[0] = blue;
            pixel[1] = green;
            pixel[2] = red;
            pixel[3] = alpha;
        }
    }
}
