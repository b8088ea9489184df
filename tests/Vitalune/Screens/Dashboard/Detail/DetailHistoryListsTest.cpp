// The history overview and its two lists: month sections (a month in two years, December before
// January, a night filed by its end), the starting segment applied once, the user's segment
// picks, row taps across sections, the swipe's action sheet with its delete and cancel, the
// sizes of rows, headers and insets, the refresh spinner, and the typed dequeue's stop.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Measurements/Activity/Dashboard+DetailView+Overview+Activities+Content+Cell.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Measurements/Dashboard+DetailView+Overview.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Measurements/Measurements/Dashboard+DetailView+Overview+Measurements+Content+Cell.hpp"

#include "../../../Reusable/ToolkitTestSupport.hpp"

#include "Foundation/NotificationCenter.hpp"
#include "Rx/DisposeBag.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UICollectionViewFlowLayout.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UISwipeGestureRecognizer.hpp"
#include "UIKit/UIViewController.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/ReusableCell.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info+Item.hpp"

#include <string>
#include <vector>

namespace detail_history_lists_test {

using namespace DashboardView::DetailView;
using Foundation::Date;

// 15 March 2024, 12:00 UTC, plus days.
Date march15(double days = 0) {
    // The offset may be negative or a fraction: -30 gives 14 February, and -0.7 goes back 16.8
    // hours to 14 March, 19:12. Starting from noon keeps whole-day steps well away from midnight,
    // where a month could change.
    return Date::fromTimeIntervalSince1970(1710504000 + 86400 * days);
}

// The interval count stays unset, so a row built from this shows no line about left-out intervals
// unless a test fills it in.
HealthVariability measurement(std::string id, Date date) {
    HealthVariability item;
    item.id = std::move(id);
    item.date = date;
    item.bpm.mean = 60;
    return item;
}

// Lasts half an hour, so a workout that starts at noon begins and ends in the same month.
HKWorkoutItem workout(std::string id, Date start) {
    HKWorkoutItem item;
    item.id = std::move(id);
    item.name = "Running";
    item.deviceType = "Watch6,1";
    item.startDate = start;
    item.endDate = start.addingTimeInterval(1800);
    return item;
}

// A watch night from `start` to `end`.
std::shared_ptr<HKSleepHeartRate> night(Date start, Date end) {
    // One sleep stage fills the whole interval, so the range and its single stage have the same
    // start and end.
    HKSleepRange range{
        {},
        {start, end},
        {{SampleDeviceType::AppleWatch, {{HKSleepGroupType::Stage::asleepCore, {start, end}}}}}};
    return Foundation::makeShared<HKSleepHeartRate>(std::nullopt, range);
}

// Works for the sections of both lists, as it needs nothing but a `title`. The order is kept,
// which lets a test compare the sequence of months directly.
template <class Section> std::vector<std::string> titles(const std::vector<Section>& sections) {
    std::vector<std::string> out;
    for (const auto& section : sections)
        out.push_back(section.title);
    return out;
}

// Counts console lines that begin with the tracking prefix and hold both the event name and the
// type in quotes. The quotes keep a longer word that merely contains the type from matching.
int trackedDeletions(const std::string& type) {
    int count = 0;
    for (const auto& line : Foundation::Console::shared().lines())
        if (line.rfind("[TRACK EVENT]: ", 0) == 0 &&
            line.find("Measurement_deleted") != std::string::npos &&
            line.find("\"" + type + "\"") != std::string::npos)
            ++count;
    return count;
}

// Hosts the overview in a real view controller, since the delete sheet is presented from one and
// `sheet()` finds it there. `published` records what the overview reports about its segment: true
// for measurements, false for activities.
class DetailHistoryListsTest : public ToolkitViewTest {
protected:
    void SetUp() override {
        ToolkitViewTest::SetUp();
        // Month titles and boundaries depend on the time zone and the locale, so both are fixed
        // before the overview exists. In another zone a record near midnight could land in a
        // different month.
        Foundation::TimeZone::setCurrent(Foundation::TimeZone::utc());
        Foundation::Locale::setCurrent(Foundation::Locale("en_US"));
        controller = Foundation::makeShared<UIViewController>();
        window->setRootViewController(controller);
        // One test runs TearDown and SetUp again on the same object, so values left from the
        // previous round must be dropped here.
        published.clear();
        overview = make<Overview>();
        controller->view()->addSubview(overview);
        overview->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
        // Subscribed before the first configure, because that call may already send the starting
        // segment.
        overview->measurementSectionSelectedSubject.asObservable()
            .subscribe([this](bool value) { published.push_back(value); })
            .disposed(bag);
        show();
    }
    void TearDown() override {
        // The subscription writes to `published` through `this`, so it ends before the views are
        // released.
        bag = Rx::DisposeBag();
        overview.reset();
        controller.reset();
        ToolkitViewTest::TearDown();
    }
    // Layout runs before and after the pending work, so that rows produced by the new data exist
    // and have their frames when a test reads them. Tests call this again on the same overview to
    // check what a later configure changes.
    void configure(std::optional<int> index, std::vector<HealthVariability> items,
                   std::vector<HKActivityItem> activities = {}) {
        overview->configure(index, items, activities, nullptr);
        show();
        run();
        show();
    }
    [[nodiscard]] std::shared_ptr<MeasurementsContentView> list() const {
        return overview->measurementsView->contentView;
    }
    // Null when the path has no visible row or the row is of another class, so tests assert on the
    // result before they depend on it for the first time.
    std::shared_ptr<MeasurementsContentView::Cell> cell(int section, int item) {
        return std::dynamic_pointer_cast<MeasurementsContentView::Cell>(
            list()->collectionView()->cellForItem({section, item}));
    }
    // Null while nothing is presented, which is how the tests tell that the sheet has been
    // dismissed.
    std::shared_ptr<UIAlertController> sheet() const {
        return std::dynamic_pointer_cast<UIAlertController>(controller->presentedViewController());
    }

    std::shared_ptr<UIViewController> controller;
    std::shared_ptr<Overview> overview;
    std::vector<bool> published;
    Rx::DisposeBag bag;
};

// The grouping needs no views, so this test stands outside the fixture and starts and ends the
// process itself. It must set the time zone and locale too, because the expected titles and month
// starts hold for UTC and US English.
TEST(DetailHistorySectionsTest, MonthsNewestFirstAcrossYearsAndANightFiledByItsEnd) {
    Foundation::Process::launch();
    Foundation::TimeZone::setCurrent(Foundation::TimeZone::utc());
    Foundation::Locale::setCurrent(Foundation::Locale("en_US"));
    // The input is deliberately out of order. Counted from 15 March 2024, -10 is 5 March, -70 is 5
    // January, -80 is 26 December 2023 and -366 is 15 March 2023, as a leap day lies between.
    // Grouping by month number alone would merge the two Marches, and sorting by it would put
    // December 2023 above January 2024.
    const auto measurements = MeasurementsContentView::sections(
        {measurement("mar 2023", march15(-366)), measurement("mar 2024 early", march15(-10)),
         measurement("dec 2023", march15(-80)), measurement("jan 2024", march15(-70)),
         measurement("mar 2024 late", march15())});
    EXPECT_EQ(titles(measurements), (std::vector<std::string>{"MARCH 2024", "JANUARY 2024",
                                                              "DECEMBER 2023", "MARCH 2023"}));
    ASSERT_EQ(measurements[0].items.size(), 2u);
    EXPECT_EQ(measurements[0].items[0].id, "mar 2024 late") << "newest first";
    EXPECT_EQ(measurements[0].date, Date::fromTimeIntervalSince1970(1709251200))
        << "1 March, 00:00";
    EXPECT_EQ(measurements[0].with({}).date, measurements[0].date) << "rebuilt, the month stays";

    // 31 March 22:00 to 1 April 06:00: the night ends in April. Two workouts at one instant keep
    // their order.
    const auto lastOfMarch = Date::fromTimeIntervalSince1970(1711922400);
    // The night stands between the two workouts in the input, so the March section is put together
    // from entries that were not neighbours.
    const auto activities = ActivitiesContentView::sections(
        {HKActivityItem(nullptr, workout("first", march15())),
         HKActivityItem(night(lastOfMarch, lastOfMarch.addingTimeInterval(8 * 3600)), std::nullopt),
         HKActivityItem(nullptr, workout("second", march15()))});
    EXPECT_EQ(titles(activities), (std::vector<std::string>{"APRIL 2024", "MARCH 2024"}));
    ASSERT_EQ(activities[1].items.size(), 2u);
    // An entry that has just a workout takes its identity from the workout's id, which makes the
    // order checkable.
    EXPECT_EQ(activities[1].items[0].identity(), "first");
    EXPECT_EQ(activities[1].items[1].identity(), "second");
    Foundation::Process::terminate();
}

// The loop needs a fresh overview for each case, because a starting index counts once in an
// overview's life. It therefore runs TearDown and SetUp by hand; the framework's own final
// TearDown pairs with the last of these SetUps.
TEST_F(DetailHistoryListsTest, TheStartingIndexIsAppliedOnceAndBothListsAreFilled) {
    struct Case {
        const char* name;
        std::optional<int> index;
        bool measurementsShown;
        bool activitiesShown;
        std::vector<bool> published;
    };
    // Without an index neither list is shown and nothing is published, but both lists still
    // receive their items.
    const Case cases[] = {{"measurements", 0, true, false, {true}},
                          {"activities", 1, false, true, {false}},
                          {"no index", std::nullopt, false, false, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        configure(c.index, {measurement("a", march15())},
                  {HKActivityItem(nullptr, workout("w", march15()))});
        EXPECT_EQ(!overview->measurementsView->isHidden(), c.measurementsShown);
        EXPECT_EQ(!overview->activitiesView->isHidden(), c.activitiesShown);
        EXPECT_EQ(published, c.published);
        // A segmented control reports -1 when no segment is selected.
        EXPECT_EQ(overview->segmentedControl->selectedSegmentIndex(), c.index.value_or(-1));
        EXPECT_EQ(overview->measurementsView->contentView->items.value().size(), 1u);
        EXPECT_EQ(overview->activitiesView->contentView->items.value().size(), 1u);
    }
    // The overview left by the loop is the one from the last case, which had no index. Its
    // starting index is therefore still unused, and this 0 is applied in full: the measurements
    // appear.
    configure(0, {measurement("a", march15())});
    published.clear();
    // Now the index has been used. The control moves to 1, but the visible list stays and nothing
    // is published. Since this call brings no measurements, the visible part changes to its empty
    // view.
    configure(1, {});
    EXPECT_EQ(overview->segmentedControl->selectedSegmentIndex(), 1);
    EXPECT_FALSE(overview->measurementsView->isHidden())
        << "a later index only moves the selection";
    EXPECT_TRUE(published.empty());
    EXPECT_FALSE(overview->measurementsView->emptyView->isHidden())
        << "no measurements: the empty view";
    EXPECT_TRUE(overview->measurementsView->contentView->isHidden());
    EXPECT_EQ(overview->measurementsView->contentView->items.value().size(), 1u)
        << "the hidden list keeps what it showed";
}

TEST_F(DetailHistoryListsTest, UserPicksSwitchTheListsAndTheSelectedSegmentSendsNothing) {
    configure(0, {measurement("a", march15())});
    const auto frame =
        overview->segmentedControl->convert(overview->segmentedControl->bounds(), nullptr);
    // The control has two equal segments, so a quarter and three quarters of its width are their
    // centres.
    UIInput::tap(window, {frame.minX() + frame.size.width * 0.25, frame.midY()});
    run();
    // The single true comes from the starting segment in `configure`, not from the tap.
    EXPECT_EQ(published, std::vector<bool>{true}) << "the selected segment again: nothing";
    UIInput::tap(window, {frame.minX() + frame.size.width * 0.75, frame.midY()});
    run();
    EXPECT_EQ(published, (std::vector<bool>{true, false}));
    EXPECT_TRUE(overview->measurementsView->isHidden());
    EXPECT_FALSE(overview->activitiesView->isHidden());
}

TEST_F(DetailHistoryListsTest, RowTapsGiveTheirRecordsAcrossSectionsAndAPathOutsideGivesNothing) {
    // -30 days is 14 February. March is the newer month and becomes section 0, so the February
    // record is at (1, 0) although it comes first in the input.
    configure(0, {measurement("feb", march15(-30)), measurement("mar", march15())});
    std::vector<std::string> tapped;
    overview->measurementItemSelected()
        .subscribe([&](const HealthVariability& m) { tapped.push_back(m.id); })
        .disposed(bag);
    ASSERT_TRUE(cell(1, 0));
    UIInput::tap(cell(1, 0));
    UIInput::tap(cell(0, 0));
    run();
    EXPECT_EQ(tapped, (std::vector<std::string>{"feb", "mar"}));
    // Lookups past the last section, past the last row and at a negative section give an empty
    // result instead of reading outside the arrays.
    EXPECT_FALSE(list()->item({2, 0}));
    EXPECT_FALSE(list()->item({0, 1}));
    EXPECT_FALSE(list()->item({-1, 0}));
}

TEST_F(DetailHistoryListsTest, RowsHeadersAndInsetsKeepTheirSizes) {
    // Both dates fall in March, which puts the rows in one section where the spacing between them
    // can be measured.
    configure(0, {measurement("a", march15()), measurement("b", march15(-1))});
    const auto row = cell(0, 0);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->frame().size.height, 64);
    const auto header =
        std::dynamic_pointer_cast<Header>(list()->collectionView()->supplementaryView(
            UICollectionElementKind::sectionHeader, {0, 0}));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->frame().size.height, 52);
    EXPECT_EQ(header->titleLabel->text(), "MARCH 2024");
    // The 52-point header places its title 24 points down, leaving the gap above the month inside
    // the header itself.
    EXPECT_EQ(header->titleLabel->frame().origin.y, 24);
    EXPECT_EQ(cell(0, 1)->frame().minY() - row->frame().maxY(), 4) << "line spacing";
    // The bottom inset depends on the device: 95 points with a notch and 75 without.
    EXPECT_EQ(list()->collectionView()->contentInset().bottom, Device::hasNotch() ? 95 : 75);
    EXPECT_EQ(list()->collectionView()->contentInset().top, 5);
    EXPECT_TRUE(row->measurementView->sourceView->indicatorView->isHidden());
    // The identifier is the bare class name, so the nested cells of both lists share it. That
    // works because each list registers its cell with its own collection view.
    EXPECT_EQ(reuseIdentifier<MeasurementsContentView::Cell>(), "Cell");
    EXPECT_EQ(reuseIdentifier<ActivitiesContentView::Cell>(), "Cell");
}

TEST_F(DetailHistoryListsTest, ARowThatLeftIntervalsOutSaysHowManyOnALineOfItsOwn) {
    // Newest first: 13 of 100 left out, none left out, the count not kept (an import).
    auto shifted = measurement("shifted", march15());
    // The total comes first and the number left out second, so {100, 13} reads as "13 of 100".
    shifted.intervalCount = HealthVariability::IntervalCount{100, 13};
    auto clean = measurement("clean", march15(-1));
    clean.intervalCount = HealthVariability::IntervalCount{100, 0};
    configure(0, {shifted, clean, measurement("imported", march15(-2))});
    const auto first = cell(0, 0);
    ASSERT_TRUE(first);
    const auto& label = first->measurementView->leftOutLabel;
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->text(), "Intervals left out: 13 of 100");
    // The extra line adds 18 points, giving 82. The row grows instead of squeezing the columns,
    // whose height is checked further down.
    EXPECT_EQ(first->frame().size.height, 64 + 18) << "a line higher";
    // The line lies under the columns, inside the row.
    const auto& view = *first->measurementView;
    // Converted to the measurement view's coordinates, because the columns' frame is given in them
    // and the two are compared.
    const auto line = label->convert(label->bounds(), &view);
    const auto columns = view.stackView->frame();
    EXPECT_GE(line.minY(), columns.maxY());
    EXPECT_LE(line.maxY(), view.bounds().maxY() - 8);
    EXPECT_GT(line.height(), 12);
    EXPECT_NEAR(columns.height(), 40, 0.5) << "the columns as high as in any row";
    // Row 1 has a count with zero left out and row 2 has no count at all. Both must look like an
    // ordinary row.
    for (const int item : {1, 2}) {
        SCOPED_TRACE(item);
        const auto other = cell(0, item);
        ASSERT_TRUE(other);
        EXPECT_TRUE(other->measurementView->leftOutLabel->isHidden());
        EXPECT_EQ(other->frame().size.height, 64);
    }
    EXPECT_EQ(cell(0, 1)->frame().minY() - first->frame().maxY(), 4) << "line spacing";
}

// One row goes through the three ways a sheet can end: cancel, a return to the foreground, and
// delete. The steps build on each other, as each leaves the swipe open or closed for the next one.
TEST_F(DetailHistoryListsTest, TheSheetDeletesOnceCancelClosesTheSwipeAndTheForegroundDismisses) {
    configure(0, {measurement("a", march15())});
    std::vector<std::string> deleted;
    list()
        ->deleteSubject.asObservable()
        .subscribe([&](const HealthVariability& m) { deleted.push_back(m.id); })
        .disposed(bag);
    // A flick from three quarters of the row, clear of the leftmost fifth that would expand it.
    const auto swipeLeft = [&] {
        const auto row = cell(0, 0);
        const CGPoint from{row->bounds().width() * 0.75, row->bounds().height() / 2};
        UIInput::pan(row, from, {from.x - 120, from.y}, 0.1, 4);
    };
    // Swipes, waits for the button to come to rest, taps it and waits for the sheet. A failed
    // assertion here leaves just the lambda, so the code after the call still runs.
    const auto swipeOpen = [&] {
        swipeLeft();
        advance(1);
        show();
        ASSERT_EQ(cell(0, 0)->actionButtons().size(), 1u);
        EXPECT_EQ(cell(0, 0)->actionButtons().front()->accessibilityIdentifier(), "swipe.delete");
        UIInput::tap(cell(0, 0)->actionButtons().front());
        advance(1);
        ASSERT_TRUE(sheet());
    };
    // The opposite direction is tried first, while the row is still closed, so that buttons found
    // later can only come from the left swipe.
    UIInput::swipe(cell(0, 0)->measurementView, UISwipeGestureRecognizer::Direction::right);
    advance(1);
    EXPECT_TRUE(cell(0, 0)->actionButtons().empty()) << "nothing on the left";

    swipeOpen();
    EXPECT_EQ(sheet()->preferredStyle(), UIAlertControllerStyle::actionSheet);
    EXPECT_EQ(sheet()->title(), localized("measurement_delete_title"));
    EXPECT_EQ(sheet()->message(), localized("measurement_delete_message"));
    // Cancel runs a handler that closes the swipe, so the offset returns to 0 once the animation
    // is over.
    EXPECT_TRUE(sheet()->tapAction(localized("common_words_cancel")));
    advance(1);
    EXPECT_EQ(cell(0, 0)->swipeOffset(), 0);

    // The steps of `swipeOpen` are written out here because the picture has to be taken between
    // the swipe and the tap, while the button is uncovered.
    swipeLeft();
    advance(1);
    show();
    {
        const auto& button = cell(0, 0)->actionButtons().front();
        const auto picture = UIViewRendering::image(*window);
        ASSERT_TRUE(picture);
        // The pixel is read 6 points in from the button's corner, where its background shows.
        const auto action = button->convert(button->bounds(), nullptr);
        EXPECT_TRUE(
            pixelIs(*picture, {action.minX() + 6, action.minY() + 6}, *UIColor::make("#F25568")));
        UIViewRendering::writePNG(*window, "history-swiped.png", 2);
        UIInput::tap(button);
        advance(1);
        ASSERT_TRUE(sheet());
    }
    // Returning to the foreground takes the sheet away without running either action. Hence there
    // is no deletion and no tracked event, and the row keeps its negative offset.
    Foundation::NotificationCenter::defaultCenter()->post(
        UIApplicationLifecycle::willEnterForegroundNotification);
    advance(1);
    EXPECT_FALSE(sheet()) << "dismissed without an action";
    EXPECT_LT(cell(0, 0)->swipeOffset(), 0) << "no cancel ran: the swipe stays open";
    EXPECT_TRUE(deleted.empty());
    EXPECT_EQ(trackedDeletions("measurement"), 0);

    // The swipe was left open above, so it is closed without animation to let `swipeOpen` start
    // from a resting row.
    cell(0, 0)->setSwipeOffset(0, false);
    swipeOpen();
    EXPECT_TRUE(sheet()->tapAction(localized("common_words_delete")));
    advance(1);
    EXPECT_EQ(deleted, std::vector<std::string>{"a"});
    EXPECT_EQ(trackedDeletions("measurement"), 1);
    // Deleting only announces the record. The list does not remove the row itself; it waits for
    // new data.
    EXPECT_EQ(list()->items.value().size(), 1u) << "the row stays until the owner configures";
}

TEST_F(DetailHistoryListsTest, TheRefreshSpinnerEndsAfterASecondAndChangesNothing) {
    EXPECT_FALSE(list()->collectionView()->refreshControl()) << "none before the first list";
    configure(0, {measurement("a", march15())});
    const auto& control = list()->collectionView()->refreshControl();
    ASSERT_TRUE(control);
    // Starting a refresh control in code does not send its value-changed action as a pull by the
    // user would, so the action is sent by hand.
    control->beginRefreshing();
    control->sendActions(UIControlEvents::valueChanged);
    advance(0.9);
    EXPECT_TRUE(control->isRefreshing());
    // 0.9 s and 0.2 s make 1.1 s in total, just past the second after which the spinner ends.
    advance(0.2);
    EXPECT_FALSE(control->isRefreshing());
    EXPECT_EQ(list()->items.value().size(), 1u);
}

TEST_F(DetailHistoryListsTest, AnEntryWithBothRecordsShowsTheWorkoutAndOneWithNeitherAnEmptyRow) {
    // The first entry has both a night and a workout, the second neither. The first is expected to
    // show the workout card, the second a row with nothing in it.
    configure(1, {},
              {HKActivityItem(night(march15(-1), march15(-0.7)), workout("w", march15())),
               HKActivityItem(nullptr, std::nullopt)});
    const auto& activities = overview->activitiesView->contentView;
    std::vector<bool> workoutCards;
    int emptyRows = 0;
    ASSERT_EQ(activities->collectionView()->numberOfSections(), 2)
        << "the empty entry is dated now";
    // The rows are sorted by what they hold, not by section number, so the check does not depend
    // on which section comes first.
    for (int section = 0; section < 2; ++section) {
        const auto row = std::dynamic_pointer_cast<ActivitiesContentView::Cell>(
            activities->collectionView()->cellForItem({section, 0}));
        ASSERT_TRUE(row);
        // An entry without records still takes up a row, but nothing is added to its content view.
        if (row->contentView()->subviews().empty()) {
            ++emptyRows;
            continue;
        }
        const auto card =
            std::dynamic_pointer_cast<DashboardView::ActivityView::InfoView::ItemView>(
                row->contentView()->subviews().front());
        ASSERT_TRUE(card);
        workoutCards.push_back(card->isWorkout);
    }
    EXPECT_EQ(workoutCards, std::vector<bool>{true});
    EXPECT_EQ(emptyRows, 1);
}

namespace {
// Registered below under "Cell", the name the typed dequeue derives for the other class, so the
// lookup finds a view of the wrong type.
class OtherCell : public UICollectionViewCell {};
class Cell : public UICollectionViewCell {};
} // namespace

// The threadsafe style runs the statement in a newly started child process, so launching the
// process and stopping it there leave the other tests untouched. The pattern is a regular
// expression, hence the escaped full stop.
TEST(ReusableCellDeathTest, ADequeueOfAnotherClassUnderTheNameStops) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Foundation::Process::launch();
            auto view = Foundation::makeShared<UICollectionView>(
                CGRect{0, 0, 100, 100}, Foundation::makeShared<UICollectionViewFlowLayout>());
            view->registerClass<OtherCell>("Cell");
            (void)dequeueReusableCell<Cell>(*view, {0, 0});
        },
        "Could not dequeue reusable cell with Cell reuse identifier\\.");
}

} // namespace detail_history_lists_test
