// The result screen's recommended stories and podcast card as the controller binds them: the row
// shown only when the remote switch allows it, filled with the model's stories, a story card
// opening the explorer at that story; the podcast card playing its episode and its info button
// opening the episode's sources.

#include "HRVResultHarness.hpp"
#include "Support/InsightsRecords.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/PodcastSource/PodcastSourceViewController.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIWindow.hpp"

namespace hrv_result_stories_and_podcast_test {

using namespace result_harness;

namespace resultStoriesAndPodcast {

// Builds stories, a category and a podcast source in memory and checks what the result screen
// makes of them. The stories are written into the content service's slots after the launch and
// before the result is opened, whereas the podcast source is handed to the app when it is
// constructed. Each test, or each pass of a loop, launches its own app, so slots and switches
// don't carry over. Ids made from the loop index tie a tapped card to the story the explorer
// shows.
InstaStory slidesStory(const std::string& id) {
    InstaStory result;
    result.item.id = id;
    result.item.title = LocalizedString::english("Story " + id);
    result.item._slides = std::vector<InstaStory::Item::Slide>{{}};
    result.categories = {{"c", 0}};
    return result;
}

// Gives the app one category, "c", and stories with the ids "0" to count - 1, each belonging to
// that category. Call it before opening the result. The app can be const because the writes go
// through the service pointers it hands out.
void fillStories(const ResultApp& app, int count) {
    auto& content = *app.dependencies().instaContentService;
    content.categoryService->categoriesSlot = std::vector<InstaCategory>{insightsCategory("c", "C")};
    // The slot is an optional, so it needs an empty list inside before stories can be appended. It
    // also replaces a list that was there before.
    content.storyService->storiesSlot.emplace();
    for (int i = 0; i < count; ++i) content.storyService->storiesSlot->push_back(slidesStory(std::to_string(i)));
}

TEST(HRVResultStoriesTest, TheRowShowsTheModelsStoriesOnlyWhenTheSwitchIsOn) {
    // The same three stories are present in both passes, so an empty row in the second one comes
    // from the switch and not from a lack of content.
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        ResultApp app(nlohmann::json{{"ab_insights_result", on}});
        fillStories(app, 3);
        app.open(measurement("stories"), HRVResultSpot::dashboard);
        const auto screen = ResultApp::screen();
        ASSERT_NE(screen, nullptr);
        const auto& row = screen->rootView()->personalizedInsightsView;
        EXPECT_EQ(row->isHidden(), !on);
        // With the switch off the row is hidden and also left unfilled: 0 items although 3 stories
        // exist.
        EXPECT_EQ(row->items.size(), on ? 3u : 0u);
        if (on) {
            EXPECT_EQ(row->collectionView()->numberOfItems(0), 3) << "reloaded with the stories";
        }
    }
}

TEST(HRVResultStoriesTest, AStoryCardOpensTheExplorerAtThatStory) {
    ResultApp app(nlohmann::json{{"ab_insights_result", true}});
    fillStories(app, 3);
    app.open(measurement("explorer"), HRVResultSpot::dashboard);
    const auto screen = ResultApp::screen();
    ASSERT_NE(screen, nullptr);
    const auto& row = screen->rootView()->personalizedInsightsView;
    ASSERT_EQ(row->items.size(), 3u);
    // The id is read from the row and not assumed to be "1", so the test doesn't depend on the
    // order in which the row arranges the stories.
    const auto tappedId = row->items[1].second.item.id;
    row->select(1);
    Launch::advance(1);
    const auto explorer =
        std::dynamic_pointer_cast<InstaStoryExplorerViewController>(main_harness::MainApp::top());
    ASSERT_NE(explorer, nullptr);
    ASSERT_TRUE(explorer->index);
    // The index is checked against the list before it is used, so a wrong one fails the test here
    // and doesn't read past the end.
    ASSERT_LT(*explorer->index, explorer->stories.size());
    EXPECT_EQ(explorer->stories[*explorer->index].id, tappedId);
    EXPECT_EQ(explorer->stories.size(), 3u);
}

// One playlist and one episode joined by the playlist id "p1". The argument changes nothing but
// is_podcast_thumbnail_result, so the two kinds of source differ in that flag alone.
nlohmann::json podcastSource(bool onTheResult) {
    return {{"is_podcast_available", true},
            {"is_podcast_collections", false},
            {"is_podcast_thumbnail_result", onTheResult},
            {"playlists",
             {{{"playlist_id", "p1"}, {"position", 1}, {"playlist_color", "#6CC6E5"},
               {"playlist_name", "Calm heart"}}}},
            {"podcasts",
             {{{"playlist_id", "p1"}, {"podcast_id", 7}, {"podcast_title", "Breathing"},
               {"podcast_url", "https://example.org/ep7.mp3"}, {"podcast_duration_min", "12"},
               {"source", {"Study A", "Study B"}}}}}};
}

TEST(HRVResultPodcastTest, TheCardPlaysItsEpisodeAndTheInfoButtonOpensItsSources) {
    ResultApp app(nlohmann::json::object(), "en_US", std::nullopt, podcastSource(true));
    app.open(measurement("podcast"), HRVResultSpot::dashboard);
    auto screen = ResultApp::screen();
    ASSERT_NE(screen, nullptr);
    const auto banner = screen->rootView()->podcastBanner;
    ASSERT_FALSE(banner->isHidden());
    EXPECT_EQ(banner->titleLabel->text(), "Calm heart");
    // The card's offset is measured from its own frame, so the scroll follows the layout if the
    // content above it grows or shrinks.
    UIInput::scroll(screen->rootView()->scrollView, banner->frame().minY() - 300,
                    {.decelerate = false});
    Launch::advance(0.5);

    UIInput::tap(banner->infoButton);
    Launch::advance(1);
    const auto sources =
        std::dynamic_pointer_cast<PodcastSourceViewController>(main_harness::MainApp::top());
    ASSERT_NE(sources, nullptr) << "the info button opens the sources";
    EXPECT_EQ(sources->viewModel()->source, (std::vector<std::string>{"Study A", "Study B"}));
    UIInput::tap(sources->rootView()->closeButton);
    Launch::advance(1);
    // The very same screen object has to return, as the card tapped next belongs to it.
    ASSERT_EQ(ResultApp::screen(), screen);

    const auto window = UIWindow::keyWindow();
    // Converted after the scroll and after the sources have closed, since the window position of
    // the card depends on both.
    const auto card = banner->convert(banner->bounds(), window.get());
    UIInput::tap(window, {card.minX() + 60, card.maxY() - 30});
    Launch::advance(1);
    EXPECT_EQ(events("podcast_episode_tap"), 1) << "the card plays its episode";
    EXPECT_EQ(events("podcast_player_open"), 1);
    EXPECT_NE(screen->placeholder(), nullptr);
}

// The podcast is still available and has its episode; the missing result flag is enough to keep
// the banner hidden.
TEST(HRVResultPodcastTest, ASourceNotForTheResultShowsNoCard) {
    ResultApp app(nlohmann::json::object(), "en_US", std::nullopt, podcastSource(false));
    app.open(measurement("podcast"), HRVResultSpot::dashboard);
    const auto screen = ResultApp::screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->rootView()->podcastBanner->isHidden());
}

} // namespace resultStoriesAndPodcast

} // namespace hrv_result_stories_and_podcast_test
