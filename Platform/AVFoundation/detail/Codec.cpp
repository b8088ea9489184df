// Includes no header of the camera stand-in: the video library has a media type name of its own.
#include "AVFoundation/detail/Codec.hpp"

#include "AVFoundation/detail/VideoFileDecoder.hpp"

extern "C" {
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <cstdint>
#include <cstring>

namespace AVFoundationDetail {
namespace {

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

PictureConverter::~PictureConverter() { sws_freeContext(scaler_); }

bool PictureConverter::convert(const AVFrame& picture, std::size_t width, std::size_t height,
                               PixelOrder order, std::uint8_t* out, std::size_t outStride) {
    if (picture.width <= 0 || picture.height <= 0) return false;
    if (order == PixelOrder::bgra && isFourByteBgr(picture.format) &&
        static_cast<std::size_t>(picture.width) == width &&
        static_cast<std::size_t>(picture.height) == height && picture.linesize[0] > 0) {
        copyOpaque(picture.data[0], static_cast<std::size_t>(picture.linesize[0]), out, outStride,
                   width, height);
        return true;
    }
    scaler_ = sws_getCachedContext(scaler_, picture.width, picture.height,
                                   static_cast<AVPixelFormat>(picture.format),
                                   static_cast<int>(width), static_cast<int>(height),
                                   order == PixelOrder::bgra ? AV_PIX_FMT_BGRA : AV_PIX_FMT_RGBA,
                                   SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler_) return false;
    // The scaler's vector code writes past the end of short rows: it draws into rows of its
    // own, padded, and the rows are copied over.
    const std::size_t scaledStride = (4 * width + 63) / 64 * 64;
    scaled_.resize(scaledStride * (height + 1));
    std::uint8_t* planes[4] = {scaled_.data(), nullptr, nullptr, nullptr};
    const int strides[4] = {static_cast<int>(scaledStride), 0, 0, 0};
    if (sws_scale(scaler_, picture.data, picture.linesize, 0, picture.height, planes, strides) <=
        0)
        return false;
    const auto* description = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(picture.format));
    if (description && (description->flags & AV_PIX_FMT_FLAG_ALPHA)) {
        copyOpaque(scaled_.data(), scaledStride, out, outStride, width, height);
    } else {
        for (std::size_t row = 0; row < height; ++row)
            std::memcpy(out + row * outStride, scaled_.data() + row * scaledStride, 4 * width);
    }
    return true;
}

namespace {

// What a codec allocates beyond the stream's stated size in each direction (pixels): its alignment,
// edges and scratch buffers, which for a small picture are larger than the picture itself.
constexpr std::int64_t codecRoom = 256;

} // namespace

Decoder::Decoder(const AVCodec* decoder, const AVCodecParameters& parameters, int threads,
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
    // Pictures are held to the size the stream began with (and the codec's room beyond it):
    // a picture that grows mid-stream is refused as damaged data before the codec allocates it.
    if (parameters.width > 0 && parameters.height > 0)
        codec->max_pixels = (static_cast<std::int64_t>(parameters.width) + codecRoom) *
                            (static_cast<std::int64_t>(parameters.height) + codecRoom);
    if (avcodec_open2(codec, decoder, nullptr) < 0) fail(Reason::noVideo, "no decoder for the video");
}

void Decoder::release() {
    av_frame_free(&frame);
    avcodec_free_context(&codec);
}

} // namespace AVFoundationDetail
