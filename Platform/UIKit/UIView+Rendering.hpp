#pragma once
// Pictures of views: any view or window (with its subtree) drawn to an image or a PNG file at a
// chosen scale, as it shows at the current clock time (animations mid-way included). The tree
// is laid out first. Main queue only.

#include "CoreGraphics/CGGeometry.hpp"

#include <filesystem>
#include <memory>

class CAFrameRenderer;
class UIImage;
class UIView;

namespace UIViewRendering {

// The view's bounds at `scale` pixels per point. Throws CARenderError when the bitmap cannot be
// made.
[[nodiscard]] std::shared_ptr<UIImage> image(UIView& view, CGFloat scale = 1);
// image() written as a PNG (replacing a file already there). Throws CARenderError naming the
// path when it cannot be written.
void writePNG(UIView& view, const std::filesystem::path& path, CGFloat scale = 1);
// The view's next frame in `frames` (drawn again only where it changed since the frame before),
// the tree laid out first; the device pixels drawn again, empty when nothing changed.
CGRect renderFrame(UIView& view, CAFrameRenderer& frames);

} // namespace UIViewRendering
