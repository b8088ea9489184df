// Includes no header of the camera stand-in: the video library has a media type name of its own.
#include "AVFoundation/detail/VideoFileDecoder.hpp"

#include "AVFoundation/detail/Codec.hpp"
#include "Foundation/Shared.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace AVFoundationDetail {
namespace {

constexpr std::size_t threadLimit = 8;

// Decoded pictures held at once, in bytes, beside the compressed packets: the frames decoded ahead
// of the one given out and each decoder's own picture. Bounds the memory by the frame size, never
// by the length of a run between key frames.
constexpr std::size_t pictureBudget = 32 * 1024 * 1024;

// Decoders a picture of `frameBytes` leaves room for within the budget (each holds its own picture
// and one decoded ahead), at least one.
std::size_t decodersFor(std::size_t frameBytes, std::size_t threads) {
    return std::clamp<std::size_t>(pictureBudget / (2 * std::max<std::size_t>(frameBytes, 1)), 1,
                                   threads);
}

// `picture` as a BGRA buffer at width x height; nothing when it cannot be converted.
std::shared_ptr<CVPixelBuffer> bgraBuffer(PictureConverter& converter, const AVFrame& picture,
                                          std::size_t width, std::size_t height) {
    auto buffer = Foundation::makeShared<CVPixelBuffer>(width, height);
    if (!converter.convert(picture, width, height, PixelOrder::bgra,
                           buffer->mutableBytes().data(), buffer->bytesPerRow()))
        return nullptr;
    return buffer;
}

} // namespace

struct VideoFileDecoder::Impl {
    AVFormatContext* format = nullptr;
    AVPacket* packet = nullptr;
    const AVCodec* codecType = nullptr;
    int streamIndex = -1;
    AVRational timeBase{0, 1};
    double fps = 0;
    std::size_t width = 0;
    std::size_t height = 0;
    std::size_t statedWidth = 0;  // as the stream's parameters say
    std::size_t statedHeight = 0;
    std::size_t decoded = 0;
    bool ended = false;

    double timeOf(const AVFrame& picture, std::optional<std::size_t> index) const {
        const std::int64_t stamp = picture.best_effort_timestamp != AV_NOPTS_VALUE
                                       ? picture.best_effort_timestamp
                                       : picture.pts;
        if (stamp != AV_NOPTS_VALUE && timeBase.den != 0)
            return static_cast<double>(stamp) * av_q2d(timeBase);
        if (fps > 0 && index) return static_cast<double>(*index) / fps;
        return std::numeric_limits<double>::quiet_NaN();
    }

    // The next packet of the video stream into `packet`; false at the end of the file.
    bool read() {
        for (;;) {
            if (av_read_frame(format, packet) < 0) return false;
            if (packet->stream_index == streamIndex) return true;
            av_packet_unref(packet);
        }
    }

    // One decoder on this thread (its codec may use more): for files whose frames depend on
    // others in ways only the codec knows.
    std::unique_ptr<Decoder> single;
    std::deque<Frame> pending;
    bool flushed = false;

    std::optional<Frame> nextInOrder() {
        while (pending.empty() && !flushed) {
            const auto take = [&](const AVFrame& picture) {
                if (width == 0) {
                    width = static_cast<std::size_t>(picture.width);
                    height = static_cast<std::size_t>(picture.height);
                }
                if (auto buffer = bgraBuffer(single->converter, picture, width, height)) {
                    pending.push_back({std::move(buffer), timeOf(picture, decoded)});
                    ++decoded;
                }
            };
            if (read()) {
                single->decode(packet, take);
                av_packet_unref(packet);
            } else {
                single->decode(nullptr, take);
                flushed = true;
            }
        }
        if (pending.empty()) return std::nullopt;
        auto frame = std::move(pending.front());
        pending.pop_front();
        return frame;
    }

    // Runs of packets, each from a key frame to the next, decoded side by side on workers of
    // their own decoder, and given back run by run in file order. A worker stops while its run
    // holds `runFrameLimit` frames not yet given, and the reader while the run being read holds
    // `packetLimit` packets not yet decoded, so at most runs in flight x that many frames and
    // packets are held, however long a run is.
    struct Run {
        std::deque<AVPacket*> packets; // read and not yet decoded, in order
        bool complete = false;         // every packet of the run has been read
        std::deque<Frame> frames;      // decoded and not yet given, in order
        bool done = false;
    };
    std::vector<std::thread> workers;
    std::thread reader;
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::size_t, Run> runs; // read and not yet given back, by number
    std::size_t runsRead = 0;        // runs the reader has started
    std::size_t nextToDecode = 0;    // the next run a worker takes
    std::size_t nextToGive = 0;      // the run frames are given from
    bool readingDone = false;
    bool stopping = false;
    std::size_t inFlightLimit = 0;
    std::size_t runFrameLimit = 1;
    static constexpr std::size_t packetLimit = 4;

    // Starts each run at a key frame and passes its packets on as they are read, waiting while
    // the run holds `packetLimit` packets not yet decoded, so a long run is never held whole.
    void readRuns() {
        std::optional<std::size_t> current; // the run being read
        while (read()) {
            AVPacket* copy = av_packet_alloc();
            if (copy) av_packet_move_ref(copy, packet);
            av_packet_unref(packet);
            if (!copy) continue;
            std::unique_lock lock(mutex);
            if (!current || (copy->flags & AV_PKT_FLAG_KEY)) {
                if (current) runs[*current].complete = true;
                changed.notify_all();
                changed.wait(lock, [&] { return stopping || runsRead - nextToGive < inFlightLimit; });
                current = runsRead++;
            } else {
                changed.wait(lock,
                             [&] { return stopping || runs[*current].packets.size() < packetLimit; });
            }
            if (stopping) {
                av_packet_free(&copy);
                break;
            }
            runs[*current].packets.push_back(copy);
            changed.notify_all();
        }
        const std::lock_guard lock(mutex);
        if (current) runs[*current].complete = true;
        readingDone = true;
        changed.notify_all();
    }

    void decodeRuns(Decoder& decoder) {
        for (;;) {
            std::size_t number = 0;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock,
                             [&] { return stopping || nextToDecode < runsRead || readingDone; });
                if (stopping || nextToDecode >= runsRead) return;
                number = nextToDecode++;
            }
            // Only this worker takes from and adds to its run, which stays until it is done.
            auto& run = [&]() -> Run& {
                const std::lock_guard lock(mutex);
                return runs[number];
            }();
            bool stopped = false;
            const auto take = [&](const AVFrame& picture) {
                {
                    std::unique_lock lock(mutex);
                    changed.wait(lock, [&] {
                        return stopping || run.frames.size() < runFrameLimit;
                    });
                    stopped = stopping;
                }
                if (stopped) return;
                auto buffer = bgraBuffer(decoder.converter, picture, width, height);
                if (!buffer) return;
                const std::lock_guard lock(mutex);
                run.frames.push_back({std::move(buffer), timeOf(picture, std::nullopt)});
                // Only the run being given from has a reader waiting on its frames.
                if (number == nextToGive) changed.notify_all();
            };
            while (!stopped) {
                AVPacket* each = nullptr;
                {
                    std::unique_lock lock(mutex);
                    changed.wait(lock,
                                 [&] { return stopping || !run.packets.empty() || run.complete; });
                    if (stopping || run.packets.empty()) break;
                    // The reader waits for room only once the run is full.
                    if (run.packets.size() >= packetLimit) changed.notify_all();
                    each = run.packets.front();
                    run.packets.pop_front();
                }
                decoder.decode(each, take);
                av_packet_free(&each);
            }
            if (!stopped) decoder.decode(nullptr, take);
            const std::lock_guard lock(mutex);
            run.done = true;
            changed.notify_all();
        }
    }

    std::optional<Frame> nextFromRuns() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] {
                const auto run = runs.find(nextToGive);
                return (run != runs.end() && (!run->second.frames.empty() || run->second.done)) ||
                       (readingDone && nextToGive >= runsRead);
            });
            const auto run = runs.find(nextToGive);
            if (run == runs.end()) return std::nullopt;
            auto& frames = run->second.frames;
            if (!frames.empty()) {
                // Its worker waits only once the run is full.
                if (frames.size() >= runFrameLimit) changed.notify_all();
                auto frame = std::move(frames.front());
                frames.pop_front();
                return frame;
            }
            runs.erase(run);
            ++nextToGive;
            changed.notify_all();
        }
    }

    ~Impl() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        if (reader.joinable()) reader.join();
        for (auto& worker : workers)
            worker.join();
        for (auto& [number, run] : runs) {
            for (auto*& each : run.packets)
                av_packet_free(&each);
        }
        workerDecoders.clear();
        single.reset();
        av_packet_free(&packet);
        if (format) avformat_close_input(&format);
    }

    std::vector<std::unique_ptr<Decoder>> workerDecoders;
};

VideoFileDecoder::VideoFileDecoder(const std::filesystem::path& path, std::size_t threads)
    : impl_(std::make_unique<Impl>()) {
    auto& impl = *impl_;
    using Reason = VideoFileOpenError::Reason;
    const std::string name = path.string();
    av_log_set_level(AV_LOG_QUIET);
    if (avformat_open_input(&impl.format, name.c_str(), nullptr, nullptr) < 0)
        throw VideoFileOpenError(Reason::unreadable, "not a media file");
    if (avformat_find_stream_info(impl.format, nullptr) < 0)
        throw VideoFileOpenError(Reason::unreadable, "no stream information");
    const AVCodec* decoder = nullptr;
    impl.streamIndex = av_find_best_stream(impl.format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    // Plain text opens as "ANSI art" video; text is no recording.
    if (impl.streamIndex < 0 || !decoder || decoder->id == AV_CODEC_ID_ANSI)
        throw VideoFileOpenError(Reason::noVideo, "no video stream");
    AVStream* stream = impl.format->streams[impl.streamIndex];
    impl.timeBase = stream->time_base;
    const AVRational rate = av_guess_frame_rate(impl.format, stream, nullptr);
    const double fps = rate.den != 0 ? av_q2d(rate) : 0;
    impl.fps = std::isfinite(fps) && fps > 0 ? fps : 0;
    impl.packet = av_packet_alloc();
    if (!impl.packet) throw VideoFileOpenError(Reason::unreadable, "no memory for the decoder");

    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    threads = std::min(threads, threadLimit);
    const auto& parameters = *stream->codecpar;
    const std::size_t frameBytes = static_cast<std::size_t>(std::max(parameters.width, 0)) *
                                   static_cast<std::size_t>(std::max(parameters.height, 0)) * 4;
    threads = decodersFor(frameBytes, threads);
    impl.statedWidth = static_cast<std::size_t>(std::max(parameters.width, 0));
    impl.statedHeight = static_cast<std::size_t>(std::max(parameters.height, 0));
    // Lossless recordings: a run from one key frame to the next needs nothing before it, and its
    // frames come out in file order, so runs decode side by side.
    const auto* description = avcodec_descriptor_get(parameters.codec_id);
    const bool runsAreIndependent =
        parameters.codec_id == AV_CODEC_ID_FFV1 ||
        (description && (description->props & AV_CODEC_PROP_INTRA_ONLY));
    if (threads > 1 && runsAreIndependent && parameters.width > 0 && parameters.height > 0) {
        impl.width = static_cast<std::size_t>(parameters.width);
        impl.height = static_cast<std::size_t>(parameters.height);
        for (std::size_t w = 0; w < threads; ++w)
            impl.workerDecoders.push_back(
                std::make_unique<Decoder>(decoder, parameters, 1, FF_THREAD_SLICE));
        impl.inFlightLimit = threads + 2;
        impl.runFrameLimit = std::max<std::size_t>(
            pictureBudget / (frameBytes * impl.inFlightLimit), 1);
        impl.reader = std::thread([&impl] { impl.readRuns(); });
        for (auto& each : impl.workerDecoders)
            impl.workers.emplace_back([&impl, worker = each.get()] { impl.decodeRuns(*worker); });
        return;
    }
    impl.single = std::make_unique<Decoder>(decoder, parameters, static_cast<int>(threads),
                                            FF_THREAD_FRAME | FF_THREAD_SLICE);
}

VideoFileDecoder::~VideoFileDecoder() = default;

double VideoFileDecoder::framesPerSecond() const {
    return impl_->fps;
}

std::size_t VideoFileDecoder::statedWidth() const {
    return impl_->statedWidth;
}

std::size_t VideoFileDecoder::statedHeight() const {
    return impl_->statedHeight;
}

std::optional<VideoFileDecoder::Frame> VideoFileDecoder::next() {
    auto& impl = *impl_;
    if (impl.ended) return std::nullopt;
    auto frame = impl.single ? impl.nextInOrder() : impl.nextFromRuns();
    if (!frame) impl.ended = true;
    return frame;
}

} // namespace AVFoundationDetail
