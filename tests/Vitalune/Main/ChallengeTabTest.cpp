// The challenge tab and the challenge progress screen over the main screen: today's table (the
// welcome and great-job cards, ticks by hand and by a measurement, the un-check question), the
// progress card's share, day indexes outside the stored days, the last day's finish, the
// progress screen's ways out, the heart-risk test after a profile finished from the tab, the risk
// task's road into the test from both screens, the sodium task's story, the explainer's share
// watched, and a reminder leading to the tab.

#include "MainHarness.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/OneScreen/HealthKitOneScreenViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/Insights+InstaStoryExplorerViewController.hpp"
#include "Vitalune/Core/UI/AppWindows.hpp"
#include "Vitalune/Models/Gender.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Services/User/UserService.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChallengeViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChildViews/Cells/ChallengeView+ChallengeInfoCollectionCell.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChildViews/Cells/ChallengeView+ChallengeProgressCollectionCell.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChildViews/Cells/ChallengeView+ChallengeTaskCollectionCell.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/Progress/ChallengeProgressCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/Progress/ChildViews/ChallengeProgressView+ChallengeProgressHeaderView.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Services/Challenge/ChallengeConfig.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChildViews/ChallengeView+ChallengeHeaderView.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include "Vitalune/Services/LocalNotification/LocalNotificationService.hpp"

#include "AVFoundation/AVPlayer.hpp"
#include "AVKit/AVPlayerViewController.hpp"
#include "CoreMedia/CMTime.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "Foundation/UserDefaults.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UserNotifications/UNNotificationRequest.hpp"
#include "Vitalune/Application/AppCoordinator.hpp"
#include "UserNotifications/UNUserNotificationCenter.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIView+Rendering.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace challenge_tab_test {

using main_harness::Launch;
using main_harness::MainApp;
using Days = ChallengeConfig::Days;

// The process-wide store. The tests write flags and day states here and read back what the app
// stored, so a value written through this reference is one the running app can see.
Foundation::UserDefaults& defaults() { return *Foundation::UserDefaults::standard(); }

// Hands out the app's own shared instance rather than a new one, so a start date or day state set
// through it reaches the screens that are already open.
std::shared_ptr<ChallengeConfig> challenge(const MainApp& app) {
    return app.app->dependencies().sessionService->challengeConfig;
}

// Decodes the stored days anew on every call and returns them by value. A result taken before a
// tap does not follow later ticks, so call it again after a change.
Days storedDays() { return storedChallengeDays(defaults()); }

// A challenge started `daysAgo` days before now, with the challenge tab on screen.
std::shared_ptr<ChallengeViewController> openTab(const MainApp& app, int daysAgo, bool welcomeSeen) {
    // A day is 86400 seconds, so daysAgo 4 puts the start 345600 seconds back and makes today
    // index 4, counted from zero. The start date has to be set before the tab is tapped, as the
    // tab is there while a challenge runs.
    challenge(app)->setChallengeStartDate(Foundation::Date::now().addingTimeInterval(-86400.0 * daysAgo));
    // Decides how the rows of section 1 are numbered on day 0: with false the welcome card takes
    // row 0 and task i stands in row i + 1, with true task i stands in row i.
    defaults().set(welcomeSeen, "isWelcomeMessageSeen");
    MainApp::settle();
    // Going through the feed first makes the next tap a real change of tab, whichever tab was
    // selected before.
    app.tap(MainTabBarType::feed);
    app.tap(MainTabBarType::challenge);
    MainApp::settle();
    // The cast gives null when another screen is on top, which is why the callers assert the
    // result before they use it.
    return std::dynamic_pointer_cast<ChallengeViewController>(MainApp::top());
}

// Section 1 holds the tasks and, when there is one, the card above them, so this is the number of
// tasks plus one while a card shows. The progress card is in section 0 and is not counted.
int taskRows(ChallengeTaskTable& view) { return view.tableView->numberOfRows(1); }

// Asks the view for the cell directly instead of asking the table for one on screen, so it also
// works for rows that are scrolled out of sight. The result is null when the row holds another
// kind of cell, for example a task where a card was expected.
template <class Cell> std::shared_ptr<Cell> cellAt(ChallengeTaskTable& view, int row, int section = 1) {
    return std::dynamic_pointer_cast<Cell>(view.cellForRowAt(*view.tableView, IndexPath::forRow(row, section)));
}

// The leading "]: " ties the name to the start of the logged message, so a mention of the event
// further inside a line does not count. Tests that check for new events compare with a count taken
// beforehand.
int count(const std::string& event) { return MainApp::events("]: " + event); }

TEST(ChallengeTabTest, DayZeroShowsTheWelcomeCardAndTheFiveTasksUntilItsButtonIsTapped) {
    const MainApp app(main_harness::withoutStartupMeasurement());
    const auto screen = openTab(app, 0, false);
    ASSERT_TRUE(screen);
    const auto view = screen->rootView();
    EXPECT_EQ(view->tableView->numberOfRows(0), 1);
    // Five tasks and the welcome card; the tap on the card's button below brings it down to five.
    EXPECT_EQ(taskRows(*view), 6);
    const auto info = cellAt<ChallengeView::ChallengeInfoCollectionCell>(*view, 0);
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->okButton->isHidden());
    EXPECT_EQ(info->textContentView->titleLabel->text(), "Welcome to your challenge!");
    // Row 1 is the first task here, since the welcome card holds row 0; its title is therefore
    // compared with task 0 of day 0.
    const auto first = cellAt<ChallengeView::ChallengeTaskCollectionCell>(*view, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->titleLabel->text(), storedDays()[0][0].title);
    EXPECT_EQ(first->actionButton->titleLabel()->text(), "Measure");
    // Layout has to run before the picture is drawn, or the views would be painted with old
    // frames. The picture is for looking at and no check reads it.
    UIWindow::keyWindow()->layoutIfNeeded();
    UIViewRendering::writePNG(*UIWindow::keyWindow(), std::filesystem::temp_directory_path() / "ChallengeTab.png", 3);
    // Day 0 leaves the flag alone until the button.
    EXPECT_FALSE(defaults().optionalBool("isWelcomeMessageSeen").value_or(false));
    int seen = 0;
    Rx::DisposeBag bag;
    // Subscribed before the tap so that its signal is caught, and counted rather than noted as a
    // flag so that a second signal from one tap would fail the test.
    view->welcomeMessageIsSeenSubject.asObservable().subscribe([&](const std::monostate&) { ++seen; }).disposed(bag);
    info->okButton->sendActions(UIControlEvents::touchUpInside);
    MainApp::settle();
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(taskRows(*view), 5);
    EXPECT_TRUE(defaults().boolForKey("isWelcomeMessageSeen"));
}

TEST(ChallengeTabTest, TheLastTickBringsTheGreatJobCardAndUncompleteTakesItAway) {
    const MainApp app(main_harness::withoutStartupMeasurement());
    const auto screen = openTab(app, 1, true);
    ASSERT_TRUE(screen);
    const auto view = screen->rootView();
    // Taken from the stored plan because the days differ in length: the first has five tasks,
    // while the third has six.
    const int tasks = static_cast<int>(storedDays()[1].size());
    ASSERT_EQ(taskRows(*view), tasks);
    const int before = count("challenge_card_completed");
    for (int i = 0; i < tasks; ++i) {
        SCOPED_TRACE(i);
        // Before the last tick no card leads the section.
        const auto cell = cellAt<ChallengeView::ChallengeTaskCollectionCell>(*view, i);
        ASSERT_TRUE(cell);
        cell->markButton->sendActions(UIControlEvents::touchUpInside);
        MainApp::settle();
    }
    // One event for each tick, with none added for the card that appears after the last one.
    EXPECT_EQ(count("challenge_card_completed") - before, tasks);
    EXPECT_EQ(taskRows(*view), tasks + 1);
    const auto info = cellAt<ChallengeView::ChallengeInfoCollectionCell>(*view, 0);
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->okButton->isHidden());
    EXPECT_EQ(info->textContentView->titleLabel->text(), "Great Job");
    // Kept in a named variable because the loop below walks a part of it. Before C++23, looping
    // over storedDays()[1] directly would destroy the days before the first pass and leave the
    // loop reading freed memory.
    const auto days = storedDays();
    for (const auto& task : days[1]) EXPECT_TRUE(task.isChecked);

    // A ticked task asks first; "Cancel" keeps it, "Uncomplete" takes the tick and the card back.
    const auto ticked = cellAt<ChallengeView::ChallengeTaskCollectionCell>(*view, 1);
    ticked->markButton->sendActions(UIControlEvents::touchUpInside);
    MainApp::settle();
    auto sheet = std::dynamic_pointer_cast<UIAlertController>(screen->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->title(), "Didn\u2019t do this task?");
    EXPECT_EQ(sheet->preferredStyle(), UIAlertControllerStyle::actionSheet);
    EXPECT_TRUE(sheet->tapAction("Cancel"));
    // Time passes before the checks, so a change that came late after "Cancel" would still be
    // noticed, and the sheet has gone before the mark is tapped again.
    Launch::advance(1);
    EXPECT_TRUE(storedDays()[1][0].isChecked);
    EXPECT_EQ(taskRows(*view), tasks + 1);
    // The cell is fetched again, as the row may have been built anew since the first question.
    cellAt<ChallengeView::ChallengeTaskCollectionCell>(*view, 1)->markButton->sendActions(UIControlEvents::touchUpInside);
    MainApp::settle();
    sheet = std::dynamic_pointer_cast<UIAlertController>(screen->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->tapAction("Uncomplete"));
    Launch::advance(1);
    EXPECT_FALSE(storedDays()[1][0].isChecked);
    EXPECT_EQ(taskRows(*view), tasks);
    EXPECT_EQ(count("challenge_card_completed") - before, tasks) << "un-checking sends nothing";
}

TEST(ChallengeTabTest, TheProgressCardShowsTheShareOfTodaysTasksDone) {
    const MainApp app(main_harness::withoutStartupMeasurement());
    const auto screen = openTab(app, 0, true);
    ASSERT_TRUE(screen);
    const auto view = screen->rootView();
    // `day` is the index into the plan and `checked` says how many of that day's tasks, from the
    // first on, are ticked. The shares round to the nearest percent: 4 of 6 is 66.7 and shows 67%,
    // 2 of 6 is 33.3 and shows 33%. Cutting off the fraction would give 66% and fail.
    struct Case {
        const char* name;
        int day;
        int checked;
        const char* text;
    };
    const Case cases[] = {
        {"2 of 6", 2, 2, "33%"}, {"4 of 6", 2, 4, "67%"}, {"1 of 6", 2, 1, "17%"},
        {"5 of 6", 2, 5, "83%"}, {"3 of 5", 0, 3, "60%"}, {"none", 0, 0, "0%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a fresh plan, otherwise ticks of an earlier case on the same day
        // would add up.
        auto days = ChallengeConfig::defaultPlan();
        for (int i = 0; i < c.checked; ++i) days[static_cast<std::size_t>(c.day)][static_cast<std::size_t>(i)].isChecked = true;
        challenge(app)->saveDaysStates(days);
        const auto cell = cellAt<ChallengeView::ChallengeProgressCollectionCell>(*view, 0, 0);
        ASSERT_TRUE(cell);
        // This cell was not placed by the table, so it needs a frame by hand before layout;
        // without a width the bar would have no room to be measured in.
        cell->contentView()->setFrame({0, 0, 390, 200});
        // The cell is told the days left, not the day index. With five days, index 2 goes in as 5
        // - 2 = 3, and the cell has to come back to day 2 to find its six tasks.
        cell->configure(ChallengeConfig::daysCount() - c.day, false);
        cell->contentView()->layoutIfNeeded();
        EXPECT_EQ(cell->progressLabel->text(), c.text);
        if (c.checked == 0) {
            // At 0% the bar does not shrink to nothing but keeps a stub 8 points wide.
            EXPECT_EQ(cell->filledProgressBarView->frame().size.width, 8);
        }
    }
}

TEST(ChallengeTabTest, ADayOutsideTheStoredDaysIsNoToday) {
    const MainApp app(main_harness::withoutStartupMeasurement());
    const auto screen = openTab(app, 0, true);
    ASSERT_TRUE(screen);
    const auto view = screen->rootView();
    // A copy from before the loop, against which the whole plan is compared, so a write to any day
    // would show and not just one to the day being tried.
    const auto stored = storedDays();
    // The two nearest indexes outside the valid range 0 to 4: one before the first day and one
    // after the last.
    for (const int day : {-1, 5}) {
        SCOPED_TRACE(day);
        // Set straight on the view, past the start date, so that the index reaches the table code
        // unchanged. The reload makes the table ask for its row counts again.
        view->daysPassed = day;
        view->tableView->reloadData();
        EXPECT_EQ(view->tableView->numberOfRows(0), 0);
        EXPECT_EQ(view->tableView->numberOfRows(1), 0);
        EXPECT_FALSE(view->hasPendingTasksToday());
        view->updateTodayTaskState({});
        EXPECT_EQ(storedDays(), stored) << "nothing is written";
        // The progress card of such a day reads nothing out of range.
        const auto cell = cellAt<ChallengeView::ChallengeProgressCollectionCell>(*view, 0, 0);
        // Index -1 goes in as 5 + 1 = 6 days left and index 5 as 0, so the cell's way back from
        // days left to a day lands outside the plan in both cases.
        cell->configure(ChallengeConfig::daysCount() - day, false);
        EXPECT_EQ(cell->progressLabel->text(), "0%");
    }
    // Undecodable day states show no today either.
    const std::string broken = "[[{\"title\": 1}]]";
    defaults().set(Foundation::Data(broken.begin(), broken.end()), "challengeDaysStates");
    // Back to a valid index, so the empty section can come only from the unreadable data and not
    // from the day.
    view->daysPassed = 0;
    view->tableView->reloadData();
    EXPECT_EQ(view->tableView->numberOfRows(1), 0);
}

TEST(ChallengeTabTest, AMeasurementTakenTodayTicksTheMeasurementTaskOnce) {
    const MainApp app(main_harness::withoutStartupMeasurement());
    const auto screen = openTab(app, 0, true);
    ASSERT_TRUE(screen);
    // If the task were ticked from the start, the measurement below would have nothing to change
    // and the test would prove nothing.
    ASSERT_FALSE(storedDays()[0][0].isChecked);
    const int before = count("challenge_card_completed");
    const auto& storage = app.app->dependencies().healthMonitorService->storageService();
    // The launch clock stands a few seconds after midnight.
    EXPECT_TRUE(storage->save(main_harness::record("today-1", 2)));
    Launch::advance(0.5);
    MainApp::settle();
    EXPECT_TRUE(storedDays()[0][0].isChecked);
    EXPECT_EQ(count("challenge_card_completed") - before, 1);
    // A ticked task no longer offers its "Measure" button.
    EXPECT_TRUE(cellAt<ChallengeView::ChallengeTaskCollectionCell>(*screen->rootView(), 0)->actionButton->isHidden());
    // Another id, so this counts as a new measurement and not as the first one saved again. The
    // task is already ticked by now, and that is what has to hold back a second event.
    EXPECT_TRUE(storage->save(main_harness::record("today-2", 1)));
    Launch::advance(0.5);
    MainApp::settle();
    EXPECT_EQ(count("challenge_card_completed") - before, 1) << "a second measurement sends no second event";
}

TEST(ChallengeTabTest, TickingTheLastTaskOfTheLastDayOpensTheFinishScreen) {
    const MainApp app(main_harness::withoutStartupMeasurement());
    const auto screen = openTab(app, 4, true);
    ASSERT_TRUE(screen);
    const auto view = screen->rootView();
    // Started four days ago, today is index 4 of five days, so 5 - 4 = 1 day is left, today itself
    // included.
    EXPECT_EQ(view->daysLeft, 1);
    // No card leads the section while tasks are open, so the number of rows is the number of tasks
    // and row i is task i.
    const int tasks = taskRows(*view);
    for (int i = 0; i < tasks; ++i)
        cellAt<ChallengeView::ChallengeTaskCollectionCell>(*view, i)->markButton->sendActions(UIControlEvents::touchUpInside);
    Launch::advance(1);
    EXPECT_EQ(MainApp::topTitle(), "Challenge summary");
}

TEST(ChallengeTabTest, TheProgressScreenClosesByItsButtonAndASecondAfterTheFinish) {
    // The app is created inside the loop body and destroyed at its end, so the second way out
    // starts from a new launch and not from the state the first one left.
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "button" : "finish");
        const MainApp app(main_harness::withoutStartupMeasurement());
        challenge(app)->setChallengeStartDate(Foundation::Date::now());
        MainApp::settle();
        app.tap(MainTabBarType::feed);
        app.dashboard()->viewModel->openChallengeProgressSubject.onNext({});
        Launch::advance(1);
        ASSERT_EQ(MainApp::topTitle(), "Challenge progress");
        if (byButton) {
            UIWindow::keyWindow()->layoutIfNeeded();
            UIViewRendering::writePNG(*UIWindow::keyWindow(),
                                      std::filesystem::temp_directory_path() / "ChallengeProgress.png", 1);
        }
        std::vector<std::string> order;
        Rx::DisposeBag bag;
        // Notes which screen is on top at the moment of the signal, which is expected while the
        // progress screen is still there. Because every signal adds an entry, the comparison with
        // a one-element list also catches a repeated one.
        app.router().observers.challenge.disappearedSubject.asObservable()
            .subscribe([&](const std::monostate&) {
                order.push_back(MainApp::topTitle() == "Challenge progress" ? "signal on screen" : "signal after");
            })
            .disposed(bag);
        if (byButton) {
            const auto screen = std::dynamic_pointer_cast<ChallengeProgressViewController>(MainApp::top());
            screen->rootView()->headerView->closeNavButton->button->sendActions(UIControlEvents::touchUpInside);
        } else {
            challenge(app)->finishedChallengeSubject.onNext({});
            // Together with the next step this brackets the delay: at 0.9 s after the finish the
            // screen still stands, at 1.9 s it has gone. A screen that closed at once would fail
            // here.
            Launch::advance(0.9);
            EXPECT_EQ(MainApp::topTitle(), "Challenge progress");
        }
        Launch::advance(1);
        EXPECT_EQ(order, (std::vector<std::string>{"signal on screen"}));
        EXPECT_EQ(MainApp::topTitle(), "Dashboard");
    }
}

TEST(ChallengeTabTest, AProfileFinishedFromTheTabOpensOneTestThere) {
    const MainApp app(main_harness::withoutStartupMeasurement());
    const auto screen = openTab(app, 0, true);
    ASSERT_TRUE(screen);
    // Sends the signal that the profile screen has gone, without walking through the questions.
    app.router().observers.heartRisk.profileScreenDisappearedSubject.onNext({});
    // The wait is pinned from both sides: no test after 0.8 s, and the test on top after a further
    // 0.1 s.
    Launch::advance(0.8);
    EXPECT_FALSE(std::dynamic_pointer_cast<HeartRiskTestViewController>(MainApp::top()));
    Launch::advance(0.1);
    MainApp::settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<HeartRiskTestViewController>(MainApp::top()));
    // A look at the top screen could not tell whether the dashboard had started a test of its own
    // as well, so its child coordinators are counted instead.
    int dashboardTests = 0;
    for (const auto& [id, child] : app.dashboard()->childCoordinators())
        dashboardTests += std::dynamic_pointer_cast<HeartRiskTestCoordinator>(child) != nullptr;
    EXPECT_EQ(dashboardTests, 0) << "the hidden dashboard asks for no second test";
}

TEST(ChallengeTabTest, ReturningAfterTheLastDaysMidnightOpensTheFinishScreen) {
    const MainApp app(main_harness::withoutStartupMeasurement());
    const auto screen = openTab(app, 4, true);
    ASSERT_TRUE(screen);
    auto& center = *Foundation::NotificationCenter::defaultCenter();
    // First a return on the last day itself, to show that coming to the foreground does not finish
    // the challenge by itself.
    center.post(UIApplicationLifecycle::willEnterForegroundNotification);
    Launch::advance(1);
    EXPECT_EQ(MainApp::top(), screen) << "the last day itself stays on the tab";
    auto& clock = Foundation::Process::current().clock();
    // Moves the clock a full day on, from index 4 to 5, which is past the last day. The
    // notification that follows is what makes the screen look at the date again.
    clock.setReferenceTime(clock.referenceTime() + 86400);
    center.post(UIApplicationLifecycle::willEnterForegroundNotification);
    Launch::advance(1);
    EXPECT_EQ(MainApp::topTitle(), "Challenge summary");
}

TEST(ChallengeTabTest, TheForegroundClosesTheQuestionAndWithdrawsTodaysReminders) {
    const MainApp app(main_harness::withoutStartupMeasurement());
    const auto screen = openTab(app, 2, true);
    ASSERT_TRUE(screen);
    const auto view = screen->rootView();
    const auto task = cellAt<ChallengeView::ChallengeTaskCollectionCell>(*view, 0);
    // The first tap ticks the task; the second, on the task now ticked, brings up the question
    // that the return to the foreground has to close.
    task->markButton->sendActions(UIControlEvents::touchUpInside);
    Launch::advance(1);
    task->markButton->sendActions(UIControlEvents::touchUpInside);
    Launch::advance(1);
    ASSERT_TRUE(std::dynamic_pointer_cast<UIAlertController>(screen->presentedViewController()));
    const auto center = LocalNotificationService::shared()->currentCenter();
    // The requests arrive through a callback that writes into the local `ids`, so time has to be
    // advanced before the function returns; otherwise the list could be handed back empty.
    const auto pendingIds = [&] {
        std::vector<std::string> ids;
        center->getPendingNotificationRequests([&](const std::vector<UNNotificationRequest>& requests) {
            for (const auto& request : requests) ids.push_back(request.identifier);
        });
        Launch::advance(0.1);
        return ids;
    };
    const auto has = [](const std::vector<std::string>& ids, const std::string& id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    // Put back both versions of the reminders of days 2 and 3.
    for (const auto* id : {"continueChallengeVersion12", "continueChallengeVersion22",
                           "continueChallengeVersion13"})
        LocalNotificationService::shared()->schedule(id, "t", "b", Foundation::Date::now().addingTimeInterval(3600), {});
    // Lets the scheduling finish before the foreground signal, so that the reminders are really
    // pending when they are to be withdrawn.
    Launch::advance(0.1);
    Foundation::NotificationCenter::defaultCenter()->post(UIApplicationLifecycle::willEnterForegroundNotification);
    Launch::advance(1);
    EXPECT_FALSE(screen->presentedViewController()) << "the question is closed";
    EXPECT_TRUE(storedDays()[2][0].isChecked) << "and the task stays ticked";
    const auto ids = pendingIds();
    // The last digit of the identifier is the day and the one before it the version. Today is
    // index 2, so both versions ending in 2 go and the one for day 3 stays.
    EXPECT_FALSE(has(ids, "continueChallengeVersion12"));
    EXPECT_FALSE(has(ids, "continueChallengeVersion22"));
    EXPECT_TRUE(has(ids, "continueChallengeVersion13"));
}

// The pixel at the centre of `view` in a picture of the window.
std::optional<UIColor> drawnCentre(const UIImage& window, const UIView& view) {
    // Converting to no view gives the frame in window coordinates, the ones the picture of the
    // window is read in.
    const auto frame = view.convert(view.bounds(), nullptr);
    return window.pixelColor({frame.midX(), frame.midY()});
}

// Compares red, green and blue, each on a scale of 0 to 1, and leaves the alpha out. The tolerance
// of 0.08 is about 20 steps of 255, enough for smoothed edges: "#6DD5B4" has a red of 0.43 against
// 1 for white and is far outside it. A missing pixel is near nothing, and `hex` must be a valid
// colour since the result is dereferenced unchecked.
bool near(const std::optional<UIColor>& color, const char* hex) {
    const auto expected = *UIColor::make(hex);
    return color && std::abs(color->red() - expected.red()) < 0.08 &&
           std::abs(color->green() - expected.green()) < 0.08 && std::abs(color->blue() - expected.blue()) < 0.08;
}

TEST(ChallengeTabTest, TheMarksTheBarAndTheHeaderAsDrawn) {
    const MainApp app(main_harness::withoutStartupMeasurement());
    const auto screen = openTab(app, 1, true);
    ASSERT_TRUE(screen);
    const auto view = screen->rootView();
    const auto window = UIWindow::keyWindow();
    window->layoutIfNeeded();
    // Takes the cell the table has on screen, unlike cellAt, because its place in the window is
    // needed to find its pixels. Null when the row is not shown.
    const auto cellOnScreen = [&](int row) {
        return std::dynamic_pointer_cast<ChallengeView::ChallengeTaskCollectionCell>(
            view->tableView->cellForRow(IndexPath::forRow(row, 1)));
    };
    auto task = cellOnScreen(0);
    ASSERT_TRUE(task);
    auto picture = UIViewRendering::image(*window);
    // The unticked ring is hollow (the white card shows through), the ticked one has its dot.
    EXPECT_TRUE(near(drawnCentre(*picture, *task->markImageView), "#FFFFFF"));
    // Held over the tick below and read again afterwards, so the new share has to reach this very
    // cell.
    const auto progress = std::dynamic_pointer_cast<ChallengeView::ChallengeProgressCollectionCell>(
        view->tableView->cellForRow(view->progressCellIndexPath));
    ASSERT_TRUE(progress);
    EXPECT_TRUE(near(drawnCentre(*picture, *progress->filledProgressBarView), "#FFFFFF")) << "the bar's stub";
    EXPECT_FALSE(near(drawnCentre(*picture, *progress->progressBarView), "#FFFFFF")) << "the track is faint";
    EXPECT_TRUE(near(picture->pixelColor({195, 20}), "#ECF1F4")) << "the header is clear at rest";

    task->markButton->sendActions(UIControlEvents::touchUpInside);
    // Longer than the bar's 0.3 s movement, so its final width is measured and not one on the way.
    Launch::advance(0.5);
    window->layoutIfNeeded();
    // One of five done: a fifth of the room beside a "100%" label, the bar moved over 0.3 s.
    EXPECT_EQ(progress->progressLabel->text(), "20%");
    EXPECT_GT(progress->filledProgressBarView->frame().size.width, 40);
    // Fetched again because the tick may have given the row another cell, and the old one would no
    // longer be what the picture shows.
    task = cellOnScreen(0);
    ASSERT_TRUE(task);
    picture = UIViewRendering::image(*window);
    UIViewRendering::writePNG(*window, std::filesystem::temp_directory_path() / "ChallengeTabTicked.png", 1);
    EXPECT_TRUE(near(drawnCentre(*picture, *task->markImageView), "#6DD5B4"));

    // The first scroll event is passed over, as the one the table sends when it first shows.
    view->tableView->setContentOffset({0, 99});
    // One point further than the first offset, so that this is a second change of position and not
    // the same one repeated.
    view->tableView->setContentOffset({0, 100});
    MainApp::settle();
    window->layoutIfNeeded();
    picture = UIViewRendering::image(*window);
    EXPECT_TRUE(near(picture->pixelColor({20, 20}), "#FFFFFF")) << "the header turns white once scrolled";
    EXPECT_FALSE(view->headerView->titleLabel->isHidden());
}

// The screen on top after a risk task's request: the health-data offer, the profile questions,
// the test, or another.
std::string riskRouteShown() {
    if (std::dynamic_pointer_cast<HealthKitOneScreenViewController>(MainApp::top())) return "health data";
    if (MainApp::profileOnTop()) return "profile";
    if (std::dynamic_pointer_cast<HeartRiskTestViewController>(MainApp::top())) return "test";
    return "other";
}

// Asks for the risk test from `model` and checks that one start was tracked from "challenge".
std::string askForRiskTest(ChallengeViewModel& model) {
    // Taken before the request, as the log may already hold earlier starts.
    const int started = count("Risk_test_start");
    model.openRiskTestScreen.onNext({});
    MainApp::settle();
    Launch::advance(1);
    EXPECT_EQ(count("Risk_test_start"), started + 1);
    // Overwritten at every match, so the newest start is what remains; an older start from another
    // source cannot satisfy the check.
    std::string start;
    for (const auto& line : Launch::lines())
        if (line.find("Risk_test_start") != std::string::npos) start = line;
    EXPECT_NE(start.find("challenge"), std::string::npos) << start;
    return riskRouteShown();
}

// The age is always filled in, so the gender alone decides whether the profile is complete. It
// returns nothing because ASSERT_TRUE needs a void function; a failed save leaves this helper but
// not the test that called it.
void saveProfile(const MainApp& app, std::optional<Gender> gender) {
    VitaluneUser user;
    user.age = 52;
    user.gender = gender;
    ASSERT_TRUE(app.app->dependencies().userService->save(user));
}

// The tab's risk task takes the road into the test with the source "challenge": an incomplete
// profile never asked about health data gets the health-data offer, one that was asked the
// profile questions, a complete one the test itself.
TEST(ChallengeTabTest, TheRiskTaskAsksForAMissingProfileFirst) {
    const struct {
        const char* name;
        std::optional<Gender> gender;
        // Empty means the question about health data was never put, while false is an answer and
        // counts as asked. In the last case it is empty too, and the complete profile still goes
        // straight to the test.
        std::optional<bool> acceptedPermission;
        const char* screen;
    } cases[] = {
        {"no gender, never asked", std::nullopt, std::nullopt, "health data"},
        {"no gender, asked", std::nullopt, false, "profile"},
        {"complete", Gender::female, std::nullopt, "test"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MainApp app(main_harness::withoutStartupMeasurement());
        saveProfile(app, c.gender);
        // Profile and permission are both in place before the request, because the route is chosen
        // from them.
        main_harness::storeAcceptedPermission(app, c.acceptedPermission);
        const auto screen = openTab(app, 0, true);
        ASSERT_TRUE(screen);
        EXPECT_EQ(askForRiskTest(*screen->viewModel()), c.screen);
    }
}

// The progress screen's risk task takes the same road over itself.
TEST(ChallengeTabTest, TheProgressScreensRiskTaskOffersHealthDataForAnIncompleteProfile) {
    const MainApp app(main_harness::withoutStartupMeasurement());
    saveProfile(app, std::nullopt);
    main_harness::storeAcceptedPermission(app, std::nullopt);
    challenge(app)->setChallengeStartDate(Foundation::Date::now());
    defaults().set(true, "isWelcomeMessageSeen");
    MainApp::settle();
    app.tap(MainTabBarType::feed);
    app.dashboard()->viewModel->openChallengeProgressSubject.onNext({});
    Launch::advance(1);
    const auto screen = std::dynamic_pointer_cast<ChallengeProgressViewController>(MainApp::top());
    ASSERT_TRUE(screen);
    EXPECT_EQ(askForRiskTest(*screen->viewModel()), "health data");
    // The offer must hang on the progress screen itself; being on top would not prove that the
    // progress screen is still underneath.
    EXPECT_TRUE(screen->presentedViewController()) << "presented over the progress screen";
}

// The sodium task opens the story "heart_workout" of the "diet" category; without that story in
// the catalogue it opens nothing, though the tap is tracked.
TEST(ChallengeTabTest, TheSodiumTaskOpensItsStoryOrNothingWhenTheStoryIsMissing) {
    for (const bool listed : {true, false}) {
        SCOPED_TRACE(listed ? "listed" : "missing");
        auto options = main_harness::withoutStartupMeasurement();
        const std::string story =
            R"({"id":"heart_workout","title":{"en":"Salt and heart"},"thumbnail":"https://cdn.test/hw.png","slides":[{"id":"a","url":"https://cdn.test/a.jpg"}]})";
        // The story file is served in both passes and just its listing under "diet" differs, so
        // the second pass shows that the category's list decides. The answers have to be set
        // before the app is created from these options.
        options.remote = {
            {"insta_tags", R"([{"id":"app_all","title":{"en":"All"}}])"},
            {"insta_categories",
             listed ? R"([{"id":"diet","index":1,"title":{"en":"Diet"},"stories_filename":["story_hw"]}])"
                    : R"([{"id":"diet","index":1,"title":{"en":"Diet"},"stories_filename":[]}])"},
            {"story_hw", story}};
        const MainApp app(options);
        const auto screen = openTab(app, 1, true);
        ASSERT_TRUE(screen);
        // Gives the catalogue time to load; a tap before that would find no story even in the
        // listed pass.
        Launch::advance(2);
        // Built by hand and sent through the view's subject, so the test does not depend on which
        // day of the plan holds such a task.
        ChallengeConfig::ChallengeTaskData task;
        task.title = "Cut the salt";
        task.mediaActionType = ChallengeConfig::ChallengeTaskMediaActionType::sodiumIntake;
        const int tapped = count("challenge_card_action_tapped");
        screen->rootView()->mediaActionSubject.onNext(task);
        Launch::advance(1);
        EXPECT_EQ(count("challenge_card_action_tapped"), tapped + 1);
        const auto explorer =
            std::dynamic_pointer_cast<InsightsViewController::InstaStoryExplorerViewController>(
                screen->presentedViewController());
        if (!listed) {
            EXPECT_EQ(screen->presentedViewController(), nullptr);
            // Nothing was opened in this pass, so there is no explorer for the checks below.
            continue;
        }
        ASSERT_TRUE(explorer);
        ASSERT_EQ(explorer->stories.size(), 1U);
        EXPECT_EQ(explorer->stories.front().id, "heart_workout");
    }
}

// The video task plays the explainer; closed at 79 % of its length it counts as closed, from 80 %
// as seen.
TEST(ChallengeTabTest, TheVideoTaskCountsTheExplainerSeenFromEightyPercent) {
    const struct {
        const char* name;
        double share;
        const char* event;
    } cases[] = {{"79 %", 0.79, "Dashboard_explainer_closed"},
                 {"80 %", 0.80, "Dashboard_explainer_seen"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MainApp app(main_harness::withoutStartupMeasurement());
        const auto screen = openTab(app, 0, true);
        ASSERT_TRUE(screen);
        ChallengeConfig::ChallengeTaskData task;
        task.title = "Watch video about how HRV health tracking works";
        task.mediaActionType = ChallengeConfig::ChallengeTaskMediaActionType::howHrvWorks;
        screen->rootView()->mediaActionSubject.onNext(task);
        Launch::advance(1);
        // The player is presented in a window of its own, so it is looked up there and not through
        // the main window's top screen.
        const auto window = AppWindows::ofApplication()->mediaPlayerWindow();
        ASSERT_TRUE(window && window->rootViewController());
        const auto system =
            std::dynamic_pointer_cast<AVPlayerViewController>(window->rootViewController()->presentedViewController());
        ASSERT_TRUE(system);
        const auto item = system->player()->currentItem();
        ASSERT_TRUE(item);
        const double length = CMTimeGetSeconds(item->duration());
        // Guards the loop below, which waits for a share of this length. An unknown duration gives
        // NaN, which fails this comparison too and ends the test here.
        ASSERT_GT(length, 1);
        // On to the first moment at or past the share, a twentieth of a second at a time.
        while (CMTimeGetSeconds(system->player()->currentTime()) < c.share * length)
            Launch::advance(0.05);
        // Checks that the last step did not run too far. At most half a percent over is allowed,
        // so the 79 % case closes below 79.5 % and cannot slip past the limit of 80 %. For a film
        // of 60 s that is 0.3 s, well above one step of 0.05 s.
        EXPECT_LT(CMTimeGetSeconds(system->player()->currentTime()), (c.share + 0.005) * length);
        const int closed = count("Dashboard_explainer_closed");
        const int seen = count("Dashboard_explainer_seen");
        system->doneButton()->sendActions(UIControlEvents::touchUpInside);
        Launch::advance(1);
        // The two increases together must be one. With the next check, which finds that one under
        // the expected name, this also proves that the other event was not sent.
        EXPECT_EQ(count("Dashboard_explainer_closed") - closed + count("Dashboard_explainer_seen") - seen, 1);
        EXPECT_EQ(count(c.event), (std::string(c.event) == "Dashboard_explainer_seen" ? seen : closed) + 1);
    }
}

// A reminder to go on with a running challenge leads to the challenge tab, which the tab bar
// always has while a challenge runs; the progress screen is not opened over it.
TEST(ChallengeTabTest, AReminderToContinueSelectsTheChallengeTab) {
    const MainApp app(main_harness::withoutStartupMeasurement());
    challenge(app)->setChallengeStartDate(Foundation::Date::now().addingTimeInterval(-86400.0));
    defaults().set(true, "isWelcomeMessageSeen");
    MainApp::settle();
    // Leaves the challenge tab unselected, so the reminder has to do the switching itself.
    app.tap(MainTabBarType::feed);
    UNNotificationRequest reminder;
    reminder.identifier = "continueChallengeVersion12";
    reminder.content.title = "Day 2";
    // Passes the reminder straight to the coordinator, as if it had been tapped, without
    // scheduling or delivering it.
    app.app->coordinator()->handle(reminder);
    Launch::advance(1);
    MainApp::settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<ChallengeViewController>(MainApp::top()));
    EXPECT_NE(MainApp::topTitle(), "Challenge progress");
}

} // namespace challenge_tab_test
