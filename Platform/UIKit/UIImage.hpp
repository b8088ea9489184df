#pragma once
// An image for UIKit, over a bitmap (CGImage) at scale 1. Reference type, shared as
// std::shared_ptr<UIImage>; immutable, so usable on any thread.

#include "CoreGraphics/CGGeometry.hpp"
#include "CoreGraphics/CGImage.hpp"

#include <memory>

class UIImage {
public:
    explicit UIImage(std::shared_ptr<CGImage> cgImage) : cgImage_(std::move(cgImage)) {}
    UIImage(const UIImage&) = delete;
    UIImage& operator=(const UIImage&) = delete;

    // The bitmap; null for an image without one.
    [[nodiscard]] const std::shared_ptr<CGImage>& cgImage() const { return cgImage_; }
    // Size in points: the bitmap's pixels at scale 1.
    [[nodiscard]] CGSize size() const;
    [[nodiscard]] CGFloat scale() const { return 1; }

private:
    const std::shared_ptr<CGImage> cgImage_;
};
