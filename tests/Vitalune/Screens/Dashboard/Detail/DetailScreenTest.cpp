// The dashboard's detail screen: its type's titles and equality, what opening the trends and
// heart-score pages notes in the user defaults and clears of the notifications, the handlers that
// close, refresh and delete, the share button that follows the overview's segment, the heart-score
// points of the view model, and the trends page's segments with their analytics.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/DashboardView+DetailViewViewController.hpp"

#include "../../../Reusable/ToolkitTestSupport.hpp"
#include "Foundation/Shared.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UserNotifications/UNUserNotificationCenter.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/LocalNotification/LocalNotificationService.hpp"
#include "Vitalune/Services/LocalNotification/UserDefaults+DecodedValues.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include <algorithm>
#include <optional>
#include <set>

#include <string>
#include <vector>

namespace detail_screen_test {

using DashboardView::DetailType;
using DashboardView::DetailViewViewController;
using Kind = DetailType::Kind;
using Foundation::Date;

// The date is a number of hours after one fixed instant, so larger numbers are later. The one
// `energy` value goes into energy, stress and tension alike, which lets a test predict three bars
// from one number.
HealthVariability measurement(std::string id, double hours, double energy = 50) {
    HealthVariability item;
    item.id = std::move(id);
    item.date = Date::fromTimeIntervalSince1970(1798588800 + 3600 * hours);
    item.bio.energy = energy;
    item.bio.stress = energy;
    item.bio.tension = energy;
    return item;
}

// Keeps order and duplicates, both of which the refresh and deletion checks depend on.
std::vector<std::string> ids(const std::vector<HealthVariability>& items) {
    std::vector<std::string> out;
    for (const auto& item : items) out.push_back(item.id);
    return out;
}

// The period must appear in quotes on a tracking line, so "days" does not match as part of a
// longer word. The count covers what the shared console holds, not just the lines since the last
// call.
int trackedSwitches(const std::string& period) {
    int count = 0;
    for (const auto& line : Foundation::Console::shared().lines())
        if (line.rfind("[TRACK EVENT]: ", 0) == 0 && line.find("Trend_switcher_tapped") != std::string::npos &&
            line.find("\"" + period + "\"") != std::string::npos)
            ++count;
    return count;
}

TEST(DetailTypeTest, TitlesAndEqualityByCaseOnly) {
    Foundation::Process::launch();
    EXPECT_EQ(DetailType::viewAllMeasurements(0, {}, {}).title(), "Overview");
    EXPECT_EQ(DetailType::viewAllTrends({}).title(), localized("dashboard_trends"));
    EXPECT_EQ(DetailType::viewAllBloodPressures({}).title(), localized("dashboard_bp_title"));
    EXPECT_EQ(DetailType::viewAllHeartScore().title(), localized("heart_score_heart_score"));
    // Equality looks at the case and ignores what it carries: different measurements, and even
    // different starting indexes, still compare equal. Code that needs to notice new data cannot
    // rely on comparing types.
    EXPECT_EQ(DetailType::viewAllTrends({}), DetailType::viewAllTrends({measurement("a", 0)}));
    EXPECT_EQ(DetailType::viewAllMeasurements(0, {}, {}), DetailType::viewAllMeasurements(1, {measurement("a", 0)}, {}));
    EXPECT_NE(DetailType::viewAllTrends({}), DetailType::viewAllHeartScore());
    Foundation::Process::terminate();
}

// The engine's heart scores over one measurement a day, whose values rise day by day so that the
// averaged score keeps changing; the view model hands on the last seven, each with index 0.
TEST(DetailViewModelTest, TheLastSevenHeartScoresBecomePointsWithIndexZero) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    const auto service = HealthMonitor::Service::make(nullptr, nullptr, nullptr, nullptr);
    const DashboardView::DetailViewModel model(service, nullptr);
    EXPECT_TRUE(model.heartAgePoints().empty()) << "no scores";
    // The first measurement lies 40 days back and the last possible one a day back, so none is
    // dated in the future.
    const auto first = Date::now().addingTimeInterval(-40 * 86400.0);
    std::set<std::size_t> seen;
    // Ends at nine scores, two more than are handed on. The limit of 40 days keeps the test from
    // running forever if the scores stop growing.
    for (int day = 0; day < 40 && service->heartScores().size() < 9; ++day) {
        HealthVariability item = measurement("d" + std::to_string(day), 0);
        item.date = first.addingTimeInterval(86400.0 * day);
        item.bpm = HMHealthVariability::Bpm(52.0 + day, HMHealthVariability::Bpm::Uniformity(95), {}, {});
        // Kept in step with the heart rate as milliseconds per beat: on day 8 the rate is 60 and
        // the interval 60000 / 60 = 1000.
        item.statistical.avrr = 60000.0 / (52.0 + day);
        item.statistical.rmssd = 20.0 + 4 * day;
        item.statistical.sdnn = 30.0 + 3 * day;
        // Saving finishes later, so the number held is noted first and the run loop is advanced
        // until it changes, for at most 50 steps of 0.1 s. Updating the scores earlier would miss
        // the new measurement.
        const auto held = service->storageService()->healthVariabilityItems().size();
        EXPECT_TRUE(service->storageService()->save(item));
        for (int i = 0; i < 50 && service->storageService()->healthVariabilityItems().size() == held; ++i)
            Foundation::RunLoop::main().advance(0.1);
        (void)service->updateHeartScores();
        const auto scores = service->heartScores();
        seen.insert(scores.size());
        const auto points = model.heartAgePoints();
        ASSERT_EQ(points.size(), std::min<std::size_t>(scores.size(), 7)) << scores.size() << " scores";
        // The number of older scores left out. With nine scores it is 2, so point 0 is compared
        // with score 2; with seven or fewer it is 0 and both lists line up.
        const auto dropped = scores.size() - points.size();
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The point holds a whole number, so the fraction of the score is cut off, not
            // rounded.
            EXPECT_EQ(points[i].heartScore, static_cast<int>(scores[dropped + i].heartScore));
            EXPECT_EQ(points[i].date, scores[dropped + i].date);
            EXPECT_EQ(points[i].index, 0);
        }
    }
    // The comparisons in the loop would also pass if hardly any scores appeared, so `seen` proves
    // that both a short list and one over the limit were met.
    EXPECT_TRUE(seen.count(3)) << "three scores give three points";
    EXPECT_TRUE(seen.count(9)) << "nine scores give the last seven";
    Foundation::Process::terminate();
}

// There is no SetUp here: each test calls `open` for the page it wants, and may do so several
// times. The two subjects outlive the screens and stand for the owner that sends refreshes and
// forced closes.
class DetailScreenTest : public ToolkitViewTest {
protected:
    // Puts a plain controller underneath the screen, so that the screen can be popped and the top
    // of the stack then differs. A new navigation controller replaces the window's root on every
    // call, and a second passes so that the appearance work is done before the screen is returned.
    std::shared_ptr<DetailViewViewController>
    open(DetailType type, std::shared_ptr<HealthMonitor::Service> service = nullptr) {
        auto screen = make<DetailViewViewController>(
            std::move(type), DetailViewViewController::Interpreter{}, refresh.asObservable(),
            forceClose.asObservable(), std::move(service), nullptr, nullptr);
        screen->setViewModel(Foundation::makeShared<AppViewModel>());
        navigation = Foundation::makeShared<UINavigationController>();
        window->setRootViewController(navigation);
        navigation->setViewControllers({Foundation::makeShared<UIViewController>(), screen}, false);
        advance(1);
        show();
        return screen;
    }
    // Subscriptions end first, then the stack with its screens, and the base fixture last.
    void TearDown() override {
        bag = Rx::DisposeBag();
        navigation.reset();
        ToolkitViewTest::TearDown();
    }

    // Pending requests of the notification centre, one per identifier, sorted.
    static std::vector<std::string> pending() {
        auto identifiers = UNUserNotificationCenter::current()->pendingIdentifiers();
        std::sort(identifiers.begin(), identifiers.end());
        return identifiers;
    }
    // Permission is granted before anything is scheduled. The delay of an hour keeps the requests
    // pending while a page opens, so one that is gone was cleared by the page and did not fire.
    static void schedule(const std::vector<std::string>& identifiers) {
        UNUserNotificationCenter::current()->setAuthorizationStatus(UNAuthorizationStatus::authorized);
        for (const auto& identifier : identifiers)
            LocalNotificationService::shared()->schedule(identifier, "t", "b", 3600.0, {});
    }
    // Stores measurements until the store holds `count`, one an hour back from now.
    static void storeUpTo(HealthMonitor::Service& service, std::size_t count) {
        const auto& store = service.storageService();
        for (auto held = store->healthVariabilityItems().size(); held < count; ++held) {
            HealthVariability item = measurement("m" + std::to_string(held), 0);
            item.date = Date::now().addingTimeInterval(-3600.0 * static_cast<double>(held + 1));
            EXPECT_TRUE(store->save(item));
        }
        for (int i = 0; i < 50 && store->healthVariabilityItems().size() < count; ++i) advance(0.1);
        ASSERT_EQ(store->healthVariabilityItems().size(), count);
    }
    // Taps the centre of one of two equal segments: index 0 gives 0.25 of the width and index 1
    // gives 0.75. It needs a detail screen on top of the stack, and that screen must show the
    // overview.
    void tapSegment(int index) {
        const auto& control = navigationTop()->rootView()->overview->segmentedControl;
        const auto frame = control->convert(control->bounds(), nullptr);
        UIInput::tap(window, {frame.minX() + frame.size.width * (index + 0.5) / 2, frame.midY()});
        run();
    }
    // Null when the top controller is not a detail screen, for instance after a pop.
    std::shared_ptr<DetailViewViewController> navigationTop() const {
        return std::dynamic_pointer_cast<DetailViewViewController>(navigation->topViewController());
    }

    Rx::PublishSubject<DetailType> refresh;
    Rx::PublishSubject<std::vector<BloodPressureMeasurement>> forceClose;
    std::shared_ptr<UINavigationController> navigation;
    Rx::DisposeBag bag;
};

// Two effects are checked separately. The notification is cleared from five stored measurements
// on, whatever the flag says. The flag is written from five on as well, but only if it is missing:
// a stored false stays false.
TEST_F(DetailScreenTest, OpeningTrendsFromFiveStoredMeasurementsNotesTheFeatureAndClearsItsNotification) {
    struct Case {
        const char* name;
        std::size_t stored;
        std::optional<bool> noted; // "isTrendFeaturePushScheduled" before opening
        std::optional<bool> expected;
        bool cleared;
    };
    const Case cases[] = {
        {"four", 4, std::nullopt, std::nullopt, false},
        {"four, noted before", 4, true, true, false},
        {"five", 5, std::nullopt, true, true},
        {"six, set to false before", 6, false, false, true},
    };
    // One service serves all cases, so its store grows from 4 to 6 and the cases have to stay in
    // that order.
    const auto service = HealthMonitor::Service::make(nullptr, nullptr, nullptr, nullptr);
    const auto defaults = Foundation::UserDefaults::standard();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeUpTo(*service, c.stored);
        // Removed before it is set, so a case without a value really starts with none and not with
        // what the previous case left.
        defaults->removeObject("isTrendFeaturePushScheduled");
        if (c.noted) defaults->set(*c.noted, "isTrendFeaturePushScheduled");
        // Scheduled anew for each case, since the page may have cleared "trends" in the one
        // before.
        schedule({"trends", "heartScoreIsReady"});
        open(DetailType::viewAllTrends({}), service);
        EXPECT_EQ(defaults->optionalBool("isTrendFeaturePushScheduled"), c.expected);
        const std::vector<std::string> left =
            c.cleared ? std::vector<std::string>{"heartScoreIsReady"}
                      : std::vector<std::string>{"heartScoreIsReady", "trends"};
        EXPECT_EQ(pending(), left);
    }
}

TEST_F(DetailScreenTest, OpeningTheHeartScorePageNotesTheStartOfTodayEvenWhenItShowsNothing) {
    const auto calendar = Foundation::Calendar::current();
    const auto afternoon = *calendar.date({.year = 2026, .month = 3, .day = 14, .hour = 15, .minute = 40});
    auto& clock = Foundation::Process::current().clock();
    // Moves the clock by the distance between now and the chosen afternoon. At 15:40 the start of
    // the day differs clearly from the moment of opening, so storing the wrong one would show.
    clock.setReferenceTime(clock.referenceTime() + afternoon.timeIntervalSince(Date::now()));
    const auto defaults = Foundation::UserDefaults::standard();

    schedule({"heartScoreIsReady", "heartScoreIsChanged", "trends"});
    open(DetailType::viewAllTrends({}));
    EXPECT_FALSE(lastHeartScoreChangedPushSchedulingDate(*defaults)) << "only the heart-score page";

    const auto screen = open(DetailType::viewAllHeartScore());
    // A date built from year, month and day alone is midnight, so the stored value has no time of
    // day.
    EXPECT_EQ(lastHeartScoreChangedPushSchedulingDate(*defaults),
              calendar.date({.year = 2026, .month = 3, .day = 14}));
    // Both heart-score requests are gone, while "trends" survived the trends page as well, which
    // was opened without a service to count measurements.
    EXPECT_EQ(pending(), std::vector<std::string>{"trends"});
    EXPECT_TRUE(screen->rootView()->heartScoreView->isHidden()) << "no user service: nothing shown";

    // A full day later the clock is in the afternoon of the 15th, so the stored day must move on
    // by one.
    advance(86400);
    open(DetailType::viewAllHeartScore());
    EXPECT_EQ(lastHeartScoreChangedPushSchedulingDate(*defaults),
              calendar.date({.year = 2026, .month = 3, .day = 15}))
        << "every opening writes the day anew";
}

TEST_F(DetailScreenTest, TheShareButtonShowsOnlyWhileTheMeasurementsSegmentIsSelected) {
    struct Case {
        const char* name;
        std::optional<int> index;
        bool hidden;
    };
    // Without a starting index the button stays visible: it is hidden for the activities segment,
    // not for the lack of a selection.
    const Case cases[] = {{"measurements", 0, false}, {"activities", 1, true}, {"no index", std::nullopt, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto screen = open(DetailType::viewAllMeasurements(c.index, {measurement("a", 0)}, {}));
        EXPECT_EQ(screen->shareNavButton->isButtonHidden(), c.hidden);
        // The bar item and the button inside it each have a hidden state, and the two must agree.
        EXPECT_EQ(screen->shareNavButton->button->isHidden(), c.hidden);
    }

    // Starts on the activities so that the first tap is a real change; tapping the selected
    // segment would send nothing.
    const auto screen = open(DetailType::viewAllMeasurements(1, {measurement("a", 0)}, {}));
    tapSegment(0);
    ASSERT_EQ(screen->selectedTab(), 0);
    EXPECT_FALSE(screen->shareNavButton->isButtonHidden());
    EXPECT_FALSE(screen->shareNavButton->button->isHidden());
    tapSegment(1);
    ASSERT_EQ(screen->selectedTab(), 1);
    EXPECT_TRUE(screen->shareNavButton->isButtonHidden());
    EXPECT_TRUE(screen->shareNavButton->button->isHidden());
    // The refresh carries no index and one new measurement. The count of 2 proves that it was
    // taken in before the button is checked.
    refresh.onNext(DetailType::viewAllMeasurements(std::nullopt, {measurement("b", 1)}, {}));
    advance(1);
    ASSERT_EQ(screen->type().measurements.size(), 2u);
    EXPECT_TRUE(screen->shareNavButton->isButtonHidden()) << "a refresh keeps the segment";
}

TEST_F(DetailScreenTest, ForceCloseEmptiesTheBloodPressurePageAndPopsEveryOtherPage) {
    const auto pressures = open(DetailType::viewAllBloodPressures({{"A", Date::now(), 120, 80}}));
    EXPECT_FALSE(pressures->rootView()->bloodPressuresView->collectionView()->isHidden());
    // The blood-pressure page reacts to an empty list by staying on the stack and changing to its
    // empty view, as it can still be used without entries.
    forceClose.onNext({});
    advance(1);
    EXPECT_EQ(navigation->topViewController(), pressures);
    EXPECT_TRUE(pressures->type().bloodPressures.empty());
    EXPECT_TRUE(pressures->rootView()->bloodPressuresView->collectionView()->isHidden());
    EXPECT_FALSE(pressures->rootView()->bloodPressuresView->emptyView->isHidden());

    for (const auto& type : {DetailType::viewAllTrends({}), DetailType::viewAllHeartScore()}) {
        const auto screen = open(type);
        // Makes sure the screen is on top, loaded and inside the stack before the event, so that a
        // different top afterwards is the result of the forced close.
        ASSERT_EQ(navigation->topViewController(), screen);
        ASSERT_TRUE(screen->isViewLoaded());
        ASSERT_EQ(screen->navigationController(), navigation);
        forceClose.onNext({});
        advance(1);
        EXPECT_NE(navigation->topViewController(), screen);
    }
}

TEST_F(DetailScreenTest, ARefreshOnlyAddsAndADeletionRemovesEveryEntryWithTheId) {
    // Entries are given as b at 2 h, a at 1 h and b at 3 h: unsorted, and with one id twice. The
    // first refresh must leave exactly this order alone.
    const auto screen = open(DetailType::viewAllMeasurements(
        0, {measurement("b", 2), measurement("a", 1), measurement("b", 3)}, {}));
    std::vector<std::string> deleted;
    screen->measurementItemDeletedSubject.asObservable()
        .subscribe([&](const HealthVariability& m) { deleted.push_back(m.id); })
        .disposed(bag);
    refresh.onNext(DetailType::viewAllMeasurements(std::nullopt, {measurement("a", 1)}, {}));
    advance(1);
    EXPECT_EQ(ids(screen->type().measurements), (std::vector<std::string>{"b", "a", "b"}))
        << "only known entries: not even the order changes";
    refresh.onNext(DetailType::viewAllTrends({measurement("c", 0)}));
    advance(1);
    EXPECT_EQ(screen->type().measurements.size(), 3u) << "another case is ignored";
    refresh.onNext(DetailType::viewAllMeasurements(std::nullopt, {measurement("c", 0)}, {}));
    advance(1);
    // One unknown entry is enough to have the whole list sorted by date, oldest first: c at 0 h, a
    // at 1 h, then the two b at 2 h and 3 h.
    EXPECT_EQ(ids(screen->type().measurements), (std::vector<std::string>{"c", "a", "b", "b"}));

    // The id alone decides, so the b at 3 h goes too, although the deleted record is dated 2 h.
    // The subject still reports a single deletion.
    screen->handleMeasurementDeleted(measurement("b", 2));
    EXPECT_EQ(ids(screen->type().measurements), (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(deleted, std::vector<std::string>{"b"});
}

// Close is sent both when the screen is covered and when it is removed, so a subscriber cannot
// take it to mean that the screen is gone. The first pop just brings the screen back and adds
// nothing to the count.
TEST_F(DetailScreenTest, EveryDisappearanceSendsClose) {
    const auto screen = open(DetailType::viewAllTrends({}));
    int closes = 0;
    screen->closeSubject.asObservable().subscribe([&](std::monostate) { ++closes; }).disposed(bag);
    navigation->pushViewController(Foundation::makeShared<UIViewController>(), false);
    advance(1);
    EXPECT_EQ(closes, 1) << "a screen pushed on top";
    navigation->popViewController(false);
    advance(1);
    navigation->popViewController(false);
    advance(1);
    EXPECT_EQ(closes, 2);
}

TEST_F(DetailScreenTest, TrendSegmentsRebuildTheCardsAndOnlyUserPicksAreTracked) {
    const auto screen = open(DetailType::viewAllTrends({measurement("one", 0, 0.4)}));
    const auto& trends = screen->rootView()->trendsView;
    EXPECT_EQ(trends->segmentedControl->selectedSegmentIndex(), 0);
    EXPECT_EQ(trackedSwitches("latest"), 0) << "the index set in code sends nothing";
    const auto& cards = *trends->unlockView;
    // A single measurement makes one period. The summary can show that as bars, whereas the energy
    // card needs more than one and shows its empty state.
    EXPECT_FALSE(cards.summaryView->graphView->isHidden()) << "one period: the summary draws";
    EXPECT_TRUE(cards.energyView->graphView->isHidden());
    EXPECT_FALSE(cards.energyView->noMeasurementView->isHidden());
    const auto point = DashboardView::DetailView::TrendsSummaryView::makeChartItem(
        {Date(), "", {measurement("x", 0, 0.4)}});
    // The three inputs are 0.4 and are raised to 1, so that a bar stays visible for very small
    // values.
    EXPECT_EQ(point.values, (std::vector<double>{1, 1, 1})) << "each bar at least 1";

    // Thirty hours apart, the two measurements fall on different days, so the days segment has two
    // periods and the energy card can draw its chart.
    trends->healthVariabilities = {measurement("a", 0), measurement("b", 30)};
    // Calling the handler directly stands for a user's pick. The second call repeats the selection
    // and is tracked again, but its rebuild must replace the first chart.
    trends->segmentChanged(1);
    trends->segmentChanged(1);
    EXPECT_EQ(cards.energyView->graphView->subviews().size(), 1u) << "one chart after two rebuilds";
    EXPECT_FALSE(cards.energyView->graphView->isHidden());
    EXPECT_EQ(trackedSwitches("days"), 2);
    // The segment was days before these calls, so finding latest afterwards shows that the
    // selection was changed by an index outside the range.
    trends->segmentChanged(-1);
    trends->segmentChanged(7);
    EXPECT_EQ(trends->selectedSegment, DashboardView::DetailView::TrendSegmentType::latest);
    EXPECT_EQ(trackedSwitches("latest"), 1) << "a negative index sends nothing, 4 and more is latest";
}

} // namespace detail_screen_test
