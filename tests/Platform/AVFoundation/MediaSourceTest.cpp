// The player's media source decodes only around the time asked for: any order of times gives
// the frames of one decoding from start to end, a few frames are held at a time, a jump is one
// seek, and only part of a long file's bytes is read to show a frame of its middle.

#include "AVFoundation/detail/MediaSource.hpp"
#include "AVFoundation/detail/ByteSource.hpp"
#include "AVFoundation/detail/VideoFileDecoder.hpp"
#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Shared.hpp"
#include "Support/MediaFiles.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace media_source_test {

namespace {

using namespace AVFoundationDetail;

// Counts the bytes read through it.
class CountingByteSource : public ByteSource {
public:
    explicit CountingByteSource(std::shared_ptr<ByteSource> inner) : inner_(std::move(inner)) {}
    std::size_t read(std::uint64_t offset, std::span<std::uint8_t> into) override {
        const auto got = inner_->read(offset, into);
        bytesRead += got;
        return got;
    }
    std::optional<std::uint64_t> length() override { return inner_->length(); }
    std::uint64_t bytesRead = 0;

private:
    std::shared_ptr<ByteSource> inner_;
};

class MediaSourceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = std::filesystem::temp_directory_path() /
                 ("media-source-test-" + std::to_string(::getpid()));
        // Five minutes at five frames a second: 1500 frames, a key frame every second.
        lesson = writeTestClip(folder, "lesson.mp4", 32, 18, 300, 5);
        VideoFileDecoder decoder(lesson, 1);
        while (auto frame = decoder.next()) {
            const auto bytes = frame->buffer->bytes();
            sequential.push_back({frame->time, {bytes.begin(), bytes.end()}});
        }
    }
    static void TearDownTestSuite() {
        std::filesystem::remove_all(folder);
        // A later run of the suite in this process (--gtest_repeat) decodes the clip again.
        sequential.clear();
    }

    // The frame a decoding from the start shows at `seconds`, as RGBA.
    static std::vector<std::uint8_t> expectedAt(double seconds) {
        std::size_t index = 0;
        while (index + 1 < sequential.size() && sequential[index + 1].time <= seconds) ++index;
        auto rgba = sequential[index].bgra;
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) std::swap(rgba[i], rgba[i + 2]);
        return rgba;
    }

    struct Decoded {
        double time;
        std::vector<std::uint8_t> bgra;
    };
    static inline std::filesystem::path folder;
    static inline std::filesystem::path lesson;
    static inline std::vector<Decoded> sequential;
};

TEST_F(MediaSourceTest, AnyOrderOfTimesGivesTheFramesOfADecodingFromTheStart) {
    ASSERT_EQ(sequential.size(), 1500u);
    MediaSource source(openFileByteSource(lesson.string()));
    EXPECT_NEAR(source.duration(), 300, 0.01);
    EXPECT_EQ(source.frameCount(), 1500u);
    struct Case {
        const char* name;
        double at;
    };
    const Case cases[] = {{"the start", 0},         {"between frames", 0.1},
                          {"forward", 42.5},        {"the next frame", 42.7},
                          {"back", 10},             {"far ahead", 200},
                          {"just after a jump", 200.55}, {"the last frame", 299.9},
                          {"the end", 300},         {"past the end", 320},
                          {"the start again", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto image = source.frame(c.at);
        ASSERT_TRUE(image);
        const auto& bytes = image->dataProvider()->bytes();
        const auto expected = expectedAt(std::min(c.at, 300.0));
        ASSERT_EQ(bytes.size(), expected.size());
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), expected.begin()));
    }
}

TEST_F(MediaSourceTest, HoldsAFewFramesAndJumpsBySeeking) {
    MediaSource source(openFileByteSource(lesson.string()));
    for (double t = 0; t < 20; t += 0.2) {
        ASSERT_TRUE(source.frame(t));
        ASSERT_LE(source.counters().framesHeld, 6u) << "at " << t;
    }
    const auto before = source.counters();
    EXPECT_EQ(before.seeks, 0u) << "playing on decodes on";
    EXPECT_LE(before.framesDecoded, 100u + 6u);

    ASSERT_TRUE(source.frame(200.5));
    const auto after = source.counters();
    EXPECT_EQ(after.seeks, 1u);
    EXPECT_LE(after.framesDecoded - before.framesDecoded, 5u + 6u)
        << "from the key frame before the time, not from where it stood";
    ASSERT_TRUE(source.frame(201));
    EXPECT_EQ(source.counters().seeks, 1u) << "a step ahead decodes on";
    ASSERT_TRUE(source.frame(100));
    EXPECT_EQ(source.counters().seeks, 2u) << "back is a seek";
}

TEST_F(MediaSourceTest, ShowingTheMiddleReadsOnlyPartOfTheFile) {
    // Larger pictures, so the file is many times the reader's buffer.
    const auto wide = writeTestClip(folder, "wide.mp4", 320, 180, 300, 5);
    const auto size = std::filesystem::file_size(wide);
    std::ifstream in(wide, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(bytes.size(), size);
    const auto counting = Foundation::makeShared<CountingByteSource>(
        Foundation::makeShared<DataByteSource>(std::move(bytes)));
    MediaSource source(counting);
    ASSERT_TRUE(source.frame(150));
    EXPECT_LT(counting->bytesRead, size / 2) << "read " << counting->bytesRead << " of " << size;
}

TEST_F(MediaSourceTest, WhatIsNoMediaFailsToOpen) {
    const std::string text = "not a video at all";
    EXPECT_THROW(MediaSource(Foundation::makeShared<DataByteSource>(
                     std::vector<std::uint8_t>(text.begin(), text.end()))),
                 VideoFileOpenError);
    EXPECT_THROW((void)openFileByteSource((folder / "missing.mp4").string()), ByteSourceError);
}

} // namespace

} // namespace media_source_test
