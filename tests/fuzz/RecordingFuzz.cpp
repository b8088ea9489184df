// Recordings as the camera's frame source opens them: the container probed, the first frames
// decoded, converted to BGRA and stamped with times that must never run backwards.

#include "FuzzSupport.hpp"

#include "AVFoundation/AVCaptureRecordingSource.hpp"
#include "AVFoundation/AVFoundationError.hpp"


#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// Enough frames to reach past the first one and its timing; a recording is played to its end
// only in a measurement.
constexpr int framesRead = 4;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::launchQuietProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = FuzzSupport::writeScratchFile("recording.mkv", data, size);
    try {
        AVCaptureRecordingSource source(path);
        FuzzSupport::check(source.width() > 0 && source.height() > 0, "a recording of no size");
        double last = -INFINITY;
        for (int i = 0; i < framesRead; ++i) {
            const auto time = source.nextFrameTime();
            if (!time) break;
            FuzzSupport::check(std::isfinite(*time) && *time >= last, "a frame time ran backwards");
            last = *time;
            const auto frame = source.takeFrame();
            FuzzSupport::check(frame.has_value(), "a frame announced and not given");
        }
    } catch (const AVRecordingError&) {
    }
    FuzzSupport::forgetLog();
    return 0;
}
