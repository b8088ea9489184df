#include "AVFoundation/AVCaptureRecordingSource.hpp"

#include "AVFoundation/AVFoundationError.hpp"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <system_error>

namespace {

// Half a millisecond: the rounding of containers that keep millisecond times.
constexpr double gridTolerance = 0.0005 + 1e-9;

// The four characters of a codec tag as the video reader reports it.
std::string fourCharCode(double tag) {
    const auto code = static_cast<std::uint32_t>(tag);
    std::string text(4, ' ');
    for (std::size_t i = 0; i < 4; ++i) text[i] = static_cast<char>((code >> (8 * i)) & 0xFF);
    return text;
}

} // namespace

struct AVCaptureRecordingSource::Impl {
    std::filesystem::path path;
    cv::VideoCapture capture;
    cv::Mat decoded;
    bool haveDecoded = false;
    std::size_t width = 0;
    std::size_t height = 0;
    double fps = 0;
    std::size_t index = 0;
    double firstTime = 0;
    // Whether every frame so far sat on the k / fps grid, up to the container's rounding.
    bool onGrid = true;
    // The time of the frame given last; a damaged file's times may jump back or be no number.
    double lastTime = 0;

    bool decodeNext() {
        haveDecoded = capture.read(decoded) && !decoded.empty();
        return haveDecoded;
    }
};

AVCaptureRecordingSource::AVCaptureRecordingSource(std::filesystem::path path)
    : impl_(std::make_unique<Impl>()) {
    impl_->path = std::move(path);
    const auto& file = impl_->path;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        throw AVRecordingError(AVRecordingError::Reason::missing, file);
    }
    if (!std::ifstream(file, std::ios::binary).good()) {
        throw AVRecordingError(AVRecordingError::Reason::unreadable, file);
    }
    if (!impl_->capture.open(file.string(), cv::CAP_FFMPEG) || !impl_->capture.isOpened()) {
        throw AVRecordingError(AVRecordingError::Reason::unreadable, file);
    }
    // The video decoder renders plain text files as "ANSI art" video; text is no recording.
    if (fourCharCode(impl_->capture.get(cv::CAP_PROP_FOURCC)) == "ansi" || !impl_->decodeNext()) {
        throw AVRecordingError(AVRecordingError::Reason::noVideo, file);
    }
    impl_->width = static_cast<std::size_t>(impl_->decoded.cols);
    impl_->height = static_cast<std::size_t>(impl_->decoded.rows);
    const double fps = impl_->capture.get(cv::CAP_PROP_FPS);
    impl_->fps = std::isfinite(fps) && fps > 0 ? fps : 0;
    impl_->firstTime = impl_->capture.get(cv::CAP_PROP_POS_MSEC) / 1000.0;
}

AVCaptureRecordingSource::~AVCaptureRecordingSource() = default;

const std::filesystem::path& AVCaptureRecordingSource::path() const {
    return impl_->path;
}
std::size_t AVCaptureRecordingSource::width() const {
    return impl_->width;
}
std::size_t AVCaptureRecordingSource::height() const {
    return impl_->height;
}
double AVCaptureRecordingSource::framesPerSecond() const {
    return impl_->fps;
}

std::optional<Foundation::TimeInterval> AVCaptureRecordingSource::nominalFrameDuration() const {
    if (impl_->fps > 0) return 1.0 / impl_->fps;
    return std::nullopt;
}

std::optional<AVCaptureFrame> AVCaptureRecordingSource::readFrame() {
    auto& impl = *impl_;
    if (!impl.haveDecoded) return std::nullopt;

    const double fileTime = impl.capture.get(cv::CAP_PROP_POS_MSEC) / 1000.0 - impl.firstTime;
    double time = fileTime;
    if (impl.fps > 0 && impl.onGrid) {
        const double gridTime = static_cast<double>(impl.index) / impl.fps;
        if (std::abs(fileTime - gridTime) <= gridTolerance) {
            time = gridTime;
        } else {
            impl.onGrid = false;
        }
    }

    auto buffer = std::make_shared<CVPixelBuffer>(impl.width, impl.height);
    cv::Mat bgra(static_cast<int>(impl.height), static_cast<int>(impl.width), CV_8UC4,
                 buffer->mutableBytes().data(), buffer->bytesPerRow());
    if (impl.decoded.cols != bgra.cols || impl.decoded.rows != bgra.rows) {
        cv::Mat resized;
        cv::resize(impl.decoded, resized, bgra.size());
        impl.decoded = resized;
    }
    switch (impl.decoded.channels()) {
    case 1:
        cv::cvtColor(impl.decoded, bgra, cv::COLOR_GRAY2BGRA);
        break;
    case 4:
        impl.decoded.copyTo(bgra);
        break;
    default:
        cv::cvtColor(impl.decoded, bgra, cv::COLOR_BGR2BGRA);
        break;
    }

    // Frame times never run backwards: a damaged file's time that does (or is no number) is
    // the previous frame's.
    if (!std::isfinite(time) || (impl.index > 0 && time < impl.lastTime)) {
        time = impl.index > 0 ? impl.lastTime : 0;
        impl.onGrid = false;
    }
    impl.lastTime = time;
    ++impl.index;
    impl.decodeNext();
    return AVCaptureFrame{std::move(buffer), time};
}
