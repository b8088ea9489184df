#pragma once
// Inputs of a capture session. A device input feeds the session from one capture device.

#include <memory>

class AVCaptureDevice;

class AVCaptureInput {
public:
    AVCaptureInput() = default;
    AVCaptureInput(const AVCaptureInput&) = delete;
    AVCaptureInput& operator=(const AVCaptureInput&) = delete;
    virtual ~AVCaptureInput();
};

class AVCaptureDeviceInput : public AVCaptureInput {
public:
    // Opens the device for capture. Throws AVCaptureDeviceError(deviceUnavailable) when it cannot
    // be opened (see AVCaptureDevice::setFailsToOpen).
    explicit AVCaptureDeviceInput(std::shared_ptr<AVCaptureDevice> device);

    [[nodiscard]] const std::shared_ptr<AVCaptureDevice>& device() const { return device_; }

private:
    const std::shared_ptr<AVCaptureDevice> device_;
};
