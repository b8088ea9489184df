#pragma once
// What a stream of samples holds: for video, the pixel format (media subtype) and the frame size in
// pixels. Value type.

#include "CoreVideo/CVPixelBuffer.hpp"

#include <cstdint>
#include <iosfwd>

using FourCharCode = std::uint32_t;

struct CMVideoDimensions {
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool operator==(const CMVideoDimensions&) const = default;
};

struct CMFormatDescription {
    FourCharCode mediaSubType = kCVPixelFormatType_420YpCbCr8BiPlanarVideoRange;
    CMVideoDimensions dimensions;

    bool operator==(const CMFormatDescription&) const = default;
};

[[nodiscard]] CMVideoDimensions
CMVideoFormatDescriptionGetDimensions(const CMFormatDescription& description);
[[nodiscard]] FourCharCode
CMFormatDescriptionGetMediaSubType(const CMFormatDescription& description);

std::ostream& operator<<(std::ostream& out, const CMVideoDimensions& dimensions);
