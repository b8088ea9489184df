// The dashboard controller's own handlers on the launched app: the cards' close and open buttons
// through the input driver, the detail page's observers, the favourites reported back and the
// first-scroll analytics.

#include "DashboardHostTestSupport.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/DashboardView+DetailViewViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Challenge/Dashboard+Challenge.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Fakedoor/Dashboard+Fakedoor.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Survey/Dashboard+Survey.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Unblock/Dashboard+UnblockBlack.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewController.hpp"
#include "Vitalune/Services/HealthKit/HKSleepModel.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include "UIKit/UIInput.hpp"
#include "UIKit/UINavigationController.hpp"

using dashboard_host::DashboardApp;
using dashboard_host::DashboardOptions;

namespace dashboard_handlers_test {

// Lets a push or pop finish on the clock.
void finishTransition() {
    // The clock moves first and the app settles after it, so a caller reads the navigation stack
    // only once both steps are done.
    screen_host::ScreenHost::advance(1);
    DashboardApp::settle();
}

using namespace DashboardView;
using Void = std::monostate;

// The two keys are written after the caller's values are moved in, so they win over the same keys
// passed by a caller. A null value works as well as an object, because nlohmann's operator[] with
// a string key turns null into an empty object before adding to it.
DashboardOptions currentDesign(nlohmann::json organic = nlohmann::json::object()) {
    DashboardOptions options;
    options.organic = std::move(organic);
    options.organic["dashboard_new_activity_measurement_style"] = true;
    options.organic["startup_measurement"] = "none";
    return options;
}

using screen_host::tapPanel;

// Each row shows one card, taps one of its buttons on the visible design, then reads the stored
// flag, the card, the analytics lines and the two survey subjects.
TEST(DashboardHandlersTest, CloseAndOpenButtonsStoreTheirFlagsAndReportAsTheySay) {
    const auto defaults = [] { return Foundation::UserDefaults::standard(); };
    // The views are given as functions because they exist only once a row has launched its app.
    // Each lambda names its return type, since the cards and buttons are of different classes and
    // must all come back as a plain view. A null event means the row has no event name of its own
    // to look for.
    const struct {
        const char* name;
        std::function<std::shared_ptr<UIView>(UnblockContentView&)> card;
        std::function<std::shared_ptr<UIView>(UnblockContentView&)> button;
        const char* key;
        const char* event; // or none
        bool cardHidden;
    } rows[] = {
        {"device interest", [](UnblockContentView& d) -> std::shared_ptr<UIView> { return d.fakedoorView; },
         [](UnblockContentView& d) -> std::shared_ptr<UIView> { return d.fakedoorView->closeButton; },
         "isFakedoorHidden", "test_device_closed", true},
        {"challenge invitation",
         [](UnblockContentView& d) -> std::shared_ptr<UIView> { return d.challengeView; },
         [](UnblockContentView& d) -> std::shared_ptr<UIView> { return d.challengeView->closeButton; },
         "isChallengeTopCardHidden", nullptr, true},
        {"survey closed", [](UnblockContentView& d) -> std::shared_ptr<UIView> { return d.surveyView; },
         [](UnblockContentView& d) -> std::shared_ptr<UIView> { return d.surveyView->closeButton; },
         "isSurveyClosed", "dashboard_survey_closed", true},
        {"survey opened", [](UnblockContentView& d) -> std::shared_ptr<UIView> { return d.surveyView; },
         [](UnblockContentView& d) -> std::shared_ptr<UIView> {
             // The one row that does not tap a close button. Opening the survey stores the same
             // key as closing it and hides the card too, but it must neither count as a closed
             // route nor log the closed event.
             return d.surveyView->openServeyButton;
         },
         "isSurveyClosed", nullptr, true},
    };
    // The app is built inside the loop, so the card one row hides is not the card the next row
    // looks at.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const DashboardApp app(currentDesign({{"test_device_validation", true},
                                         {"is_challenge_enabled", true}}));
        const auto screen = app.dashboardScreen();
        ASSERT_TRUE(screen);
        // The card and its button are both taken from the design on screen, because the test below
        // expects the hidden design's buttons to do nothing.
        const auto design = screen->rootView()->visibleDesign();
        const auto card = row.card(*design);
        card->setHidden(false); // shown whatever decides it, so that its button can be tapped
        DashboardApp::settle();
        // The survey's start stores the flag before the route goes on.
        std::optional<bool> storedAtOpen;
        // The bag keeps both subscriptions alive until the row ends, so they are in place when the
        // button is tapped.
        Rx::DisposeBag bag;
        // The flag is read inside the handler, at the moment the route is asked for. Reading it
        // after the tap could not tell whether it was stored before or after the event. The
        // optional stays empty when no event comes, so a route that never fires fails the check
        // too.
        screen->viewModel()->openServeyScreen.asObservable()
            .subscribe([&](const Void&) { storedAtOpen = defaults()->boolForKey("isSurveyClosed"); })
            .disposed(bag);
        int closedRoutes = 0;
        screen->viewModel()->closeServeyCard.asObservable()
            .subscribe([&](const Void&) { ++closedRoutes; })
            .disposed(bag);
        // Cleared as the last step before the tap, so that lines written while launching and while
        // showing the card are not counted.
        Foundation::Console::shared().clear();
        tapPanel(row.button(*design));
        EXPECT_TRUE(defaults()->boolForKey(row.key));
        EXPECT_EQ(card->isHidden(), row.cardHidden);
        if (row.event) {
            EXPECT_EQ(DashboardApp::events(row.event), 1);
        }
        // Checked in every row, so the rows that leave their event empty still prove that this
        // line is not logged. The names are compared as std::string because row.name is a
        // character pointer, and == on two pointers would compare addresses.
        EXPECT_EQ(DashboardApp::events("dashboard_survey_closed"),
                  std::string(row.name) == "survey closed" ? 1 : 0);
        EXPECT_EQ(closedRoutes, std::string(row.name) == "survey closed" ? 1 : 0);
        if (std::string(row.name) == "survey opened") {
            EXPECT_EQ(storedAtOpen, std::optional(true));
        }
    }
}

// The older design's views exist beside the visible ones and carry the same cards. Their buttons
// must not reach the model, the log or the stored flags, otherwise the hidden design could act on
// behalf of the shown one.
TEST(DashboardHandlersTest, TheHiddenDesignsSingleCardsAreNotRouted) {
    const DashboardApp app(currentDesign({{"test_device_validation", true}}));
    const auto screen = app.dashboardScreen();
    ASSERT_TRUE(screen);
    const auto older = screen->rootView()->unblockedView;
    const auto& model = *screen->viewModel();
    int routed = 0;
    Rx::DisposeBag bag;
    // One counter serves both subjects because neither may fire; a single event from either makes
    // the final count differ from 0.
    for (const auto* subject : {&model.closeServeyCard, &model.openServeyScreen})
        subject->asObservable().subscribe([&](const Void&) { ++routed; }).disposed(bag);
    Foundation::Console::shared().clear();
    using Event = UIControl::Event;
    // The actions are sent to the control directly, since a tap through the input driver needs a
    // view that is on screen.
    older->surveyView->closeButton->sendActions(Event::touchUpInside);
    older->surveyView->openServeyButton->sendActions(Event::touchUpInside);
    older->fakedoorView->closeButton->sendActions(Event::touchUpInside);
    older->challengeView->closeButton->sendActions(Event::touchUpInside);
    DashboardApp::settle();
    EXPECT_EQ(routed, 0);
    EXPECT_EQ(DashboardApp::events("dashboard_survey_closed"), 0);
    EXPECT_EQ(DashboardApp::events("test_device_closed"), 0);
    const auto defaults = Foundation::UserDefaults::standard();
    // These are the same three keys the visible cards set in the test above, so a handler wired to
    // the wrong design would show up here.
    for (const char* key : {"isSurveyClosed", "isFakedoorHidden", "isChallengeTopCardHidden"})
        EXPECT_FALSE(defaults->boolForKey(key)) << key;
}

// One app is taken through four pages in turn, and each step starts from the stack the previous
// one left. The trends and heart-score pages end with the dashboard on top, while the
// blood-pressure page has to be popped by hand.
TEST(DashboardHandlersTest, TheDetailPagesObserversCloseRefreshOrReloadByPage) {
    using Kind = DetailType::Kind;
    const DashboardApp app(currentDesign());
    const auto screen = app.dashboardScreen();
    ASSERT_TRUE(screen);
    const auto navigation = screen->navigationController();
    const auto& model = *screen->viewModel();

    // A saved result closes the trends page at once, without animation.
    screen->openTrends();
    finishTransition();
    // Asserted before the save is sent, because the later check for the dashboard on top would
    // also pass if the page had never opened.
    ASSERT_EQ(navigation->topViewController(), screen->detailViewViewController);
    model.savedResultSubjectSubject.onNext({});
    finishTransition();
    EXPECT_EQ(navigation->topViewController(), screen);

    // The force-close request closes the heart-score page too.
    screen->showDetail(DetailType::viewAllHeartScore());
    finishTransition();
    model.forceCloseDetailScreenSubject.onNext({});
    finishTransition();
    EXPECT_EQ(navigation->topViewController(), screen);

    // The blood-pressure page stays; a save refreshes its list a second later.
    screen->openBloodPressures();
    finishTransition();
    // A copy of the pointer is kept, so the check below proves that the very page opened here is
    // still on top.
    const auto bloodPressure = screen->detailViewViewController;
    // Both signals that closed the earlier pages are sent together, and finishTransition then
    // moves the clock a second, so a delayed close would also be seen.
    model.savedResultSubjectSubject.onNext({});
    model.forceCloseDetailScreenSubject.onNext({});
    finishTransition();
    EXPECT_EQ(navigation->topViewController(), bloodPressure);
    EXPECT_EQ(bloodPressure->type().kind, Kind::viewAllBloodPressures);

    // The activity history keeps its tab across a content refresh, which reloads it.
    navigation->popViewController(false);
    finishTransition();
    screen->openAllActivities();
    finishTransition();
    const auto history = screen->detailViewViewController;
    // Opening all activities selects tab 1. The test stops here if it does not, since the same
    // value is expected after the refresh and would otherwise prove nothing about keeping the tab.
    ASSERT_EQ(history->selectedTab(), 1);
    // The marker is planted so that its disappearance can serve as the sign of a reload. Without
    // it the last check would pass even if nothing had been reloaded.
    Foundation::UserDefaults::standard()->set(true, "hasNewBeats");
    model.savedResultSubjectSubject.onNext({});
    finishTransition();
    EXPECT_EQ(navigation->topViewController(), history) << "a save does not close the history";
    // The content refreshes from the history the store replays.
    model.healthMonitorService->storageService()
        ->observeHealth()
        .take(1)
        .subscribe([&](const std::vector<HealthResponse>& replayed) {
            screen->viewModel()->refreshContent(replayed);
        })
        .dispose();
    DashboardApp::settle();
    EXPECT_EQ(history->selectedTab(), 1);
    EXPECT_FALSE(Foundation::UserDefaults::standard()->boolForKey("hasNewBeats"))
        << "a reload clears the new-beat marker";
}

// Without slides the optional list stays unset; with them it holds exactly one default slide. The
// title is built from s.item.id because the parameter has already been moved from by then.
InstaStory story(std::string id, bool slides) {
    InstaStory s;
    s.item.id = std::move(id);
    s.item.title = LocalizedString::english("Story " + s.item.id);
    if (slides) s.item._slides = std::vector<InstaStory::Item::Slide>{{}};
    return s;
}

TEST(DashboardHandlersTest, AStoryOpensTheExplorerOverTheStoriesWithSlidesOnly) {
    // The tapped index counts in the full list and the start index in the filtered one. Of a, b
    // and c only a and c have slides, so the explorer gets [a, c]: tapping 2 (c) starts at 1,
    // tapping 0 (a) starts at 0, and tapping 1 (b) opens nothing.
    const struct {
        const char* name;
        std::size_t tapped;
        std::optional<std::size_t> start; // none: nothing opens
    } cases[] = {{"the third story", 2, 1}, {"the first story", 0, 0}, {"a story without slides", 1, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DashboardApp app(currentDesign());
        const auto screen = app.dashboardScreen();
        ASSERT_TRUE(screen);
        // Stored out of order on purpose, so that the explorer's a, c shows the list was sorted on
        // its way there.
        EXPECT_TRUE(screen->viewModel()->instaContentService->saveFavorites({"c", "a"}));
        screen->openStory(c.tapped, {story("a", true), story("b", false), story("c", true)});
        // The cast gives null when the top controller is of another class, so null here stands for
        // no explorer having opened.
        const auto explorer =
            std::dynamic_pointer_cast<InstaStoryExplorerViewController>(DashboardApp::top());
        ASSERT_EQ(explorer != nullptr, c.start.has_value());
        // Past the assertion a null explorer is the expected result, as for the story without
        // slides, and there is nothing further to read.
        if (!explorer) continue;
        std::vector<std::string> ids;
        for (const auto& item : explorer->stories) ids.push_back(item.id);
        EXPECT_EQ(ids, (std::vector<std::string>{"a", "c"}));
        EXPECT_EQ(explorer->index, c.start);
        EXPECT_EQ(explorer->favorites, (std::vector<std::string>{"a", "c"})) << "sorted";
        // The screen is cast to the delegate type first, so that both sides are pointers to the
        // same base part of the object.
        EXPECT_EQ(explorer->delegate.lock().get(),
                  static_cast<InstaStoryExplorerViewControllerDelegate*>(screen.get()));
    }
}

// The stored list is sorted before the comparison but the reported one is not. With b, a stored, a
// report of a, b matches the sorted copy and nothing is written, so b, a remains. With a, b
// stored, a report of b, a differs and is written as it came.
TEST(DashboardHandlersTest, FavouritesAreStoredOnlyWhenTheyDifferFromTheStoredOnesSorted) {
    const DashboardApp app(currentDesign());
    const auto screen = app.dashboardScreen();
    ASSERT_TRUE(screen);
    const auto& content = *screen->viewModel()->instaContentService;
    const struct {
        const char* name;
        std::vector<std::string> stored;
        std::vector<std::string> reported;
        std::vector<std::string> after;
    } cases[] = {
        {"equal", {"b", "a"}, {"a", "b"}, {"b", "a"}},
        {"another order", {"a", "b"}, {"b", "a"}, {"b", "a"}},
        {"one more", {"a"}, {"a", "c"}, {"a", "c"}},
        {"all removed", {"a"}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case writes its own starting list, so one app can serve all of them without a
        // result carrying over.
        EXPECT_TRUE(screen->viewModel()->instaContentService->saveFavorites(c.stored));
        screen->favoritesDidChange(c.reported);
        EXPECT_EQ(content.favoriteStoryIds(), c.after);
    }
}

// currentDesign sets the style key in every case, so the rows differ only in the events key: on,
// absent or off. An absent key has to behave like one that is off.
TEST(DashboardHandlersTest, EachPanelsFirstScrollIsReportedOnceAndOnlyWithBothSwitches) {
    const struct {
        const char* name;
        nlohmann::json organic;
        int reported;
    } cases[] = {{"both switches", {{"dashboard_scrolling_events", true}}, 1},
                 {"events switch absent", {}, 0},
                 {"events switch off", {{"dashboard_scrolling_events", false}}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DashboardApp app(currentDesign(c.organic));
        const auto screen = app.dashboardScreen();
        ASSERT_TRUE(screen);
        const auto design = screen->rootView()->unblockedBlackView;
        // The subjects are driven directly below, so after this point the log holds only what
        // those scrolls cause.
        Foundation::Console::shared().clear();
        // Three rounds send each panel's scroll three times. One line per panel is expected at the
        // end, which shows that repeats are dropped and that the first scroll of one panel does
        // not use up the others' report.
        for (int i = 0; i < 3; ++i) {
            design->sleepScrolledSubject.onNext({});
            design->workoutScrolledSubject.onNext({});
            design->lastMeasurementScrolledSubject.onNext({});
        }
        EXPECT_EQ(DashboardApp::events("sleep_dash_scrolled"), c.reported);
        EXPECT_EQ(DashboardApp::events("workout_dash_scrolled"), c.reported);
        EXPECT_EQ(DashboardApp::events("measurement_dash_scrolled"), c.reported);
    }
}

} // namespace dashboard_handlers_test

namespace dashboard_activity_choice_test {

using Controller = DashboardViewController;

// Dates are counted in hours from 1970, so the order of two items can be read straight from their
// numbers.
Foundation::Date at(double hours) { return Foundation::Date::fromTimeIntervalSince1970(hours * 3600); }

// The night lasts eight hours and is named by its end: night(120) runs from hour 112 to hour 120.
// It carries no heart rate.
std::shared_ptr<HKSleepHeartRate> night(double endHour) {
    HKSleepRange range;
    range.range = {at(endHour - 8), at(endHour)};
    return Foundation::makeShared<HKSleepHeartRate>(std::nullopt, range);
}

// A workout is named by its start and lasts one hour, so one at 50 ends at 51.
HKWorkoutItem workout(std::string id, double startHour) {
    HKWorkoutItem item;
    item.id = std::move(id);
    item.startDate = at(startHour);
    item.endDate = at(startHour + 1);
    return item;
}

// The choosers are static functions over plain lists, so no app is launched. Nights are compared
// as shared pointers, which means the very object passed in must come back, not an equal one.
TEST(DashboardActivityChoiceTest, TheCurrentDesignShowsTheNewerOfTodaysLastAndTheStoredNewest) {
    const auto earlier = night(100), today = night(120), stored = night(130);
    // The stored list mixes nights with a workout whose night is null, which the sleep chooser has
    // to pass over. The newest night, ending at 130, stands second, so simply taking the first
    // entry would return the one ending at 100.
    const std::vector<HKActivityItem> items{{earlier, std::nullopt}, {stored, std::nullopt},
                                            {nullptr, workout("w", 10)}};
    // The older design looks at today's list alone. The current one weighs today's last night
    // against the newest stored one: 120 against 130 gives the stored night, 120 against 100 gives
    // today's.
    const struct {
        const char* name;
        std::vector<std::shared_ptr<HKSleepHeartRate>> today;
        std::vector<HKActivityItem> stored;
        bool current;
        std::shared_ptr<HKSleepHeartRate> shown;
    } cases[] = {
        {"older design: today's last", {earlier, today}, items, false, today},
        {"older design, nothing today", {}, items, false, nullptr},
        {"current design: a newer stored night wins", {earlier, today}, items, true, stored},
        {"current design: today's night newer than any stored", {today},
         {{earlier, std::nullopt}}, true, today},
        {"current design, nothing today", {}, items, true, stored},
        {"current design, nothing at all", {}, {}, true, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Controller::latestSleep(c.today, c.stored, c.current), c.shown) << c.name;

    const std::vector<HKActivityItem> workouts{{nullptr, workout("stored", 50)}, {earlier, std::nullopt}};
    // Turns an empty choice into the word none, so that each expectation below compares one
    // string.
    const auto shown = [&](const std::vector<HKWorkoutItem>& todays, bool current) {
        const auto chosen = Controller::latestWorkout(todays, workouts, current);
        return chosen ? chosen->id : std::string("none");
    };
    EXPECT_EQ(shown({workout("a", 20), workout("b", 40)}, false), "b");
    // The same workouts of today lose here because the stored one starts at 50, later than 40; the
    // next line's workout at 60 beats it.
    EXPECT_EQ(shown({workout("a", 20), workout("b", 40)}, true), "stored");
    EXPECT_EQ(shown({workout("late", 60)}, true), "late");
    EXPECT_EQ(shown({}, false), "none");
}

// An empty result means the panel is left as it is, which differs from a state with both parts
// false. The first value of the state is sleep and the second workout.
TEST(DashboardActivityChoiceTest, ThePanelFollowsTheStoredItemsOrTodaysListsWhenEitherFlagIsSet) {
    using State = Controller::ActivityPanelState;
    const std::vector<HKActivityItem> sleepOnly{{night(10), std::nullopt}};
    // In the first two rows today's values contradict the stored items, so a result taken from
    // them would fail. In the last row only the sleep flag is on, yet the workout part is true:
    // one flag is enough for both of today's lists to be used.
    const struct {
        const char* name;
        bool current;
        std::vector<HKActivityItem> stored;
        bool todaySleep, sleepFlag, todayWorkout, workoutFlag;
        std::optional<State> state;
    } cases[] = {
        {"current: the stored items decide", true, sleepOnly, false, false, true, true, State{true, false}},
        {"current: nothing stored", true, {}, true, true, true, true, State{false, false}},
        {"older: both flags off leaves it", false, sleepOnly, true, false, true, false, std::nullopt},
        {"older: one flag on, today's lists decide", false, sleepOnly, false, true, true, false,
         State{false, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Controller::activityPanelState(c.current, c.stored, c.todaySleep, c.sleepFlag,
                                                 c.todayWorkout, c.workoutFlag),
                  c.state)
            << c.name;
}

} // namespace dashboard_activity_choice_test
