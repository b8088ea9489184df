#pragma once
// The camera preview of a capture session: a layer in the caller's tree that shows the session's
// video. This stand-in draws nothing of the video (the layer's own background, border and
// sublayers still draw); it keeps the session and how the video would fill the layer. Main queue
// only, like every layer.

#include "QuartzCore/CALayer.hpp"

#include <memory>

class AVCaptureSession;

enum class AVLayerVideoGravity { resize, resizeAspect, resizeAspectFill };

class AVCaptureVideoPreviewLayer : public CALayer {
public:
    explicit AVCaptureVideoPreviewLayer(std::shared_ptr<AVCaptureSession> session)
        : session_(std::move(session)) {}

    [[nodiscard]] const std::shared_ptr<AVCaptureSession>& session() const { return session_; }
    [[nodiscard]] AVLayerVideoGravity videoGravity() const { return videoGravity_; }
    void setVideoGravity(AVLayerVideoGravity gravity) { videoGravity_ = gravity; }

protected:
    [[nodiscard]] std::shared_ptr<CALayer> makeCopy() const override;

private:
    std::shared_ptr<AVCaptureSession> session_;
    AVLayerVideoGravity videoGravity_ = AVLayerVideoGravity::resizeAspect;
};
