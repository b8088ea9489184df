/*
 * Ties a capture input to one device, throwing from the constructor when the device reports that
 * it fails to open, so a constructed device input has passed that check.
 */
#include "AVFoundation/AVCaptureInput.hpp"

#include "AVFoundation/AVCaptureDevice.hpp"
#include "AVFoundation/AVFoundationError.hpp"

#include <cassert>

AVCaptureInput::~AVCaptureInput() = default;

AVCaptureDeviceInput::AVCaptureDeviceInput(std::shared_ptr<AVCaptureDevice> device)
    : device_(std::move(device)) {
    assert(device_ && "a device input needs a device");
    if (device_->failsToOpen()) {
        throw AVCaptureDeviceError(AVCaptureDeviceError::Code::deviceUnavailable,
                                   device_->uniqueID(), "the device cannot be opened");
    }
}
