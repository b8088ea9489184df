#pragma once
// Camera frames of a lit fingertip for the capture-path tests and benchmarks: BGRA frames of base
// colour (230, 30, 20) whose green channel follows a pulse, dithered across the pixels so that
// fractions of a level show in the frame's mean.

#include "CoreMedia/CMSampleBuffer.hpp"
#include "CoreVideo/CVPixelBuffer.hpp"
#include "Foundation/Shared.hpp"

#include <cmath>
#include <cstdint>
#include <memory>

namespace FrameFactory {

// A frame whose green level is `green` (fractional: that share of the pixels gets the level above).
inline CMSampleBuffer fingertipFrame(std::size_t width, std::size_t height, double green,
                                     double red = 230, double blue = 20, double time = 0) {
    auto buffer = Foundation::makeShared<CVPixelBuffer>(width, height);
    const auto low = static_cast<std::uint8_t>(std::floor(green));
    const double fraction = green - std::floor(green);
    const auto bytes = buffer->mutableBytes();
    const std::size_t pixels = width * height;
    const auto raised = static_cast<std::size_t>(std::lround(fraction * static_cast<double>(pixels)));
    for (std::size_t i = 0; i < pixels; ++i) {
        // Spread the raised pixels evenly: pixel i is raised when it crosses a multiple.
        const bool up = raised > 0 && (i * raised) / pixels != ((i + 1) * raised) / pixels;
        const std::size_t row = i / width;
        const std::size_t col = i % width;
        auto* p = bytes.data() + row * buffer->bytesPerRow() + 4 * col;
        p[0] = static_cast<std::uint8_t>(blue);
        p[1] = static_cast<std::uint8_t>(low + (up ? 1 : 0));
        p[2] = static_cast<std::uint8_t>(red);
        p[3] = 255;
    }
    return CMSampleBuffer(buffer, CMTimeMakeWithSeconds(time, 600));
}

inline CMSampleBuffer blackFrame(std::size_t width, std::size_t height) {
    auto buffer = Foundation::makeShared<CVPixelBuffer>(width, height);
    buffer->fill(0, 0, 0, 255);
    return CMSampleBuffer(buffer, kCMTimeInvalid);
}

} // namespace FrameFactory
