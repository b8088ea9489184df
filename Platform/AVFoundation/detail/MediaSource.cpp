// Includes no header of the camera stand-in: the video library has a media type name of its own.
#include "AVFoundation/detail/MediaSource.hpp"

#include "AVFoundation/detail/ByteSource.hpp"
#include "AVFoundation/detail/Codec.hpp"
#include "AVFoundation/detail/VideoFileDecoder.hpp"
#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Shared.hpp"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>

namespace AVFoundationDetail {
namespace {

using Reason = VideoFileOpenError::Reason;

// Frames decoded past the one shown.
constexpr std::size_t framesAhead = 4;
// A time further than this past where decoding stands is reached by a seek, not by decoding on.
constexpr double jumpAhead = 2.0; // seconds

constexpr int ioBufferSize = 64 * 1024;

// One reader of the file: the container's packets through the byte source, at a position of
// its own.
struct Demuxer {
    std::shared_ptr<ByteSource> bytes;
    std::uint64_t position = 0;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVPacket* packet = nullptr;

    explicit Demuxer(std::shared_ptr<ByteSource> source) : bytes(std::move(source)) {
        av_log_set_level(AV_LOG_QUIET);
        auto* buffer = static_cast<unsigned char*>(av_malloc(ioBufferSize));
        io = buffer ? avio_alloc_context(buffer, ioBufferSize, 0, this, &Demuxer::readBytes,
                                         nullptr, &Demuxer::seekBytes)
                    : nullptr;
        format = avformat_alloc_context();
        packet = av_packet_alloc();
        if (!io || !format || !packet) {
            if (!io) av_free(buffer);
            release();
            throw VideoFileOpenError(Reason::unreadable, "no memory for the reader");
        }
        format->pb = io;
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
        // A format context that fails to open is freed by the library.
        if (avformat_open_input(&format, nullptr, nullptr, nullptr) < 0) {
            release();
            throw VideoFileOpenError(Reason::unreadable, "not a media file");
        }
        if (avformat_find_stream_info(format, nullptr) < 0) {
            release();
            throw VideoFileOpenError(Reason::unreadable, "no stream information");
        }
    }
    Demuxer(const Demuxer&) = delete;
    Demuxer& operator=(const Demuxer&) = delete;
    ~Demuxer() { release(); }

    void release() {
        av_packet_free(&packet);
        avformat_close_input(&format);
        if (io) av_freep(&io->buffer);
        avio_context_free(&io);
    }

    // The next packet of `stream` into `packet`; false at the end of the file or when its bytes
    // cannot be read.
    bool next(int stream) {
        for (;;) {
            if (av_read_frame(format, packet) < 0) return false;
            if (packet->stream_index == stream) return true;
            av_packet_unref(packet);
        }
    }

    // The library calls these from C: no exception may leave them.
    static int readBytes(void* opaque, std::uint8_t* into, int size) {
        auto& self = *static_cast<Demuxer*>(opaque);
        try {
            const auto got = self.bytes->read(self.position,
                                              {into, static_cast<std::size_t>(size)});
            if (got == 0) return AVERROR_EOF;
            self.position += got;
            return static_cast<int>(got);
        } catch (const ByteSourceError&) {
            return AVERROR(EIO);
        }
    }
    static std::int64_t seekBytes(void* opaque, std::int64_t offset, int whence) {
        auto& self = *static_cast<Demuxer*>(opaque);
        std::optional<std::uint64_t> length;
        try {
            length = self.bytes->length();
        } catch (const ByteSourceError&) {
        }
        if (whence & AVSEEK_SIZE) return length ? static_cast<std::int64_t>(*length) : -1;
        std::int64_t target = offset;
        switch (whence & ~AVSEEK_FORCE) {
        case SEEK_SET: break;
        case SEEK_CUR: target += static_cast<std::int64_t>(self.position); break;
        case SEEK_END:
            if (!length) return -1;
            target += static_cast<std::int64_t>(*length);
            break;
        default: return -1;
        }
        if (target < 0) return -1;
        self.position = static_cast<std::uint64_t>(target);
        return target;
    }
};

// The stream's start in its own time base; zero when the file does not say.
std::int64_t startOf(const AVStream& stream) {
    return stream.start_time != AV_NOPTS_VALUE ? stream.start_time : 0;
}

// The media's length in seconds from the container or the stream; failing both, from the
// stamps of its packets, read to the end (no decoding).
double durationOf(Demuxer& demuxer, int streamIndex) {
    const AVFormatContext& format = *demuxer.format;
    if (format.duration != AV_NOPTS_VALUE && format.duration > 0)
        return static_cast<double>(format.duration) / AV_TIME_BASE;
    const AVStream& stream = *format.streams[streamIndex];
    const double base = av_q2d(stream.time_base);
    if (stream.duration != AV_NOPTS_VALUE && stream.duration > 0)
        return static_cast<double>(stream.duration) * base;
    double end = 0;
    while (demuxer.next(streamIndex)) {
        if (demuxer.packet->pts != AV_NOPTS_VALUE)
            end = std::max(end, static_cast<double>(demuxer.packet->pts - startOf(stream) +
                                                    demuxer.packet->duration) *
                                    base);
        av_packet_unref(demuxer.packet);
    }
    av_seek_frame(demuxer.format, streamIndex, startOf(stream), AVSEEK_FLAG_BACKWARD);
    return end;
}

} // namespace

struct MediaSource::Video {
    struct Held {
        double time = 0; // seconds from the stream's start
        std::shared_ptr<CGImage> image;
    };

    std::unique_ptr<Demuxer> demuxer;
    int stream = -1;
    AVRational timeBase{0, 1};
    std::int64_t start = 0;
    double rate = 0; // frames per second; 0 when unknown
    std::size_t width = 0;
    std::size_t height = 0;
    std::unique_ptr<Decoder> decoder;
    std::deque<Held> held; // in time order: the frame shown first, then those decoded ahead
    // The earliest time the first held frame stands for; unknown right after a seek.
    std::optional<double> heldFrom = -std::numeric_limits<double>::infinity();
    bool ended = false;
    // Where decoding stands: the time of the latest frame decoded, or where it starts from.
    double reach = 0;
    Counters counters;

    double timeOf(const AVFrame& picture) const {
        const std::int64_t stamp = picture.best_effort_timestamp != AV_NOPTS_VALUE
                                       ? picture.best_effort_timestamp
                                       : picture.pts;
        if (stamp != AV_NOPTS_VALUE) return static_cast<double>(stamp - start) * av_q2d(timeBase);
        if (held.empty()) return 0;
        return held.back().time + (rate > 0 ? 1 / rate : 0);
    }

    void take(const AVFrame& picture) {
        std::vector<std::uint8_t> bytes(width * height * 4);
        if (!decoder->converter.convert(picture, width, height, PixelOrder::rgba, bytes.data(),
                                        width * 4))
            return;
        CGImage::Layout layout;
        layout.width = width;
        layout.height = height;
        layout.bytesPerRow = width * 4;
        const double time = timeOf(picture);
        reach = std::max(reach, time);
        held.push_back({time, Foundation::makeShared<CGImage>(layout, std::move(bytes))});
        ++counters.framesDecoded;
    }

    // Reads and decodes one packet, or drains the decoder at the end of the file.
    void decodeMore() {
        const auto taking = [this](const AVFrame& picture) { take(picture); };
        if (demuxer->next(stream)) {
            decoder->decode(demuxer->packet, taking);
            av_packet_unref(demuxer->packet);
            return;
        }
        decoder->decode(nullptr, taking);
        ended = true;
    }

    void seek(double seconds) {
        ++counters.seeks;
        const auto target =
            start + static_cast<std::int64_t>(std::floor(seconds / av_q2d(timeBase)));
        if (av_seek_frame(demuxer->format, stream, target, AVSEEK_FLAG_BACKWARD) < 0)
            av_seek_frame(demuxer->format, stream, start, AVSEEK_FLAG_BACKWARD);
        avcodec_flush_buffers(decoder->codec);
        held.clear();
        heldFrom.reset();
        ended = false;
        reach = seconds;
    }

    // Lets go of the frames that a later held frame replaces at `seconds`.
    void dropBefore(double seconds) {
        while (held.size() >= 2 && held[1].time <= seconds) {
            held.pop_front();
            heldFrom = held.front().time;
        }
    }

    std::shared_ptr<CGImage> frame(double seconds) {
        if (!held.empty() && heldFrom && seconds < *heldFrom) seek(seconds);
        else if (!ended && seconds > reach + jumpAhead) seek(seconds);
        else if (held.empty() && ended) seek(seconds);
        for (;;) {
            dropBefore(seconds);
            const auto ahead = static_cast<std::size_t>(std::count_if(
                held.begin(), held.end(), [&](const Held& h) { return h.time > seconds; }));
            if (ahead >= framesAhead || ended) break;
            decodeMore();
        }
        if (held.empty()) return nullptr;
        if (!heldFrom)
            heldFrom = held.front().time <= seconds ? held.front().time
                                                    : -std::numeric_limits<double>::infinity();
        counters.framesHeld = held.size();
        return held.front().image;
    }
};

namespace {

// Decodes one sound stream with a reader of its own and converts it with the resampler; what a
// decoded frame gives beyond the samples asked for waits in `pending`.
class StreamAudioReader : public AudioReader {
public:
    StreamAudioReader(std::shared_ptr<ByteSource> bytes, int stream, int sampleRate, int channels)
        : demuxer_(std::move(bytes)), stream_(stream), rate_(sampleRate), channels_(channels) {
        const AVStream& s = *demuxer_.format->streams[stream];
        const AVCodec* codec = avcodec_find_decoder(s.codecpar->codec_id);
        if (!codec) throw VideoFileOpenError(Reason::noVideo, "no decoder for the sound");
        decoder_ = std::make_unique<Decoder>(codec, *s.codecpar, 1, 0);
        timeBase_ = s.time_base;
        start_ = startOf(s);
        resetResampler();
    }
    StreamAudioReader(const StreamAudioReader&) = delete;
    StreamAudioReader& operator=(const StreamAudioReader&) = delete;
    ~StreamAudioReader() override { swr_free(&resampler_); }

    void seek(double seconds) override {
        seconds = std::max(0.0, seconds);
        const auto target =
            start_ + static_cast<std::int64_t>(std::floor(seconds / av_q2d(timeBase_)));
        if (av_seek_frame(demuxer_.format, stream_, target, AVSEEK_FLAG_BACKWARD) < 0)
            av_seek_frame(demuxer_.format, stream_, start_, AVSEEK_FLAG_BACKWARD);
        avcodec_flush_buffers(decoder_->codec);
        resetResampler();
        pending_.clear();
        taken_ = 0;
        ended_ = false;
        skipUntil_ = seconds;
    }

    std::size_t read(std::span<float> into) override {
        const std::size_t wanted = into.size() / static_cast<std::size_t>(channels_);
        std::size_t written = 0;
        const auto channels = static_cast<std::size_t>(channels_);
        while (written < wanted) {
            if (taken_ == pending_.size()) {
                pending_.clear();
                taken_ = 0;
                if (ended_) break;
                decodeMore();
                continue;
            }
            const std::size_t frames = std::min(wanted - written, (pending_.size() - taken_) / channels);
            const std::size_t samples = frames * channels;
            std::copy_n(pending_.begin() + static_cast<long>(taken_), samples,
                        into.begin() + static_cast<long>(written * channels));
            taken_ += samples;
            written += frames;
        }
        return written;
    }

private:
    void resetResampler() {
        swr_free(&resampler_);
        resampler_ = nullptr;
    }

    // Converts one decoded frame (nullptr: what the resampler still holds) into `pending_`,
    // dropping what lies before the time a seek asked for.
    void convert(const AVFrame* frame) {
        if (!resampler_) {
            if (!frame) return;
            // Zeroed first: copying into a layout frees what the target held before.
            AVChannelLayout out{};
            av_channel_layout_default(&out, channels_);
            AVChannelLayout in{};
            if (frame->ch_layout.nb_channels > 0) av_channel_layout_copy(&in, &frame->ch_layout);
            else av_channel_layout_default(&in, 1);
            const int code = swr_alloc_set_opts2(&resampler_, &out, AV_SAMPLE_FMT_FLT, rate_, &in,
                                                 static_cast<AVSampleFormat>(frame->format),
                                                 frame->sample_rate, 0, nullptr);
            av_channel_layout_uninit(&in);
            av_channel_layout_uninit(&out);
            if (code < 0 || swr_init(resampler_) < 0) {
                swr_free(&resampler_);
                ended_ = true;
                return;
            }
        }
        const int inputFrames = frame ? frame->nb_samples : 0;
        const int room = swr_get_out_samples(resampler_, inputFrames);
        if (room <= 0) return;
        const auto before = pending_.size();
        pending_.resize(before + static_cast<std::size_t>(room) * channels_);
        auto* out = reinterpret_cast<std::uint8_t*>(pending_.data() + before);
        const int got =
            swr_convert(resampler_, &out, room,
                        frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr,
                        inputFrames);
        pending_.resize(before + static_cast<std::size_t>(std::max(got, 0)) * channels_);
        if (!frame || skipUntil_ <= 0) return;
        // Samples before the seek's time: the frame's start stamp tells how many.
        const std::int64_t stamp =
            frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts;
        if (stamp == AV_NOPTS_VALUE) {
            skipUntil_ = 0;
            return;
        }
        const double at = static_cast<double>(stamp - start_) * av_q2d(timeBase_) -
                          static_cast<double>(before / channels_) / rate_;
        const auto early = static_cast<std::size_t>(std::max(0.0, (skipUntil_ - at) * rate_));
        taken_ = std::min(pending_.size(), early * static_cast<std::size_t>(channels_));
        if (taken_ < pending_.size()) skipUntil_ = 0;
    }

    void decodeMore() {
        const auto taking = [this](const AVFrame& frame) { convert(&frame); };
        if (demuxer_.next(stream_)) {
            decoder_->decode(demuxer_.packet, taking);
            av_packet_unref(demuxer_.packet);
            return;
        }
        decoder_->decode(nullptr, taking);
        if (resampler_) convert(nullptr);
        ended_ = true;
    }

    Demuxer demuxer_;
    int stream_;
    int rate_;
    int channels_;
    AVRational timeBase_{0, 1};
    std::int64_t start_ = 0;
    std::unique_ptr<Decoder> decoder_;
    SwrContext* resampler_ = nullptr;
    std::vector<float> pending_; // converted samples, read up to `taken_`
    std::size_t taken_ = 0;
    double skipUntil_ = 0;       // seconds; samples before it are dropped after a seek
    bool ended_ = false;
};

} // namespace

std::unique_ptr<AudioReader> MediaSource::openAudio(int sampleRate, int channels) const {
    if (audioStream_ < 0 || sampleRate <= 0 || channels <= 0) return nullptr;
    try {
        return std::make_unique<StreamAudioReader>(bytes_, audioStream_, sampleRate, channels);
    } catch (const VideoFileOpenError&) {
        return nullptr;
    }
}

MediaSource::MediaSource(std::shared_ptr<ByteSource> bytes) : bytes_(std::move(bytes)) {
    auto demuxer = std::make_unique<Demuxer>(bytes_);
    const AVCodec* videoCodec = nullptr;
    int video = av_find_best_stream(demuxer->format, AVMEDIA_TYPE_VIDEO, -1, -1, &videoCodec, 0);
    // Plain text opens as "ANSI art" video; text is no media.
    if (video >= 0 && (!videoCodec || videoCodec->id == AV_CODEC_ID_ANSI)) video = -1;
    // Cover art in a sound file is a picture, not a video to play.
    if (video >= 0 && (demuxer->format->streams[video]->disposition & AV_DISPOSITION_ATTACHED_PIC))
        video = -1;
    const int audio = av_find_best_stream(demuxer->format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (video < 0 && audio < 0) throw VideoFileOpenError(Reason::noVideo, "no video or sound");
    audioStream_ = audio;
    duration_ = durationOf(*demuxer, video >= 0 ? video : audio);
    if (!(duration_ > 0)) throw VideoFileOpenError(Reason::unreadable, "no duration");
    if (video < 0) return;

    const AVStream& stream = *demuxer->format->streams[video];
    const auto& parameters = *stream.codecpar;
    if (parameters.width <= 0 || parameters.height <= 0)
        throw VideoFileOpenError(Reason::noVideo, "a video without a size");
    auto state = std::make_unique<Video>();
    state->stream = video;
    state->timeBase = stream.time_base;
    state->start = startOf(stream);
    const AVRational guessed = av_guess_frame_rate(demuxer->format, const_cast<AVStream*>(&stream),
                                                   nullptr);
    const double rate = guessed.den != 0 ? av_q2d(guessed) : 0;
    state->rate = std::isfinite(rate) && rate > 0 ? rate : 0;
    state->width = static_cast<std::size_t>(parameters.width);
    state->height = static_cast<std::size_t>(parameters.height);
    state->decoder = std::make_unique<Decoder>(videoCodec, parameters, 1, FF_THREAD_SLICE);
    state->demuxer = std::move(demuxer);
    frameCount_ = stream.nb_frames > 0
                      ? static_cast<std::size_t>(stream.nb_frames)
                      : static_cast<std::size_t>(std::lround(duration_ * state->rate));
    video_ = std::move(state);
}

MediaSource::~MediaSource() = default;

bool MediaSource::hasVideo() const { return static_cast<bool>(video_); }

std::shared_ptr<CGImage> MediaSource::frame(double seconds) {
    if (!video_) return nullptr;
    const std::lock_guard lock(videoMutex_);
    return video_->frame(std::isfinite(seconds) ? std::clamp(seconds, 0.0, duration_) : 0.0);
}

MediaSource::Counters MediaSource::counters() const {
    const std::lock_guard lock(videoMutex_);
    return video_ ? video_->counters : Counters{};
}

} // namespace AVFoundationDetail
