// The result screen's podcast card in the launched app: it plays its episode in the app's
// media-player window and its info button opens the episode's sources.

#include "HRVResultHarness.hpp"

#include "../Screens/HRVResult/ResultHostTestSupport.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/PodcastSource/PodcastSourceViewController.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIWindow.hpp"

namespace hrv_result_podcast_playback_test {

using namespace result_harness;
using result_host::podcastSource;

// Opens a result with a podcast source that allows the card, then uses the card in two ways on the
// same screen. The info button comes first: its sources are opened, compared and closed, and the
// same result screen must be back on top before the card itself is tapped. Playback is judged by
// one tap event, one player event and a placeholder on the screen.
TEST(HRVResultPodcastTest, TheCardPlaysItsEpisodeAndTheInfoButtonOpensItsSources) {
    ResultApp app(nlohmann::json::object(), "en_US", std::nullopt, podcastSource(true));
    app.open(measurement("podcast"), HRVResultSpot::dashboard);
    auto screen = ResultApp::screen();
    ASSERT_NE(screen, nullptr);
    const auto banner = screen->rootView()->podcastBanner;
    ASSERT_FALSE(banner->isHidden());
    EXPECT_EQ(banner->titleLabel->text(), "Calm heart");
    // Aims to bring the card's top edge 300 points below the top of the visible area, without a
    // coasting movement that would shift it later.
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
    ASSERT_EQ(ResultApp::screen(), screen);

    const auto window = UIWindow::keyWindow();
    // The tap goes to the window, so the card's bounds are converted first. The point lies 60
    // points in from the left edge and 30 above the bottom; a card at x 20 is hit at x 80.
    const auto card = banner->convert(banner->bounds(), window.get());
    UIInput::tap(window, {card.minX() + 60, card.maxY() - 30});
    Launch::advance(1);
    EXPECT_EQ(events("podcast_episode_tap"), 1) << "the card plays its episode";
    EXPECT_EQ(events("podcast_player_open"), 1);
    EXPECT_NE(screen->placeholder(), nullptr);
}

} // namespace hrv_result_podcast_playback_test
