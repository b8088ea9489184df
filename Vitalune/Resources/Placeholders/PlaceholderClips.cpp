// Writes the placeholder clips listed in a recipe (Clips.txt) as MPEG-4 videos into a folder.
// Usage: vitalune-placeholder-clips <recipe> <output folder>. Each file is written under a
// temporary name and renamed over the old one when complete.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Clip {
    std::string name;
    int width = 0;
    int height = 0;
    double seconds = 0;
    int rate = 0;
    // The gradient's colours from the top row to the bottom one, evenly spaced; two or more.
    std::vector<unsigned> colours;
};

void check(int code, const char* step) {
    if (code >= 0) return;
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    throw std::runtime_error(std::string(step) + ": " + text);
}

double channel(unsigned colour, int shift) { return ((colour >> shift) & 0xFF) / 255.0; }

// The frame's RGB at (x, y): the gradient with a light band that drifts down over the clip. The
// band fades out toward the top row, which keeps the first colour in every frame, and is gone
// from 0.55 of the height down: the lower part runs evenly into the last colour, so a clip whose
// bottom colour is its surroundings' ends in them with no lighter stretch above a darker one (no
// band under the text and buttons that stand on a card's foot).
void pixel(const Clip& clip, int index, int frames, int y, double rgb[3]) {
    const double t = static_cast<double>(y) / std::max(1, clip.height - 1);
    const double band = static_cast<double>(index) / std::max(1, frames);
    const double reach = 4 * t * (1 - t) * std::clamp((0.55 - t) / 0.2, 0.0, 1.0);
    const double glow = 0.25 * reach * std::exp(-std::pow((t - band) * 6, 2));
    const auto spans = static_cast<double>(clip.colours.size() - 1);
    const auto span = std::min(clip.colours.size() - 2, static_cast<std::size_t>(t * spans));
    const double within = t * spans - static_cast<double>(span);
    for (int c = 0; c < 3; ++c) {
        const int shift = 16 - 8 * c;
        const double v = channel(clip.colours[span], shift) * (1 - within) +
                         channel(clip.colours[span + 1], shift) * within;
        rgb[c] = std::min(1.0, v + glow);
    }
}

void writeClip(const Clip& clip, const std::filesystem::path& path) {
    const auto temporary = path.string() + ".part.mp4";
    AVFormatContext* format = nullptr;
    check(avformat_alloc_output_context2(&format, nullptr, "mp4", temporary.c_str()), "container");
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!encoder) throw std::runtime_error("no MPEG-4 encoder");
    AVCodecContext* codec = avcodec_alloc_context3(encoder);
    codec->width = clip.width;
    codec->height = clip.height;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    codec->time_base = AVRational{1, clip.rate};
    codec->framerate = AVRational{clip.rate, 1};
    codec->gop_size = clip.rate;
    codec->bit_rate = 400000;
    if (format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    check(avcodec_open2(codec, encoder, nullptr), "encoder");
    AVStream* stream = avformat_new_stream(format, nullptr);
    check(avcodec_parameters_from_context(stream->codecpar, codec), "stream");
    stream->time_base = codec->time_base;
    stream->avg_frame_rate = codec->framerate;
    check(avio_open(&format->pb, temporary.c_str(), AVIO_FLAG_WRITE), "opening the file");
    check(avformat_write_header(format, nullptr), "file header");

    AVFrame* frame = av_frame_alloc();
    frame->format = codec->pix_fmt;
    frame->width = clip.width;
    frame->height = clip.height;
    check(av_frame_get_buffer(frame, 0), "frame buffer");
    AVPacket* packet = av_packet_alloc();
    const auto drain = [&] {
        while (avcodec_receive_packet(codec, packet) == 0) {
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            check(av_interleaved_write_frame(format, packet), "writing");
        }
    };
    const int frames = static_cast<int>(std::lround(clip.seconds * clip.rate));
    for (int i = 0; i < frames; ++i) {
        check(av_frame_make_writable(frame), "frame");
        for (int y = 0; y < clip.height; ++y) {
            double rgb[3];
            pixel(clip, i, frames, y, rgb);
            const double r = rgb[0] * 255, g = rgb[1] * 255, b = rgb[2] * 255;
            const auto luma = static_cast<std::uint8_t>(std::clamp(16 + 0.257 * r + 0.504 * g + 0.098 * b, 0.0, 255.0));
            const auto cb = static_cast<std::uint8_t>(std::clamp(128 - 0.148 * r - 0.291 * g + 0.439 * b, 0.0, 255.0));
            const auto cr = static_cast<std::uint8_t>(std::clamp(128 + 0.439 * r - 0.368 * g - 0.071 * b, 0.0, 255.0));
            std::fill_n(frame->data[0] + y * frame->linesize[0], clip.width, luma);
            if (y % 2 == 0) {
                std::fill_n(frame->data[1] + (y / 2) * frame->linesize[1], clip.width / 2, cb);
                std::fill_n(frame->data[2] + (y / 2) * frame->linesize[2], clip.width / 2, cr);
            }
        }
        frame->pts = i;
        check(avcodec_send_frame(codec, frame), "encoding");
        drain();
    }
    check(avcodec_send_frame(codec, nullptr), "encoding");
    drain();
    check(av_write_trailer(format), "file trailer");
    check(avio_closep(&format->pb), "closing the file");
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    avformat_free_context(format);
    std::filesystem::rename(temporary, path);
}

bool parse(const std::string& line, Clip& clip) {
    std::istringstream in(line);
    if (!(in >> clip.name >> clip.width >> clip.height >> clip.seconds >> clip.rate)) return false;
    for (std::string colour; in >> colour;) {
        if (colour.size() != 7 || colour[0] != '#' ||
            colour.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
            return false;
        clip.colours.push_back(static_cast<unsigned>(std::stoul(colour.substr(1), nullptr, 16)));
    }
    return clip.colours.size() >= 2 && clip.width > 0 && clip.height > 0 && clip.width % 2 == 0 && clip.height % 2 == 0 &&
           clip.seconds > 0 && clip.rate > 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vitalune-placeholder-clips <recipe> <output folder>\n";
        return 2;
    }
    std::ifstream recipe(argv[1]);
    if (!recipe) {
        std::cerr << "placeholder-clips: cannot read " << argv[1] << "\n";
        return 1;
    }
    const std::filesystem::path output = argv[2];
    std::filesystem::create_directories(output);
    std::string line;
    int number = 0;
    while (std::getline(recipe, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        Clip clip;
        if (!parse(line, clip)) {
            std::cerr << argv[1] << ":" << number
                      << ": not <file> <width> <height> <seconds> <fps> <#top> [<#...>] <#bottom>\n";
            return 1;
        }
        try {
            writeClip(clip, output / clip.name);
        } catch (const std::exception& error) {
            std::cerr << "placeholder-clips: " << clip.name << ": " << error.what() << "\n";
            return 1;
        }
    }
    return 0;
}
