#include "AVFoundation/AVCaptureVideoPreviewLayer.hpp"

std::shared_ptr<CALayer> AVCaptureVideoPreviewLayer::makeCopy() const {
    auto copy = std::make_shared<AVCaptureVideoPreviewLayer>(session_);
    copy->copyStateFrom(*this);
    copy->videoGravity_ = videoGravity_;
    return copy;
}
