#pragma once
// Draws images: a block draws into a fresh transparent bitmap context of size × scale pixels whose
// user space is in points, and the result becomes a UIImage at that scale. While the block runs the
// context is the current one (UIGraphicsGetCurrentContext). Reference type; a renderer can be used
// from one thread at a time and reused for any number of images.

#include "CoreGraphics/CGGeometry.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CGContext;
class UIImage;

struct UIGraphicsImageRendererFormat {
    // Pixels per point.
    CGFloat scale = 1;

    bool operator==(const UIGraphicsImageRendererFormat&) const = default;
};

// What a drawing block receives: the context and the format it draws with.
class UIGraphicsImageRendererContext {
public:
    UIGraphicsImageRendererContext(std::shared_ptr<CGContext> cgContext,
                                   UIGraphicsImageRendererFormat format)
        : cgContext_(std::move(cgContext)), format_(format) {}
    UIGraphicsImageRendererContext(const UIGraphicsImageRendererContext&) = delete;
    UIGraphicsImageRendererContext& operator=(const UIGraphicsImageRendererContext&) = delete;

    [[nodiscard]] const std::shared_ptr<CGContext>& cgContext() const { return cgContext_; }
    [[nodiscard]] const UIGraphicsImageRendererFormat& format() const { return format_; }
    // Fills or strokes the rectangle (in points) with the context's current colours.
    void fill(CGRect rect) const;
    void stroke(CGRect rect) const;
    // What has been drawn so far.
    [[nodiscard]] std::shared_ptr<UIImage> currentImage() const;

private:
    const std::shared_ptr<CGContext> cgContext_;
    const UIGraphicsImageRendererFormat format_;
};

class UIGraphicsImageRenderer {
public:
    using Actions = std::function<void(UIGraphicsImageRendererContext&)>;

    // The size in points; the bitmap has ceil(size × scale) pixels on each side.
    explicit UIGraphicsImageRenderer(CGSize size, UIGraphicsImageRendererFormat format = {});
    UIGraphicsImageRenderer(const UIGraphicsImageRenderer&) = delete;
    UIGraphicsImageRenderer& operator=(const UIGraphicsImageRenderer&) = delete;

    [[nodiscard]] CGSize size() const { return size_; }
    [[nodiscard]] const UIGraphicsImageRendererFormat& format() const { return format_; }

    // Runs the block and returns what it drew. Throws CGContextError when the bitmap cannot be
    // made.
    [[nodiscard]] std::shared_ptr<UIImage> image(const Actions& actions) const;
    // The same drawing, encoded as PNG.
    [[nodiscard]] std::vector<std::uint8_t> pngData(const Actions& actions) const;

private:
    const CGSize size_;
    const UIGraphicsImageRendererFormat format_;
};
