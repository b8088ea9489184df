#pragma once
// Renders a layer tree to a bitmap: the layer's bounds at a chosen scale, with presentation
// values at the current clock time (layout and display passes first). Main queue only.

#include "CoreGraphics/CGGeometry.hpp"

#include <filesystem>
#include <memory>
#include <stdexcept>

class CALayer;
class CGImage;

// A PNG that cannot be written, or a bitmap that cannot be made.
class CARenderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace CARenderer {

// The layer's bounds as an image of ceil(size × scale) pixels, transparent where nothing is
// drawn. Throws CARenderError when the bitmap cannot be made.
[[nodiscard]] std::shared_ptr<CGImage> makeImage(CALayer& layer, CGFloat scale = 1);
// makeImage written as a PNG file (replacing one already there). Throws CARenderError naming
// the path when it cannot be written.
void writePNG(CALayer& layer, const std::filesystem::path& path, CGFloat scale = 1);

} // namespace CARenderer
