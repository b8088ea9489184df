#pragma once
// A bitmap image: its size, pixel layout and an immutable copy of its bytes behind a data provider.
// Made by renderers (Core Image) and by tests; shared as std::shared_ptr<CGImage>; immutable, so
// usable on any thread.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

enum class CGColorSpaceModel { monochrome, rgb };

// Where alpha sits in each pixel, as the bitmap stores it.
enum class CGImageAlphaInfo {
    none,
    premultipliedLast,
    premultipliedFirst,
    last,
    first,
    noneSkipLast,
    noneSkipFirst
};

// The byte source of an image.
class CGDataProvider {
public:
    explicit CGDataProvider(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    CGDataProvider(const CGDataProvider&) = delete;
    CGDataProvider& operator=(const CGDataProvider&) = delete;

    // A copy of every byte.
    [[nodiscard]] std::vector<std::uint8_t> copyData() const { return bytes_; }
    [[nodiscard]] const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    const std::vector<std::uint8_t> bytes_;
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

private:
    const Layout layout_;
    const std::shared_ptr<const CGDataProvider> dataProvider_;
};
