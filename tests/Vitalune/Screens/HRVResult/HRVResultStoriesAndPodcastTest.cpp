// The result screen's recommended stories and podcast card as the controller binds them, over a
// container of the result screens' services: the row shown only when the remote switch allows
// it, filled with the model's stories, a story card opening the explorer at that story; no
// podcast card for a source not meant for the result.

#include "ResultHostTestSupport.hpp"
#include "ResultMeasurementTestSupport.hpp"

#include "Support/InsightsRecords.hpp"

#include "Vitalune/Services/InstaContent/InstaContentService.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIWindow.hpp"

namespace hrv_result_stories_and_podcast_test {

using Launch = screen_host::ScreenHost;
using ResultApp = result_host::ResultHost;
using result_harness::measurement;


namespace resultStoriesAndPodcast {

// The category id "c" has to match the one category that fillStories installs, because that link
// places the story in the list. The doubled braces make a list holding one default slide, not an
// empty list.
InstaStory slidesStory(const std::string& id) {
    InstaStory result;
    result.item.id = id;
    result.item.title = LocalizedString::english("Story " + id);
    result.item._slides = std::vector<InstaStory::Item::Slide>{{}};
    result.categories = {{"c", 0}};
    return result;
}

// Replaces what the services of this app hold, so call it before the result is opened. Ids run
// from "0" up to count - 1, so a count of 3 gives "0", "1" and "2".
void fillStories(const ResultApp& app, int count) {
    auto& content = *app.container->instaContentService;
    content.categoryService->categoriesSlot = std::vector<InstaCategory>{insightsCategory("c", "C")};
    // The slot is an optional, and emplace makes it hold an empty list that the loop can push
    // into. It also drops anything held before.
    content.storyService->storiesSlot.emplace();
    for (int i = 0; i < count; ++i) content.storyService->storiesSlot->push_back(slidesStory(std::to_string(i)));
}

TEST(HRVResultStoriesTest, TheRowShowsTheModelsStoriesOnlyWhenTheSwitchIsOn) {
    // Both turns install the same three stories in a new app, so the switch is the one thing that
    // can change the outcome.
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        ResultApp app(nlohmann::json{{"ab_insights_result", on}});
        fillStories(app, 3);
        app.open(measurement("stories"), HRVResultSpot::dashboard);
        const auto screen = ResultApp::screen();
        ASSERT_NE(screen, nullptr);
        const auto& row = screen->rootView()->personalizedInsightsView;
        EXPECT_EQ(row->isHidden(), !on);
        // With the switch off the row has to be empty as well as hidden, since hiding alone could
        // leave stories bound to it.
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
    // The id is taken from the row because stories without a label come in a random order, so the
    // card at position 1 need not be story "1".
    const auto tappedId = row->items[1].second.item.id;
    row->select(1);
    // Lets the simulated clock run for a second so that the explorer is on top before it is looked
    // up.
    Launch::advance(1);
    const auto explorer =
        std::dynamic_pointer_cast<InstaStoryExplorerViewController>(ResultApp::top());
    ASSERT_NE(explorer, nullptr);
    // The index is optional, and it is also compared with the list size before use. Without these
    // two assertions a wrong opening would read out of bounds instead of failing the test.
    ASSERT_TRUE(explorer->index);
    ASSERT_LT(*explorer->index, explorer->stories.size());
    EXPECT_EQ(explorer->stories[*explorer->index].id, tappedId);
    EXPECT_EQ(explorer->stories.size(), 3u);
}

TEST(HRVResultPodcastTest, ASourceNotForTheResultShowsNoCard) {
    ResultApp app(nlohmann::json::object(), "en_US", result_host::podcastSource(false));
    app.open(measurement("podcast"), HRVResultSpot::dashboard);
    const auto screen = ResultApp::screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->rootView()->podcastBanner->isHidden());
}

} // namespace resultStoriesAndPodcast

} // namespace hrv_result_stories_and_podcast_test
