#pragma once
// A frame in memory: width, height, pixel format and rows of bytes. Camera frames are 8-bit BGRA.
// Shared as std::shared_ptr<CVPixelBuffer>; whoever makes one fills it through mutableBytes()
// before handing it on, and nobody writes to it afterwards, so readers on any thread need no lock.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

using OSType = std::uint32_t;

// The four-character code 'BGRA': blue, green, red, alpha, 8 bits each.
inline constexpr OSType kCVPixelFormatType_32BGRA = 1111970369;
// The four-character code of the camera's bi-planar 4:2:0 video-range format ('420v'). Formats may
// name it; frames here are always delivered as BGRA.
inline constexpr OSType kCVPixelFormatType_420YpCbCr8BiPlanarVideoRange = 875704438;
// The key of the pixel format in a video output's settings.
inline const std::string kCVPixelBufferPixelFormatTypeKey = "PixelFormatType";

class CVPixelBuffer {
public:
    // A zero-filled buffer; rows are `bytesPerRow` bytes (at least 4 * width for BGRA, asserted;
    // 0 means exactly 4 * width).
    CVPixelBuffer(std::size_t width, std::size_t height,
                  OSType pixelFormatType = kCVPixelFormatType_32BGRA, std::size_t bytesPerRow = 0);
    CVPixelBuffer(const CVPixelBuffer&) = delete;
    CVPixelBuffer& operator=(const CVPixelBuffer&) = delete;

    [[nodiscard]] std::size_t width() const { return width_; }
    [[nodiscard]] std::size_t height() const { return height_; }
    [[nodiscard]] std::size_t bytesPerRow() const { return bytesPerRow_; }
    [[nodiscard]] OSType pixelFormatType() const { return pixelFormatType_; }
    // height * bytesPerRow bytes, row after row from the top.
    [[nodiscard]] std::span<const std::uint8_t> bytes() const { return bytes_; }
    [[nodiscard]] std::span<std::uint8_t> mutableBytes() { return bytes_; }
    [[nodiscard]] const std::uint8_t* baseAddress() const { return bytes_.data(); }

    // Sets every pixel of a BGRA buffer to one colour.
    void fill(std::uint8_t blue, std::uint8_t green, std::uint8_t red, std::uint8_t alpha = 255);

private:
    std::size_t width_;
    std::size_t height_;
    OSType pixelFormatType_;
    std::size_t bytesPerRow_;
    std::vector<std::uint8_t> bytes_;
};

// A frame's image buffer; on this platform every image buffer is a pixel buffer.
using CVImageBuffer = CVPixelBuffer;
