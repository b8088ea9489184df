// Includes no header of the camera stand-in: the video library has a media type name of its own.
#include "AVFoundation/detail/VideoFileDecoder.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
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

// Blue, green, red and a fourth byte in memory order: copied as they are, alpha set to 255.
bool isFourByteBgr(int format) {
    return format == AV_PIX_FMT_0RGB32 || format == AV_PIX_FMT_RGB32;
}

void copyOpaque(const std::uint8_t* from, std::size_t fromStride, std::uint8_t* to,
                std::size_t toStride, std::size_t width, std::size_t height) {
    for (std::size_t row = 0; row < height; ++row) {
        const std::uint8_t* in = from + row * fromStride;
        std::uint8_t* out = to + row * toStride;
        for (std::size_t x = 0; x < width; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, in + 4 * x, 4);
            pixel |= 0xFF000000u;
            std::memcpy(out + 4 * x, &pixel, 4);
        }
    }
}

// Decoded pictures to BGRA buffers of one size; one per decoding thread.
class Converter {
public:
    Converter() = default;
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() { sws_freeContext(scaler_); }

    // `picture` as BGRA at width x height; nothing when it cannot be converted.
    std::shared_ptr<CVPixelBuffer> convert(const AVFrame& picture, std::size_t width,
                                           std::size_t height) {
        if (picture.width <= 0 || picture.height <= 0) return nullptr;
        auto buffer = std::make_shared<CVPixelBuffer>(width, height);
        std::uint8_t* out = buffer->mutableBytes().data();
        const auto outStride = buffer->bytesPerRow();
        if (isFourByteBgr(picture.format) && static_cast<std::size_t>(picture.width) == width &&
            static_cast<std::size_t>(picture.height) == height && picture.linesize[0] > 0) {
            copyOpaque(picture.data[0], static_cast<std::size_t>(picture.linesize[0]), out,
                       outStride, width, height);
            return buffer;
        }
        scaler_ = sws_getCachedContext(scaler_, picture.width, picture.height,
                                       static_cast<AVPixelFormat>(picture.format),
                                       static_cast<int>(width), static_cast<int>(height),
                                       AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler_) return nullptr;
        // The scaler's vector code writes past the end of short rows: it draws into rows of its
        // own, padded, and the rows are copied over.
        const std::size_t scaledStride = (4 * width + 63) / 64 * 64;
        scaled_.resize(scaledStride * (height + 1));
        std::uint8_t* planes[4] = {scaled_.data(), nullptr, nullptr, nullptr};
        const int strides[4] = {static_cast<int>(scaledStride), 0, 0, 0};
        if (sws_scale(scaler_, picture.data, picture.linesize, 0, picture.height, planes,
                      strides) <= 0)
            return nullptr;
        const auto* description = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(picture.format));
        if (description && (description->flags & AV_PIX_FMT_FLAG_ALPHA)) {
            copyOpaque(scaled_.data(), scaledStride, out, outStride, width, height);
        } else {
            for (std::size_t row = 0; row < height; ++row)
                std::memcpy(out + row * outStride, scaled_.data() + row * scaledStride, 4 * width);
        }
        return buffer;
    }

private:
    SwsContext* scaler_ = nullptr;
    std::vector<std::uint8_t> scaled_; // the scaler's output rows, reused
};

// One decoder and the frames it gives back, packet by packet.
struct Decoder {
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    Converter converter;

    Decoder(const AVCodec* decoder, const AVCodecParameters& parameters, int threads,
            int threadType) {
        codec = avcodec_alloc_context3(decoder);
        frame = av_frame_alloc();
        // A constructor that throws runs no destructor: what it allocated goes here.
        const auto fail = [this](VideoFileOpenError::Reason reason, const char* why) {
            release();
            throw VideoFileOpenError(reason, why);
        };
        using Reason = VideoFileOpenError::Reason;
        if (!codec || !frame) fail(Reason::unreadable, "no memory for the decoder");
        if (avcodec_parameters_to_context(codec, &parameters) < 0)
            fail(Reason::noVideo, "unusable stream parameters");
        codec->thread_count = threads;
        codec->thread_type = threadType;
        if (avcodec_open2(codec, decoder, nullptr) < 0)
            fail(Reason::noVideo, "no decoder for the video");
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() { release(); }

    void release() {
        av_frame_free(&frame);
        avcodec_free_context(&codec);
    }

    // Sends one packet (nullptr: the end) and hands each frame it completes to `take`. A packet
    // the codec rejects (damaged data) is skipped.
    template <typename Take> void decode(const AVPacket* packet, Take&& take) {
        int code = avcodec_send_packet(codec, packet);
        if (code < 0 && code != AVERROR(EAGAIN)) {
            if (packet) return;
        }
        for (;;) {
            code = avcodec_receive_frame(codec, frame);
            if (code == AVERROR_INVALIDDATA) continue;
            if (code < 0) break;
            take(*frame);
            av_frame_unref(frame);
        }
        if (!packet) avcodec_flush_buffers(codec);
    }
};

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
                if (auto buffer = single->converter.convert(picture, width, height)) {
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
    // their own decoder, and given back run by run in file order.
    struct Run {
        std::vector<AVPacket*> packets;
        std::vector<Frame> frames;
        bool done = false;
    };
    std::vector<std::thread> workers;
    std::thread reader;
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::size_t, Run> runs; // read and not yet given back, by number
    std::size_t runsRead = 0;        // runs the reader has completed
    std::size_t nextToDecode = 0;    // the next run a worker takes
    std::size_t nextToGive = 0;      // the run frames are given from
    std::size_t givenInRun = 0;
    bool readingDone = false;
    bool stopping = false;
    std::size_t inFlightLimit = 0;

    void readRuns() {
        std::vector<AVPacket*> current;
        const auto complete = [&] {
            if (current.empty()) return true;
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return stopping || runsRead - nextToGive < inFlightLimit; });
            if (stopping) return false;
            runs[runsRead].packets = std::move(current);
            current.clear();
            ++runsRead;
            changed.notify_all();
            return true;
        };
        while (read()) {
            if ((packet->flags & AV_PKT_FLAG_KEY) && !complete()) break;
            AVPacket* copy = av_packet_alloc();
            if (copy) av_packet_move_ref(copy, packet);
            av_packet_unref(packet);
            if (copy) current.push_back(copy);
        }
        complete();
        for (auto* left : current)
            av_packet_free(&left);
        const std::lock_guard lock(mutex);
        readingDone = true;
        changed.notify_all();
    }

    void decodeRuns(Decoder& decoder) {
        for (;;) {
            std::size_t number = 0;
            std::vector<AVPacket*> packets;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock,
                             [&] { return stopping || nextToDecode < runsRead || readingDone; });
                if (stopping || nextToDecode >= runsRead) return;
                number = nextToDecode++;
                packets = runs[number].packets;
            }
            std::vector<Frame> frames;
            const auto take = [&](const AVFrame& picture) {
                if (auto buffer = decoder.converter.convert(picture, width, height))
                    frames.push_back({std::move(buffer), timeOf(picture, std::nullopt)});
            };
            for (auto* each : packets)
                decoder.decode(each, take);
            decoder.decode(nullptr, take);
            const std::lock_guard lock(mutex);
            auto& run = runs[number];
            for (auto*& each : run.packets)
                av_packet_free(&each);
            run.frames = std::move(frames);
            run.done = true;
            changed.notify_all();
        }
    }

    std::optional<Frame> nextFromRuns() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] {
                const auto run = runs.find(nextToGive);
                return (run != runs.end() && run->second.done) ||
                       (readingDone && nextToGive >= runsRead);
            });
            const auto run = runs.find(nextToGive);
            if (run == runs.end()) return std::nullopt;
            if (givenInRun < run->second.frames.size())
                return std::move(run->second.frames[givenInRun++]);
            runs.erase(run);
            ++nextToGive;
            givenInRun = 0;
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

std::optional<VideoFileDecoder::Frame> VideoFileDecoder::next() {
    auto& impl = *impl_;
    if (impl.ended) return std::nullopt;
    auto frame = impl.single ? impl.nextInOrder() : impl.nextFromRuns();
    if (!frame) impl.ended = true;
    return frame;
}

} // namespace AVFoundationDetail
