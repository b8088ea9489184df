/*
 * Checks how opening a recording as a camera source fails, and how the times of its frames behave.
 * The constructor does the opening, so a bad file shows up there as an error with a reason, the
 * path and a message. After that a reader alternates two calls: nextFrameTime() tells when the
 * next frame is due and takeFrame() takes it. Files made here go into the process's sandbox, so
 * the process has to be launched before one is written.
 */
#include "AVFoundation/AVCaptureRecordingSource.hpp"
#include "AVFoundation/AVFoundationError.hpp"
#include "Foundation/Process.hpp"

#include "FFV1File.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

class AVCaptureRecordingSourceTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }

    // Writes the bytes unchanged, zeros included. The stream is a temporary that closes at the end
    // of its statement, so the file is complete before its path is returned.
    std::filesystem::path write(const std::string& name, const std::string& bytes) const {
        const auto path = Foundation::Process::current().sandboxRoot() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

TEST_F(AVCaptureRecordingSourceTest, FilesThatHoldNoVideoGiveATypedErrorNamingThePath) {
    const auto root = Foundation::Process::current().sandboxRoot();
    struct Case {
        const char* name;
        std::filesystem::path path;
        // Any of these is accepted: a reader may reject the bytes outright, or take them for some
        // format and then find no video.
        std::vector<AVRecordingError::Reason> reasons;
    };
    using Reason = AVRecordingError::Reason;
    // The files are written while the table is built, so they exist before the first row runs. The
    // directory exists too but counts as missing, since it is no file to read.
    const Case cases[] = {
        {"missing", root / "nowhere.mkv", {Reason::missing}},
        {"a directory", root, {Reason::missing}},
        {"empty", write("empty.mkv", ""), {Reason::unreadable, Reason::noVideo}},
        {"text",
         write("notes.mkv", "these are not the frames you are looking for\n"),
         {Reason::unreadable, Reason::noVideo}},
        // The video reader renders a ".txt" file as text-art video.
        {"a text file", write("notes.txt", "cmake_minimum_required(VERSION 3.25)\nproject(x)\n"),
         {Reason::unreadable, Reason::noVideo}},
        // A Matroska header with nothing after it.
        {"truncated",
         write("cut.mkv", std::string("\x1a\x45\xdf\xa3\x9f\x42\x86\x81\x01", 9)),
         {Reason::unreadable, Reason::noVideo}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            AVCaptureRecordingSource source(c.path);
            // Reached only if nothing was thrown. The failure isn't fatal, so the remaining rows
            // still run.
            ADD_FAILURE() << "opened " << c.path;
        } catch (const AVRecordingError& error) {
            EXPECT_NE(std::find(c.reasons.begin(), c.reasons.end(), error.reason()),
                      c.reasons.end());
            EXPECT_EQ(error.path(), c.path);
            EXPECT_NE(std::string(error.what()).find(c.path.string()), std::string::npos);
        }
    }
}

// Frames larger than the camera's largest format (1920x1080, either way up) are no camera's: the
// recording is refused by name before any frame is decoded; the largest format itself is read.
TEST_F(AVCaptureRecordingSourceTest, FramesLargerThanTheLargestCaptureFormatAreRefused) {
    struct Case {
        const char* name;
        int width;
        int height;
        bool read;
    };
    // The refused sizes start one pixel over the limit on a single side. 1080x1920 is read
    // although its height is above 1080, so the limit can't be a plain maximum width and height.
    const Case cases[] = {{"1920x1080", 1920, 1080, true},
                          {"1080x1920", 1080, 1920, true},
                          {"1921x1080", 1921, 1080, false},
                          {"1920x1081", 1920, 1081, false},
                          {"4096x4096", 4096, 4096, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = Foundation::Process::current().sandboxRoot() / (std::string(c.name) + ".mkv");
        FFV1File::write(path, c.width, c.height, 2, 1);
        try {
            AVCaptureRecordingSource source(path);
            // Each outcome is checked against the table: this line fails if a frame that is too
            // large was accepted, the first line of the catch if an allowed one was refused.
            EXPECT_TRUE(c.read);
            EXPECT_EQ(source.width(), static_cast<std::size_t>(c.width));
        } catch (const AVRecordingError& error) {
            EXPECT_FALSE(c.read) << error.what();
            EXPECT_EQ(error.reason(), AVRecordingError::Reason::framesTooLarge);
            EXPECT_NE(std::string(error.what()).find("larger than the camera's largest format"),
                      std::string::npos)
                << error.what();
        }
    }
}

TEST_F(AVCaptureRecordingSourceTest, FrameTimesOfADamagedFileNeverRunBackwards) {
    // A Matroska file whose damaged clusters give a frame a time before its predecessor's.
    const std::filesystem::path path =
        std::filesystem::path(VITALUNE_FUZZ_CORPUS) / "recording" / "damaged-times-run-backwards.mkv";
    AVCaptureRecordingSource source(path);
    // Starting from 0 also rules out a negative time for the first frame.
    double last = 0;
    std::size_t frames = 0;
    while (const auto time = source.nextFrameTime()) {
        // An infinite time would pass the order check below, so it is ruled out separately.
        EXPECT_TRUE(std::isfinite(*time));
        EXPECT_GE(*time, last) << "frame " << frames;
        last = *time;
        // Asserted so that a source which can't hand over its frame ends the test and doesn't keep
        // the loop going.
        ASSERT_TRUE(source.takeFrame());
        ++frames;
    }
    // With fewer than two frames no time would have been compared with that of an earlier frame.
    EXPECT_GT(frames, 1u);
}

} // namespace
