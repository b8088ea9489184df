// The challenge's start screen opened from the dashboard: closing from either page starts
// nothing, the chart page's entrance runs on its timeline, and the slider starts the challenge.

#include "DashboardHostTestSupport.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StartChallenge/StartChallengeCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StartChallenge/StartChallengeViewController.hpp"
#include "Vitalune/Services/Challenge/ChallengeConfig.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

#include "Foundation/UserDefaults.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIView+Rendering.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace start_challenge_flow_test {

using Launch = screen_host::ScreenHost;
using dashboard_host::DashboardApp;
using dashboard_host::DashboardOptions;

// Runs the challenge's start screen inside a launched dashboard app and checks what a start or a
// close leaves behind. StartScreen subscribes to the start announcement, opens the screen through
// the dashboard's subject and keeps the single coordinator that starts() finds among the
// dashboard's children. The tests then tap or publish on the screen's views, advance the time and
// look at the children, the tracked events and the stored start date. Opening and closing take
// time, so an advance has to come between an action and the check of its end state. The last test
// builds its coordinator itself, without a navigation controller.
DashboardOptions options() {
    DashboardOptions options;
    return options;
}

// Children of other types fail the cast and are skipped. The result owns what it found, so a
// vector that is kept also keeps those coordinators alive.
std::vector<std::shared_ptr<StartChallengeCoordinator>> starts(const DashboardApp& app) {
    std::vector<std::shared_ptr<StartChallengeCoordinator>> found;
    for (const auto& [id, child] : app.dashboard()->childCoordinators())
        if (auto typed = std::dynamic_pointer_cast<StartChallengeCoordinator>(child)) found.push_back(typed);
    return found;
}

// Opens the start screen from the dashboard and counts the challenge's starts.
struct StartScreen {
    // The subscription comes before the opening, so a start announced while the screen opens would
    // be counted too. The handler holds `this`: a copied or moved StartScreen would leave the
    // count going to the first object.
    explicit StartScreen(const DashboardApp& app) {
        app.container->sessionService->challengeConfig->startedChallengeSubject.asObservable()
            .subscribe([this](const std::monostate&) { ++started; })
            .disposed(bag);
        app.dashboard()->viewModel->openStartChallengeSubject.onNext({});
        Launch::advance(1);
        const auto found = starts(app);
        // With no start screen, or with more than one, `coordinator` stays null; the tests assert
        // it before they go on.
        if (found.size() == 1) coordinator = found.front();
    }
    // Dereferences `coordinator` unchecked, so it may be called only after that assertion.
    [[nodiscard]] std::shared_ptr<StartChallengeView> view() const {
        return coordinator->viewController->rootView();
    }
    std::shared_ptr<StartChallengeCoordinator> coordinator;
    int started = 0;
    // Declared last and so destroyed first: the subscription ends while `started` still exists.
    Rx::DisposeBag bag;
};

// The screen on top by name: "Start challenge", "Dashboard", or none.
std::string topTitle() {
    const auto top = DashboardApp::top();
    if (std::dynamic_pointer_cast<StartChallengeViewController>(top)) return "Start challenge";
    if (std::dynamic_pointer_cast<DashboardViewController>(top)) return "Dashboard";
    // Stands both for no screen at all and for a screen of some other type.
    return "";
}

TEST(StartChallengeFlowTest, ClosingFromEitherPageStartsNothing) {
    // Each pass launches its own app, so the second starts from the start page again.
    for (const bool onChart : {false, true}) {
        SCOPED_TRACE(onChart ? "chart page" : "start page");
        const DashboardApp app(options());
        StartScreen screen(app);
        ASSERT_TRUE(screen.coordinator);
        EXPECT_EQ(topTitle(), "Start challenge");
        if (onChart) {
            UIInput::tap(screen.view()->startPageView->continueButton);
            // The slider, last in the entrance, begins to fade in 3.4 s after the tap, so 5 s is
            // past that point.
            Launch::advance(5);
            EXPECT_EQ(screen.view()->chartPageView->superview(), screen.view()->pageContainerView);
            // The start page is taken out of the container, not only hidden behind the chart page.
            EXPECT_EQ(screen.view()->startPageView->superview(), nullptr);
        }
        UIInput::tap(screen.view()->closeButton);
        Launch::advance(1);
        EXPECT_TRUE(starts(app).empty()) << "the screen has gone";
        EXPECT_EQ(topTitle(), "Dashboard");
        // A start would show in three places: the announcement, the tracked event and the stored
        // date. Each is checked, since one could happen without the others.
        EXPECT_EQ(screen.started, 0);
        EXPECT_EQ(DashboardApp::events("challenge_started"), 0);
        EXPECT_FALSE(Foundation::UserDefaults::standard()->object("challengeStartDate"));
    }
}

TEST(StartChallengeFlowTest, TheChartPageFadesInItsRowsOneAfterAnotherThenTheSlider) {
    const DashboardApp app(options());
    StartScreen screen(app);
    ASSERT_TRUE(screen.coordinator);
    const auto chart = screen.view()->chartPageView;
    // Counts the rows whose alpha is already set to 1. An animated alpha holds its final value
    // from the moment the animation begins, so a row counts as soon as its fade starts.
    const auto shown = [&] {
        const auto rows = chart->stackView->arrangedSubviews();
        return std::count_if(rows.begin(), rows.end(), [](const auto& row) { return row->alpha() == 1; });
    };
    // The loop below takes exactly five steps and expects the slider right after them, so another
    // row would shift the whole timeline.
    ASSERT_EQ(chart->stackView->arrangedSubviews().size(), 5u);
    UIInput::tap(screen.view()->startPageView->continueButton);
    // Each fade starts when the one before has ended: the row k fade runs from 0.4 + 0.6 k s
    // after the tap, so row k is opaque 0.6 (k + 1) s after the entrance started.
    Launch::advance(0.39);
    EXPECT_EQ(shown(), 0) << "nothing before the page has slid in";
    // Each pass takes 0.02 + 0.58 = 0.6 s, one fade. The checks fall at 0.41, 1.01, 1.61, 2.21 and
    // 2.81 s, each 0.01 s after a row's fade begins.
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        Launch::advance(0.02);
        EXPECT_EQ(shown(), k + 1);
        EXPECT_EQ(chart->sliderButtonView->alpha(), 0);
        Launch::advance(0.58);
    }
    // The time is now 3.39 + 0.02 = 3.41 s, just after 0.4 + 5 × 0.6 = 3.4 s, when the fifth row's
    // fade has ended.
    Launch::advance(0.02);
    EXPECT_EQ(chart->sliderButtonView->alpha(), 1) << "the slider comes after the last row";
    UIViewRendering::writePNG(*UIWindow::keyWindow(),
                              std::filesystem::temp_directory_path() / "StartChallengeChart.png", 2);
}

TEST(StartChallengeFlowTest, TheSliderStartsTheChallengeAndClosesTheScreen) {
    const DashboardApp app(options());
    // An earlier challenge's ticks are reset by the new start.
    ChallengeConfig::Days old = ChallengeConfig::defaultPlan();
    // One tick makes the stored plan differ from the default one, so the comparison at the end can
    // hold only if the start has rewritten it.
    old[0][0].isChecked = true;
    app.container->sessionService->challengeConfig->saveDaysStates(old);
    StartScreen screen(app);
    ASSERT_TRUE(screen.coordinator);
    UIInput::tap(screen.view()->startPageView->continueButton);
    Launch::advance(5);
    // Published directly in place of a drag, so the slider's own gesture plays no part here.
    screen.view()->chartPageView->sliderButtonView->startButtonIsSlidedSubject.onNext({});
    EXPECT_EQ(screen.started, 1) << "announced at once, while the screen is closing";
    Launch::advance(1);
    EXPECT_EQ(DashboardApp::events("challenge_started"), 1);
    const auto date = Foundation::UserDefaults::standard()->optionalDate("challengeStartDate");
    ASSERT_TRUE(date);
    // The date was stored before the one-second advance and may lie behind the present by that
    // much; two seconds leave room for it.
    EXPECT_NEAR(date->timeIntervalSince(Foundation::Date::now()), 0, 2);
    EXPECT_EQ(challengeTaskData(*Foundation::UserDefaults::standard(), "challengeDaysStates"),
              ChallengeConfig::defaultPlan());
    EXPECT_TRUE(starts(app).empty());
}

TEST(StartChallengeFlowTest, AfterTheQuestionnaireWithoutANavigationControllerJoinStillStarts) {
    const DashboardApp app(options());
    const auto parent = std::static_pointer_cast<BaseCoordinator>(app.dashboard());
    const auto start = make<StartChallengeCoordinator>(app.container, parent,
                                                       StartChallengeCoordinator::OpenSpot::onboardingQuestionnaire);
    (void)start->controller();
    // With no navigation controller to leave, the close request must neither start the challenge
    // nor spoil the slide that follows it.
    start->viewModel->closeSubject.onNext({});
    start->viewController->rootView()->chartPageView->sliderButtonView->startButtonIsSlidedSubject.onNext({});
    Launch::advance(1);
    EXPECT_EQ(DashboardApp::events("challenge_started"), 1);
    EXPECT_TRUE(Foundation::UserDefaults::standard()->optionalDate("challengeStartDate"));
    // The test never adds the coordinator to the dashboard itself, so the one child found also
    // shows that it registered with the parent it was given.
    EXPECT_EQ(starts(app).size(), 1u) << "the screen stays";
}

} // namespace start_challenge_flow_test
