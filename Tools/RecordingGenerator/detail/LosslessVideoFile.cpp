#include "RecordingGenerator/detail/LosslessVideoFile.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <string>
#include <thread>

namespace RecordingGenerator::detail {
namespace {

// Blue, green, red and an unused byte in memory order.
constexpr AVPixelFormat framePixelFormat = AV_PIX_FMT_0RGB32;

std::string describe(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

void check(int code, const char* step) {
    if (code < 0) throw LosslessVideoError(std::string(step) + ": " + describe(code));
}

} // namespace

struct LosslessVideoFile::Frame::Impl {
    AVFrame* frame = nullptr;
};

LosslessVideoFile::Frame::Frame(std::size_t width, std::size_t height)
    : impl_(std::make_unique<Impl>()) {
    impl_->frame = av_frame_alloc();
    if (!impl_->frame) throw LosslessVideoError("no memory for a frame");
    impl_->frame->format = framePixelFormat;
    impl_->frame->width = static_cast<int>(width);
    impl_->frame->height = static_cast<int>(height);
    check(av_frame_get_buffer(impl_->frame, 0), "frame buffer");
}

LosslessVideoFile::Frame::~Frame() {
    av_frame_free(&impl_->frame);
}

std::uint8_t* LosslessVideoFile::Frame::bytes() {
    check(av_frame_make_writable(impl_->frame), "frame buffer");
    return impl_->frame->data[0];
}

std::size_t LosslessVideoFile::Frame::bytesPerRow() const {
    return static_cast<std::size_t>(impl_->frame->linesize[0]);
}

struct LosslessVideoFile::Impl {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVPacket* packet = nullptr;
    bool headerWritten = false;
    bool finished = false;
    std::int64_t nextIndex = 0;

    ~Impl() {
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        if (format) {
            if (format->pb) avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }

    // Moves every packet the encoder has ready into the file.
    void drain() {
        for (;;) {
            const int code = avcodec_receive_packet(codec, packet);
            if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return;
            check(code, "encoding");
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            check(av_interleaved_write_frame(format, packet), "writing");
        }
    }
};

LosslessVideoFile::LosslessVideoFile(const std::filesystem::path& path, std::size_t width,
                                     std::size_t height, double framesPerSecond,
                                     std::size_t threads)
    : impl_(std::make_unique<Impl>()) {
    auto& impl = *impl_;
    const std::string name = path.string();
    check(avformat_alloc_output_context2(&impl.format, nullptr, nullptr, name.c_str()),
          "container");
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_FFV1);
    if (!encoder) throw LosslessVideoError("no FFV1 encoder");
    impl.codec = avcodec_alloc_context3(encoder);
    impl.packet = av_packet_alloc();
    if (!impl.codec || !impl.packet) throw LosslessVideoError("no memory for the encoder");

    const AVRational rate = av_d2q(framesPerSecond, 1000000);
    auto& codec = *impl.codec;
    codec.width = static_cast<int>(width);
    codec.height = static_cast<int>(height);
    codec.pix_fmt = framePixelFormat;
    codec.time_base = av_inv_q(rate);
    codec.framerate = rate;
    codec.gop_size = 1;
    codec.level = 3;
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    codec.thread_count = static_cast<int>(std::min<std::size_t>(threads, sliceCount));
    codec.thread_type = FF_THREAD_SLICE;
    if (impl.format->oformat->flags & AVFMT_GLOBALHEADER)
        codec.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* settings = nullptr;
    av_dict_set_int(&settings, "slices", sliceCount, 0);
    av_dict_set_int(&settings, "slicecrc", 1, 0);
    const int opened = avcodec_open2(impl.codec, encoder, &settings);
    av_dict_free(&settings);
    check(opened, "encoder");

    impl.stream = avformat_new_stream(impl.format, nullptr);
    if (!impl.stream) throw LosslessVideoError("no memory for the stream");
    check(avcodec_parameters_from_context(impl.stream->codecpar, impl.codec), "stream");
    impl.stream->time_base = codec.time_base;
    impl.stream->avg_frame_rate = rate;
    impl.stream->r_frame_rate = rate;
    if (!(impl.format->oformat->flags & AVFMT_NOFILE))
        check(avio_open(&impl.format->pb, name.c_str(), AVIO_FLAG_WRITE), "opening the file");
    check(avformat_write_header(impl.format, nullptr), "file header");
    impl.headerWritten = true;
}

LosslessVideoFile::~LosslessVideoFile() = default;

void LosslessVideoFile::write(Frame& frame) {
    auto& impl = *impl_;
    if (impl.finished) throw LosslessVideoError("the file is already complete");
    AVFrame* picture = frame.impl_->frame;
    picture->pts = impl.nextIndex++;
    check(avcodec_send_frame(impl.codec, picture), "encoding");
    impl.drain();
}

void LosslessVideoFile::finish() {
    auto& impl = *impl_;
    if (impl.finished) return;
    impl.finished = true;
    check(avcodec_send_frame(impl.codec, nullptr), "encoding");
    impl.drain();
    check(av_write_trailer(impl.format), "file trailer");
    check(avio_closep(&impl.format->pb), "closing the file");
}

} // namespace RecordingGenerator::detail
