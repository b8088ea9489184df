#pragma once
// A bitmap image: its size, pixel layout and an immutable copy of its bytes behind a data provider.
// Made by renderers (Core Image) and by tests; shared as std::shared_ptr<CGImage>; immutable, so
// usable on any thread.

#include "CoreGraphics/CGColor.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

enum class CGColorSpaceModel { monochrome, rgb };

// Where alpha sits in each pixel, as the bitmap stores it. "Last" keeps red, green, blue, alpha in
// that byte order; "first" keeps alpha (or the skipped byte) before red, green and blue.
enum class CGImageAlphaInfo {
    none,
    premultipliedLast,
    premultipliedFirst,
    last,
    first,
    noneSkipLast,
    noneSkipFirst
};

// The byte source of an image. A provider made with a release function hands its bytes to it when
// the last user is gone (a renderer uses this to reuse its buffers); nobody reads them after. A
// provider made with a function makes its bytes on their first use (from any thread, once), for
// images that are mostly drawn from a form of their own and seldom read byte by byte.
class CGDataProvider {
public:
    using Release = std::function<void(std::vector<std::uint8_t>&&)>;
    using Make = std::function<std::vector<std::uint8_t>()>;

    explicit CGDataProvider(std::vector<std::uint8_t> bytes)
        : bytes_(std::move(bytes)), size_(bytes_.size()) {}
    CGDataProvider(std::vector<std::uint8_t> bytes, Release release)
        : bytes_(std::move(bytes)), size_(bytes_.size()), release_(std::move(release)) {}
    // `make` gives exactly `size` bytes.
    CGDataProvider(std::size_t size, Make make) : size_(size), make_(std::move(make)) {}
    CGDataProvider(const CGDataProvider&) = delete;
    CGDataProvider& operator=(const CGDataProvider&) = delete;
    ~CGDataProvider() {
        if (release_) release_(std::move(bytes_));
    }

    // A copy of every byte.
    [[nodiscard]] std::vector<std::uint8_t> copyData() const { return bytes(); }
    [[nodiscard]] const std::vector<std::uint8_t>& bytes() const {
        if (make_) std::call_once(made_, [this] { bytes_ = make_(); });
        return bytes_;
    }
    // How many bytes there are, without making them.
    [[nodiscard]] std::size_t size() const { return size_; }

private:
    // Never changed while the provider is in use, once made.
    mutable std::vector<std::uint8_t> bytes_;
    const std::size_t size_;
    Release release_;
    const Make make_;
    mutable std::once_flag made_;
};

class CGImage {
public:
    struct Layout {
        std::size_t width = 0;
        std::size_t height = 0;
        std::size_t bitsPerComponent = 8;
        std::size_t bitsPerPixel = 32;
        std::size_t bytesPerRow = 0;
        CGColorSpaceModel colorSpaceModel = CGColorSpaceModel::rgb;
        CGImageAlphaInfo alphaInfo = CGImageAlphaInfo::premultipliedLast;
    };

    // `bytes` must hold at least height rows of bytesPerRow bytes (asserted).
    CGImage(Layout layout, std::vector<std::uint8_t> bytes);
    CGImage(Layout layout, std::shared_ptr<const CGDataProvider> provider);
    CGImage(const CGImage&) = delete;
    CGImage& operator=(const CGImage&) = delete;

    [[nodiscard]] std::size_t width() const { return layout_.width; }
    [[nodiscard]] std::size_t height() const { return layout_.height; }
    [[nodiscard]] std::size_t bitsPerComponent() const { return layout_.bitsPerComponent; }
    [[nodiscard]] std::size_t bitsPerPixel() const { return layout_.bitsPerPixel; }
    [[nodiscard]] std::size_t bytesPerRow() const { return layout_.bytesPerRow; }
    [[nodiscard]] CGColorSpaceModel colorSpaceModel() const { return layout_.colorSpaceModel; }
    [[nodiscard]] CGImageAlphaInfo alphaInfo() const { return layout_.alphaInfo; }
    [[nodiscard]] const Layout& layout() const { return layout_; }
    [[nodiscard]] const std::shared_ptr<const CGDataProvider>& dataProvider() const {
        return dataProvider_;
    }

    // An image decoded from PNG bytes, as 8-bit premultiplied red, green, blue, alpha; null when
    // the bytes are not a readable PNG.
    [[nodiscard]] static std::shared_ptr<CGImage>
    makeFromPNGData(std::span<const std::uint8_t> data);
    // The image encoded as PNG; empty when its layout is not one this kit reads (8-bit grey, 8-bit
    // RGB in 24 or 32 bits per pixel).
    [[nodiscard]] std::vector<std::uint8_t> pngData() const;
    // The straight colour of one pixel, counted from the top-left; nothing outside the image or for
    // a layout this kit does not read.
    [[nodiscard]] std::optional<CGColor> colorAt(std::size_t x, std::size_t y) const;

    // For drawing code: a form of the pixels made by `make` on the first call and kept with the
    // image, which later calls return (the bytes never change, so neither does what they make).
    // Safe from any thread.
    template <class Make> [[nodiscard]] std::shared_ptr<void> drawingForm(Make make) const {
        const std::lock_guard lock(drawingFormMutex_);
        if (!drawingFormMade_) {
            drawingForm_ = make();
            drawingFormMade_ = true;
        }
        return drawingForm_;
    }

private:
    const Layout layout_;
    const std::shared_ptr<const CGDataProvider> dataProvider_;
    mutable std::mutex drawingFormMutex_;
    mutable std::shared_ptr<void> drawingForm_;
    mutable bool drawingFormMade_ = false;
};
