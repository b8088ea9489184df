#pragma once
// Renders CIImages into bitmaps. Rendering gives an 8-bit RGBA CGImage (red, green, blue, alpha,
// alpha premultiplied last), 4 bytes a pixel, rows packed, from the top. Colour management is the
// identity: a BGRA camera frame renders to the same colours with red and blue swapped.
// A context keeps no state between renders; use it on one thread at a time.

#include "CoreGraphics/CGGeometry.hpp"

#include <functional>
#include <memory>

class CGImage;
class CIImage;

class CIContext {
public:
    // A context with the default options.
    CIContext() = default;
    CIContext(const CIContext&) = delete;
    CIContext& operator=(const CIContext&) = delete;

    // The part `fromRect` of `image` (clipped to the image's extent and widened to whole pixels),
    // or null when nothing is left of it or rendering fails.
    [[nodiscard]] std::shared_ptr<CGImage> createCGImage(const CIImage& image,
                                                         const CGRect& fromRect) const;

    // Test seam, for the current process: renders for which `fails(image, fromRect)` holds give
    // null. An empty function (the default) lets every render succeed.
    using RenderFailure = std::function<bool(const CIImage& image, const CGRect& fromRect)>;
    static void setRenderFailure(RenderFailure fails);
};
