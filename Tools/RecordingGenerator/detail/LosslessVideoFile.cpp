/*
 * Wraps the FFmpeg libraries to write FFV1 frames into a container. A frame reaches the file by
 * one of two routes: write() encodes it with the file's own encoder, or an Encoder from
 * makeEncoder() has encoded it into the frame's packet beforehand and write() just stores that.
 * Both routes share one frame counter, which supplies or checks the timestamps. finish() must
 * follow the last write(), since the destructor frees resources without flushing the encoder or
 * writing the trailer.
 */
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

// An FFV1 encoder of the file's settings on `threads` threads (slices side by side).
AVCodecContext* openEncoder(std::size_t width, std::size_t height, AVRational rate,
                            std::size_t threads, bool globalHeader) {
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_FFV1);
    if (!encoder) throw LosslessVideoError("no FFV1 encoder");
    AVCodecContext* codec = avcodec_alloc_context3(encoder);
    if (!codec) throw LosslessVideoError("no memory for the encoder");
    codec->width = static_cast<int>(width);
    codec->height = static_cast<int>(height);
    codec->pix_fmt = framePixelFormat;
    codec->time_base = av_inv_q(rate);
    codec->framerate = rate;
    codec->gop_size = 1;
    codec->level = 3;
    // More threads than slices would have no work: 32 asked for become 24. Slice threading splits
    // one frame among the threads and so adds no frame delay.
    codec->thread_count =
        static_cast<int>(std::min<std::size_t>(threads, LosslessVideoFile::sliceCount));
    codec->thread_type = FF_THREAD_SLICE;
    // Some containers keep the codec's setup data in the file header rather than in the packets;
    // the flag must be set before the encoder is opened.
    if (globalHeader) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* settings = nullptr;
    av_dict_set_int(&settings, "slices", LosslessVideoFile::sliceCount, 0);
    av_dict_set_int(&settings, "slicecrc", 1, 0);
    const int opened = avcodec_open2(codec, encoder, &settings);
    // avcodec_open2 leaves options it did not use in the dictionary, so it is freed on success and
    // failure alike.
    av_dict_free(&settings);
    if (opened < 0) {
        avcodec_free_context(&codec);
        check(opened, "encoder");
    }
    return codec;
}

} // namespace

struct LosslessVideoFile::Frame::Impl {
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr; // the frame encoded ahead, when it was
    bool encoded = false;
};

LosslessVideoFile::Frame::Frame(std::size_t width, std::size_t height)
    : impl_(std::make_unique<Impl>()) {
    impl_->frame = av_frame_alloc();
    if (!impl_->frame) throw LosslessVideoError("no memory for a frame");
    impl_->frame->format = framePixelFormat;
    impl_->frame->width = static_cast<int>(width);
    impl_->frame->height = static_cast<int>(height);
    check(av_frame_get_buffer(impl_->frame, 0), "frame buffer");
    impl_->packet = av_packet_alloc();
    if (!impl_->packet) throw LosslessVideoError("no memory for a frame");
}

LosslessVideoFile::Frame::~Frame() {
    av_packet_free(&impl_->packet);
    av_frame_free(&impl_->frame);
}

// Refilling drops any packet encoded from the old picture, so write() cannot store stale data.
// Making the frame writable may replace its buffer, so the pointer has to be fetched anew for each
// picture.
std::uint8_t* LosslessVideoFile::Frame::bytes() {
    impl_->encoded = false;
    av_packet_unref(impl_->packet);
    check(av_frame_make_writable(impl_->frame), "frame buffer");
    return impl_->frame->data[0];
}

// Rows may be padded for alignment, so this can exceed 4 * width.
std::size_t LosslessVideoFile::Frame::bytesPerRow() const {
    return static_cast<std::size_t>(impl_->frame->linesize[0]);
}

struct LosslessVideoFile::Impl {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVPacket* packet = nullptr;
    bool headerWritten = false;
    std::size_t width = 0;
    std::size_t height = 0;
    AVRational rate{0, 1};
    bool globalHeader = false;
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
            // EAGAIN means the encoder wants another frame, EOF that it is fully flushed; neither
            // is an error.
            if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return;
            check(code, "encoding");
            store(packet);
        }
    }

    // Timestamps count frames in the encoder's time base and must be converted to the stream's: at
    // 30 frames a second, frame 3 becomes 100 in a stream counting milliseconds. The interleaving
    // call takes over the packet's data and leaves it blank for reuse.
    void store(AVPacket* encoded) {
        av_packet_rescale_ts(encoded, codec->time_base, stream->time_base);
        encoded->stream_index = stream->index;
        check(av_interleaved_write_frame(format, encoded), "writing");
    }
};

struct LosslessVideoFile::Encoder::Impl {
    AVCodecContext* codec = nullptr;
    ~Impl() { avcodec_free_context(&codec); }
};

LosslessVideoFile::Encoder::Encoder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

LosslessVideoFile::Encoder::~Encoder() = default;

void LosslessVideoFile::Encoder::encode(Frame& frame, std::size_t index) {
    auto& picture = *frame.impl_;
    picture.frame->pts = static_cast<std::int64_t>(index);
    av_packet_unref(picture.packet);
    check(avcodec_send_frame(impl_->codec, picture.frame), "encoding");
    // Every frame is a key frame and the encoder keeps none back: one packet a frame.
    check(avcodec_receive_packet(impl_->codec, picture.packet), "encoding");
    picture.encoded = true;
}

// The settings must match the file's own encoder, whose parameters went into the stream header
// that a reader uses for all packets.
std::unique_ptr<LosslessVideoFile::Encoder> LosslessVideoFile::makeEncoder() const {
    auto impl = std::make_unique<Encoder::Impl>();
    impl->codec = openEncoder(impl_->width, impl_->height, impl_->rate, 1, impl_->globalHeader);
    return std::unique_ptr<Encoder>(new Encoder(std::move(impl)));
}

LosslessVideoFile::LosslessVideoFile(const std::filesystem::path& path, std::size_t width,
                                     std::size_t height, double framesPerSecond,
                                     std::size_t threads)
    : impl_(std::make_unique<Impl>()) {
    auto& impl = *impl_;
    const std::string name = path.string();
    check(avformat_alloc_output_context2(&impl.format, nullptr, nullptr, name.c_str()),
          "container");
    impl.packet = av_packet_alloc();
    if (!impl.packet) throw LosslessVideoError("no memory for the encoder");
    // Turns the rate into a fraction, 29.97 into 2997/100; its inverse is the encoder's time base,
    // so frame index and timestamp are the same number.
    const AVRational rate = av_d2q(framesPerSecond, 1000000);
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    impl.width = width;
    impl.height = height;
    impl.rate = rate;
    impl.globalHeader = (impl.format->oformat->flags & AVFMT_GLOBALHEADER) != 0;
    impl.codec = openEncoder(width, height, rate, threads, impl.globalHeader);
    auto& codec = *impl.codec;
    impl.stream = avformat_new_stream(impl.format, nullptr);
    if (!impl.stream) throw LosslessVideoError("no memory for the stream");
    check(avcodec_parameters_from_context(impl.stream->codecpar, impl.codec), "stream");
    // The stream's time base is a request: writing the header may change it, which is why store()
    // reads it again for each packet.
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
    auto& picture = *frame.impl_;
    if (picture.encoded) {
        // The packet's timestamp is the index given to encode(); a gap or a repeat is refused
        // before anything is stored.
        if (picture.packet->pts != impl.nextIndex)
            throw LosslessVideoError("frames written out of order");
        ++impl.nextIndex;
        impl.store(picture.packet);
        picture.encoded = false;
        return;
    }
    picture.frame->pts = impl.nextIndex++;
    check(avcodec_send_frame(impl.codec, picture.frame), "encoding");
    impl.drain();
}

void LosslessVideoFile::finish() {
    auto& impl = *impl_;
    if (impl.finished) return;
    // Set before flushing, so a finish() that failed is not tried again and write() is refused
    // from here on.
    impl.finished = true;
    // A null frame tells the encoder that no more will come, so drain() runs until EOF; the
    // trailer has to follow the last packet.
    check(avcodec_send_frame(impl.codec, nullptr), "encoding");
    impl.drain();
    check(av_write_trailer(impl.format), "file trailer");
    check(avio_closep(&impl.format->pb), "closing the file");
}

} // namespace RecordingGenerator::detail
