// Items over http: an address that answers 404 and one that serves something other than media
// both fail the item, and nothing plays; a clip served with range requests plays the frames of
// the same file read from disk, and so does one from a plain HTTP/1.0 server that answers no
// ranges, unless its answer breaks off, which fails the item.

#include "AVFoundation/AVPlayer.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "Support/MediaFiles.hpp"
#include "Support/PlainHTTPServer.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using Foundation::Process;
using Foundation::RunLoop;

class AVPlayerHTTPTest : public ::testing::Test {
protected:
    void SetUp() override {
        Process::launch();
        folder = std::filesystem::temp_directory_path() /
                 ("player-http-test-" + std::to_string(::getpid()));
        clip = writeTestClip(folder, "lesson.mp4", 64, 36, 300, 5);
        std::ifstream in(clip, std::ios::binary);
        clipBytes.assign(std::istreambuf_iterator<char>(in), {});
        server.Get("/lesson.mp4", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(clipBytes, "video/mp4");
        });
        server.Get("/text.mp4", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("not a video at all", "video/mp4");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    void TearDown() override {
        server.stop();
        thread.join();
        Process::terminate();
        std::filesystem::remove_all(folder);
    }
    [[nodiscard]] Foundation::URL url(const std::string& path) const {
        return *Foundation::URL::make("http://127.0.0.1:" + std::to_string(port) + path);
    }
    // Playing `address` fails its item at once, and no time goes by.
    static void expectItemFails(const Foundation::URL& address) {
        const auto player = Foundation::makeShared<AVPlayer>(address);
        std::vector<AVPlayerItemStatus> seen;
        auto token = player->currentItem()->observeStatus(
            [&](AVPlayerItemStatus status) { seen.push_back(status); });
        player->play();
        RunLoop::main().runUntilIdle();
        EXPECT_EQ(seen, std::vector<AVPlayerItemStatus>{AVPlayerItemStatus::failed});
        RunLoop::main().advance(2);
        EXPECT_EQ(CMTimeGetSeconds(player->currentTime()), 0);
        EXPECT_EQ(player->rate(), 0);
    }

    std::filesystem::path folder;
    std::filesystem::path clip;
    std::string clipBytes;
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

TEST_F(AVPlayerHTTPTest, NotFoundAndNonMediaFailTheItem) {
    for (const char* path : {"/missing.mp4", "/text.mp4"}) {
        SCOPED_TRACE(path);
        expectItemFails(url(path));
    }
}

TEST_F(AVPlayerHTTPTest, AServedClipPlaysTheFramesOfTheFile) {
    const auto served = AVAsset(url("/lesson.mp4")).media();
    const auto local = AVAsset(Foundation::URL::fileURL(clip.string())).media();
    ASSERT_TRUE(served);
    ASSERT_TRUE(local);
    EXPECT_NEAR(served->duration, 300, 0.01);
    for (const double at : {0.0, 42.5, 200.0, 10.0, 299.9}) {
        SCOPED_TRACE(at);
        const auto a = served->frame(at);
        const auto b = local->frame(at);
        ASSERT_TRUE(a);
        ASSERT_TRUE(b);
        EXPECT_EQ(a->dataProvider()->bytes(), b->dataProvider()->bytes());
    }
}

} // namespace

namespace {

TEST_F(AVPlayerHTTPTest, AClipFromAServerWithoutRangesIsReadWholeOrFailsTheItem) {
    const auto local = AVAsset(Foundation::URL::fileURL(clip.string())).media();
    ASSERT_TRUE(local);
    const PlainHTTPServer whole(clipBytes, clipBytes.size());
    const auto served = AVAsset(whole.url()).media();
    ASSERT_TRUE(served);
    EXPECT_NEAR(served->duration, 300, 0.01);
    for (const double at : {0.0, 42.5, 200.0, 10.0, 299.9}) {
        SCOPED_TRACE(at);
        const auto a = served->frame(at);
        const auto b = local->frame(at);
        ASSERT_TRUE(a) << "a frame from the whole answer";
        ASSERT_TRUE(b);
        EXPECT_EQ(a->dataProvider()->bytes(), b->dataProvider()->bytes());
    }
    EXPECT_EQ(whole.requests(), 1) << "read once, then from memory";

    // An answer that stops half way fails the item: no frame, no time goes by.
    const PlainHTTPServer broken(clipBytes, clipBytes.size() / 2);
    expectItemFails(broken.url());
}

} // namespace
