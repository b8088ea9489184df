// The finish screen over the screen it was opened from: its verdict and rows from the stored day
// states, and its ways out (close, the bottom button, going to the background). The flow reads
// the session service alone.

#include "../ScreenHostTestSupport.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/EndChallenge/FinishChallengeCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/EndChallenge/FinishChallengeViewController.hpp"
#include "Vitalune/Services/Challenge/ChallengeConfig.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

#include "Foundation/Data.hpp"
#include "Foundation/UserDefaults.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIView+Rendering.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace finish_challenge_flow_test {

using screen_host::ScreenHost;
using Type = ChallengeConfig::ChallengeTaskType;

// Opens the finish screen through its coordinator over a host screen, with a container holding a
// session service and nothing else. FinishScreen stores a start date and day states, shows the
// screen and counts the finished events; the tests then read labels, rings, logged events and the
// user defaults. Stored state must be written before the screen is shown, and a new ScreenHost is
// made for each case.
Dependencies::Services services() {
    Dependencies::Services services;
    services.sessionService = Foundation::makeShared<SessionService>();
    return services;
}

// Whether the finish screen is on top.
bool summaryOnTop() {
    // The cast gives null when another kind of controller is on top, so a dismissed screen reads
    // as false.
    return std::dynamic_pointer_cast<FinishChallengeViewController>(ScreenHost::top()) != nullptr;
}

Foundation::UserDefaults& defaults() { return *Foundation::UserDefaults::standard(); }

// The plan with its first `ticked` non-measurement tasks ticked, and every measurement task too
// when `measurements`.
ChallengeConfig::Days tickedPlan(int ticked, bool measurements) {
    // Measurement tasks follow the flag and use up none of the count. The other tasks are ticked
    // in plan order until the count reaches 0, and the rest keep the state the default plan gives
    // them: with ticked = 2 the first two are set and the third is left untouched.
    auto days = ChallengeConfig::defaultPlan();
    for (auto& day : days) {
        for (auto& task : day) {
            if (task.type == Type::measurements) task.isChecked = measurements;
            else if (ticked > 0) task.isChecked = (ticked-- > 0);
        }
    }
    return days;
}

struct FinishScreen {
    // Without started no start date is written, which is how the "Start Over" cases are set up.
    // The days are saved in both cases.
    FinishScreen(const ScreenHost& app, const ChallengeConfig::Days& days, bool started) {
        config = app.container->sessionService->challengeConfig;
        if (started) config->setChallengeStartDate(Foundation::Date::now());
        config->saveDaysStates(days);
        // Subscribed before the screen is shown, so an event sent while it opens would be counted
        // too.
        config->finishedChallengeSubject.asObservable()
            .subscribe([this](const std::monostate&) { ++finished; })
            .disposed(bag);
        coordinator = make<FinishChallengeCoordinator>(app.container,
                                                       std::static_pointer_cast<BaseCoordinator>(app.host));
        coordinator->show(ModalTransition::fullScreen());
        // Moves time on past the presentation, so the checks and taps meet a settled screen.
        ScreenHost::advance(2);
    }
    [[nodiscard]] std::shared_ptr<FinishChallengeView> view() const { return coordinator->viewController->rootView(); }
    [[nodiscard]] std::vector<std::shared_ptr<FinishChallengeTaskCompletionView>> rows() const {
        std::vector<std::shared_ptr<FinishChallengeTaskCompletionView>> found;
        // The stack may hold other views as well; the cast keeps the task rows, in the order
        // shown.
        for (const auto& v : view()->stackView->arrangedSubviews())
            if (auto row = std::dynamic_pointer_cast<FinishChallengeTaskCompletionView>(v)) found.push_back(row);
        return found;
    }
    std::shared_ptr<ChallengeConfig> config;
    std::shared_ptr<FinishChallengeCoordinator> coordinator;
    int finished = 0;
    Rx::DisposeBag bag;
};

TEST(FinishChallengeFlowTest, MoreThanHalfOfTheTwentyOneTasksIsTheHigherVerdict) {
    struct Case {
        const char* name;
        int ticked;
        bool measurements;
        const char* title;
        const char* image;
        int cardsCompleted;
    };
    // Half of 21 is 10.5, so 11 is the lowest count for the higher verdict and 10 the highest for
    // the lower one. In the second case the event counts 15 cards, the 10 ticked tasks and 5
    // measurements, yet the verdict stays low: measurements count in the event but not in the
    // verdict.
    const Case cases[] = {
        {"11 of 21", 11, false, "You Did It!", "Challenge/img_challenge_finished_excellent", 11},
        {"10 of 21, every measurement ticked", 10, true, "You Can Do Better", "Challenge/img_challenge_finished_well", 15},
        {"none", 0, false, "You Can Do Better", "Challenge/img_challenge_finished_well", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenHost app(services);
        FinishScreen screen(app, tickedPlan(c.ticked, c.measurements), true);
        EXPECT_TRUE(summaryOnTop());
        EXPECT_EQ(screen.view()->titleLabel->text(), c.title);
        EXPECT_EQ(screen.view()->imageView->image(), UIImage::named(c.image));
        EXPECT_EQ(screen.view()->finishButton->titleLabel()->text(), "Finish");
        // The closing bracket ends the number in the searched text; without it a search for 1
        // would also match 11 or 15.
        EXPECT_EQ(ScreenHost::events("\"cards_completed\": " + std::to_string(c.cardsCompleted) + "]"), 1);
        int shown = 0;
        std::vector<std::string> totals;
        for (const auto& row : screen.rows()) {
            shown += static_cast<int>(row->completedTasksCount);
            totals.push_back(row->textsView->descriptionLabel->text());
        }
        EXPECT_EQ(shown, c.ticked) << "measurements never count in the rows";
        // The four rows add up to the case: 3 + 3 + 4 + 1 = 11 done, out of 5 + 5 + 6 + 5 = 21.
        if (c.ticked == 11) {
            // The first eleven of the plan: days 1 and 2 but their measurements, then day 3's
            // stairs, sodium check and sodium lesson.
            EXPECT_EQ(totals, (std::vector<std::string>{"3 of 5 diet tasks completed", "3 of 5 activity tasks completed",
                                                        "4 of 6 learning tasks completed",
                                                        "1 of 5 wellness tasks completed"}));
            UIViewRendering::writePNG(*UIWindow::keyWindow(),
                                      std::filesystem::temp_directory_path() / "FinishChallenge.png", 2);
        }
    }
}

TEST(FinishChallengeFlowTest, ExactlyHalfOfAnEvenPlanIsTheLowerVerdict) {
    // The plan of twenty-one tasks less its last non-measurement task: twenty to weigh.
    auto twenty = ChallengeConfig::defaultPlan();
    // Goes from the last day backwards and leaves after one removal, so the plan loses a single
    // task.
    for (auto day = twenty.rbegin(); day != twenty.rend(); ++day) {
        const auto last = std::find_if(day->rbegin(), day->rend(), [](const auto& task) {
            return task.type != Type::measurements;
        });
        // A day holding nothing but measurements has no task to remove, so the search moves on to
        // the day before.
        if (last == day->rend()) continue;
        // erase needs a forward iterator, and base() of a reverse iterator points one past its
        // element, hence the extra step. With the found task at index 2, last.base() is index 3
        // and std::next(last).base() is index 2.
        day->erase(std::next(last).base());
        break;
    }
    // Takes the days by value, so twenty stays as it is for the next case. Unlike tickedPlan it
    // also clears the tasks after the count, because count-- > 0 is false from zero downwards.
    const auto ticked = [](ChallengeConfig::Days days, int count) {
        for (auto& day : days)
            for (auto& task : day)
                if (task.type != Type::measurements) task.isChecked = count-- > 0;
        return days;
    };
    struct Case {
        const char* name;
        ChallengeConfig::Days days;
        const char* title;
        const char* image;
    };
    // Exactly half, 10 of 20, must not pass as more than half; 9 and 11 hold the verdicts on both
    // sides of it.
    const Case cases[] = {
        {"10 of 20", ticked(twenty, 10), "You Can Do Better", "Challenge/img_challenge_finished_well"},
        {"11 of 20", ticked(twenty, 11), "You Did It!", "Challenge/img_challenge_finished_excellent"},
        {"9 of 20", ticked(twenty, 9), "You Can Do Better", "Challenge/img_challenge_finished_well"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenHost app(services);
        FinishScreen screen(app, c.days, true);
        EXPECT_EQ(screen.view()->titleLabel->text(), c.title);
        EXPECT_EQ(screen.view()->imageView->image(), UIImage::named(c.image));
    }
}

TEST(FinishChallengeFlowTest, AKindWithoutTasksShowsAnEmptyRing) {
    const ScreenHost app(services);
    // One ticked diet task is the whole plan, so the other three kinds have 0 of 0 tasks.
    ChallengeConfig::ChallengeTaskData diet;
    diet.type = Type::diet;
    diet.title = "only diet";
    diet.isChecked = true;
    FinishScreen screen(app, {{diet}}, true);
    const auto rows = screen.rows();
    // Stops before the indexing below if a row is missing.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->circularProgressView->progress(), 1);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->circularProgressView->progress(), 0);
        // A plain 0 / 0 share would be NaN in floating point, and a NaN stroke end must not reach
        // the layer. It is checked apart from progress, since the layer holds its own value.
        EXPECT_FALSE(std::isnan(rows[i]->circularProgressView->progressLayer()->strokeEnd()));
    }
    // 1 of 1 is more than half, so the kinds without tasks do not pull the verdict down.
    EXPECT_EQ(screen.view()->titleLabel->text(), "You Did It!");
}

TEST(FinishChallengeFlowTest, EveryWayOutEmitsAndOnlyStartOverStartsAnew) {
    enum class Way { close, button, background };
    struct Case {
        const char* name;
        Way way;
        bool started;
        bool dismissed;
        bool startedAfter;
        int finished;
    };
    // The columns after the way out are: started before, screen dismissed, started afterwards,
    // finished events. Going to the background without a challenge is the one case where the
    // screen stays and nothing is emitted.
    const Case cases[] = {
        {"close with a challenge", Way::close, true, true, false, 1},
        {"close without one", Way::close, false, true, false, 1},
        {"Finish", Way::button, true, true, false, 1},
        {"Start Over", Way::button, false, true, true, 1},
        {"background with a challenge", Way::background, true, true, false, 1},
        {"background without one", Way::background, false, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenHost app(services);
        FinishScreen screen(app, tickedPlan(3, false), c.started);
        EXPECT_EQ(screen.view()->finishButton->titleLabel()->text(), c.started ? "Finish" : "Start Over");
        // Taken after the screen has opened and before the way out, so a later difference comes
        // from leaving.
        const auto states = defaults().object("challengeDaysStates");
        switch (c.way) {
        case Way::close: UIInput::tap(screen.view()->closeButton); break;
        case Way::button: UIInput::tap(screen.view()->finishButton); break;
        case Way::background: UIApplicationLifecycle::enterBackground(); break;
        }
        ScreenHost::advance(2);
        EXPECT_EQ(screen.finished, c.finished);
        EXPECT_EQ(summaryOnTop(), !c.dismissed);
        // A start date is expected after Start Over, or where a running challenge's screen stays
        // open. For "close with a challenge" both parts are false, so the date must be gone.
        EXPECT_EQ(defaults().optionalDate("challengeStartDate").has_value(), c.startedAfter || (!c.dismissed && c.started));
        EXPECT_EQ(ScreenHost::events("challenge_started"), c.startedAfter ? 1 : 0);
        if (c.startedAfter) {
            // Starting anew writes the default plan over the states with three ticks.
            EXPECT_EQ(challengeTaskData(defaults(), "challengeDaysStates"), ChallengeConfig::defaultPlan());
        } else {
            EXPECT_EQ(defaults().object("challengeDaysStates"), states) << "the day states stay";
        }
    }
}

} // namespace finish_challenge_flow_test
