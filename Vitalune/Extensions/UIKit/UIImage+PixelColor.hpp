#pragma once
// The colour of one pixel of an image, taking the bitmap as 4 bytes a pixel in rows of width × 4
// bytes, with point coordinates used as pixel coordinates: the story views take the colour at the
// middle of a thumbnail's top row with it. Any thread.

#include "CoreGraphics/CGGeometry.hpp"
#include "UIKit/UIColor.hpp"

#include <optional>

class UIImage;

// Nothing without a bitmap or bytes, for a point outside the image or not finite, and when the
// pixel's four bytes would lie past the end of the bitmap's bytes, or for a bitmap that does not
// keep 4 bytes a pixel.
[[nodiscard]] std::optional<UIColor> pixelColor(const UIImage& image, CGPoint at);
