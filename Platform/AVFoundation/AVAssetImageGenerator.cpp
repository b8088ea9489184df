/*
 * Produces a still image from an asset in three steps: decode the frame at the requested time,
 * work out one scale from its turned size and the maximum size, and resample only if the frame has
 * to be turned or shrunk. Failures before that last step are thrown as AVFoundationError.
 */
#include "AVFoundation/AVAssetImageGenerator.hpp"

#include "Foundation/Shared.hpp"

#include <algorithm>
#include <cmath>

namespace {

// `image` (8-bit RGBA) mapped through `transform` (about its own origin) and scaled by `scale`,
// sampled at the nearest pixel.
std::shared_ptr<CGImage> resampled(const CGImage& image, const CGAffineTransform& transform,
                                   double scale) {
    const CGRect source{0, 0, static_cast<CGFloat>(image.width()),
                        static_cast<CGFloat>(image.height())};
    // The bounding box may start below zero: a quarter turn of 1920×1080 can give an origin of
    // (−1080, 0) and a size of 1080×1920. The origin is added back when sampling.
    const auto turned = source.applying(transform);
    const auto width = std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(turned.size.width * scale)));
    const auto height = std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(turned.size.height * scale)));
    // Walking the output and mapping back gives every output pixel a value; mapping forward could
    // leave holes.
    const auto back = transform.inverted();
    const auto& bytes = image.dataProvider()->bytes();
    std::vector<std::uint8_t> out(width * height * 4);
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            // Samples at pixel centres: at scale 0.5 with no turn, output column 0 maps to 0.5 /
            // 0.5 = 1, source column 1.
            const CGPoint at{turned.origin.x + (static_cast<CGFloat>(x) + 0.5) / scale,
                             turned.origin.y + (static_cast<CGFloat>(y) + 0.5) / scale};
            const auto from = at.applying(back);
            // Rounding can land just outside the image, so the index is clamped to its edge.
            const auto sx = std::clamp<long>(static_cast<long>(std::floor(from.x)), 0,
                                             static_cast<long>(image.width()) - 1);
            const auto sy = std::clamp<long>(static_cast<long>(std::floor(from.y)), 0,
                                             static_cast<long>(image.height()) - 1);
            // Source rows may be padded, so the stride comes from the image; the output is packed.
            const auto* pixel = bytes.data() + static_cast<std::size_t>(sy) * image.bytesPerRow() +
                                4 * static_cast<std::size_t>(sx);
            std::copy(pixel, pixel + 4, out.data() + 4 * (y * width + x));
        }
    }
    CGImage::Layout layout = image.layout();
    layout.width = width;
    layout.height = height;
    layout.bytesPerRow = width * 4;
    return Foundation::makeShared<CGImage>(layout, std::move(out));
}

} // namespace

std::shared_ptr<CGImage> AVAssetImageGenerator::copyCGImage(CMTime at) const {
    const auto media = asset_ ? asset_->media() : nullptr;
    if (!media || media->frameCount() == 0) {
        throw AVFoundationError("The video \"" + (asset_ ? asset_->url().path() : std::string()) +
                                "\" cannot be read.");
    }
    const double seconds = CMTimeGetSeconds(at);
    // The exact end of the video is still accepted here.
    if (!std::isfinite(seconds) || seconds < 0 || seconds > media->duration) {
        throw AVFoundationError("The requested time is outside the video.");
    }
    const auto frame = media->frame(seconds);
    if (!frame) throw AVFoundationError("The requested time cannot be decoded.");
    const auto transform = appliesPreferredTrackTransform ? media->preferredTransform
                                                          : CGAffineTransform::identity();
    const CGRect source{0, 0, static_cast<CGFloat>(frame->width()),
                        static_cast<CGFloat>(frame->height())};
    const auto turned = source.applying(transform).size;
    double scale = 1;
    if (maximumSize.width > 0 && maximumSize.height > 0) {
        // The limit applies to the turned size, and 1.0 prevents enlarging. A frame of 1080×1920
        // after turning, under 540×540, gets min(1, 0.5, 0.28125) and comes out as 304×540.
        scale = std::min({1.0, maximumSize.width / turned.width, maximumSize.height / turned.height});
    }
    if (transform.isIdentity() && scale == 1) return frame;
    return resampled(*frame, transform, scale);
}
