/*
 * Encodes flat grey frames as FFV1 and muxes them into a Matroska file. The container, encoder,
 * stream parameters and output file are set up in that order before the header is written; then
 * one reused picture is filled for each frame and sent to the encoder. Packets are drained to the
 * muxer after every frame and once more after the final flush, ahead of the trailer. Negative
 * library codes passed to check become exceptions naming the step.
 */
#include "FFV1File.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cstring>
#include <stdexcept>
#include <string>

namespace FFV1File {
namespace {

void check(int code, const char* what) {
    if (code < 0) throw std::runtime_error(std::string("FFV1 test file: ") + what);
}

} // namespace

void write(const std::filesystem::path& path, int width, int height, int frames, int keyInterval) {
    const std::string name = path.string();
    AVFormatContext* format = nullptr;
    check(avformat_alloc_output_context2(&format, nullptr, "matroska", name.c_str()), "container");
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_FFV1);
    if (!codec) throw std::runtime_error("FFV1 test file: no encoder");
    AVStream* stream = avformat_new_stream(format, nullptr);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    context->width = width;
    context->height = height;
    context->pix_fmt = AV_PIX_FMT_GRAY8;
    context->time_base = {1, 30};
    context->framerate = {30, 1};
    context->gop_size = keyInterval;
    // Must be set before the encoder opens, so that its header goes into the extradata that the
    // stream parameters copy from it.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    check(avcodec_open2(context, codec, nullptr), "encoder");
    check(avcodec_parameters_from_context(stream->codecpar, context), "stream");
    stream->time_base = context->time_base;
    check(avio_open(&format->pb, name.c_str(), AVIO_FLAG_WRITE), "file");
    check(avformat_write_header(format, nullptr), "header");
    AVFrame* frame = av_frame_alloc();
    frame->format = context->pix_fmt;
    frame->width = width;
    frame->height = height;
    check(av_frame_get_buffer(frame, 0), "frame");
    AVPacket* packet = av_packet_alloc();
    const auto drain = [&] {
        while (avcodec_receive_packet(context, packet) == 0) {
            // Writing the header may replace the stream's time base, so timestamps counted in 1/30
            // s are converted to whatever the muxer chose.
            av_packet_rescale_ts(packet, context->time_base, stream->time_base);
            packet->stream_index = stream->index;
            check(av_interleaved_write_frame(format, packet), "packet");
        }
    };
    for (int k = 0; k < frames; ++k) {
        // The encoder may still hold a reference to the picture sent last; without this the next
        // grey would overwrite it.
        check(av_frame_make_writable(frame), "frame");
        // Rows can be padded, so each starts a linesize after the one before, and only width bytes
        // are filled.
        for (int y = 0; y < height; ++y)
            std::memset(frame->data[0] + y * frame->linesize[0], greyOf(k),
                        static_cast<std::size_t>(width));
        frame->pts = k;
        check(avcodec_send_frame(context, frame), "encoding");
        drain();
    }
    // A null frame ends the input and makes the encoder release the packets it still holds.
    avcodec_send_frame(context, nullptr);
    drain();
    check(av_write_trailer(format), "trailer");
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&context);
    avio_closep(&format->pb);
    avformat_free_context(format);
}

} // namespace FFV1File
