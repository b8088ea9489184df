#include "AVFoundation/detail/VideoFileDecoder.hpp"

#include "FFV1File.hpp"
#include "Support/PeakMemory.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using AVFoundationDetail::VideoFileDecoder;

struct Decoded {
    std::vector<std::vector<std::uint8_t>> frames;
    std::vector<double> times;
};

Decoded decodeAll(const std::filesystem::path& path, std::size_t threads) {
    VideoFileDecoder decoder(path, threads);
    Decoded decoded;
    while (auto frame = decoder.next()) {
        const auto bytes = frame->buffer->bytes();
        decoded.frames.emplace_back(bytes.begin(), bytes.end());
        decoded.times.push_back(frame->time);
    }
    return decoded;
}

// Decoding on several threads (runs from key frame to key frame side by side for the lossless
// codec, the codec's own threads for others) gives the frames and times of one decoder on one
// thread: lossless files whose runs hold one frame or several, a damaged one, and lossy ones.
TEST(VideoFileDecoderTest, SeveralThreadsGiveTheFramesOfOneInTheSameOrder) {
    const std::filesystem::path corpus = std::filesystem::path(VITALUNE_FUZZ_CORPUS) / "recording";
    for (const char* name :
         {"red-ffv1.mkv", "damaged-times-run-backwards.mkv", "red-mpeg4.mp4", "test-mjpeg.avi"}) {
        SCOPED_TRACE(name);
        const auto one = decodeAll(corpus / name, 1);
        const auto several = decodeAll(corpus / name, 8);
        ASSERT_GT(one.frames.size(), 1u);
        ASSERT_EQ(several.frames.size(), one.frames.size());
        for (std::size_t k = 0; k < one.frames.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(several.frames[k], one.frames[k]);
            if (std::isnan(one.times[k])) {
                EXPECT_TRUE(std::isnan(several.times[k]));
            } else {
                EXPECT_EQ(several.times[k], one.times[k]);
            }
            // Every pixel is opaque.
            for (std::size_t i = 3; i < one.frames[k].size(); i += 4)
                ASSERT_EQ(one.frames[k][i], 255) << "byte " << i;
        }
    }
}

// A file with one key frame is one run as long as the file: the pictures held at once stay within
// a few frames' worth, not the run's, on one thread and on several, and every frame comes out in
// order.
TEST(VideoFileDecoderTest, MemoryIsBoundedByTheFrameNotByTheRunBetweenKeyFrames) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("one-key-frame-" + std::to_string(::getpid()) + ".mkv");
    constexpr int frames = 90; // 3 s at 30 fps, 4 MB a frame as BGRA: 360 MB as a whole run
    FFV1File::write(path, 1024, 1024, frames, 1000);
    for (const std::size_t threads : {1u, 8u}) {
        SCOPED_TRACE(threads);
        const auto start = PeakMemory::reset();
        VideoFileDecoder decoder(path, threads);
        int count = 0;
        while (auto frame = decoder.next()) {
            ASSERT_EQ(frame->buffer->width(), 1024u);
            EXPECT_EQ(frame->buffer->bytes()[0], FFV1File::greyOf(count)) << "frame " << count;
            ++count;
        }
        EXPECT_EQ(count, frames);
        EXPECT_LT(PeakMemory::peakBytes() - start, 64u * 1024 * 1024);
    }
    std::filesystem::remove(path);
}

// A recording whose pictures grow mid-stream (1 s at 48x36, then 4096x2160) is held to the size it
// began with: the larger pictures are refused as damaged data, before the codec makes room for
// them, on one thread and on several.
TEST(VideoFileDecoderTest, PicturesLargerThanTheStreamBeganWithAreRefused) {
    const auto path = std::filesystem::path(VITALUNE_FUZZ_CORPUS) / "recording" / "size-grows-mid-stream.mkv";
    for (const std::size_t threads : {1u, 8u}) {
        SCOPED_TRACE(threads);
        VideoFileDecoder decoder(path, threads);
        int count = 0;
        while (auto frame = decoder.next()) {
            EXPECT_EQ(frame->buffer->width(), 48u);
            EXPECT_EQ(frame->buffer->height(), 36u);
            ++count;
        }
        EXPECT_EQ(count, 30) << "the 30 pictures at 48x36, none of the 3 at 4096x2160";
    }
}

} // namespace
