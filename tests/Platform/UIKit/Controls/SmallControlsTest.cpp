/*
 * Checks switches, page controls, pickers, date pickers, the spinner, haptics and URL opening,
 * mostly by comparing what code sets with what a person does. Setters and reloads move a control
 * silently and within its range, while taps, drags and pick calls also notify the targets or
 * delegate. Tests therefore keep a counter or a list of picks beside the control and check both
 * after each step. Date wheel cases start again from a known date, and the URL test has to run the
 * main loop before its results exist.
 */
#include "ControlsFixture.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/Clock.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIActivityIndicatorView.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIDatePicker.hpp"
#include "UIKit/UIImpactFeedbackGenerator.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIPageControl.hpp"
#include "UIKit/UIPickerView.hpp"
#include "UIKit/UISwitch.hpp"

#include <vector>

namespace {

class SmallControlsTest : public ControlsTest {};

// Each control has its own counter, so a call too many from a setter is noticed at once.
TEST_F(SmallControlsTest, SwitchAndPageControlReportOnlyWhatAPersonChanges) {
    auto toggle = add<UISwitch>(CGRect{20, 100, 51, 31});
    auto pages = add<UIPageControl>(CGRect{20, 200, 200, 26});
    int toggles = 0;
    int pageChanges = 0;
    toggle->addTarget(UIControlEvents::valueChanged, [&] { ++toggles; });
    pages->addTarget(UIControlEvents::valueChanged, [&] { ++pageChanges; });
    EXPECT_EQ(toggle->intrinsicContentSize(), (CGSize{51, 31}));

    toggle->setOn(true);
    EXPECT_EQ(toggles, 0);
    // The switch was on, so the tap turns it off; this change comes from a person and is counted.
    UIInput::tap(toggle);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(toggles, 1);

    pages->setNumberOfPages(3);
    // With three pages the indexes run from 0 to 2, so 7 is brought down to 2.
    pages->setCurrentPage(7);
    EXPECT_EQ(pages->currentPage(), 2);
    // The control spans x 20 to 220 with its middle at 120, so 200 asks for the next page and 40
    // for the previous one. A tap that cannot move the page reports nothing.
    UIInput::tap(window, CGPoint{200, 213}); // right half: already on the last page
    EXPECT_EQ(pageChanges, 0);
    UIInput::tap(window, CGPoint{40, 213}); // left half
    EXPECT_EQ(pages->currentPage(), 1);
    EXPECT_EQ(pageChanges, 1);
    // Fewer pages pull the current one back into range: page 1 becomes 0.
    pages->setNumberOfPages(1);
    EXPECT_EQ(pages->currentPage(), 0);
    pages->setHidesForSinglePage(true);
    EXPECT_TRUE(pages->isHidden());
}

// Plays both data source and delegate, with a first wheel whose length a test can change and a
// second fixed at three rows.
struct Wheels : UIPickerViewDataSource, UIPickerViewDelegate {
    int numberOfComponents(UIPickerView&) override { return 2; }
    int numberOfRowsInComponent(UIPickerView&, int component) override {
        return component == 0 ? rows : 3;
    }
    std::optional<std::string> titleForRow(UIPickerView&, int row, int) override {
        // Titles start at 18 on both wheels, so row 2 reads "20".
        return std::to_string(row + 18);
    }
    void didSelectRow(UIPickerView&, int row, int component) override {
        // Records row first, then component, in the order the picks came.
        picked.push_back({row, component});
    }
    // Changing this does nothing visible by itself; the tests reload the picker afterwards to make
    // it look again.
    int rows = 100;
    std::vector<std::pair<int, int>> picked;
};

TEST_F(SmallControlsTest, PickerKeepsSelectionsInRangeAndTellsOnlyOfPicks) {
    auto picker = add<UIPickerView>(CGRect{0, 300, 390, 216});
    auto wheels = Foundation::makeShared<Wheels>();
    picker->setDelegate(wheels);
    picker->setDataSource(wheels);
    EXPECT_EQ(picker->numberOfComponents(), 2);
    EXPECT_EQ(picker->title(2, 0), "20");

    picker->selectRow(50, 0);
    // The second wheel has rows 0 to 2, so 9 ends up as 2. Neither selection reaches the delegate,
    // as both come from code.
    picker->selectRow(9, 1);
    EXPECT_EQ(picker->selectedRow(0), 50);
    EXPECT_EQ(picker->selectedRow(1), 2);
    EXPECT_TRUE(wheels->picked.empty());

    // Unlike selectRow, this stands for a person's choice and is passed on to the delegate.
    picker->pick(60, 0);
    EXPECT_EQ(wheels->picked, (std::vector<std::pair<int, int>>{{60, 0}}));

    // Row 60 no longer exists among ten rows, so the reload moves the selection to the last one,
    // 9.
    wheels->rows = 10;
    picker->reloadComponent(0);
    EXPECT_EQ(picker->selectedRow(0), 9);
    wheels->rows = 0;
    picker->reloadAllComponents();
    // An empty wheel has no selection and answers -1, the same answer as for component 5, which
    // does not exist.
    EXPECT_EQ(picker->selectedRow(0), -1);
    EXPECT_EQ(picker->selectedRow(5), -1);
}

TEST_F(SmallControlsTest, AWheelFollowsADraggingFingerAndTellsOfTheRowItStopsOn) {
    auto picker = add<UIPickerView>(CGRect{0, 300, 390, 216});
    auto wheels = Foundation::makeShared<Wheels>();
    picker->setDelegate(wheels);
    picker->setDataSource(wheels);
    picker->selectRow(50, 0);
    // The left wheel, up by three rows of 32 points: three rows on.
    UIInput::pan(picker, {97, 108}, {97, 108 - 3 * 32}, 0.3);
    EXPECT_EQ(picker->selectedRow(0), 53);
    // Rows 51 and 52 passed by on the way, yet the delegate hears just once, of the row the wheel
    // stopped on.
    EXPECT_EQ(wheels->picked, (std::vector<std::pair<int, int>>{{53, 0}}));
    // The right wheel, down past its first row: it stops there.
    UIInput::pan(picker, {292, 60}, {292, 200}, 0.3);
    // The drag is 140 points long but the wheel was already at its first row, so it stays at 0,
    // and the left wheel is not disturbed.
    EXPECT_EQ(picker->selectedRow(1), 0);
    EXPECT_EQ(picker->selectedRow(0), 53);
    // A drag that comes back to its row tells nothing.
    wheels->picked.clear();
    // The finger works in window coordinates while the point is given in the picker's, so it has
    // to be converted: (97, 108) becomes (97, 408).
    auto finger = UIInput::touchDown(window, picker->convert(CGPoint{97, 108}, nullptr));
    // Sixty-four points are two rows of 32, from 53 to 55. The finger stays down so the way back
    // belongs to the same drag.
    finger.drag({0, -64}, 0.2, 5);
    EXPECT_EQ(picker->selectedRow(0), 55) << "the wheel turns while the finger moves";
    finger.drag({0, 64}, 0.2, 5);
    finger.lift();
    EXPECT_EQ(picker->selectedRow(0), 53);
    EXPECT_TRUE(wheels->picked.empty());
}

TEST_F(SmallControlsTest, DatePickerStaysWithinItsBoundsAndRoundsPicks) {
    auto picker = add<UIDatePicker>(CGRect{0, 300, 390, 216});
    int changes = 0;
    picker->addTarget(UIControlEvents::valueChanged, [&] { ++changes; });
    // Cuts the number down to a multiple of 86400 and adds half a day: 799977600 + 43200 =
    // 800020800. That is also a multiple of 900, so noon and the hour after it already fit the 15
    // minute steps used below.
    const Foundation::Date noon{800000000 - 800000000 % 86400 + 43200};
    picker->setMinimumDate(noon);
    picker->setMaximumDate(noon.addingTimeInterval(3600));
    // One minute before the minimum is raised to the minimum, without a report because code set
    // it.
    picker->setDate(noon.addingTimeInterval(-60));
    EXPECT_EQ(picker->date(), noon);
    EXPECT_EQ(changes, 0);

    picker->setMinuteInterval(15);
    // Twenty minutes past becomes fifteen, the nearest step of the interval.
    picker->pick(noon.addingTimeInterval(20 * 60));
    EXPECT_EQ(picker->date(), noon.addingTimeInterval(15 * 60));
    // Five hours past is beyond the maximum, so the pick ends at one hour past noon.
    picker->pick(noon.addingTimeInterval(5 * 3600));
    EXPECT_EQ(picker->date(), noon.addingTimeInterval(3600));
    picker->pick(noon.addingTimeInterval(5 * 3600));
    EXPECT_EQ(changes, 2) << "the same date again is no change";
}

// Noon of a day in the picker's calendar.
Foundation::Date noonOf(int year, int month, int day) {
    // The result is used without a check, so callers have to pass a day that exists in the
    // calendar.
    return *Foundation::Calendar::current().date(Foundation::DateComponents{year, month, day, 12});
}

// All cases start from 31 March 2000, a date whose day does not exist in every month, so month
// turns show the day being shortened too.
TEST_F(SmallControlsTest, DateWheelsTurnWithADragAndSettleOnTheNearestRow) {
    auto picker = add<UIDatePicker>(CGRect{0, 300, 390, 216});
    picker->setDatePickerMode(UIDatePicker::Mode::date);
    picker->setPreferredDatePickerStyle(UIDatePicker::Style::wheels);
    picker->setMinimumDate(noonOf(1950, 1, 1));
    picker->setMaximumDate(noonOf(2009, 6, 15));
    int changes = 0;
    picker->addTarget(UIControlEvents::valueChanged, [&] { ++changes; });
    using W = UIDatePicker::Wheel;
    constexpr CGFloat row = UIDatePicker::rowHeight;
    struct Case {
        const char* name;
        W wheel;
        // Moving up brings later rows and moving down earlier ones. The distance is rounded to
        // whole rows, so 1.6 rows down counts as two: 2000 becomes 1998.
        CGFloat fingerDy; // points; up is negative
        Foundation::Date expected;
    };
    // Month and day wrap without carrying over: three months back from March is December of the
    // same year, and a day after the 31st is the 1st. Years do not wrap: 20 on from 2000 would be
    // 2020 and stops at the maximum, while 60 back would be 1940 and stops at the minimum.
    const Case cases[] = {
        {"a finger moving up three rows brings three later years", W::year, -3 * row,
         noonOf(2003, 3, 31)},
        {"less than half a row settles back", W::year, 15, noonOf(2000, 3, 31)},
        {"1.6 rows down settles two rows earlier", W::year, 1.6 * row, noonOf(1998, 3, 31)},
        {"the 31st of March turned to April is the 30th", W::month, -row, noonOf(2000, 4, 30)},
        {"the month wheel goes round without changing the year", W::month, 3 * row,
         noonOf(2000, 12, 31)},
        {"the day wheel goes round within the month", W::day, -row, noonOf(2000, 3, 1)},
        {"a turn past the latest date stops at it", W::year, -20 * row, noonOf(2009, 6, 15)},
        {"a turn before the earliest date stops at it", W::year, 60 * row, noonOf(1950, 1, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        picker->setDate(noonOf(2000, 3, 31));
        // Cleared after setDate so that the count covers nothing but the drag.
        changes = 0;
        const auto column = picker->wheelFrame(c.wheel);
        const CGPoint from{column.midX(), column.midY()};
        UIInput::pan(picker, from, {from.x, from.y + c.fingerDy}, 0.3);
        EXPECT_EQ(picker->date(), c.expected);
        // However many rows go by, one drag gives one report, and none when the wheel settles back
        // on the date it started from.
        EXPECT_EQ(changes, c.expected == noonOf(2000, 3, 31) ? 0 : 1);
        EXPECT_EQ(picker->dragOffset(), 0) << "the wheel settles when the finger lifts";
    }
}

TEST_F(SmallControlsTest, DateWheelsShowTheRowsAroundTheDateAndEndAtTheBoundsYears) {
    auto picker = add<UIDatePicker>(CGRect{0, 300, 390, 216});
    picker->setDatePickerMode(UIDatePicker::Mode::date);
    picker->setMinimumDate(noonOf(1990, 1, 1));
    picker->setMaximumDate(noonOf(2009, 6, 15));
    picker->setDate(noonOf(2008, 1, 1));
    using W = UIDatePicker::Wheel;
    struct Case {
        const char* name;
        W wheel;
        // Rows away from the selected one, negative above it and positive below.
        int offset;
        const char* title;
    };
    const Case cases[] = {
        {"the month", W::month, 0, "January"},
        {"the month above January is December", W::month, -1, "December"},
        {"the day", W::day, 0, "1"},
        {"the day above the 1st of January is the 31st", W::day, -1, "31"},
        {"the year", W::year, 0, "2008"},
        {"the latest year", W::year, 1, "2009"},
        {"no year after the latest", W::year, 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(picker->rowTitle(c.wheel, c.offset), c.title);
    }
    // Looking a wheel up by the middle of its own frame must lead back to the same wheel.
    EXPECT_EQ(picker->wheel(picker->wheelFrame(W::day).midX()), W::day);

    // The hour titles below depend on this setting: noon reads "12", and 13 rows further is 25,
    // which wraps to "01".
    Foundation::Locale::setCurrent(Foundation::Locale("en_GB")); // a 24-hour clock
    picker->setDatePickerMode(UIDatePicker::Mode::time);
    EXPECT_TRUE(picker->showsWheels());
    EXPECT_EQ(picker->wheelFrame(W::day), CGRect::zero()) << "a time picker has no date wheels";
    EXPECT_EQ(picker->rowTitle(W::hour, 0), "12");
    EXPECT_EQ(picker->rowTitle(W::hour, 13), "01") << "the hours go round";
    EXPECT_EQ(picker->rowTitle(W::minute, -1), "59");
    const auto hours = picker->wheelFrame(W::hour);
    // Hours and minutes share the width of 390, which leaves 195 for each.
    EXPECT_EQ(hours.width(), 195);
    const CGPoint from{hours.midX(), hours.midY()};
    UIInput::pan(picker, from, {from.x, from.y - 2 * UIDatePicker::rowHeight}, 0.3);
    EXPECT_EQ(picker->date(), noonOf(2008, 1, 1).addingTimeInterval(2 * 3600))
        << "two rows up on the hour wheel: two hours later, the same day";
}

TEST_F(SmallControlsTest, SpinnerHidesWhenStoppedAndLogsKeepHapticsAndAddresses) {
    UIActivityIndicatorView spinner(UIActivityIndicatorView::Style::large);
    EXPECT_TRUE(spinner.isHidden());
    spinner.startAnimating();
    EXPECT_FALSE(spinner.isHidden());
    spinner.stopAnimating();
    EXPECT_TRUE(spinner.isHidden());

    // Taken before the first impact; the clock then moves by advance, which lets the recorded
    // times be compared exactly.
    const auto start = Foundation::currentMediaTime();
    UIImpactFeedbackGenerator(UIImpactFeedbackGenerator::FeedbackStyle::light).impactOccurred();
    advance(0.3);
    // The strength asked for is 2, but it is recorded as 1, the same as the light impact given
    // without a strength.
    UIImpactFeedbackGenerator(UIImpactFeedbackGenerator::FeedbackStyle::heavy).impactOccurred(2);
    using Impact = UIImpactFeedbackGenerator::Impact;
    EXPECT_EQ(
        UIInput::haptics(),
        (std::vector<Impact>{{UIImpactFeedbackGenerator::FeedbackStyle::light, 1, start},
                             {UIImpactFeedbackGenerator::FeedbackStyle::heavy, 1, start + 0.3}}));

    const auto app = UIApplication::shared();
    std::vector<bool> results;
    // The completions write into results by reference, so that vector has to stay alive until the
    // run loop has called them.
    for (const auto* address : {"https://example.org/terms", "App-Prefs:root=General"})
        app->open(*Foundation::URL::make(address), [&](bool opened) { results.push_back(opened); });
    EXPECT_TRUE(results.empty()) << "completions come in a later turn";
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    // Stops the test if the list is not of length one, since the next line reads its first
    // element. The refused address must not be listed.
    ASSERT_EQ(UIInput::openedURLs().size(), 1u);
    EXPECT_EQ(UIInput::openedURLs()[0].absoluteString(), "https://example.org/terms");
}

} // namespace
