// A podcast playlist reached as a person reaches it: a fresh install whose remote settings hold
// one playlist of two episodes served by a local server; the dashboard's card opens the episode
// list, an episode plays in the media player and "Done" closes it, and an episode's sources open
// in the sheet, where only the web address opens the in-app browser.

#include "AppDriver/AppDriver.hpp"
#include "AppDriver/AppScript.hpp"
#include "EndToEndSupport.hpp"
#include "TestFolder.hpp"

#include "SafariServices/SFSafariViewController.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIScreen.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/PodcastSource/PodcastSourceViewController.hpp"

#include "Support/MediaFiles.hpp"
#include "Support/MediaHTTPServer.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

namespace podcast_end_to_end {

// Counts the logged events that carry this exact name. The log holds one JSON event per line and
// is searched as plain text, so the name matches only when no space follows the colon. Both texts
// must stand on the same line, which ties a spot to its own event. A log that can't be opened
// yields 0.
int eventCount(const std::filesystem::path& sandbox, const std::string& name,
               const std::string& withText = "") {
    std::ifstream in(sandbox / "Library" / "Backend" / "analytics.jsonl");
    int count = 0;
    for (std::string line; std::getline(in, line);)
        if (line.find("\"name\":\"" + name + "\"") != std::string::npos &&
            line.find(withText) != std::string::npos)
            ++count;
    return count;
}

class PodcastEndToEnd : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The folder is emptied before the clip is written into it. The app's sandbox lies inside
        // this folder too, so an earlier run's state goes with it and onboarding appears again.
        folder = testFolder("podcast-end-to-end");
        std::filesystem::remove_all(folder);
        const auto clip = writeTestClip(folder, "episode.mp4", 64, 36, 60, 5);
        std::ifstream in(clip, std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        server = std::make_unique<MediaHTTPServer>();
        for (const char* path : {"/episode1.mp4", "/episode2.mp4"})
            server->serve(path, bytes, "video/mp4");
    }
    static void TearDownTestSuite() { server.reset(); }
    [[nodiscard]] static AppDriverOptions options() {
        // A prefix rather than a full address: adding "2.mp4" gives /episode2.mp4, one of the two
        // paths served. The server must already exist, so this can't run before the suite's
        // set-up.
        const auto media = server->url("/episode");
        // Episode 2 comes before episode 1 here, so a list that merely kept this order would fail
        // the test. Only episode 2 has sources, one a script address and one a web address. The
        // shared playlist_id ties both episodes to the playlist.
        const nlohmann::json catalogue = {
            {"is_podcast_available", true},
            {"is_podcast_collections", true},
            {"is_podcast_thumbnail_result", false},
            {"playlists", {{{"playlist_id", "calm"}, {"position", 1}, {"playlist_color", "#1A2B3C"},
                            {"playlist_name", "Calm minds"},
                            {"playlist_description", "Talks for the evening."}}}},
            {"podcasts",
             {{{"playlist_id", "calm"}, {"podcast_id", 2}, {"podcast_title", "Second talk"},
               {"podcast_url", media + "2.mp4"}, {"podcast_duration_min", "8"},
               {"source", {"javascript:alert(1)", "https://studies.test/breathing"}}},
              {{"playlist_id", "calm"}, {"podcast_id", 1}, {"podcast_title", "First talk"},
               {"podcast_url", media + "1.mp4"}, {"podcast_duration_min", "8"}}}}};
        AppDriverOptions made;
        made.sandbox = folder / "sandbox";
        // The catalogue goes in as a string of JSON text, not as a nested object, hence the
        // dump().
        made.remoteConfig = writeRemoteDocument(folder, {{"startup_measurement", "none"}},
                                                {{"podcast_organic", catalogue.dump()}});
        made.promptsWaitForAnswer = true;
        return made;
    }

    static inline std::filesystem::path folder;
    static inline std::unique_ptr<MediaHTTPServer> server;
};

TEST_F(PodcastEndToEnd, TheCardOpensTheEpisodesWhichPlayAndShowTheirSources) {
    // Kept beside the driver because the sandbox path is needed later to read the event log.
    const auto made = options();
    AppDriver driver(made);
    std::ostringstream out;
    runSteps(driver,
        "answer tracking allow\ntap \"Continue\"\ntap \"Continue\"\ntap \"Continue\"\n"
        "tap \"Accept all\"\ntap \"Continue\"\nscroll to \"Calm minds\"\ntap \"Calm minds\"\n"
        "wait 1\nprint\n",
        out);
    const auto list = out.str();
    EXPECT_NE(list.find("\"2 SESSIONS\""), std::string::npos) << list;
    const auto first = list.find("\"First talk\"");
    const auto second = list.find("\"Second talk\"");
    // Both finds are asserted before the comparison: npos is the largest value, so a missing
    // second title would otherwise count as coming after the first.
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second) << "episodes by id";
    EXPECT_NE(list.find("\"Listen now\""), std::string::npos);
    EXPECT_NE(list.find("\"8 min\""), std::string::npos);
    EXPECT_EQ(eventCount(made.sandbox, "podcast_playlist_screen_shown", "\"spot\":\"dashboard\""), 1);
    const auto picture = shoot(driver, folder / "podcast-list.png");
    ASSERT_TRUE(picture);
    // Pixels per point. If the picture is three times as wide as the screen's bounds, the point
    // (300, 30) is read at pixel (900, 90).
    const auto scale = static_cast<double>(picture->width()) / UIScreen::mainScreen()->bounds().width();
    const auto bar = picture->colorAt(static_cast<std::size_t>(300 * scale), static_cast<std::size_t>(30 * scale));
    ASSERT_TRUE(bar);
    // The playlist's colour #1A2B3C is 26, 43, 60. Components run from 0 to 1, so they are scaled
    // by 255, and a red from 23 to 29 passes.
    EXPECT_NEAR(bar->red * 255, 0x1A, 3);
    EXPECT_NEAR(bar->green * 255, 0x2B, 3);
    EXPECT_NEAR(bar->blue * 255, 0x3C, 3);

    std::ostringstream played;
    runSteps(driver, "tap \"First talk\"\nwait 2\n", played);
    EXPECT_EQ(eventCount(made.sandbox, "podcast_episode_tap", "\"spot\":\"playlist\""), 1);
    EXPECT_EQ(eventCount(made.sandbox, "podcast_player_open", "\"spot\":\"playlist\""), 1);
    // The idle timer is off while the player is open and must be on again after "Done", or the
    // screen would never dim by itself.
    EXPECT_TRUE(UIApplication::shared()->isIdleTimerDisabled());
    runSteps(driver, "tap \"Done\"\nwait 1\n", played);
    EXPECT_EQ(eventCount(made.sandbox, "podcast_player_closed"), 1);
    EXPECT_FALSE(UIApplication::shared()->isIdleTimerDisabled());

    std::ostringstream sheet;
    // The suffix is the podcast_id, so this opens the sources of "Second talk".
    runSteps(driver, "tap #podcast.info.2\nwait 1\nprint\n", sheet);
    EXPECT_NE(sheet.str().find("\"Sources\""), std::string::npos) << sheet.str();
    // Follows the chain of presented controllers from the root to the last one. It is called
    // afresh for each check, since every tap may change the chain.
    const auto top = [] {
        auto controller = UIWindow::keyWindow()->rootViewController();
        while (controller && controller->presentedViewController())
            controller = controller->presentedViewController();
        return controller;
    };
    const auto sources = std::dynamic_pointer_cast<PodcastSourceViewController>(top());
    ASSERT_TRUE(sources);
    const auto view = sources->rootView();
    // Converting to nullptr gives window coordinates. The sheet's top must sit its table's content
    // height plus 96 above the screen's bottom: with 200 of content on a screen 800 high, at 504.
    EXPECT_DOUBLE_EQ(view->containerView->convert(view->containerView->bounds(), nullptr).minY(),
                     UIScreen::mainScreen()->bounds().height() -
                         (view->tableView()->contentSize().height + 96));
    runSteps(driver, "tap \"javascript:alert(1)\"\nwait 1\n", sheet);
    // Compares pointers, so the very same sheet must still be on top, not just another of its
    // type.
    EXPECT_EQ(top(), sources) << "a script address opens nothing";
    runSteps(driver, "tap \"https://studies.test/breathing\"\nwait 1\n", sheet);
    EXPECT_TRUE(std::dynamic_pointer_cast<SFSafariViewController>(top()));
    // Counted last and for any spot, so a list that logged itself again when the player closed
    // would raise this to 2.
    EXPECT_EQ(eventCount(made.sandbox, "podcast_playlist_screen_shown"), 1)
        << "the player and the sheet cover the list without hiding it";
}

} // namespace podcast_end_to_end
