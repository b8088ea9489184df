/*
 * Shows the session's newest frame by pulling it at draw time: drawOwnContent asks latestFrame,
 * which reads the session's last sample and converts its pixels anew, so nothing is kept between
 * draws. videoRect then places the image for the current gravity. A snapshot copy converts the
 * frame once into frozenFrame_ and lets go of the session, so it goes on drawing that one image.
 */
#include "AVFoundation/AVCaptureVideoPreviewLayer.hpp"

#include "AVFoundation/AVCaptureSession.hpp"
#include "CoreGraphics/CGContext.hpp"
#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Shared.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The BGRA frame as an opaque RGBA image.
std::shared_ptr<CGImage> imageOf(const CVPixelBuffer& frame) {
    const std::size_t width = frame.width();
    const std::size_t height = frame.height();
    std::vector<std::uint8_t> rgba(width * height * 4);
    const auto bytes = frame.bytes();
    for (std::size_t y = 0; y < height; ++y) {
        // Source rows are stepped by bytesPerRow, which can be more than width * 4 when rows are
        // padded, while the output is tightly packed.
        const std::uint8_t* row = bytes.data() + y * frame.bytesPerRow();
        std::uint8_t* out = rgba.data() + y * width * 4;
        for (std::size_t x = 0; x < width; ++x, row += 4, out += 4) {
            out[0] = row[2];
            out[1] = row[1];
            out[2] = row[0];
            out[3] = 255;
        }
    }
    CGImage::Layout layout;
    layout.width = width;
    layout.height = height;
    layout.bytesPerRow = width * 4;
    layout.alphaInfo = CGImageAlphaInfo::noneSkipLast;
    return Foundation::makeShared<CGImage>(layout, std::move(rgba));
}

} // namespace

CGRect AVCaptureVideoPreviewLayer::videoRect(CGRect bounds, CGSize frameSize,
                                             AVLayerVideoGravity gravity) {
    // A frame without a size returns the bounds here, before the divisions below.
    if (gravity == AVLayerVideoGravity::resize || frameSize.width <= 0 || frameSize.height <= 0)
        return bounds;
    const double widthScale = bounds.size.width / frameSize.width;
    const double heightScale = bounds.size.height / frameSize.height;
    // For a 1920x1080 frame in 300x300 bounds the scales are 0.156 and 0.278: fitting takes the
    // smaller and gives 300x168.75, filling takes the larger and gives about 533x300, centred with
    // some 117 cut from each side.
    const double scale = gravity == AVLayerVideoGravity::resizeAspectFill
                             ? std::max(widthScale, heightScale)
                             : std::min(widthScale, heightScale);
    const CGSize size{frameSize.width * scale, frameSize.height * scale};
    return {bounds.midX() - size.width / 2, bounds.midY() - size.height / 2, size.width,
            size.height};
}

std::shared_ptr<CGImage> AVCaptureVideoPreviewLayer::latestFrame() const {
    if (!session_) return nullptr;
    const auto frame = session_->latestSampleBuffer().imageBuffer();
    if (!frame || frame->pixelFormatType() != kCVPixelFormatType_32BGRA || frame->width() == 0 ||
        frame->height() == 0)
        return nullptr;
    return imageOf(*frame);
}

void AVCaptureVideoPreviewLayer::drawOwnContent(CGContext& context) const {
    // An engaged frozenFrame_ may hold null, when the snapshot was taken before any frame; it then
    // draws nothing.
    const auto image = frozenFrame_ ? *frozenFrame_ : latestFrame();
    if (!image) return;
    const CGRect area = bounds();
    // The clip cuts off what a filling frame has outside the bounds, and the restore keeps that
    // clip from later drawing.
    context.saveGState();
    context.beginPath();
    context.addRect(area);
    context.clip();
    context.draw(*image,
                 videoRect(area,
                           {static_cast<double>(image->width()), static_cast<double>(image->height())},
                           videoGravity_));
    context.restoreGState();
}

std::shared_ptr<CALayer> AVCaptureVideoPreviewLayer::makeCopy() const {
    auto copy = Foundation::makeShared<AVCaptureVideoPreviewLayer>(session_);
    copy->copyStateFrom(*this);
    copy->videoGravity_ = videoGravity_;
    return copy;
}

std::shared_ptr<CALayer> AVCaptureVideoPreviewLayer::snapshotCopy() const {
    auto copy = CALayer::snapshotCopy();
    // The cast relies on the copy being of this class, which is what makeCopy builds.
    auto& preview = static_cast<AVCaptureVideoPreviewLayer&>(*copy);
    preview.frozenFrame_ = latestFrame();
    preview.session_.reset();
    return copy;
}
