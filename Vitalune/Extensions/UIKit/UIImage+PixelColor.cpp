/*
 * Maps a point in the image to a pixel counted row by row and reads its colour from the bitmap,
 * giving nothing when a check fails.
 */
#include "Vitalune/Extensions/UIKit/UIImage+PixelColor.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "UIKit/UIImage.hpp"

#include <cmath>
#include <cstddef>

std::optional<UIColor> pixelColor(const UIImage& image, CGPoint at) {
    const auto& bitmap = image.cgImage();
    if (!bitmap || !bitmap->dataProvider()) return std::nullopt;
    const auto& bytes = bitmap->dataProvider()->bytes();
    const CGSize size = image.size();
    // NaN would pass all four range comparisons, so finiteness is tested separately before the
    // casts to unsigned integers.
    if (!std::isfinite(at.x) || !std::isfinite(at.y) || at.x < 0 || at.y < 0 ||
        at.x >= size.width || at.y >= size.height) {
        return std::nullopt;
    }
    const auto width = static_cast<std::size_t>(std::trunc(size.width));
    const auto x = static_cast<std::size_t>(std::trunc(at.x));
    const auto y = static_cast<std::size_t>(std::trunc(at.y));
    // With a width of 10, the point (3.7, 2.2) gives 2 * 10 + 3 = 23, which needs at least 96
    // bytes of data.
    const std::size_t pixel = y * width + x;
    if (bitmap->bitsPerPixel() != 32 || 4 * pixel + 4 > bytes.size()) return std::nullopt;
    // The four bytes of that pixel, in red, green, blue, alpha order whatever order the bitmap
    // keeps them in.
    const auto color = bitmap->colorAt(pixel % bitmap->width(), pixel / bitmap->width());
    if (!color) return std::nullopt;
    return UIColor(*color);
}
