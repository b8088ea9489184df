#pragma once
// The choice of a capture format for a measurement: the first format that runs at exactly the
// requested frame rate and is at least the requested size. A pure function over the device's
// format list, so that the device extension and the tests share it.

#include "HealthMonitor/Capture/HMHealthMonitor+Private+CameraFormatSpecification.hpp"

#include <cstdint>
#include <optional>
#include <vector>

class AVCaptureDevice;

namespace HMHealthMonitor::Private {

struct CaptureFormatInfo {
    struct FrameRateRange {
        double minFrameRate = 0;
        double maxFrameRate = 0;
    };
    std::int32_t width = 0; // pixels
    std::int32_t height = 0;
    std::vector<FrameRateRange> videoSupportedFrameRateRanges;
};

// The index of the format to make active, or nullopt when no format can run at the frame rate.
[[nodiscard]] std::optional<std::size_t>
preferredFormatIndex(const std::vector<CaptureFormatInfo>& formats,
                     const CameraFormatSpecification& preferredSpec);

// Makes the preferred format active on `device` and, with a frame rate, fixes both frame durations
// at 1 / fps. Leaves the device as it is when no format fits or it cannot be locked.
void updateFormatWithPreferredVideoSpec(AVCaptureDevice& device,
                                        const CameraFormatSpecification& preferredSpec);

} // namespace HMHealthMonitor::Private
