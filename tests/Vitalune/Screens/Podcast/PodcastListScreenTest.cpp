// The episode list of one playlist: its rows (header, then the playlist's episodes by id, equal
// ids in catalogue order, none without a catalogue), the cells' texts, the bar's title fading in
// with the scroll and the coloured strip when pulled down, header taps doing nothing, and the
// info button of every shown cell (reused ones too) handing on the episode's sources.

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "Foundation/Shared.hpp"
#include "Support/TestPaths.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/PodcastListCoordinator/PodcastListController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/PodcastSource/PodcastSourceViewController.hpp"

#include "Vitalune/Reusable/PodcasrPlaceholderView/OfflinePlaceholderView.hpp"

#include "AVFoundation/AVAudioSession.hpp"
#include "Foundation/Console.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UINavigationController.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Builds small podcast catalogues and checks how they become rows, cells and reactions of the
// episode list. The row tests read the view model's snapshot without a window, while the screen
// tests open the controller inside a navigation stack and act through its root view. Row 0 is the
// header, so with ids counted from 1 an episode's id is also its row. The view model has to be set
// before bind, and the screen needs its time and drawing passes before cells can be read.
Podcast episode(std::string playlist, std::int64_t id, std::optional<std::string> title,
                std::optional<std::vector<std::string>> source = std::nullopt) {
    Podcast p;
    p.playlist_id = std::move(playlist);
    p.podcast_id = id;
    p.podcast_title = std::move(title);
    p.podcast_description = "About breathing";
    p.podcast_duration_min = "8";
    p.source = std::move(source);
    return p;
}

// Gives equal values on each call, so rows built from separate calls can be compared. The colour
// is the one the bar's pixel check expects.
PodcastPlaylist calm() {
    PodcastPlaylist p;
    p.playlist_id = "pl1";
    p.position = 1;
    p.playlist_color = "#1A2B3C";
    p.playlist_name = "Calm minds";
    p.playlist_description = "Talks for the evening";
    return p;
}

// Takes only the episodes, and the single playlist is always the one from calm. An episode with
// another playlist id therefore belongs to no listed playlist.
PodcastSource catalogue(std::vector<Podcast> podcasts) {
    PodcastSource source;
    source.is_podcast_available = source.is_podcast_collections = true;
    source.playlists = {calm()};
    source.podcasts = std::move(podcasts);
    return source;
}

// The episode ids of the rows after the header; -1 stands for the header.
std::vector<std::int64_t> rowIds(const PodcastListViewModel::Snapshot& snapshot) {
    std::vector<std::int64_t> ids;
    for (const auto& row : snapshot.itemIdentifiers(0)) {
        // A row holds one of several kinds of content, and get_if gives null for the kinds that
        // are not an episode.
        if (const auto* item = std::get_if<PodcastItemCellModel>(&row.content)) ids.push_back(item->podcast.podcast_id);
        else ids.push_back(-1);
    }
    return ids;
}

// Opens the list the way a user meets it, on top of another screen, so that going back can be
// tested too.
class PodcastListScreenTest : public ToolkitViewTest {
protected:
    // A missing catalogue can be passed as well as an empty one. The push is not animated, and the
    // second show after the wait draws whatever changed in that time.
    std::shared_ptr<PodcastListController> open(std::optional<PodcastSource> source) {
        auto list = make<PodcastListController>();
        list->setViewModel(
            Foundation::makeShared<PodcastListViewModel>(calm(), std::move(source), nullptr));
        list->bind();
        // A plain controller lies underneath, so the list is not the root and can be popped.
        navigation = make<UINavigationController>(make<UIViewController>());
        window->setRootViewController(navigation);
        navigation->pushViewController(list, false);
        run();
        show();
        advance(1);
        show();
        return list;
    }
    // Kept by the fixture so that tests can look at the top and the presented controller and can
    // pop the list.
    std::shared_ptr<UINavigationController> navigation;
};

TEST(PodcastListRowsTest, TheHeaderThenThePlaylistsEpisodesByIdInCatalogueOrderForTies) {
    const auto a = episode("pl1", 2, "Second");
    const auto b = episode("pl1", 1, "First");
    const auto c = episode("pl1", 2, "Second again");
    const auto other = episode("PL1", 0, "Elsewhere");
    // "other" has id 0 and would come right after the header if "PL1" counted as "pl1". The two
    // different episodes with id 2 stay in their given order, and the second copy of a is dropped.
    const PodcastListViewModel model(calm(), catalogue({a, b, other, c, a}), nullptr);
    EXPECT_EQ(rowIds(model.snapshot()), (std::vector<std::int64_t>{-1, 1, 2, 2}))
        << "the case-different playlist is left out, the repeated episode listed once";
    const auto& rows = model.snapshot().itemIdentifiers(0);
    // The ids alone cannot tell the tied rows apart, so their titles show the order.
    EXPECT_EQ(std::get<PodcastItemCellModel>(rows[2].content).podcast.podcast_title, "Second");
    EXPECT_EQ(std::get<PodcastItemCellModel>(rows[3].content).podcast.podcast_title, "Second again");
    // Compares addresses, not contents: a snapshot built anew for each call would be a different
    // object.
    EXPECT_EQ(&model.snapshot(), &model.snapshot()) << "built once";

    EXPECT_EQ(rowIds(PodcastListViewModel(calm(), catalogue({other}), nullptr).snapshot()),
              (std::vector<std::int64_t>{-1})) << "no episode of its own: the header alone";
    // No catalogue is not the same as one without matching episodes. The section is still there
    // but is empty, without even the header.
    const PodcastListViewModel none(calm(), std::nullopt, nullptr);
    EXPECT_EQ(none.snapshot().sectionIdentifiers().size(), 1u);
    EXPECT_TRUE(rowIds(none.snapshot()).empty()) << "no catalogue: no rows";

    // Rows differing only in a duration are different; a header row is never an episode row.
    auto longer = a;
    // Only the duration differs. A comparison by id alone would treat the two as the same row, and
    // a list that updates by comparing rows would then keep showing the old minutes.
    longer.podcast_duration_min = "9";
    EXPECT_NE(PodcastRow::podcast({a, calm()}), PodcastRow::podcast({longer, calm()}));
    // Different hashes are not required for unequal values in general. Here the check shows that
    // the duration goes into the hash.
    EXPECT_NE(std::hash<PodcastRow>{}(PodcastRow::podcast({a, calm()})),
              std::hash<PodcastRow>{}(PodcastRow::podcast({longer, calm()})));
    EXPECT_NE(PodcastRow::header({calm(), catalogue({})}), PodcastRow::podcast({a, calm()}));
}

TEST_F(PodcastListScreenTest, TheCellsShowTheirEpisodesAndTheBarFollowsTheScroll) {
    // An episode with its title, description and duration all missing, to see what a cell shows
    // for absent values.
    auto untitled = episode("pl1", 3, std::nullopt);
    untitled.podcast_description.reset();
    untitled.podcast_duration_min.reset();
    const auto list = open(catalogue({episode("pl1", 1, "Evening", {{"https://a.test", "https://b.test"}}),
                                      episode("pl1", 2, "Morning"), untitled}));
    const auto view = list->rootView();
    auto& table = *view->tableView();
    // The header and three episodes.
    ASSERT_EQ(table.numberOfRows(0), 4);
    const auto header = std::dynamic_pointer_cast<PodcastListView::PodcastHeaderCell>(table.cellForRow({0, 0}));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->sessionsLabel->text(), "3 SESSIONS");
    EXPECT_EQ(header->titleLabel->text(), "Calm minds");
    const auto first = std::dynamic_pointer_cast<PodcastListView::PodcastItemCell>(table.cellForRow({0, 1}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->titleLabel->text(), "Evening");
    EXPECT_EQ(first->playLabel->text(), "Listen now");
    EXPECT_EQ(first->minutesLabel->text(), "8 min");
    // Row 3 is the episode without texts. The labels must be empty and the minutes must read 0,
    // not keep texts from another episode.
    const auto bare = std::dynamic_pointer_cast<PodcastListView::PodcastItemCell>(table.cellForRow({0, 3}));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->titleLabel->text(), "");
    EXPECT_EQ(bare->descriptionLabel->text(), "");
    EXPECT_EQ(bare->minutesLabel->text(), "0 min");
    EXPECT_EQ(view->navBarTitle->text(), "Calm minds");
    // At scale 1 the point is also the pixel, and this one lies in the bar at the top.
    const auto bar = UIViewRendering::image(*window, 1)->pixelColor({300, 20});
    ASSERT_TRUE(bar);
    // Red is 0x1A / 255 = 0.102 and blue 0x3C / 255 = 0.235. The tolerance of 0.02 allows about
    // five steps out of 255.
    EXPECT_NEAR(bar->red(), 0x1A / 255.0, 0.02);
    EXPECT_NEAR(bar->blue(), 0x3C / 255.0, 0.02);
    UIViewRendering::writePNG(*window, TestPaths::picture("PodcastList.png"), 2);

    // The title's alpha is the offset divided by 88, held between 0 and 1: 44 gives 0.5 and 200
    // stays at 1. The strip appears only when the list is pulled down and is as high as the pull,
    // so -30 gives 30.
    const struct {
        CGFloat offset;
        CGFloat alpha;
        CGFloat strip;
    } scrolls[] = {{0, 0, 0}, {44, 0.5, 0}, {88, 1, 0}, {200, 1, 0}, {-30, 0, 30}};
    for (const auto& s : scrolls) {
        SCOPED_TRACE(s.offset);
        // Hands the offset in directly, so the exact values are tested with no scrolling or
        // bouncing in between.
        view->didScroll(s.offset);
        show();
        EXPECT_DOUBLE_EQ(view->navBarTitle->alpha(), s.alpha);
        EXPECT_DOUBLE_EQ(view->backgroundBarView->frame().height(), s.strip);
    }
}

TEST_F(PodcastListScreenTest, TapsOnTheHeaderDoNothingAndInfoButtonsHandOnTheSources) {
    std::vector<Podcast> episodes;
    // Odd episodes have one source and even ones none, so any stretch of neighbouring rows holds
    // both kinds. Thirty are enough to fill more than one screen.
    for (int i = 1; i <= 30; ++i)
        episodes.push_back(episode("pl1", i, "Episode " + std::to_string(i),
                                   i % 2 ? std::optional<std::vector<std::string>>({"https://s.test/" + std::to_string(i)})
                                         : std::nullopt));
    const auto list = open(catalogue(episodes));
    const auto view = list->rootView();
    std::vector<std::vector<std::string>> sources;
    std::vector<std::int64_t> played;
    Rx::DisposeBag bag;
    view->tappedPodcastSourceObservable()
        .subscribe([&](const std::vector<std::string>& s) { sources.push_back(s); })
        .disposed(bag);
    view->tappedPodcastObservable()
        .subscribe([&](const Podcast& p) { played.push_back(p.podcast_id); })
        .disposed(bag);
    // The header's tap must send nothing, so the list of played ids holds only the 2 from the
    // second tap.
    view->didSelectRow({0, 0});
    view->didSelectRow({0, 2});
    EXPECT_EQ(played, std::vector<std::int64_t>{2}) << "the header gives nothing";

    // Scroll far enough that cells are reused, then tap every visible info button.
    UIInput::scroll(view->tableView(), {0, 2400}, {.decelerate = false});
    show();
    auto& table = *view->tableView();
    int withSource = 0;
    for (const auto& path : table.indexPathsForVisibleRows()) {
        const auto cell = std::dynamic_pointer_cast<PodcastListView::PodcastItemCell>(table.cellForRow(path));
        // The cast gives null for the header cell, which has no info button.
        if (!cell) continue;
        cell->infoButton->sendActions(UIControl::Event::touchUpInside);
        withSource += cell->viewModel->podcast.source ? 1 : 0;
    }
    ASSERT_GT(withSource, 0);
    // A reused cell that still held the subscription of its former episode would send twice for
    // one tap, and the count would be higher than the number of episodes with sources.
    EXPECT_EQ(static_cast<int>(sources.size()), withSource) << "an episode without sources gives nothing";
    sources.clear();

    // Through the controller the sources open in the sheet over the list.
    const auto cell = std::dynamic_pointer_cast<PodcastListView::PodcastItemCell>(
        table.cellForRow(table.indexPathsForVisibleRows().front()));
    ASSERT_TRUE(cell);
    // Starts with the first visible cell and ends with the last visible one that has sources. The
    // assertion above has already shown that there is at least one.
    auto withSources = cell;
    for (const auto& path : table.indexPathsForVisibleRows()) {
        const auto c = std::dynamic_pointer_cast<PodcastListView::PodcastItemCell>(table.cellForRow(path));
        if (c && c->viewModel->podcast.source) withSources = c;
    }
    UIInput::tap(withSources->infoButton);
    advance(1);
    // The sources are presented over the navigation, not pushed, so the list is still the top
    // controller.
    EXPECT_TRUE(std::dynamic_pointer_cast<PodcastSourceViewController>(navigation->presentedViewController()));
    EXPECT_EQ(navigation->topViewController(), list) << "the list stays beneath";
}

TEST_F(PodcastListScreenTest, ATapOfflineMakesTheOfflinePanelWhichTurnsWithTheDeviceWhileTheListIsUp) {
    // Has no address. Its id of 2 puts it in row 2, after the one with an address.
    auto silent = episode("pl1", 2, "No address");
    auto withAddress = episode("pl1", 1, "Evening");
    withAddress.podcast_url = "https://media.test/1.mp3";
    const auto list = open(catalogue({withAddress, silent}));
    const auto view = list->rootView();
    // Makes setting the audio category fail, which is the first obstacle after a tap: the failure
    // is logged once and no panel is made.
    AVAudioSession::sharedInstance()->setCategoryFailure("busy");
    view->didSelectRow({0, 1});
    EXPECT_FALSE(list->placeholder()) << "the audio category failed: nothing more happens";
    const auto lines = Foundation::Console::shared().lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "Setting category to AVAudioSessionCategoryPlayback failed."), 1);
    // Removes the failure again, or the next tap would end at the same point and never reach the
    // check of the connection.
    AVAudioSession::sharedInstance()->setCategoryFailure(std::nullopt);

    // The connection is looked at before the address matters, so even an episode without one
    // brings up the offline panel.
    view->didSelectRow({0, 2});
    ASSERT_TRUE(std::dynamic_pointer_cast<OfflinePlaceholderView>(list->placeholder()))
        << "no known connection: the offline panel";
    // The idle timer serves as the sign of an opened player, which would have switched it off.
    EXPECT_FALSE(UIApplication::shared()->isIdleTimerDisabled())
        << "an episode without an address opens no player";

    // Holding the pointer keeps the panel alive after its list has gone, so the last check can
    // still read it.
    const auto panel = list->placeholder();
    panel->setFrame({0, 0, 390, 844});
    panel->layoutIfNeeded();
    // The resting position that each turn is measured from. The shifts are therefore absolute and
    // must not add up over several turns.
    const auto upright = panel->collectionTitleLabel->frame().midY();
    const struct {
        UIDeviceOrientation orientation;
        CGFloat shift;
    } turns[] = {{UIDeviceOrientation::landscapeLeft, -30},
                 {UIDeviceOrientation::faceUp, 0},
                 {UIDeviceOrientation::landscapeRight, -30},
                 {UIDeviceOrientation::portrait, 0}};
    for (const auto& turn : turns) {
        SCOPED_TRACE(static_cast<int>(turn.orientation));
        UIDevice::current()->setOrientation(turn.orientation);
        panel->layoutIfNeeded();
        EXPECT_DOUBLE_EQ(panel->collectionTitleLabel->frame().midY(), upright + turn.shift);
    }
    // The last turn left the device in portrait, so the landscape turn after the pop is a real
    // change. A panel still being turned would move up by 30.
    navigation->popViewController(false);
    run();
    UIDevice::current()->setOrientation(UIDeviceOrientation::landscapeLeft);
    panel->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(panel->collectionTitleLabel->frame().midY(), upright) << "gone: nothing turns";
}

} // namespace
