#pragma once
// The camera preview of a capture session, as recorded state: the session it shows, its frame and
// how the video fills it. It is drawn by nobody; main queue only, like every layer.

#include "CoreGraphics/CGGeometry.hpp"

#include <memory>
#include <string>

class AVCaptureSession;

enum class AVLayerVideoGravity { resize, resizeAspect, resizeAspectFill };

class AVCaptureVideoPreviewLayer {
public:
    explicit AVCaptureVideoPreviewLayer(std::shared_ptr<AVCaptureSession> session)
        : session_(std::move(session)) {}
    AVCaptureVideoPreviewLayer(const AVCaptureVideoPreviewLayer&) = delete;
    AVCaptureVideoPreviewLayer& operator=(const AVCaptureVideoPreviewLayer&) = delete;

    [[nodiscard]] const std::shared_ptr<AVCaptureSession>& session() const { return session_; }
    [[nodiscard]] CGRect frame() const { return frame_; }
    void setFrame(const CGRect& frame) { frame_ = frame; }
    [[nodiscard]] AVLayerVideoGravity videoGravity() const { return videoGravity_; }
    void setVideoGravity(AVLayerVideoGravity gravity) { videoGravity_ = gravity; }
    // The layer's contents gravity by its name ("resize", "resizeAspect", "resizeAspectFill", ...).
    [[nodiscard]] const std::string& contentsGravity() const { return contentsGravity_; }
    void setContentsGravity(std::string gravity) { contentsGravity_ = std::move(gravity); }

private:
    const std::shared_ptr<AVCaptureSession> session_;
    CGRect frame_;
    AVLayerVideoGravity videoGravity_ = AVLayerVideoGravity::resizeAspect;
    std::string contentsGravity_ = "resize";
};
