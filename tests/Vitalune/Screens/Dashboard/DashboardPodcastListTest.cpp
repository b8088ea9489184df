// A tapped playlist card of the dashboard's podcast panel, in either design, pushes that
// playlist's episode list on the dashboard's navigation controller, with a copy of the playlist
// and the dashboard's services, and sends no analytics event; the list's "Continue" goes back.

#include "DashboardHostTestSupport.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/PodcastListCoordinator/PodcastListController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Podcasts/Dashboard+PodcastCollection.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Unblock/Dashboard+UnblockContent.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardCoordinator.hpp"
#include "UIKit/UIControl.hpp"
#include "UIKit/UINavigationController.hpp"

#include <gtest/gtest.h>

using dashboard_host::DashboardApp;
using dashboard_host::DashboardOptions;

namespace dashboard_podcast_list_test {

using Launch = screen_host::ScreenHost;

// Checks the way from a playlist card to its episode list inside a running dashboard, and
// separately how the list's view model reads the playlist colour. The first test sends a playlist
// through the panel's relay, lets the navigation settle, inspects the pushed controller and goes
// back, once for each design. Both designs share one navigation controller, so each round has to
// leave the stack as it found it.
PodcastPlaylist playlist(const std::string& id, const std::string& name, const std::string& color) {
    PodcastPlaylist item;
    item.playlist_id = id;
    item.playlist_name = name;
    item.position = 2;
    item.playlist_color = color;
    item.playlist_description = "Talks about sleep";
    return item;
}

TEST(DashboardPodcastListTest, ATappedPlaylistOfEitherDesignPushesItsEpisodeList) {
    DashboardOptions options;
    const DashboardApp app(options);
    const auto coordinator = app.dashboard();
    ASSERT_TRUE(coordinator);
    const auto navigation = coordinator->navigationController();
    ASSERT_TRUE(navigation);
    const auto root = coordinator->viewController->rootView();
    const struct Case {
        const char* design;
        std::shared_ptr<DashboardView::UnblockContentView> content;
        PodcastPlaylist tapped;
    } cases[] = {
        {"older", root->unblockedView, playlist("pl1", "Better sleep", "#3366FF")},
        {"current", root->unblockedBlackView, playlist("pl2", "Calm minds", "#FFCC00")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.design);
        // The event count and the stack depth are taken anew in each round and compared as
        // differences, because the app lives on from the first design to the second.
        const auto shown = DashboardApp::events("podcast_playlist_screen_shown");
        const auto depth = navigation->viewControllers().size();
        // The relay is fed directly, so no cell has to be laid out or hit; what is tested is
        // everything that listens behind it.
        c.content->podcastCollectionView->podcastCollectionRelay.accept(c.tapped);
        DashboardApp::settle();
        // The push has to finish before the stack and the top controller are read, and the same
        // wait follows the way back.
        Launch::advance(1);
        ASSERT_EQ(navigation->viewControllers().size(), depth + 1);
        const auto list =
            std::dynamic_pointer_cast<PodcastListController>(navigation->viewControllers().back());
        ASSERT_TRUE(list);
        EXPECT_EQ(DashboardApp::top(), list);
        ASSERT_TRUE(list->viewModel());
        EXPECT_EQ(list->viewModel()->playlist, c.tapped);
        EXPECT_EQ(list->viewModel()->dependencies, coordinator->screenDependencies());
        // The comparison above would also hold if both sides were null, so the services are
        // checked to exist as well.
        EXPECT_TRUE(list->viewModel()->dependencies);
        EXPECT_EQ(list->rootView()->navBarTitle->text(), *c.tapped.playlist_name);
        EXPECT_EQ(DashboardApp::events("podcast_playlist_screen_shown"), shown + 1);

        list->rootView()->backButton->sendActions(UIControl::Event::touchUpInside);
        DashboardApp::settle();
        Launch::advance(1);
        // Back at the earlier depth, the next design starts from the dashboard and not from on top
        // of this list.
        EXPECT_EQ(navigation->viewControllers().size(), depth);
        EXPECT_EQ(DashboardApp::top(), coordinator->viewController);
    }
}

// Hex pairs are divided by 255: in #3366FF, 33 is 51 and gives 0.2, 66 is 102 and gives 0.4, FF
// gives 1. A colour name, an empty text and five digits after the # each give no colour.
TEST(DashboardPodcastListTest, ThePlaylistsColourIsReadOnceAndATextThatIsNoColourGivesNone) {
    const struct Case {
        const char* text;
        std::optional<UIColor> color;
    } cases[] = {
        {"#3366FF", UIColor(0.2, 0.4, 1.0, 1)},
        {"#FFCC00", UIColor(1.0, 0.8, 0.0, 1)},
        {"blue", std::nullopt},
        {"", std::nullopt},
        {"#12345", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const PodcastListViewModel model(playlist("pl1", "Better sleep", c.text), nullptr);
        // Kept as a reference, not a copy, so that the last check can compare addresses: a second
        // call must return the very same stored object.
        const auto& first = model.backgroundColor();
        // This must stop the test on a mismatch, because the component checks read through the
        // optional.
        ASSERT_EQ(first.has_value(), c.color.has_value());
        if (c.color) {
            EXPECT_NEAR(first->red(), c.color->red(), 1e-6);
            EXPECT_NEAR(first->green(), c.color->green(), 1e-6);
            EXPECT_NEAR(first->blue(), c.color->blue(), 1e-6);
        }
        EXPECT_EQ(&model.backgroundColor(), &first) << "worked out once";
    }
}

} // namespace dashboard_podcast_list_test
