#pragma once
// The camera preview of a capture session: a layer in the caller's tree that shows the session's
// video. Each render draws the session's latest frame in the layer's bounds as its video gravity
// says (stretched, fitted or filling and cut at the edges), under its sublayers; before the first
// frame it draws nothing of its own. Main queue only, like every layer.

#include "QuartzCore/CALayer.hpp"

#include <memory>
#include <optional>

class AVCaptureSession;
class CGImage;

enum class AVLayerVideoGravity { resize, resizeAspect, resizeAspectFill };

class AVCaptureVideoPreviewLayer : public CALayer {
public:
    explicit AVCaptureVideoPreviewLayer(std::shared_ptr<AVCaptureSession> session)
        : session_(std::move(session)) {}

    [[nodiscard]] const std::shared_ptr<AVCaptureSession>& session() const { return session_; }
    [[nodiscard]] AVLayerVideoGravity videoGravity() const { return videoGravity_; }
    void setVideoGravity(AVLayerVideoGravity gravity) { videoGravity_ = gravity; }

    // Where a frame of `frameSize` lies for `gravity` in `bounds`.
    [[nodiscard]] static CGRect videoRect(CGRect bounds, CGSize frameSize,
                                          AVLayerVideoGravity gravity);

    void drawOwnContent(CGContext& context) const override;

protected:
    [[nodiscard]] std::shared_ptr<CALayer> makeCopy() const override;
    // Holds the session's latest frame, as an image, instead of the session.
    [[nodiscard]] std::shared_ptr<CALayer> snapshotCopy() const override;

private:
    // The session's latest frame as an opaque image; null before the first.
    [[nodiscard]] std::shared_ptr<CGImage> latestFrame() const;

    std::shared_ptr<AVCaptureSession> session_;
    // In a snapshot's copy: the frame it shows.
    std::optional<std::shared_ptr<CGImage>> frozenFrame_;
    AVLayerVideoGravity videoGravity_ = AVLayerVideoGravity::resizeAspect;
};
