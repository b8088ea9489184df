// Items over http: an address that answers 404 and one that serves something other than media
// both fail the item, and nothing plays.

#include "AVFoundation/AVPlayer.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <thread>

namespace {

using Foundation::Process;
using Foundation::RunLoop;

class AVPlayerHTTPTest : public ::testing::Test {
protected:
    void SetUp() override {
        Process::launch();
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
    }
    [[nodiscard]] Foundation::URL url(const std::string& path) const {
        return *Foundation::URL::make("http://127.0.0.1:" + std::to_string(port) + path);
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
};

TEST_F(AVPlayerHTTPTest, NotFoundAndNonMediaFailTheItem) {
    for (const char* path : {"/missing.mp4", "/text.mp4"}) {
        SCOPED_TRACE(path);
        const auto player = std::make_shared<AVPlayer>(url(path));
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
}

} // namespace
