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
#include <cstdint>
#include <cstring>
#include <limits>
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

} // namespace

struct VideoFileDecoder::Impl {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    SwsContext* scaler = nullptr;
    std::vector<std::uint8_t> scaled; // the scaler's output rows, reused
    int streamIndex = -1;
    AVRational timeBase{0, 1};
    double fps = 0;
    std::size_t width = 0;
    std::size_t height = 0;
    std::size_t decoded = 0;
    bool flushed = false;
    bool ended = false;

    ~Impl() {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        if (format) avformat_close_input(&format);
    }

    // Feeds the decoder until it gives a frame; false at the end of the file.
    bool receive() {
        for (;;) {
            const int code = avcodec_receive_frame(codec, frame);
            if (code == 0) return true;
            if (code == AVERROR_EOF) return false;
            if (code != AVERROR(EAGAIN) && code != AVERROR_INVALIDDATA) return false;
            if (code == AVERROR_INVALIDDATA) continue;
            if (flushed) return false;
            if (!feed()) {
                flushed = true;
                avcodec_send_packet(codec, nullptr);
            }
        }
    }

    // Sends the next packet of the video stream; false when the file has no more.
    bool feed() {
        for (;;) {
            if (av_read_frame(format, packet) < 0) return false;
            if (packet->stream_index != streamIndex) {
                av_packet_unref(packet);
                continue;
            }
            const int code = avcodec_send_packet(codec, packet);
            av_packet_unref(packet);
            // A packet the codec rejects is skipped; the next one may decode.
            if (code == 0 || code == AVERROR_INVALIDDATA) return true;
            if (code == AVERROR(EAGAIN)) return true;
            return false;
        }
    }

    double timeOf(const AVFrame& picture) const {
        const std::int64_t stamp = picture.best_effort_timestamp != AV_NOPTS_VALUE
                                       ? picture.best_effort_timestamp
                                       : picture.pts;
        if (stamp != AV_NOPTS_VALUE && timeBase.den != 0) return static_cast<double>(stamp) * av_q2d(timeBase);
        if (fps > 0) return static_cast<double>(decoded) / fps;
        return std::numeric_limits<double>::quiet_NaN();
    }

    // The decoded frame as BGRA at the first frame's size; nothing when it cannot be converted.
    std::shared_ptr<CVPixelBuffer> convert() {
        if (width == 0) {
            width = static_cast<std::size_t>(frame->width);
            height = static_cast<std::size_t>(frame->height);
        }
        auto buffer = std::make_shared<CVPixelBuffer>(width, height);
        std::uint8_t* out = buffer->mutableBytes().data();
        const auto outStride = buffer->bytesPerRow();
        if (isFourByteBgr(frame->format) && static_cast<std::size_t>(frame->width) == width &&
            static_cast<std::size_t>(frame->height) == height && frame->linesize[0] > 0) {
            copyOpaque(frame->data[0], static_cast<std::size_t>(frame->linesize[0]), out, outStride,
                       width, height);
            return buffer;
        }
        scaler = sws_getCachedContext(scaler, frame->width, frame->height,
                                      static_cast<AVPixelFormat>(frame->format),
                                      static_cast<int>(width), static_cast<int>(height),
                                      AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) return nullptr;
        // The scaler's vector code writes past the end of short rows: it draws into rows of its
        // own, padded, and the rows are copied over.
        const std::size_t scaledStride = (4 * width + 63) / 64 * 64;
        scaled.resize(scaledStride * (height + 1));
        std::uint8_t* planes[4] = {scaled.data(), nullptr, nullptr, nullptr};
        const int strides[4] = {static_cast<int>(scaledStride), 0, 0, 0};
        if (sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides) <= 0)
            return nullptr;
        const auto* description = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(frame->format));
        if (description && (description->flags & AV_PIX_FMT_FLAG_ALPHA)) {
            copyOpaque(scaled.data(), scaledStride, out, outStride, width, height);
        } else {
            for (std::size_t row = 0; row < height; ++row)
                std::memcpy(out + row * outStride, scaled.data() + row * scaledStride, 4 * width);
        }
        return buffer;
    }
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

    impl.codec = avcodec_alloc_context3(decoder);
    impl.packet = av_packet_alloc();
    impl.frame = av_frame_alloc();
    if (!impl.codec || !impl.packet || !impl.frame)
        throw VideoFileOpenError(Reason::unreadable, "no memory for the decoder");
    if (avcodec_parameters_to_context(impl.codec, stream->codecpar) < 0)
        throw VideoFileOpenError(Reason::noVideo, "unusable stream parameters");
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    impl.codec->thread_count = static_cast<int>(std::min(threads, threadLimit));
    impl.codec->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
    if (avcodec_open2(impl.codec, decoder, nullptr) < 0)
        throw VideoFileOpenError(Reason::noVideo, "no decoder for the video");
}

VideoFileDecoder::~VideoFileDecoder() = default;

double VideoFileDecoder::framesPerSecond() const {
    return impl_->fps;
}

std::optional<VideoFileDecoder::Frame> VideoFileDecoder::next() {
    auto& impl = *impl_;
    while (!impl.ended) {
        if (!impl.receive()) {
            impl.ended = true;
            break;
        }
        const double time = impl.timeOf(*impl.frame);
        auto buffer = impl.frame->width > 0 && impl.frame->height > 0 ? impl.convert() : nullptr;
        av_frame_unref(impl.frame);
        if (!buffer) continue;
        ++impl.decoded;
        return Frame{std::move(buffer), time};
    }
    return std::nullopt;
}

} // namespace AVFoundationDetail
