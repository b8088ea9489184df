#include "AppDriver/AppLiveCamera.hpp"

#include "Foundation/Shared.hpp"

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <chrono>
#include <optional>
#include <string>

struct AppLiveCamera::Impl {
    cv::VideoCapture capture;
    std::optional<std::chrono::steady_clock::time_point> start;
};

AppLiveCamera::AppLiveCamera(int deviceNumber) : impl_(std::make_unique<Impl>()) {
    if (deviceNumber < 0 || !impl_->capture.open(deviceNumber) || !impl_->capture.isOpened())
        throw AppLiveCameraError("camera " + std::to_string(deviceNumber) +
                                 " of this machine cannot be opened");
}

AppLiveCamera::~AppLiveCamera() = default;

std::optional<AVCaptureFrame> AppLiveCamera::readFrame() {
    cv::Mat grabbed;
    if (!impl_->capture.read(grabbed) || grabbed.empty()) return std::nullopt;
    const auto now = std::chrono::steady_clock::now();
    if (!impl_->start) impl_->start = now;
    auto buffer = Foundation::makeShared<CVPixelBuffer>(static_cast<std::size_t>(grabbed.cols),
                                                        static_cast<std::size_t>(grabbed.rows));
    cv::Mat bgra(grabbed.rows, grabbed.cols, CV_8UC4, buffer->mutableBytes().data(),
                 buffer->bytesPerRow());
    if (grabbed.channels() == 4) grabbed.copyTo(bgra);
    else if (grabbed.channels() == 1) cv::cvtColor(grabbed, bgra, cv::COLOR_GRAY2BGRA);
    else cv::cvtColor(grabbed, bgra, cv::COLOR_BGR2BGRA);
    return AVCaptureFrame{std::move(buffer),
                          std::chrono::duration<double>(now - *impl_->start).count()};
}
