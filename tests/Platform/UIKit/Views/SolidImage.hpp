#pragma once
// A square image of one opaque colour, for the view tests that draw pictures.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImage.hpp"

#include "CoreGraphics/CGImage.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// `side` × `side` pixels of red, green, blue at `scale` pixels a point.
inline std::shared_ptr<UIImage> solidImage(std::size_t side, std::uint8_t r, std::uint8_t g,
                                           std::uint8_t b, CGFloat scale = 1) {
    CGImage::Layout layout;
    layout.width = side;
    layout.height = side;
    layout.bytesPerRow = side * 4;
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < side * side; ++i)
        bytes.insert(bytes.end(), {r, g, b, 255});
    return Foundation::makeShared<UIImage>(
        Foundation::makeShared<CGImage>(layout, std::move(bytes)), scale);
}
