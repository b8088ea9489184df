/*
 * Wraps an OpenCV capture behind an opaque pointer: open allocates it, each read converts one
 * frame to BGRA in memory the caller supplies, and close deletes it.
 */
#include "LiveCameraCapture.hpp"

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <memory>

extern "C" {

void* vitaluneLiveCameraOpen(int deviceNumber) {
    auto capture = std::make_unique<cv::VideoCapture>();
    if (deviceNumber < 0 || !capture->open(deviceNumber) || !capture->isOpened()) return nullptr;
    // The caller owns the capture from here, until it passes the pointer to
    // vitaluneLiveCameraClose.
    return capture.release();
}

int vitaluneLiveCameraRead(void* camera, VitaluneLiveCameraBuffer buffer, void* context) {
    auto& capture = *static_cast<cv::VideoCapture*>(camera);
    cv::Mat grabbed;
    if (!capture.read(grabbed) || grabbed.empty()) return 0;
    std::size_t bytesPerRow = 0;
    unsigned char* pixels = buffer(context, grabbed.cols, grabbed.rows, &bytesPerRow);
    // A header over the caller's memory, not a copy: its size and type already match the output,
    // so OpenCV writes in place instead of reallocating.
    cv::Mat bgra(grabbed.rows, grabbed.cols, CV_8UC4, pixels, bytesPerRow);
    if (grabbed.channels() == 4) grabbed.copyTo(bgra);
    else if (grabbed.channels() == 1) cv::cvtColor(grabbed, bgra, cv::COLOR_GRAY2BGRA);
    else cv::cvtColor(grabbed, bgra, cv::COLOR_BGR2BGRA);
    return 1;
}

// Null is accepted, as deleting it does nothing.
void vitaluneLiveCameraClose(void* camera) { delete static_cast<cv::VideoCapture*>(camera); }

}
