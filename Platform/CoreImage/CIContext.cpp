/*
 * Turns part of a CIImage into a packed 8-bit RGBA bitmap. createCGImage clips the rectangle,
 * flips it from bottom-left coordinates to rows from the top, then lets OpenCV swap the channels
 * of a camera frame or converts computed float pixels one by one. Frame bitmaps borrow their bytes
 * from a shared pool, which gets them back when their data provider goes; computed ones are
 * plainly allocated. A process-wide failure predicate can turn a render into null.
 */
#include "CoreImage/CIContext.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "CoreImage/CIImage+Storage.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

// The process's render-failure seam.
struct RenderFailureSetting {
    std::mutex mutex; // guards fails
    CIContext::RenderFailure fails;
};

std::shared_ptr<RenderFailureSetting> renderFailureSetting() {
    return Foundation::Process::current().shared<RenderFailureSetting>();
}

// The predicate is copied under the lock and called after its release, so it may itself call
// setRenderFailure without deadlocking.
bool renderFails(const CIImage& image, const CGRect& fromRect) {
    const auto setting = renderFailureSetting();
    CIContext::RenderFailure fails;
    {
        std::lock_guard lock(setting->mutex);
        fails = setting->fails;
    }
    return fails && fails(image, fromRect);
}

// Rendered bitmaps of camera frames come and go once a frame at the same size; their bytes are kept
// for the next render of that size instead of being allocated (and zero-filled) again. A few
// buffers at most, shared by every context of the process and every thread.
class RenderBufferPool : public std::enable_shared_from_this<RenderBufferPool> {
public:
    // Only an exact size match is reused, because the vector becomes the image's bytes as it is. A
    // reused buffer still holds old pixels, so the caller must overwrite all of it.
    std::vector<std::uint8_t> take(std::size_t size) {
        {
            const std::lock_guard lock(mutex_);
            for (auto& buffer : free_) {
                if (buffer.size() != size) continue;
                auto taken = std::move(buffer);
                buffer = std::move(free_.back());
                free_.pop_back();
                return taken;
            }
        }
        return std::vector<std::uint8_t>(size);
    }

    // A provider that gives its bytes back here when the image is gone.
    std::shared_ptr<const CGDataProvider> provider(std::vector<std::uint8_t> bytes) {
        // The weak pointer lets an image outlive the pool; its bytes are then simply freed.
        return Foundation::makeShared<const CGDataProvider>(
            std::move(bytes), [pool = weak_from_this()](std::vector<std::uint8_t>&& returned) {
                if (const auto alive = pool.lock()) alive->giveBack(std::move(returned));
            });
    }

private:
    static constexpr std::size_t kept = 4;

    void giveBack(std::vector<std::uint8_t>&& bytes) {
        const std::lock_guard lock(mutex_);
        // At the limit the front buffer is dropped rather than the incoming one, so a new frame
        // size can enter a pool full of old sizes.
        if (free_.size() == kept) free_.erase(free_.begin());
        free_.push_back(std::move(bytes));
    }

    std::mutex mutex_;
    std::vector<std::vector<std::uint8_t>> free_;
};

RenderBufferPool& renderBufferPool() {
    static const auto pool = Foundation::makeShared<RenderBufferPool>();
    return *pool;
}

// Clamping first keeps the result within a byte; 0.5 gives 127.5, which rounds to 128.
std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

} // namespace

void CIContext::setRenderFailure(RenderFailure fails) {
    const auto setting = renderFailureSetting();
    std::lock_guard lock(setting->mutex);
    setting->fails = std::move(fails);
}

std::shared_ptr<CGImage> CIContext::createCGImage(const CIImage& image,
                                                  const CGRect& fromRect) const {
    const auto& storage = *image.storage();
    const CGRect area = fromRect.integral().intersection(storage.extent);
    if (area.isEmpty() || renderFails(image, fromRect)) return nullptr;

    // Offsets count from the extent's own corner, which need not be zero for a filter result. Rows
    // are flipped: with an extent from y 0 to 50 and an area from 10 to 30, top is 50 - 30 = 20.
    const int left = static_cast<int>(area.minX() - storage.extent.minX());
    const int top = static_cast<int>(storage.extent.maxY() - area.maxY());
    const int width = static_cast<int>(area.width());
    const int height = static_cast<int>(area.height());
    CGImage::Layout layout;
    layout.width = static_cast<std::size_t>(width);
    layout.height = static_cast<std::size_t>(height);
    layout.bytesPerRow = layout.width * 4;
    const bool fromFrame = storage.pixelBuffer != nullptr;
    // Every byte is written below, so a reused buffer needs no clearing.
    auto bytes = fromFrame ? renderBufferPool().take(layout.bytesPerRow * layout.height)
                           : std::vector<std::uint8_t>(layout.bytesPerRow * layout.height);

    if (fromFrame) {
        const auto& buffer = *storage.pixelBuffer;
        // OpenCV only reads through this header.
        const cv::Mat frame(static_cast<int>(buffer.height()), static_cast<int>(buffer.width()),
                            CV_8UC4, const_cast<std::uint8_t*>(buffer.baseAddress()),
                            buffer.bytesPerRow());
        // Size and type already match what cvtColor produces, so it writes straight into bytes
        // instead of allocating.
        cv::Mat rendered(height, width, CV_8UC4, bytes.data(), layout.bytesPerRow);
        cv::cvtColor(frame(cv::Rect(left, top, width, height)), rendered, cv::COLOR_BGRA2RGBA);
    } else {
        const auto imageWidth = static_cast<std::size_t>(storage.extent.width());
        auto* out = bytes.data();
        for (int row = top; row < top + height; ++row) {
            for (int column = left; column < left + width; ++column) {
                // The stride is the whole image's width, not the area's: row 2, column 3 of a
                // 10-pixel-wide image starts at (2 * 10 + 3) * 4 = 92.
                const auto base = (static_cast<std::size_t>(row) * imageWidth + column) * 4;
                for (std::size_t channel = 0; channel < 4; ++channel) {
                    *out++ = toByte(storage.rgba[base + channel]);
                }
            }
        }
    }
    if (fromFrame) {
        return Foundation::makeShared<CGImage>(layout,
                                               renderBufferPool().provider(std::move(bytes)));
    }
    return Foundation::makeShared<CGImage>(layout, std::move(bytes));
}
