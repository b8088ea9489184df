/*
 * Builds the text of the capture and recording errors once, at construction, so what() already
 * names the device or path while the code, reason and identifier stay readable separately.
 */
#include "AVFoundation/AVFoundationError.hpp"

namespace {

std::string describe(AVRecordingError::Reason reason, const std::filesystem::path& path) {
    switch (reason) {
    case AVRecordingError::Reason::missing:
        return "recording not found: " + path.string();
    case AVRecordingError::Reason::unreadable:
        return "recording cannot be read: " + path.string();
    case AVRecordingError::Reason::noVideo:
        return "recording holds no video frames: " + path.string();
    case AVRecordingError::Reason::framesTooLarge:
        return "recording frames are larger than the camera's largest format (1920x1080): " +
               path.string();
    }
    // Reached only by a value outside the enumerators, so every reason still yields a message.
    return "recording error: " + path.string();
}

} // namespace

AVCaptureDeviceError::AVCaptureDeviceError(Code code, std::string deviceUniqueID,
                                           const std::string& message)
    : AVFoundationError(message + " (" + deviceUniqueID + ")"), code_(code),
      deviceUniqueID_(std::move(deviceUniqueID)) {}

// The base is initialised before the members, so describe reads the path before it is moved into
// path_.
AVRecordingError::AVRecordingError(Reason reason, std::filesystem::path path)
    : AVFoundationError(describe(reason, path)), reason_(reason), path_(std::move(path)) {}
