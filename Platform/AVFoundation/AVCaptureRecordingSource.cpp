#include "AVFoundation/AVCaptureRecordingSource.hpp"

#include "AVFoundation/AVFoundationError.hpp"
#include "AVFoundation/detail/VideoFileDecoder.hpp"

#include <cmath>
#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

namespace {

// Half a millisecond: the rounding of containers that keep millisecond times.
constexpr double gridTolerance = 0.0005 + 1e-9;

// The largest frames the camera records (its 1920x1080 format, either way up): a recording of
// larger frames is no camera's, and would cost memory by the frame that no measurement needs.
bool fitsTheLargestCaptureFormat(std::size_t width, std::size_t height) {
    return std::max(width, height) <= 1920 && std::min(width, height) <= 1080;
}

// Bytes of frames decoded ahead of play, at most: 8 frames of a small recording, 2 of a large one.
constexpr std::size_t aheadBudget = 16 * 1024 * 1024;

} // namespace

// A frame decoded ahead of play: the BGRA buffer the engine gets and the file's time of it.
struct DecodedFrame {
    std::shared_ptr<CVPixelBuffer> buffer;
    double fileTime = 0;
};

struct AVCaptureRecordingSource::Impl {
    std::filesystem::path path;
    std::optional<AVFoundationDetail::VideoFileDecoder> decoder; // the reading thread's alone once it runs
    std::size_t width = 0;
    std::size_t height = 0;
    double fps = 0;
    std::size_t index = 0;
    double firstTime = 0;
    // Whether every frame so far sat on the k / fps grid, up to the container's rounding.
    bool onGrid = true;
    // The time of the frame given last; a damaged file's times may jump back or be no number.
    double lastTime = 0;

    // Frames are decoded and converted on a thread of their own (the decoder itself uses more)
    // up to `depth` frames ahead of play (fewer for large frames), and handed over in file order.
    std::size_t depth = 8;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<DecodedFrame> ready;
    bool ended = false;    // the file has no more frames
    bool stopping = false; // the source is being destroyed
    std::thread reader;

    // The next frame of the file as BGRA at the first frame's size; nothing at its end.
    std::optional<DecodedFrame> decode() {
        auto frame = decoder->next();
        if (!frame) return std::nullopt;
        if (width == 0) {
            width = frame->buffer->width();
            height = frame->buffer->height();
        }
        return DecodedFrame{std::move(frame->buffer), frame->time};
    }

    void decodeAhead() {
        for (;;) {
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return stopping || ready.size() < depth; });
                if (stopping) return;
            }
            auto frame = decode();
            const std::lock_guard lock(mutex);
            if (!frame) {
                ended = true;
                changed.notify_all();
                return;
            }
            ready.push_back(std::move(*frame));
            changed.notify_all();
        }
    }

    std::optional<DecodedFrame> next() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return !ready.empty() || ended; });
        if (ready.empty()) return std::nullopt;
        auto frame = std::move(ready.front());
        ready.pop_front();
        changed.notify_all();
        return frame;
    }

    ~Impl() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        if (reader.joinable()) reader.join();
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
    try {
        impl_->decoder.emplace(file);
    } catch (const AVFoundationDetail::VideoFileOpenError& failure) {
        throw AVRecordingError(failure.reason() == AVFoundationDetail::VideoFileOpenError::Reason::noVideo
                                   ? AVRecordingError::Reason::noVideo
                                   : AVRecordingError::Reason::unreadable,
                               file);
    }
    if (!fitsTheLargestCaptureFormat(impl_->decoder->statedWidth(), impl_->decoder->statedHeight()))
        throw AVRecordingError(AVRecordingError::Reason::framesTooLarge, file);
    auto first = impl_->decode();
    if (!first) throw AVRecordingError(AVRecordingError::Reason::noVideo, file);
    if (!fitsTheLargestCaptureFormat(impl_->width, impl_->height))
        throw AVRecordingError(AVRecordingError::Reason::framesTooLarge, file);
    impl_->depth = std::clamp<std::size_t>(
        aheadBudget / std::max<std::size_t>(first->buffer->bytesPerRow() * impl_->height, 1), 2,
        impl_->depth);
    impl_->fps = impl_->decoder->framesPerSecond();
    impl_->firstTime = first->fileTime;
    impl_->ready.push_back(std::move(*first));
    impl_->reader = std::thread([impl = impl_.get()] { impl->decodeAhead(); });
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
    auto frame = impl.next();
    if (!frame) return std::nullopt;

    const double fileTime = frame->fileTime - impl.firstTime;
    double time = fileTime;
    if (impl.fps > 0 && impl.onGrid) {
        const double gridTime = static_cast<double>(impl.index) / impl.fps;
        if (std::abs(fileTime - gridTime) <= gridTolerance) {
            time = gridTime;
        } else {
            impl.onGrid = false;
        }
    }

    // Frame times never run backwards: a damaged file's time that does (or is no number) is
    // the previous frame's.
    if (!std::isfinite(time) || (impl.index > 0 && time < impl.lastTime)) {
        time = impl.index > 0 ? impl.lastTime : 0;
        impl.onGrid = false;
    }
    impl.lastTime = time;
    ++impl.index;
    return AVCaptureFrame{std::move(frame->buffer), time};
}
