// The dashboard coordinator's challenge flows that go through the main screen's tab bar, driven
// through the view model's subjects on the launched app: the insight card selects the challenge
// tab while the stored challenge runs (and does nothing without that tab), and the progress card
// asks the main screen for the challenge's progress screen.

#include "MainHarness.hpp"
#include "../Screens/Dashboard/DashboardFlowsTestSupport.hpp"

#include "Vitalune/Models/MainTabBarType.hpp"
#include "Vitalune/Services/Challenge/ChallengeConfig.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace dashboard_challenge_tab_flows_test {

using main_harness::Launch;
using main_harness::MainApp;
using main_harness::MainOptions;
using Kind = ModalTransition::Case;
using dashboard_flows::children;
using dashboard_flows::defaults;
using dashboard_flows::emit;
using dashboard_flows::eventLines;
using dashboard_flows::flowChildren;

MainOptions options() {
    MainOptions options;
    options.organic = {{"startup_measurement", "none"},
                       {"dashboard_new_activity_measurement_style", true}};
    return options;
}

// Stores the challenge's plan (when `states`), its start `daysAgo` and whether its welcome was
// seen, then taps the dashboard's tab.
void setChallenge(const MainApp& app, bool states, std::optional<int> daysAgo, bool welcomeSeen) {
    if (states)
        app.app->dependencies().sessionService->challengeConfig->saveDaysStates(
            ChallengeConfig::defaultPlan());
    else
        defaults().removeObject("challengeDaysStates");
    if (daysAgo)
        defaults().set(Foundation::Date::now().addingTimeInterval(-86400.0 * *daysAgo),
                       "challengeStartDate");
    else
        defaults().removeObject("challengeStartDate");
    defaults().set(welcomeSeen, "isWelcomeMessageSeen");
    Launch::runUntilIdle();
    app.tap(MainTabBarType::feed);
}

TEST(DashboardFlowsTest, TheInsightCardFollowsTheStoredChallenge) {
    struct Case {
        const char* name;
        bool states;
        std::optional<int> daysAgo;
        const char* top; // the screen on top; "Dashboard" when the tab switched
        bool challengeTab;
        int welcomeEvents;
    };
    const Case cases[] = {
        {"day 0 of five", true, 0, "", true, 0},
        {"day 4 of five", true, 4, "", true, 0},
        {"day 5: over", true, 5, "Challenge summary", false, 0},
        {"a start date tomorrow", true, -1, "Challenge summary", false, 0},
        {"states without a start date", true, std::nullopt, "Challenge summary", false, 0},
        {"no states", false, std::nullopt, "Start challenge", false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MainApp app(options());
        setChallenge(app, c.states, c.daysAgo, false);
        ASSERT_EQ(app.selectedTab(), MainTabBarType::feed);
        emit(app.dashboard()->viewModel->openStartChallengeFromInsightCardSubject);
        Launch::advance(1);
        if (c.challengeTab) {
            EXPECT_EQ(app.selectedTab(), MainTabBarType::challenge);
            EXPECT_EQ(flowChildren(app), 0);
        } else {
            EXPECT_EQ(app.selectedTab(), MainTabBarType::feed);
            EXPECT_EQ(MainApp::topTitle(), c.top);
        }
        const auto welcome = eventLines("challenge_welcome_opened");
        ASSERT_EQ(static_cast<int>(welcome.size()), c.welcomeEvents);
        if (!welcome.empty()) {
            EXPECT_NE(welcome.back().find("\"source\": \"recommended\""), std::string::npos);
        }
    }
}

TEST(DashboardFlowsTest, TheInsightCardDoesNothingDuringTheChallengeWithoutAChallengeTab) {
    const MainApp app(options());
    setChallenge(app, true, 2, true);
    // The bar without its challenge item, as when the challenge tab is switched off.
    for (const auto& item : app.tabBar().items())
        if (item->type == MainTabBarType::challenge) app.tabBar().stackView->removeArrangedSubview(item);
    emit(app.dashboard()->viewModel->openStartChallengeFromInsightCardSubject);
    Launch::advance(1);
    EXPECT_EQ(app.selectedTab(), MainTabBarType::feed);
    EXPECT_EQ(flowChildren(app), 0);
    EXPECT_EQ(MainApp::topTitle(), "Dashboard");
}

TEST(DashboardFlowsTest, TheBannerAndTheProgressCardOpenTheirChallengeScreens) {
    struct Case {
        const char* name;
        bool progressCard; // else the banner
        std::optional<int> daysAgo;
        bool welcomeSeen;
        const char* top;
    };
    const Case cases[] = {
        {"banner", false, std::nullopt, false, "Start challenge"},
        {"progress after the welcome and five days", true, 5, true, "Challenge summary"},
        {"progress, welcome seen, no start date", true, std::nullopt, true, "Challenge summary"},
        {"progress before the welcome, no start date", true, std::nullopt, false, "Start challenge"},
        {"progress on day 2", true, 2, true, "Challenge progress"},
        // The progress screen opens and, its days being over, opens the summary over itself.
        {"progress on day 5 before the welcome", true, 5, false, "Challenge summary"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MainApp app(options());
        setChallenge(app, true, c.daysAgo, c.welcomeSeen);
        const auto& model = app.dashboard()->viewModel;
        // The challenge tab reports its own entry when a start date selects it.
        const auto entered = eventLines("challenge_tab_entered").size();
        emit(c.progressCard ? model->openChallengeProgressSubject : model->openStartChallengeSubject);
        Launch::advance(1);
        EXPECT_EQ(MainApp::topTitle(), c.top);
        EXPECT_EQ(flowChildren(app), 1);
        for (const auto& child : children<BaseCoordinator>(app)) {
            if (child->transition()) {
                EXPECT_EQ(child->transition()->kind(), Kind::fullScreen);
            }
        }
        EXPECT_EQ(eventLines("challenge_tab_entered").size() - entered, c.progressCard ? 1U : 0U);
        const auto welcome = eventLines("challenge_welcome_opened");
        ASSERT_EQ(welcome.size(), c.progressCard ? 0U : 1U);
        if (!welcome.empty()) {
            EXPECT_NE(welcome.back().find("\"source\": \"banner\""), std::string::npos);
        }
    }
}

} // namespace dashboard_challenge_tab_flows_test
