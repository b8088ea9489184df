// The podcast banner's values and taps, and the story row's cards and requests.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/PodcastBanner/HRVResult+PodcastBanner.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Shared/Dashboard+InsightsCollection.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIInput.hpp"

#include <filesystem>

#include "../../Reusable/ToolkitTestSupport.hpp"

namespace podcastAndStories {

using HRVResult::PodcastBanner;
using HRVResult::PodcastBannerViewModel;
using DashboardView::PersonalizedInsights::InsightsCollectionView;

// Builds a playlist from the three values the banner reads through its episode. The colour stays
// raw text here; turning it into a colour, or failing to, is left to the view model.
PodcastPlaylist playlist(std::string id, std::string name, std::string colour) {
    PodcastPlaylist p;
    p.playlist_id = std::move(id);
    p.playlist_name = std::move(name);
    p.playlist_color = std::move(colour);
    return p;
}

// An absent `minutes` leaves the length unset, and the title is fixed, so "Breathing" can be
// expected as the subtitle whatever the case.
Podcast episode(std::string playlistId, std::optional<std::string> minutes,
                std::optional<std::vector<std::string>> sources = std::nullopt) {
    Podcast p;
    p.playlist_id = std::move(playlistId);
    p.podcast_title = "Breathing";
    p.podcast_description = "Slow breaths for a calm heart.";
    p.podcast_duration_min = std::move(minutes);
    p.source = std::move(sources);
    return p;
}

PodcastSource source(std::vector<PodcastPlaylist> playlists, std::vector<Podcast> podcasts) {
    PodcastSource s;
    s.is_podcast_available = true;
    s.is_podcast_thumbnail_result = true;
    s.playlists = std::move(playlists);
    s.podcasts = std::move(podcasts);
    return s;
}

// Each source holds a single episode, so the draw has one possible result and the default picker
// can be used without making the test random.
TEST(PodcastBannerViewModelTest, ValuesOfTheDrawnEpisode) {
    struct Case {
        const char* name;
        PodcastSource source;
        std::string title, duration;
        // Empty means that the model must give no colour at all, which differs from the white it
        // gives when the playlist is missing.
        std::optional<UIColor> colour;
    };
    // The colour may come with or without its "#". When two playlists share an id the later one
    // wins, here "New" over "Old". An episode whose id matches no playlist keeps its own length
    // but gets an empty title and white.
    const Case cases[] = {
        {"length 12", source({playlist("p1", "Calm heart", "#6CC6E5")}, {episode("p1", "12")}),
         "Calm heart", "12 min", UIColor::make("#6CC6E5")},
        {"no length", source({playlist("p1", "Calm heart", "6CC6E5")}, {episode("p1", std::nullopt)}),
         "Calm heart", "0 min", UIColor::make("#6CC6E5")},
        {"the later playlist of an id",
         source({playlist("p1", "Old", "#000000"), playlist("p1", "New", "#FF0000")}, {episode("p1", "3")}),
         "New", "3 min", UIColor::make("#FF0000")},
        {"an invalid colour", source({playlist("p1", "Calm", "blue")}, {episode("p1", "3")}), "Calm",
         "3 min", std::nullopt},
        {"no playlist", source({}, {episode("p9", "3")}), "", "3 min", UIColor::make("#FFFFFF")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PodcastBannerViewModel model(c.source);
        EXPECT_EQ(model.title(), c.title);
        EXPECT_EQ(model.duration(), c.duration);
        EXPECT_EQ(model.subtitle(), "Breathing");
        // Stops the case before the dereference below if the model has no colour where one is
        // expected.
        ASSERT_EQ(model.backgroundColor().has_value(), c.colour.has_value());
        if (c.colour) {
            EXPECT_TRUE(colorNear(*model.backgroundColor(), *c.colour));
        }
    }
}

TEST(PodcastBannerViewModelTest, DrawsOncePerModel) {
    auto s = source({}, {episode("a", "1"), episode("b", "2"), episode("c", "3")});
    int draws = 0;
    // The injected picker gets the number of episodes and returns an index. Index 2 of the three
    // is the episode "c" of 3 minutes.
    PodcastBannerViewModel model(s, [&](std::size_t count) {
        ++draws;
        EXPECT_EQ(count, 3u);
        return std::size_t{2};
    });
    // Reads the model several times on purpose: the count of draws must stay at 1, or the title,
    // length and tap of one banner could come from different episodes.
    EXPECT_EQ(model.podcast().playlist_id, "c");
    EXPECT_EQ(model.duration(), "3 min");
    EXPECT_EQ(model.podcast().playlist_id, "c");
    EXPECT_EQ(draws, 1);
}

class PodcastBannerTest : public ToolkitViewTest {};

TEST_F(PodcastBannerTest, CardTapsGiveTheSameEpisodeAndTheInfoButtonItsSources) {
    auto banner = make<PodcastBanner>();
    window->addSubview(banner);
    // No height is given, so the banner has to find its own from its contents; the check for more
    // than 100 below depends on that.
    banner->makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.top().equalToSuperview().offset(100);
        make.width().equalTo(358);
    });
    // Index 0 pins the draw to the 12 minute episode, the one with sources. A tap that delivered
    // the other episode would record "4".
    banner->setViewModel(PodcastBannerViewModel(
        source({playlist("p1", "Calm heart", "#6CC6E5")},
               {episode("p1", "12", std::vector<std::string>{"Study A"}), episode("p1", "4")}),
        [](std::size_t) { return std::size_t{0}; }));
    window->setNeedsLayout();
    show();
    show();
    EXPECT_EQ(banner->minutesLabel->text(), "12 min");
    EXPECT_EQ(banner->titleLabel->text(), "Calm heart");
    EXPECT_GT(banner->frame().size.height, 100);
    // Declared before the bag, so that the bag is destroyed first and its subscriptions end while
    // the lists they write to still exist.
    std::vector<std::string> episodes;
    std::vector<std::vector<std::string>> sources;
    Rx::DisposeBag bag;
    banner->tappedPodcastObservable()
        .subscribe([&](const Podcast& p) { episodes.push_back(*p.podcast_duration_min); })
        .disposed(bag);
    banner->tappedSourcePodcastObservable()
        .subscribe([&](const std::vector<std::string>& s) { sources.push_back(s); })
        .disposed(bag);
    // The banner is a direct subview of the window, so its frame already is in window coordinates
    // and can be used for taps and pixels.
    const CGRect f = banner->frame();
    // The card shrinks and returns over 0.15 s at each press, taking no touches meanwhile: the
    // second tap comes once it is back.
    UIInput::tap(window, {f.minX() + 60, f.maxY() - 30});
    advance(0.2);
    UIInput::tap(window, {f.minX() + 60, f.maxY() - 30});
    advance(0.2);
    // The button's own bounds have to be converted to the window's coordinates before its middle
    // can be tapped.
    const CGRect info = banner->infoButton->convert(banner->infoButton->bounds(), window.get());
    UIInput::tap(window, {info.midX(), info.midY()});
    run();
    // Two card taps and one button tap give exactly two episodes and one list of sources, so
    // neither kind of tap also fires the other's observable.
    EXPECT_EQ(episodes, (std::vector<std::string>{"12", "12"}));
    EXPECT_EQ(sources, (std::vector<std::vector<std::string>>{{"Study A"}}));
    UIViewRendering::writePNG(*window, std::filesystem::path(::testing::TempDir()) / "podcast-banner.png", 2);
    const auto image = UIViewRendering::image(*window, 1);
    // Probes a point 8 below the top edge, where the card's background shows the playlist's
    // colour.
    EXPECT_TRUE(pixelIs(*image, {f.minX() + 200, f.minY() + 8}, *UIColor::make("#6CC6E5")));
}

// Makes a story that differs from the others just in what decides the result of a tap: its action
// text and whether it has slides.
InstaStory story(std::string id, std::optional<std::string> action, bool slides) {
    InstaStory s;
    s.item.id = std::move(id);
    // Reads the id back from the item, since the parameter has been moved from and no longer holds
    // a dependable value.
    s.item.title = LocalizedString::english("Story " + s.item.id);
    s.item._action = std::move(action);
    // The inner braces make one default slide; with a single pair the list would be empty.
    if (slides) s.item._slides = std::vector<InstaStory::Item::Slide>{{}};
    return s;
}

class InsightsRowTest : public ToolkitViewTest {};

TEST_F(InsightsRowTest, StoryCardsAskForTheExplorerArticlesForTheArticle) {
    auto row = place(make<InsightsCollectionView>(AnalyticsInsightsEvent::OpenSpot::results),
                     CGRect{0, 100, 390, 200});
    EXPECT_EQ(row->collectionView()->numberOfItems(0), 6) << "six placeholders";
    std::vector<std::pair<int, std::size_t>> opened;
    std::vector<std::string> articles;
    Rx::DisposeBag bag;
    row->openStorySubject
        .subscribe([&](const std::pair<int, std::vector<InstaStory>>& o) {
            opened.push_back({o.first, o.second.size()});
        })
        .disposed(bag);
    row->openArticleSubject.subscribe([&](const std::string& id) { articles.push_back(id); }).disposed(bag);
    row->select(0);
    EXPECT_TRUE(opened.empty()) << "a placeholder opens nothing";

    // One card for each outcome: "a" has an article action and slides, "b" the article action
    // alone, "c" no action, and "d" a course action.
    row->items = {{"High stress", story("a", "open_article", true)},
                  {std::nullopt, story("b", "open_article", false)},
                  {std::nullopt, story("c", std::nullopt, false)},
                  {"Low energy", story("d", "x_open_course_y", false)}};
    // The collection counts its cards again on a reload; the new items replace the six
    // placeholders with four.
    row->collectionView()->reloadData();
    show();
    EXPECT_EQ(row->collectionView()->numberOfItems(0), 4);
    for (int i = 0; i < 4; ++i) row->select(i);
    // Opening passes the selected index with the row's full list, hence 0 with 4 stories. Card "a"
    // is missing from the articles because its slides win over its action; "c" and "d" emit on
    // neither subject.
    EXPECT_EQ(opened, (std::vector<std::pair<int, std::size_t>>{{0, 4}})) << "slides decide first";
    EXPECT_EQ(articles, std::vector<std::string>{"b"});
    EXPECT_EQ(InsightsCollectionView::typeText(story("c", std::nullopt, false).item.actionKind()),
              "undefined");
    // The action kind is recognised inside a longer text, so the extra "x_" and "_y" do not
    // matter, while a story without an action reads "undefined".
    EXPECT_EQ(InsightsCollectionView::typeText(story("d", "x_open_course_y", false).item.actionKind()),
              "course");
}

} // namespace podcastAndStories
