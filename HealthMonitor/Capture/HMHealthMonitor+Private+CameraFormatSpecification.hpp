#pragma once
// What the engine asks of the camera: a frame rate and a least frame size. A plain value.

#include "CoreGraphics/CGGeometry.hpp"

#include <cstdint>
#include <optional>

namespace HMHealthMonitor::Private {

struct CameraFormatSpecification {
    CameraFormatSpecification() = default;
    CameraFormatSpecification(std::optional<std::int32_t> fps, std::optional<CGSize> size)
        : fps(fps), size(size) {}

    std::optional<std::int32_t> fps; // frames a second
    std::optional<CGSize> size; // pixels

    bool operator==(const CameraFormatSpecification&) const = default;
};

} // namespace HMHealthMonitor::Private
