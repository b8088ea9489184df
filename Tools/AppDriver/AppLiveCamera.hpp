#pragma once
// A camera of this machine as what the phone's back camera sees, read through OpenCV's capture
// by its device number (0 for /dev/video0). Frames come as they are grabbed, timed by the wall
// clock from the first one, so it serves the live clock of an interactive run.

#include "AVFoundation/AVCaptureFrameSource.hpp"

#include <memory>
#include <stdexcept>

class AppLiveCameraError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AppLiveCamera : public AVCaptureFrameSource {
public:
    // Opens the camera; throws AppLiveCameraError naming it when it cannot be opened.
    explicit AppLiveCamera(int deviceNumber);
    ~AppLiveCamera() override;

protected:
    std::optional<AVCaptureFrame> readFrame() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
