// The story explorer reached as a person reaches it: story.steps over a fresh sandbox, the story
// "Evening calm" (a picture slide of 10 s, then a 5-s video slide whose learn-more opens a lesson)
// with its picture and video served by a local server. The first bar is looked at 4.5 s into the
// story, the video plays from the on-device store, a volume press lets it be heard, and the video
// is fetched once. Five stories with one picture: the insights tab fetches it once, and a relaunch
// not at all; a story's "Read the study" opens the in-app browser, which "Close" and a downward
// swipe both close, and the story goes on.

#include "AppDriver/AppDriver.hpp"
#include "AppDriver/AppScript.hpp"
#include "EndToEndSupport.hpp"
#include "TestFolder.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/ChildViews/Card/PageControl/Insights+InstaStoryExplorer+Content+Card+Control.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/ChildViews/Card/Slides/Insights+InstaStoryExplorer+Content+Card+Slides.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/Insights+InstaStoryExplorerViewController.hpp"

#include "AVFoundation/AVPlayer.hpp"
#include "SafariServices/SFSafariViewController.hpp"
#include "AVFoundation/AVPlayerLayer.hpp"
#include "CoreGraphics/CGContext.hpp"
#include "Foundation/RunLoop.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIWindow.hpp"

#include "Support/MediaFiles.hpp"
#include "Support/MediaHTTPServer.hpp"
#include "Support/TestPaths.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <memory>

namespace story_end_to_end {

using namespace InsightsView::InstaStoryExplorerParts;

// A 40 × 40 picture of one colour, as PNG bytes.
std::string flatPicture(const CGColor& colour) {
    auto context = CGContext::makeBitmap(40, 40);
    context->setFillColor(colour);
    context->fill({0, 0, 40, 40});
    const auto bytes = *UIImage(context->makeImage()).pngData();
    return {bytes.begin(), bytes.end()};
}

class StoryEndToEnd : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = testFolder("story-end-to-end");
        std::filesystem::remove_all(folder);
        const auto clip = writeTestClip(folder, "s1b.mp4", 64, 36, 5, 5);
        std::ifstream in(clip, std::ios::binary);
        server = std::make_unique<MediaHTTPServer>();
        server->serve("/s1b.mp4", {std::istreambuf_iterator<char>(in), {}}, "video/mp4");
        server->serve("/s1a.jpg", flatPicture({0.2, 0.4, 0.8, 1}), "image/png");
        server->serve("/s1.png", flatPicture({0.9, 0.6, 0.2, 1}), "image/png");
    }
    static void TearDownTestSuite() { server.reset(); }

    // The fixture's story with its media on the local server.
    [[nodiscard]] static AppDriverOptions options() {
        std::ifstream in(TestPaths::fromBuildFolder(VITALUNE_TEST_FIXTURES) / "insights" /
                         "story-remote-config.json");
        std::string text((std::istreambuf_iterator<char>(in)), {});
        const std::string placeholder = "http://127.0.0.1:9/";
        const std::string served = server->url("/");
        for (auto at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + served.size()))
            text.replace(at, placeholder.size(), served);
        AppDriverOptions made;
        made.sandbox = folder / "sandbox";
        made.remoteConfig = writeRemoteDocument(folder, {{"startup_measurement", "none"}},
                                                nlohmann::json::parse(text));
        made.promptsWaitForAnswer = true;
        return made;
    }

    static inline std::filesystem::path folder;
    static inline std::unique_ptr<MediaHTTPServer> server;
};

TEST_F(StoryEndToEnd, TheStoryRunsItsPictureAndItsStoredVideoAndHandsBackTheFavourite) {
    const auto made = options();
    AppDriver driver(made);
    std::ostringstream printed;
    runSteps(driver,
        "answer tracking allow\ntap \"Continue\"\ntap \"Continue\"\ntap \"Continue\"\n"
        "tap \"Accept all\"\ntap \"Continue\"\ntap #tab.insights\nwait 2\ntap \"Evening calm\"\n",
        printed);
    const auto explorer =
        std::dynamic_pointer_cast<InstaStoryExplorerViewController>(driver.topController());
    ASSERT_NE(explorer, nullptr);
    const auto card = explorer->contentView()->items.at(0);
    const auto bar = card->controlView->bars().at(0);
    // Every step settles for a moment, and the card's tick runs meanwhile: the clock is taken on
    // from where the step left the first slide (10 s, no duration of its own) to 4.5 s into it.
    const double shown = bar->progress() * 10;
    ASSERT_LT(shown, 4.5) << "the opening took longer than the moment to look at";
    Foundation::RunLoop::main().advance(4.5 - shown);
    EXPECT_NEAR(bar->progress(), 0.45, 0.01);
    const auto picture = shoot(driver, folder / "story-4.5s.png");
    ASSERT_TRUE(picture);
    const double scale = made.device.scale;
    const auto frame = bar->convert(bar->bounds(), nullptr);
    // White where the bar is filled, to 45 % of it; past that the half-white track over what
    // lies beside it (the slide under the strip's shade, taken 2 points under the bar).
    const auto at = [&](double share, double below = 0) {
        return picture->colorAt(
            static_cast<std::size_t>((frame.minX() + frame.width() * share) * scale),
            static_cast<std::size_t>((frame.midY() + below) * scale));
    };
    for (const double share : {0.05, 0.42}) {
        const auto filled = at(share);
        ASSERT_TRUE(filled);
        EXPECT_GT(filled->red, 0.95) << share << " of the bar";
    }
    for (const double share : {0.48, 0.95}) {
        const auto track = at(share);
        const auto under = at(share, frame.height() / 2 + 2);
        ASSERT_TRUE(track && under);
        EXPECT_NEAR(track->red, 0.5 + 0.5 * under->red, 0.05) << share << " of the bar";
        EXPECT_NEAR(track->blue, 0.5 + 0.5 * under->blue, 0.05) << share << " of the bar";
        EXPECT_LT(track->red, 0.95) << share << " of the bar is not filled";
    }

    runSteps(driver, "tap #story.favorite\ntap #story.share\nprint\ntap \"Cancel\"\n", printed);
    const auto sheet = printed.str();
    for (const char* choice : {"Share to stories", "Share as a post", "... more", "Cancel"})
        EXPECT_NE(sheet.find(choice), std::string::npos) << choice << "\n" << sheet;
    EXPECT_EQ(card->state(), CardView::State::resume) << "\"Cancel\" resumes";

    // The rest of the picture's 10 s: the video slide, played from the store, with its
    // learn-more.
    std::ostringstream video;
    const double left = (1 - bar->progress()) * 10;
    runSteps(driver, "wait " + std::to_string(left + 0.5) + "\nprint\n", video);
    EXPECT_EQ(card->currentIndex(), 1);
    const auto cell = std::dynamic_pointer_cast<VideoSlideCell>(card->currentCell());
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isPlaying()) << "the stored video plays";
    EXPECT_NE(video.str().find("\"Learn more\""), std::string::npos) << video.str();
    EXPECT_TRUE(shoot(driver, folder / "story-video.png"));
    // The slide has sound: a press of a side button lets the video be heard.
    const auto player = cell->playerLayer() ? cell->playerLayer()->player() : nullptr;
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->volume(), 0) << "it starts silent";
    runSteps(driver, "press volume up\n", video);
    EXPECT_EQ(player->volume(), 1);

    // The video's 5 s run out: the last story ends, the explorer closes and hands back the
    // favourite, and "Saved" lists the story.
    std::ostringstream saved;
    runSteps(driver, "wait 6\ntap #insights.tag.app_favorites\nwait 0.5\nprint\n", saved);
    EXPECT_FALSE(std::dynamic_pointer_cast<InstaStoryExplorerViewController>(
        driver.topController()));
    EXPECT_NE(saved.str().find("Evening calm"), std::string::npos) << saved.str();
    EXPECT_EQ(server->requests("/s1b.mp4"), 1) << "the video is fetched once";
}

// Five stories that share one picture and one study page, all on the local server.
AppDriverOptions fiveStoriesOptions(const std::filesystem::path& folder, const MediaHTTPServer& server) {
    nlohmann::json stories = nlohmann::json::array();
    nlohmann::json config = {
        {"insta_tags", R"([{"id":"app_all","title":{"en":"All"}},{"id":"app_favorites","title":{"en":"Saved"}}])"}};
    for (int n = 1; n <= 5; ++n) {
        const auto id = "p" + std::to_string(n);
        stories.push_back("story_" + id);
        config["story_" + id] =
            nlohmann::json{{"id", id},
                           {"title", {{"en", "Story " + std::to_string(n)}}},
                           {"thumbnail", server.url("/shared.png")},
                           {"url", "https://share.test/" + id},
                           {"source_url", server.url("/study.html")},
                           {"slides", {{{"id", id + "a"}, {"url", server.url("/s1a.jpg")},
                                        {"duration", 60}, {"background_color", "sky"}}}}}
                .dump();
    }
    config["insta_categories"] =
        nlohmann::json::array({{{"id", "basics"}, {"index", 1}, {"title", {{"en", "Basics"}}},
                                {"stories_filename", stories}}})
            .dump();
    AppDriverOptions made;
    made.sandbox = folder / "five-sandbox";
    made.remoteConfig = writeRemoteDocument(folder, {{"startup_measurement", "none"}}, config);
    made.promptsWaitForAnswer = true;
    return made;
}

TEST_F(StoryEndToEnd, FiveCardsFetchTheirPictureOnceAndTheStudyOpensAndClosesInTheBrowser) {
    server->serve("/shared.png", flatPicture({0.3, 0.7, 0.3, 1}), "image/png");
    server->serve("/study.html",
                  "<html><head><title>Evening breathing and heart rate</title></head><body>"
                  "<p>Slow breathing lowers the evening heart rate.</p>"
                  "<a href=\"/methods.html\">Methods</a></body></html>",
                  "text/html");
    std::filesystem::remove_all(folder / "five-sandbox");
    const auto made = fiveStoriesOptions(folder, *server);
    {
        AppDriver driver(made);
        std::ostringstream printed;
        runSteps(driver,
                 "answer tracking allow\ntap \"Continue\"\ntap \"Continue\"\ntap \"Continue\"\n"
                 "tap \"Accept all\"\ntap \"Continue\"\ntap #tab.insights\nwait 2\nprint\n",
                 printed);
        for (int n = 1; n <= 3; ++n)
            EXPECT_NE(printed.str().find("Story " + std::to_string(n)), std::string::npos) << n;
        EXPECT_EQ(server->requests("/shared.png"), 1) << "five cards, one picture, one request";
        EXPECT_TRUE(shoot(driver, folder / "five-cards.png"));

        // "Read the study": the browser over the story, with its bar and the page.
        std::ostringstream page;
        runSteps(driver, "tap \"Story 1\"\nwait 1\ntap \"Read the study\"\nwait 1\nprint\n", page);
        const auto browser = std::dynamic_pointer_cast<SFSafariViewController>(driver.topController());
        ASSERT_NE(browser, nullptr) << page.str();
        for (const char* shown : {"\"Close\"", "127.0.0.1", "Evening breathing and heart rate", "Methods"})
            EXPECT_NE(page.str().find(shown), std::string::npos) << shown << "\n" << page.str();
        EXPECT_EQ(server->requests("/study.html"), 1);
        EXPECT_TRUE(shoot(driver, folder / "story-browser.png"));
        const auto explorer = std::dynamic_pointer_cast<InstaStoryExplorerViewController>(
            browser->presentingViewController());
        ASSERT_NE(explorer, nullptr);
        const auto card = explorer->contentView()->items.at(0);

        runSteps(driver, "tap \"Close\"\nwait 1\n", page);
        EXPECT_EQ(driver.topController(), explorer) << "\"Close\" closes the browser";
        EXPECT_EQ(card->state(), CardView::State::resume) << "and the story goes on";

        runSteps(driver, "tap \"Read the study\"\nwait 1\nswipe down\nwait 1\n", page);
        EXPECT_EQ(driver.topController(), explorer) << "a swipe down closes it too";
        EXPECT_EQ(card->state(), CardView::State::resume);
        EXPECT_EQ(explorer->contentView()->currentIndex(), 0) << "still the first story";
        EXPECT_TRUE(shoot(driver, folder / "story-after-browser.png"));
    }
    // The next launch finds the picture in the sandbox's caches.
    AppDriver relaunched(made);
    std::ostringstream again;
    runSteps(relaunched, "tap #tab.insights\nwait 2\nprint\n", again);
    EXPECT_NE(again.str().find("Story 1"), std::string::npos) << again.str();
    EXPECT_EQ(server->requests("/shared.png"), 1) << "a relaunch asks for nothing";
}

} // namespace story_end_to_end
