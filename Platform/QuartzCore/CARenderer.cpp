/*
 * Draws a layer into a bitmap context and can save the result as a PNG. writePNG builds on
 * makeImage, then writes a temporary file beside the target and renames it into place. Bitmap
 * context errors are rethrown as CARenderError.
 */
#include "QuartzCore/CARenderer.hpp"

#include "QuartzCore/CALayer.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "CoreGraphics/CGImage.hpp"

#include <cmath>
#include <fstream>
#include <system_error>

namespace CARenderer {

std::shared_ptr<CGImage> makeImage(CALayer& layer, CGFloat scale) {
    const CGRect b = layer.bounds();
    // Written as a negation so that a NaN scale is rejected along with zero and negative ones.
    if (b.isEmpty() || !(scale > 0))
        throw CARenderError("cannot render a layer of " + std::to_string(b.width()) + " x " +
                            std::to_string(b.height()) + " points at scale " +
                            std::to_string(scale));
    try {
        // Rounding up keeps a partly covered last pixel: 10.25 points at scale 2 is 20.5, giving
        // 21 pixels.
        const auto context =
            CGContext::makeBitmap(static_cast<std::size_t>(std::ceil(b.width() * scale)),
                                  static_cast<std::size_t>(std::ceil(b.height() * scale)));
        // Scaling comes first so that the shift is measured in points. With minX 5 at scale 2, the
        // content moves by 10 pixels and the bounds' corner lands at zero.
        context->scaleBy(scale, scale);
        context->translateBy(-b.minX(), -b.minY());
        layer.render(*context);
        return context->makeImage();
    } catch (const CGContextError& error) {
        throw CARenderError(std::string("cannot render the layer: ") + error.what());
    }
}

void writePNG(CALayer& layer, const std::filesystem::path& path, CGFloat scale) {
    const auto bytes = makeImage(layer, scale)->pngData();
    if (bytes.empty()) throw CARenderError("cannot encode a PNG for " + path.string());
    // Written aside and renamed over, so a failed write leaves any older file whole.
    std::filesystem::path temporary = path;
    // Appending to the full name keeps the temporary in the target's directory, so the rename need
    // not cross file systems.
    temporary += ".partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Closing flushes buffered bytes, so the single check below catches a failed open, write
        // or flush.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw CARenderError("cannot write the PNG " + path.string());
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw CARenderError("cannot write the PNG " + path.string() + ": " + error.message());
    }
}

} // namespace CARenderer
