#pragma once
// The errors of the capture stand-in: a device that cannot be configured or opened, and a recording
// that cannot be read.

#include <filesystem>
#include <stdexcept>
#include <string>

class AVFoundationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AVCaptureDeviceError : public AVFoundationError {
public:
    enum class Code {
        lockFailed,        // lockForConfiguration was refused
        torchUnavailable,  // no torch, or the torch cannot be used right now
        torchLevelInvalid, // a torch level outside (0, 1] other than the maximum-available marker
        torchFailed,       // the torch refused to switch
        deviceUnavailable, // the device cannot be opened for capture
    };

    AVCaptureDeviceError(Code code, std::string deviceUniqueID, const std::string& message);

    [[nodiscard]] Code code() const { return code_; }
    [[nodiscard]] const std::string& deviceUniqueID() const { return deviceUniqueID_; }

private:
    Code code_;
    std::string deviceUniqueID_;
};

// A recording (video file) that cannot serve as a frame source. what() names the path.
class AVRecordingError : public AVFoundationError {
public:
    enum class Reason { missing, unreadable, noVideo, framesTooLarge };

    AVRecordingError(Reason reason, std::filesystem::path path);

    [[nodiscard]] Reason reason() const { return reason_; }
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    Reason reason_;
    std::filesystem::path path_;
};
