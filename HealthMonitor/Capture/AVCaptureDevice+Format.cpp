/*
 * Picks a capture format by frame rate and size and makes it active on a device. The choice works
 * on plain copies of the device's format data and yields an index. The device step applies that
 * index to the format list it read at the start, so the two lists must keep the same order and
 * length. The device is changed only between its lock and unlock calls.
 */
#include "HealthMonitor/Capture/AVCaptureDevice+Format.hpp"

#include "AVFoundation/AVCaptureDevice.hpp"
#include "AVFoundation/AVFoundationError.hpp"

namespace HMHealthMonitor::Private {

std::optional<std::size_t> preferredFormatIndex(const std::vector<CaptureFormatInfo>& formats,
                                                const CameraFormatSpecification& preferredSpec) {
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < formats.size(); ++i) {
        if (!preferredSpec.fps) {
            candidates.push_back(i);
            continue;
        }
        const auto fps = static_cast<double>(*preferredSpec.fps);
        for (const auto& range : formats[i].videoSupportedFrameRateRanges) {
            if (range.minFrameRate <= fps && fps <= range.maxFrameRate) {
                candidates.push_back(i);
                break;
            }
        }
    }
    if (candidates.empty()) return std::nullopt;
    // The size is a preference, not a filter: if the rate fits 640x480 and 1280x720 and the
    // request is 1920x1080, neither is large enough and the first, 640x480, is returned.
    if (preferredSpec.size) {
        const auto width = static_cast<std::int32_t>(preferredSpec.size->width);
        const auto height = static_cast<std::int32_t>(preferredSpec.size->height);
        for (const auto i : candidates) {
            if (formats[i].width >= width && formats[i].height >= height) return i;
        }
        return candidates.front();
    }
    std::size_t widest = candidates.front();
    for (const auto i : candidates) {
        // With >= a later format wins a tie: widths 1280, 1920, 1920 give index 2. Heights are not
        // compared.
        if (formats[i].width >= formats[widest].width) widest = i;
    }
    return widest;
}

void updateFormatWithPreferredVideoSpec(AVCaptureDevice& device,
                                        const CameraFormatSpecification& preferredSpec) {
    const auto formats = device.formats();
    std::vector<CaptureFormatInfo> infos;
    for (const auto& format : formats) {
        CaptureFormatInfo info;
        const auto dimensions = CMVideoFormatDescriptionGetDimensions(format->formatDescription());
        info.width = dimensions.width;
        info.height = dimensions.height;
        for (const auto& range : format->videoSupportedFrameRateRanges()) {
            info.videoSupportedFrameRateRanges.push_back({range.minFrameRate, range.maxFrameRate});
        }
        infos.push_back(std::move(info));
    }
    const auto chosen = preferredFormatIndex(infos, preferredSpec);
    if (!chosen) return;
    try {
        device.lockForConfiguration();
    } catch (const AVCaptureDeviceError&) {
        return;
    }
    device.setActiveFormat(formats[*chosen]);
    // The durations must follow setActiveFormat, because AVFoundation resets them when the active
    // format changes. At 30 fps both become 1/30 s, which pins the rate.
    if (preferredSpec.fps) {
        device.setActiveVideoMinFrameDuration(CMTimeMake(1, *preferredSpec.fps));
        device.setActiveVideoMaxFrameDuration(CMTimeMake(1, *preferredSpec.fps));
    }
    device.unlockForConfiguration();
}

} // namespace HMHealthMonitor::Private
