#pragma once
// An image as Core Image sees it: a recipe over pixels that a CIContext renders. Coordinates have
// their origin at the bottom left. A cheap copyable handle over immutable storage; any thread.

#include "CoreGraphics/CGGeometry.hpp"

#include <memory>

class CVPixelBuffer;

class CIImage {
public:
    // An image over a BGRA pixel buffer (not copied), with extent (0, 0, width, height).
    explicit CIImage(std::shared_ptr<CVPixelBuffer> pixelBuffer);

    [[nodiscard]] CGRect extent() const;

    // Internal to Core Image: the pixels behind the image (see CIImage+Storage.hpp).
    struct Storage;
    explicit CIImage(std::shared_ptr<const Storage> storage) : storage_(std::move(storage)) {}
    [[nodiscard]] const std::shared_ptr<const Storage>& storage() const { return storage_; }

private:
    std::shared_ptr<const Storage> storage_;
};
