#pragma once
// The video library's decoder and picture converter as our own small types, shared by the
// recording decoder and the player's media source. Included only by .cpp files that already
// include the video library; it names no header of the camera stand-in, whose media type names
// meet the library's own.

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <cstddef>
#include <cstdint>
#include <vector>

struct SwsContext;

namespace AVFoundationDetail {

// The order of the four bytes of an output pixel in memory.
enum class PixelOrder { bgra, rgba };

// Decoded pictures to four-byte pixels (alpha 255) of one size. One per decoding thread.
class PictureConverter {
public:
    PictureConverter() = default;
    PictureConverter(const PictureConverter&) = delete;
    PictureConverter& operator=(const PictureConverter&) = delete;
    ~PictureConverter();

    // Writes `picture` scaled to width x height into `out` (rows of `outStride` bytes); false
    // when it cannot be converted.
    bool convert(const AVFrame& picture, std::size_t width, std::size_t height, PixelOrder order,
                 std::uint8_t* out, std::size_t outStride);

private:
    SwsContext* scaler_ = nullptr;
    std::vector<std::uint8_t> scaled_; // the scaler's output rows, reused
};

// One codec context and the frames it gives back, packet by packet.
struct Decoder {
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    PictureConverter converter;

    // Throws VideoFileOpenError when the stream cannot be decoded.
    Decoder(const AVCodec* decoder, const AVCodecParameters& parameters, int threads,
            int threadType);
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() { release(); }

    void release();

    // Sends one packet (nullptr: the end) and hands each frame it completes to `take`. A packet
    // the codec rejects (damaged data) is skipped. After the end the codec is flushed and takes
    // packets again.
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

} // namespace AVFoundationDetail
