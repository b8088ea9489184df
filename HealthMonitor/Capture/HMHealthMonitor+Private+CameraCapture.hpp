#pragma once
// Drives the back camera for a measurement: low preset, the preferred format at the requested
// frame rate, BGRA frames with late ones discarded, the torch at its brightest. Created by the
// tracking session at its first start request and kept; frames go to its delegate on the serial
// capture queue while it runs. start() starts the session on a global queue; stop() stops it at
// once. A start that is still queued when stop() comes does nothing, so the camera never keeps
// running after a measurement.

#include "HealthMonitor/Capture/HMHealthMonitor+Private+CameraFormatSpecification.hpp"

#include "AVFoundation/AVCaptureOutput.hpp"
#include "CoreMedia/CMSampleBuffer.hpp"
#include "Foundation/DispatchQueue.hpp"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

class AVCaptureDevice;
class AVCaptureSession;
class AVCaptureVideoPreviewLayer;
class CALayer;

namespace HMHealthMonitor::Private {

class CameraCaptureDelegate {
public:
    virtual ~CameraCaptureDelegate() = default;
    virtual void captureOutput(const CMSampleBuffer& sampleBuffer) = 0;
};

class CameraCaptureService : public AVCaptureVideoDataOutputSampleBufferDelegate,
                             public std::enable_shared_from_this<CameraCaptureService> {
public:
    // Sets the camera up (not started). The preview container is kept for the preview layer.
    [[nodiscard]] static std::shared_ptr<CameraCaptureService>
    make(const CameraFormatSpecification& formatSpecification,
         std::shared_ptr<CALayer> previewContainer);
    CameraCaptureService(const CameraCaptureService&) = delete;
    CameraCaptureService& operator=(const CameraCaptureService&) = delete;

    void start();
    void stop();

    void setDelegate(std::weak_ptr<CameraCaptureDelegate> delegate);
    [[nodiscard]] bool isRunning() const { return isRunning_.load(); }
    [[nodiscard]] const std::shared_ptr<AVCaptureDevice>& videoDevice() const { return videoDevice_; }
    [[nodiscard]] const std::shared_ptr<AVCaptureSession>& captureSession() const {
        return captureSession_;
    }
    // Null without a preview container (or when no camera could be set up).
    [[nodiscard]] const std::shared_ptr<AVCaptureVideoPreviewLayer>& previewLayer() const {
        return previewLayer_;
    }

    // The platform's frame callback, on the capture queue.
    void captureOutput(const std::shared_ptr<AVCaptureOutput>& output,
                       const CMSampleBuffer& sampleBuffer,
                       const std::shared_ptr<AVCaptureConnection>& connection) override;

private:
    struct Passkey {};

public:
    explicit CameraCaptureService(Passkey);

private:
    void setUp(const CameraFormatSpecification& formatSpecification);
    void torchStep();
    // On the main queue, later: the application's idle timer off while the camera runs.
    static void setIdleTimerDisabled(bool disabled);

    std::mutex delegateMutex_; // guards delegate_
    std::weak_ptr<CameraCaptureDelegate> delegate_;
    std::shared_ptr<AVCaptureDevice> videoDevice_;
    std::shared_ptr<AVCaptureConnection> videoConnection_;
    std::shared_ptr<AVCaptureSession> captureSession_;
    std::shared_ptr<CALayer> previewContainer_;
    // Shown at the bottom of the container; stays there while the service lives.
    std::shared_ptr<AVCaptureVideoPreviewLayer> previewLayer_;
    std::atomic<bool> isRunning_{false};
    // Orders the queued start against stop(): a start runs only if no stop came after it.
    std::mutex runMutex_;
    std::uint64_t runGeneration_ = 0;
    Foundation::DispatchQueue captureQueue_;
};

} // namespace HMHealthMonitor::Private
