/*
 * Sets up a capture session that hands BGRA camera frames to a delegate and relights the torch
 * frame by frame. The factory builds the object first and configures it second, and still returns
 * a service when no camera could be set up. Starting is queued on a global queue while stopping
 * acts on the calling thread, so a run counter under a mutex decides whether a queued start still
 * counts. Frames arrive on the capture queue, pass the running flag, go to the delegate and then
 * trigger the torch step.
 */
#include "HealthMonitor/Capture/HMHealthMonitor+Private+CameraCapture.hpp"

#include "HealthMonitor/Capture/AVCaptureDevice+Format.hpp"
#include "HealthMonitor/Capture/Device.hpp"

#include "AVFoundation/AVCaptureDevice.hpp"
#include "AVFoundation/AVCaptureInput.hpp"
#include "AVFoundation/AVCaptureSession.hpp"
#include "AVFoundation/AVCaptureVideoPreviewLayer.hpp"
#include "AVFoundation/AVFoundationError.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "UIKit/UIApplication.hpp"

namespace HMHealthMonitor::Private {

std::shared_ptr<CameraCaptureService>
CameraCaptureService::make(const CameraFormatSpecification& formatSpecification,
                           std::shared_ptr<CALayer> previewContainer) {
    auto service = std::make_shared<CameraCaptureService>(Passkey{});
    service->previewContainer_ = std::move(previewContainer);
    // Kept out of the constructor because setUp calls weak_from_this(), which yields an empty
    // pointer until a shared_ptr owns the object.
    service->setUp(formatSpecification);
    return service;
}

CameraCaptureService::CameraCaptureService(Passkey)
    : captureSession_(std::make_shared<AVCaptureSession>()),
      captureQueue_("com.vitalune.healthmonitor.cameracapture",
                    Foundation::QualityOfService::unspecified) {}

void CameraCaptureService::setUp(const CameraFormatSpecification& formatSpecification) {
    if (Device::isSimulator()) {
        Foundation::print("Simulator. CameraCaptureService doesn't support simulator");
        return;
    }
    videoDevice_ = Device::requstBottomCamera();
    if (!videoDevice_) {
        Foundation::print("CameraCaptureService: no back camera found");
        return;
    }
    captureSession_->setSessionPreset(AVCaptureSessionPreset::low);
    updateFormatWithPreferredVideoSpec(*videoDevice_, formatSpecification);
    std::shared_ptr<AVCaptureDeviceInput> input;
    try {
        input = std::make_shared<AVCaptureDeviceInput>(videoDevice_);
    } catch (const AVFoundationError& error) {
        Foundation::print(std::string("CameraCaptureService: camera input failed: ") + error.what());
        return;
    }
    if (captureSession_->canAddInput(input)) captureSession_->addInput(input);
    if (previewContainer_) {
        previewLayer_ = std::make_shared<AVCaptureVideoPreviewLayer>(captureSession_);
        previewLayer_->setFrame(previewContainer_->bounds());
        previewLayer_->setVideoGravity(AVLayerVideoGravity::resizeAspectFill);
        previewLayer_->setContentsGravity("resizeAspectFill");
        // Index 0 puts the preview behind the sublayers the container already has.
        previewContainer_->insertSublayer(previewLayer_, std::size_t{0});
    }
    auto output = std::make_shared<AVCaptureVideoDataOutput>();
    output->setVideoSettings({{kCVPixelBufferPixelFormatTypeKey, kCVPixelFormatType_32BGRA}});
    output->setAlwaysDiscardsLateVideoFrames(true);
    // Passed weakly, so the registration does not keep the service alive.
    output->setSampleBufferDelegate(weak_from_this(), captureQueue_);
    if (captureSession_->canAddOutput(output)) {
        captureSession_->addOutput(output);
        videoConnection_ = output->connection(AVMediaType::video);
    }
}

void CameraCaptureService::setDelegate(std::weak_ptr<CameraCaptureDelegate> delegate) {
    // The capture queue reads delegate_ while another thread may replace it.
    std::lock_guard lock(delegateMutex_);
    delegate_ = std::move(delegate);
}

void CameraCaptureService::start() {
    if (captureSession_->isRunning()) return;
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(runMutex_);
        isRunning_.store(true);
        // With the flag alone, start, stop, start would let both queued blocks run. Here they hold
        // 1 and 3 while the counter ends at 3, so the first block returns and the second starts
        // the session.
        generation = ++runGeneration_;
    }
    Foundation::DispatchQueue::global().async([weak = weak_from_this(), generation] {
        const auto self = weak.lock();
        if (!self) return;
        // Held through startRunning(), so a stop() arriving meanwhile waits and then stops a
        // session that has fully started.
        std::lock_guard lock(self->runMutex_);
        if (self->runGeneration_ != generation || !self->isRunning_.load()) return;
        self->captureSession_->commitConfiguration();
        self->captureSession_->startRunning();
    });
    setIdleTimerDisabled(true);
}

void CameraCaptureService::stop() {
    std::lock_guard lock(runMutex_);
    isRunning_.store(false);
    ++runGeneration_;
    captureSession_->commitConfiguration();
    captureSession_->stopRunning();
    setIdleTimerDisabled(false);
}

void CameraCaptureService::setIdleTimerDisabled(bool disabled) {
    // The screen stays awake while the camera runs.
    Foundation::DispatchQueue::main().async(
        [disabled] { UIApplication::shared()->setIdleTimerDisabled(disabled); });
}

void CameraCaptureService::captureOutput(const std::shared_ptr<AVCaptureOutput>&,
                                         const CMSampleBuffer& sampleBuffer,
                                         const std::shared_ptr<AVCaptureConnection>&) {
    // Drops frames still delivered after stop(); one already past this check can still reach the
    // delegate.
    if (!isRunning_.load()) return;
    std::shared_ptr<CameraCaptureDelegate> delegate;
    {
        // The lock covers only taking a strong reference. That reference keeps the delegate alive
        // during the call, and the delegate may call setDelegate() from it without deadlock.
        std::lock_guard lock(delegateMutex_);
        delegate = delegate_.lock();
    }
    if (delegate) delegate->captureOutput(sampleBuffer);
    torchStep();
}

void CameraCaptureService::torchStep() {
    // The flag is read again because the delegate may have stopped the run while handling this
    // frame.
    if (!videoDevice_ || !videoDevice_->hasTorch() || !videoDevice_->isTorchAvailable() ||
        !isRunning_.load()) {
        return;
    }
    captureSession_->beginConfiguration();
    try {
        videoDevice_->lockForConfiguration();
        // The inner try catches a torch failure so that the device lock taken above is still
        // released.
        try {
            videoDevice_->setTorchModeOn(AVCaptureMaxAvailableTorchLevel);
        } catch (const AVFoundationError&) {
            // The next frame tries again.
        }
        videoDevice_->unlockForConfiguration();
    } catch (const AVFoundationError&) {
        // Locking refused; the next frame tries again.
    }
    // Reached on both failure paths too, so each beginConfiguration() above gets its commit.
    captureSession_->commitConfiguration();
}

} // namespace HMHealthMonitor::Private
