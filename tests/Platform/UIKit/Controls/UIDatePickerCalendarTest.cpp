// The inline date picker's calendar: its month, weekday row and days in the locale's order, taps
// on days and arrows within the bounds, the month and year wheels behind its title, the time row,
// its label and its wheels, and its pixels in both appearances. Also the time wheels of 12- and
// 24-hour clocks.

#include "ControlsFixture.hpp"
#include "Support/TestPaths.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/Clock.hpp"
#include "UIKit/UIDatePicker.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIView+Rendering.hpp"

#include <cmath>

namespace {

using Foundation::Calendar;
using Foundation::DateComponents;
using Month = UIDatePicker::Month;
using W = UIDatePicker::Wheel;

// The result of date() is dereferenced unchecked, so the components must name a date that the
// current calendar has. Without hour and minute it is midnight.
Foundation::Date moment(int year, int month, int day, int hour = 0, int minute = 0) {
    return *Calendar::current().date(DateComponents{year, month, day, hour, minute});
}

class UIDatePickerCalendarTest : public ControlsTest {
protected:
    // The clock is set before a test builds its picker, because sheetPicker reads Date::now() for
    // the latest date.
    void SetUp() override {
        ControlsTest::SetUp();
        // "Now" is Saturday 19 December 2026, 10:00.
        Foundation::Process::current().clock().setReferenceTime(
            moment(2026, 12, 19, 10).timeIntervalSinceReferenceDate);
    }

    // The blood-pressure sheet's picker: this year up to now, date and time, in a 342-pt column.
    std::shared_ptr<UIDatePicker>
    sheetPicker(UIDatePicker::Mode mode = UIDatePicker::Mode::dateAndTime) {
        auto picker = add<UIDatePicker>(CGRect{24, 100, 342, 392});
        picker->setDatePickerMode(mode);
        picker->setPreferredDatePickerStyle(UIDatePicker::Style::inline_);
        // Both bounds are in place before the date is set. 8 December at 9:41 lies between 1
        // January and now, so the picker takes it unchanged.
        picker->setMaximumDate(Foundation::Date::now());
        picker->setMinimumDate(moment(2026, 1, 1));
        picker->setDate(moment(2026, 12, 8, 9, 41));
        return picker;
    }

    // The tap goes through the window, so whatever lies at that point gets it, as with a real
    // finger. With the picker at (24, 100), its point (10, 20) is (34, 120) in the window.
    void tap(const std::shared_ptr<UIDatePicker>& picker, CGPoint inPicker) {
        UIInput::tap(window, picker->convert(inPicker, nullptr));
    }
    static CGPoint centre(const CGRect& r) { return {r.midX(), r.midY()}; }
};

TEST_F(UIDatePickerCalendarTest, TheMonthStartsItsWeeksOnTheLocalesFirstWeekday) {
    struct Case {
        const char* locale;
        const char* firstSymbol;
        int firstOfDecemberColumn; // 1 December 2026 is a Tuesday
    };
    // Columns count from 0. With weeks from Sunday, Tuesday is in column 2; with weeks from
    // Monday, in column 1.
    const Case cases[] = {{"en_US", "SUN", 2}, {"en_GB", "MON", 1}, {"de_DE", "MO.", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // The current locale is shared by the whole process and is set before the picker is built.
        // After the loop it goes back to en_US for the title check.
        Foundation::Locale::setCurrent(Foundation::Locale(c.locale));
        const auto picker = sheetPicker();
        ASSERT_TRUE(picker->showsCalendar());
        EXPECT_EQ(picker->shownMonth(), (Month{2026, 12}));
        const auto symbols = picker->weekdayTitles();
        ASSERT_EQ(symbols.size(), 7u);
        EXPECT_EQ(symbols.front(), c.firstSymbol);
        const CGFloat column = 342.0 / 7;
        // A column is 342 / 7, about 48.9 points wide, so the 1st starts near 97.7 in column 2 and
        // near 48.9 in column 1.
        EXPECT_NEAR(picker->dayFrame(1).minX(), c.firstOfDecemberColumn * column, 0.5);
        // 5 December 2026 is a Saturday and the 6th a Sunday: the last day of the first week is
        // the 5th when weeks start on Sunday and the 6th when they start on Monday.
        EXPECT_EQ(picker->dayFrame(1).minY(),
                  picker->dayFrame(c.firstOfDecemberColumn == 2 ? 5 : 6).minY())
            << "the first week ends on the day before the first weekday";
        EXPECT_GT(picker->dayFrame(31).minY(), picker->dayFrame(1).minY());
        // day() is the inverse of dayFrame(): the centre of a day's frame leads back to its
        // number. A number past the end of the month has a zero frame.
        EXPECT_EQ(picker->day(centre(picker->dayFrame(17))), 17);
        EXPECT_EQ(picker->dayFrame(32), CGRect::zero());
        removeAdded();
    }
    Foundation::Locale::setCurrent(Foundation::Locale("en_US"));
    EXPECT_EQ(sheetPicker()->monthTitle(), "December 2026");
}

TEST_F(UIDatePickerCalendarTest, ATapOnADayPicksItAtTheSameTimeWithinTheBounds) {
    const auto picker = sheetPicker();
    int changes = 0;
    picker->addTarget(UIControlEvents::valueChanged, [&] { ++changes; });
    EXPECT_TRUE(picker->isSelectable(19)) << "today, up to now";
    EXPECT_FALSE(picker->isSelectable(20)) << "tomorrow lies after the latest date";

    tap(picker, centre(picker->dayFrame(3)));
    EXPECT_EQ(picker->date(), moment(2026, 12, 3, 9, 41));
    EXPECT_EQ(changes, 1);
    tap(picker, centre(picker->dayFrame(24)));
    EXPECT_EQ(picker->date(), moment(2026, 12, 3, 9, 41)) << "a dimmed day takes no tap";
    tap(picker, centre(picker->dayFrame(3)));
    EXPECT_EQ(changes, 1) << "the selected day again is no change";

    // A date set in code sends no valueChanged, so the count goes from 1 to 2 by the tap alone. 3
    // December at 23:00 is within the bounds, but the same time on the 19th is past 10:00, and the
    // pick is held at the maximum.
    picker->setDate(moment(2026, 12, 3, 23, 0));
    tap(picker, centre(picker->dayFrame(19)));
    EXPECT_EQ(picker->date(), picker->maximumDate()) << "today at 23:00 is later than now";
    EXPECT_EQ(changes, 2);
}

TEST_F(UIDatePickerCalendarTest, TheArrowsWalkTheMonthsOnlyWithinTheBounds) {
    const auto picker = sheetPicker();
    int changes = 0;
    picker->addTarget(UIControlEvents::valueChanged, [&] { ++changes; });
    EXPECT_FALSE(picker->canShowNextMonth()) << "January 2027 lies after now";
    tap(picker, centre(picker->nextMonthFrame()));
    EXPECT_EQ(picker->shownMonth(), (Month{2026, 12}));

    // Eleven steps back from month 12 lead to month 1. The tap after the loop finds the arrow
    // without effect, as the minimum is 1 January 2026.
    for (int i = 0; i < 11; ++i)
        tap(picker, centre(picker->previousMonthFrame()));
    EXPECT_EQ(picker->shownMonth(), (Month{2026, 1}));
    EXPECT_FALSE(picker->canShowPreviousMonth()) << "December 2025 lies before the earliest date";
    tap(picker, centre(picker->previousMonthFrame()));
    EXPECT_EQ(picker->shownMonth(), (Month{2026, 1}));
    EXPECT_EQ(picker->monthTitle(), "January 2026");
    EXPECT_EQ(changes, 0) << "walking the months picks nothing";
    EXPECT_EQ(picker->date(), moment(2026, 12, 8, 9, 41));

    // The time comes from the picked date, not from the month on show: 9:41 on 8 December becomes
    // 9:41 on 31 January.
    tap(picker, centre(picker->dayFrame(31)));
    EXPECT_EQ(picker->date(), moment(2026, 1, 31, 9, 41));
    EXPECT_EQ(changes, 1);

    // Two steps from January show March, so the pick in July has to move the calendar. Then August
    // is on show while the date is already 4 July, which proves that the month follows even a pick
    // that changes nothing.
    picker->showNextMonth();
    picker->showNextMonth();
    picker->pick(moment(2026, 7, 4, 9, 41));
    EXPECT_EQ(picker->shownMonth(), (Month{2026, 7})) << "a pick shows its month";
    picker->showNextMonth();
    picker->pick(moment(2026, 7, 4, 9, 41));
    EXPECT_EQ(picker->shownMonth(), (Month{2026, 7})) << "also when the date stays";
    picker->showPreviousMonth();
    picker->setDate(moment(2026, 11, 2, 9, 41));
    EXPECT_EQ(picker->shownMonth(), (Month{2026, 11})) << "so does a date set in code";
}

TEST_F(UIDatePickerCalendarTest, OnTheFirstOfJanuaryOnlyThatDayUpToNowIsOffered) {
    // The clock has to move before the picker gets its maximum, since that is read from
    // Date::now(). The bounds then run from midnight to 8:30 on the same day.
    Foundation::Process::current().clock().setReferenceTime(
        moment(2027, 1, 1, 8, 30).timeIntervalSinceReferenceDate);
    auto picker = add<UIDatePicker>(CGRect{24, 100, 342, 392});
    picker->setPreferredDatePickerStyle(UIDatePicker::Style::inline_);
    picker->setMaximumDate(Foundation::Date::now());
    picker->setMinimumDate(moment(2027, 1, 1));
    // 31 December lies before the minimum, so it is held at 1 January, 0:00. At the other end,
    // 20:00 is held at the maximum, 8:30.
    picker->setDate(moment(2026, 12, 31, 9, 0));
    EXPECT_EQ(picker->date(), moment(2027, 1, 1)) << "a date before the year is its first moment";
    EXPECT_EQ(picker->shownMonth(), (Month{2027, 1}));
    EXPECT_FALSE(picker->canShowPreviousMonth());
    EXPECT_FALSE(picker->canShowNextMonth());
    EXPECT_TRUE(picker->isSelectable(1));
    for (int day = 2; day <= 31; ++day)
        EXPECT_FALSE(picker->isSelectable(day)) << day;
    picker->pick(moment(2027, 1, 1, 20, 0));
    EXPECT_EQ(picker->date(), picker->maximumDate()) << "later today is now";
}

TEST_F(UIDatePickerCalendarTest, TheTimePillSwapsTheDaysForTheTimeWheels) {
    // Both pickers have the same frame and differ just by mode, so the difference in height is the
    // time row. The date-only one is taken away before the taps, which leaves one picker at that
    // place.
    const auto dateOnly = sheetPicker(UIDatePicker::Mode::date);
    const auto withTime = sheetPicker();
    EXPECT_EQ(withTime->intrinsicContentSize().height - dateOnly->intrinsicContentSize().height,
              UIDatePicker::timeRowHeight);
    EXPECT_EQ(dateOnly->timeFrame(), CGRect::zero());
    dateOnly->removeFromSuperview();

    const auto picker = withTime;
    EXPECT_EQ(picker->timeTitle(), "9:41 AM");
    const auto pill = picker->timeFrame();
    // The pill ends 8 points before the picker's right edge, at x = 334.
    EXPECT_NEAR(pill.maxX(), 342 - 8, 0.5);
    EXPECT_GT(pill.minY(), picker->dayFrame(31).maxY());
    EXPECT_FALSE(picker->showsWheels());

    tap(picker, centre(pill));
    ASSERT_TRUE(picker->showsTimeWheels());
    EXPECT_FALSE(picker->day(centre(picker->dayFrame(3)))) << "the wheels stand in the days' place";
    EXPECT_FALSE(picker->canShowPreviousMonth());
    const auto hours = picker->wheelFrame(W::hour);
    EXPECT_GE(hours.minY(), UIDatePicker::calendarHeaderHeight);
    EXPECT_LE(hours.maxY(), pill.minY());
    EXPECT_NE(picker->wheelFrame(W::meridiem), CGRect::zero());
    int changes = 0;
    picker->addTarget(UIControlEvents::valueChanged, [&] { ++changes; });
    // The drag starts at the centre of the hour wheel and goes up two row heights, which moves 9
    // to 11. The whole drag reports one change, however many rows pass.
    const CGPoint from = picker->convert(centre(hours), nullptr);
    UIInput::pan(window, from, {from.x, from.y - 2 * UIDatePicker::rowHeight}, 0.3);
    EXPECT_EQ(picker->date(), moment(2026, 12, 8, 11, 41)) << "two rows up: two hours later";
    EXPECT_EQ(changes, 1);

    UIViewRendering::writePNG(*window, TestPaths::picture("date-picker-calendar-time.png"));
    // A second tap on the pill closes the wheels, and the days answer to their points again.
    tap(picker, centre(picker->timeFrame()));
    EXPECT_FALSE(picker->showsTimeWheels());
    EXPECT_EQ(picker->day(centre(picker->dayFrame(3))), 3);
}

// Compares red, green and blue one by one and leaves alpha out. A missing colour is close to
// nothing. With the default tolerance 0.85 matches 0.87 but not 0.89.
bool closeTo(const std::optional<UIColor>& a, const UIColor& b, double tolerance = 0.03) {
    return a && std::abs(a->red() - b.red()) < tolerance &&
           std::abs(a->green() - b.green()) < tolerance &&
           std::abs(a->blue() - b.blue()) < tolerance;
}

// Pixels of `colour` inside `box` of the window's picture.
int pixelsNear(const UIImage& picture, const CGRect& box, const UIColor& colour,
               double tolerance = 0.03) {
    // Takes one sample per whole coordinate, from the box's start cut down to an integer up to,
    // but not including, its far edge: a box from 10.4 to 12.6 is read at 10, 11 and 12. Samples
    // without a colour are not counted.
    int count = 0;
    for (int x = static_cast<int>(box.minX()); x < box.maxX(); ++x)
        for (int y = static_cast<int>(box.minY()); y < box.maxY(); ++y)
            if (closeTo(picture.pixelColor({CGFloat(x), CGFloat(y)}), colour, tolerance)) ++count;
    return count;
}

TEST_F(UIDatePickerCalendarTest, TheCalendarDrawsInTheLightAndDarkAppearances) {
    struct Case {
        const char* name;
        UIUserInterfaceStyle style;
        UIColor background;
        UIColor text;
    };
    const Case cases[] = {
        {"light", UIUserInterfaceStyle::light, UIColor(1, 1, 1, 1), UIColor(0, 0, 0, 1)},
        {"dark", UIUserInterfaceStyle::dark, UIColor(0, 0, 0, 1), UIColor(1, 1, 1, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The style is overridden on the picker alone, so the window needs its background set by
        // hand. The checks below rely on that colour showing through behind the days.
        window->setBackgroundColor(c.background);
        const auto picker = sheetPicker();
        picker->setOverrideUserInterfaceStyle(c.style);
        const auto tint = picker->tintColor();
        const auto picture = UIViewRendering::image(*window, 1);
        ASSERT_TRUE(picture);
        const auto inWindow = [&](const CGRect& r) { return picker->convert(r, nullptr); };

        // The selected day (the 8th, not today) sits on a pale patch of the tint, its number in
        // the tint; today (the 19th) is in the tint without a patch.
        const auto selected = inWindow(picker->dayFrame(8));
        // The patch is the tint laid over the background with this alpha. On white, a tint channel
        // of 0 gives 1 * 0.85 + 0 * 0.15 = 0.85; on black, a tint channel of 1 gives 0.25.
        const CGFloat alpha = c.style == UIUserInterfaceStyle::dark ? 0.25 : 0.15;
        const auto patch = UIColor(c.background.red() * (1 - alpha) + tint.red() * alpha,
                                   c.background.green() * (1 - alpha) + tint.green() * alpha,
                                   c.background.blue() * (1 - alpha) + tint.blue() * alpha, 1);
        // 16 points left of the centre is beside the number but still on the patch. The same
        // offset on the 19th must show the bare background.
        EXPECT_TRUE(closeTo(picture->pixelColor({selected.midX() - 16, selected.midY()}), patch));
        EXPECT_GT(pixelsNear(*picture, selected, tint), 10);
        EXPECT_GT(pixelsNear(*picture, inWindow(picker->dayFrame(19)), tint), 10);
        EXPECT_TRUE(closeTo(picture->pixelColor({inWindow(picker->dayFrame(19)).midX() - 16,
                                                 inWindow(picker->dayFrame(19)).midY()}),
                            c.background));
        // A day of the bounds in the text colour; a day after now dimmed, with no full text colour.
        EXPECT_GT(pixelsNear(*picture, inWindow(picker->dayFrame(10)), c.text), 5);
        EXPECT_EQ(pixelsNear(*picture, inWindow(picker->dayFrame(28)), c.text), 0);
        // A day is about 48.9 points wide, so more than 1954 pixels must be plain background.
        // Together with the zero count above, this tells a dimmed number from one in the text
        // colour.
        EXPECT_GT(pixelsNear(*picture, inWindow(picker->dayFrame(28)), c.background),
                  picker->dayFrame(28).width() * 40);
        // The previous arrow in the tint, the next one (past now) not.
        EXPECT_GT(pixelsNear(*picture, inWindow(picker->previousMonthFrame()), tint), 10);
        EXPECT_EQ(pixelsNear(*picture, inWindow(picker->nextMonthFrame()), tint), 0);
        // The month title in the text colour; the time in its pill.
        EXPECT_GT(pixelsNear(*picture, inWindow(CGRect{0, 0, 160, 44}), c.text), 20);
        EXPECT_GT(pixelsNear(*picture, inWindow(picker->timeFrame()), c.text), 20);
        UIViewRendering::writePNG(*window,
                                  TestPaths::picture(std::string("date-picker-calendar-") + c.name + ".png"));
        removeAdded();
    }
}

TEST_F(UIDatePickerCalendarTest, TimeWheelsFollowTheLocalesClock) {
    struct Case {
        const char* locale;
        std::vector<W> wheels;
        const char* hourAtMidnight;
        const char* half;
    };
    // The time is 0:05, so row 0 of the hour wheel is midnight's hour: "12" on a 12-hour clock,
    // "00" on a 24-hour one. Korean puts the half first. Without a half wheel its title is empty.
    const Case cases[] = {
        {"en_US", {W::hour, W::minute, W::meridiem}, "12", "AM"},
        {"ko_KR", {W::meridiem, W::hour, W::minute}, "12", "오전"},
        {"en_GB", {W::hour, W::minute}, "00", ""},
        {"de_DE", {W::hour, W::minute}, "00", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        Foundation::Locale::setCurrent(Foundation::Locale(c.locale));
        auto picker = add<UIDatePicker>(CGRect{0, 300, 390, 216});
        picker->setDatePickerMode(UIDatePicker::Mode::time);
        picker->setDate(moment(2026, 3, 1, 0, 5));
        ASSERT_TRUE(picker->showsWheels());
        CGFloat left = 0;
        // `left` carries the end of one wheel to the next, so the loop proves both the order and
        // that there are no gaps. Three wheels are 130 points wide, two are 195.
        for (const auto w : c.wheels) {
            const auto frame = picker->wheelFrame(w);
            EXPECT_NEAR(frame.minX(), left, 0.5) << "the locale's order";
            EXPECT_NEAR(frame.width(), 390.0 / c.wheels.size(), 0.5);
            left = frame.maxX();
        }
        EXPECT_EQ(picker->rowTitle(W::hour, 0), c.hourAtMidnight);
        EXPECT_EQ(picker->rowTitle(W::meridiem, 0), c.half);
        removeAdded();
    }

    Foundation::Locale::setCurrent(Foundation::Locale("en_US"));
    auto picker = add<UIDatePicker>(CGRect{0, 300, 390, 216});
    picker->setDatePickerMode(UIDatePicker::Mode::time);
    struct Turn {
        const char* name;
        Foundation::Date from;
        W wheel;
        int rows; // up
        Foundation::Date expected;
    };
    // The hour wheel goes round within its half and never carries into the other: 11 PM plus one
    // row is 12 PM, so 23:30 becomes 12:30, and 1 PM minus two rows passes 12 and gives 11 PM. The
    // half wheel has two rows and stops at its ends. The day stays 1 March throughout.
    const Turn turns[] = {
        {"12 AM to PM is noon", moment(2026, 3, 1, 0, 5), W::meridiem, 1,
         moment(2026, 3, 1, 12, 5)},
        {"12 PM to AM is midnight", moment(2026, 3, 1, 12, 5), W::meridiem, -1,
         moment(2026, 3, 1, 0, 5)},
        {"the half wheel ends at PM", moment(2026, 3, 1, 15, 0), W::meridiem, 1,
         moment(2026, 3, 1, 15, 0)},
        {"11 PM and one hour up is 12 PM: the half stays", moment(2026, 3, 1, 23, 30), W::hour, 1,
         moment(2026, 3, 1, 12, 30)},
        {"12 AM and one hour up is 1 AM", moment(2026, 3, 1, 0, 30), W::hour, 1,
         moment(2026, 3, 1, 1, 30)},
        {"1 PM and two hours down is 11 PM", moment(2026, 3, 1, 13, 0), W::hour, -2,
         moment(2026, 3, 1, 23, 0)},
    };
    for (const auto& t : turns) {
        SCOPED_TRACE(t.name);
        picker->setDate(t.from);
        const auto column = picker->wheelFrame(t.wheel);
        const CGPoint from = picker->convert(CGPoint{column.midX(), column.midY()}, nullptr);
        // Positive rows give a smaller y, a finger moving up, which brings later rows into the
        // band.
        UIInput::pan(window, from, {from.x, from.y - t.rows * UIDatePicker::rowHeight}, 0.3);
        EXPECT_EQ(picker->date(), t.expected);
    }
    picker->setDate(moment(2026, 3, 1, 13, 0));
    EXPECT_EQ(picker->rowTitle(W::hour, 0), "1");
    // Row numbers count from the selected row, not from the top of the wheel. At 1 PM the row
    // before is 12, while the half wheel has AM before PM and nothing after it.
    EXPECT_EQ(picker->rowTitle(W::hour, -1), "12");
    EXPECT_EQ(picker->rowTitle(W::meridiem, 0), "PM");
    EXPECT_EQ(picker->rowTitle(W::meridiem, -1), "AM");
    EXPECT_EQ(picker->rowTitle(W::meridiem, 1), "") << "nothing after PM";

    // The half wheel draws its symbol in the band and "AM" one row above it.
    window->setBackgroundColor(UIColor(1, 1, 1, 1));
    const auto picture = UIViewRendering::image(*window, 1);
    ASSERT_TRUE(picture);
    UIViewRendering::writePNG(*window, TestPaths::picture("date-picker-12-hour.png"));
    const auto half = picker->convert(picker->wheelFrame(W::meridiem), nullptr);
    const auto dark = UIColor(0, 0, 0, 1);
    const CGFloat rowHeight = UIDatePicker::rowHeight;
    // Each strip is 20 points high around the middle of a row: the band, then one row height above
    // and below. Off the band the tolerance is 0.3 instead of 0.2, so paler text counts too, and
    // the zero below PM holds even so.
    EXPECT_GT(pixelsNear(*picture, CGRect{half.minX(), half.midY() - 10, half.width(), 20}, dark, 0.2), 10);
    EXPECT_GT(pixelsNear(*picture,
                         CGRect{half.minX(), half.midY() - rowHeight - 10, half.width(), 20}, dark, 0.3),
              10);
    EXPECT_EQ(pixelsNear(*picture,
                         CGRect{half.minX(), half.midY() + rowHeight - 10, half.width(), 20}, dark, 0.3),
              0)
        << "nothing below PM";
}

// Drags the picker's wheel by whole rows: positive rows move the finger up, bringing later rows.
void turn(const std::shared_ptr<UIWindow>& window, const std::shared_ptr<UIDatePicker>& picker,
          W wheel, int rows) {
    // A wheel that isn't on show has a zero frame, and the assertion then stops the drag. It
    // returns from this function only, so the calling test runs on. With rows = -9 the finger ends
    // nine row heights lower.
    const auto column = picker->wheelFrame(wheel);
    ASSERT_NE(column, CGRect::zero());
    const CGPoint from = picker->convert(CGPoint{column.midX(), column.midY()}, nullptr);
    UIInput::pan(window, from, {from.x, from.y - rows * UIDatePicker::rowHeight}, 0.3);
}

TEST_F(UIDatePickerCalendarTest, TheTitleSwapsTheDaysAndArrowsForMonthAndYearWheels) {
    window->setBackgroundColor(UIColor(1, 1, 1, 1));
    const auto picker = sheetPicker();
    picker->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::light);
    const auto tint = picker->tintColor();
    // Draws the window anew on each call, so it sees the arrows as they are now. A failed drawing
    // gives -1 rather than 0, or the check for hidden arrows would pass without a picture.
    const auto arrowsInTint = [&] {
        const auto picture = UIViewRendering::image(*window, 1);
        return picture ? pixelsNear(*picture, picker->convert(picker->previousMonthFrame(), nullptr),
                                    tint)
                       : -1;
    };
    ASSERT_GT(arrowsInTint(), 10);
    const auto title = picker->monthTitleFrame();
    EXPECT_EQ(title.minY(), 0);
    EXPECT_EQ(title.height(), UIDatePicker::calendarHeaderHeight);
    EXPECT_LE(title.maxX(), picker->previousMonthFrame().minX());
    EXPECT_FALSE(picker->showsMonthWheels());

    tap(picker, centre(title));
    ASSERT_TRUE(picker->showsMonthWheels());
    EXPECT_TRUE(picker->showsWheels());
    EXPECT_FALSE(picker->showsTimeWheels());
    EXPECT_FALSE(picker->day(centre(picker->dayFrame(3)))) << "the wheels stand in the days' place";
    EXPECT_FALSE(picker->canShowPreviousMonth());
    EXPECT_EQ(arrowsInTint(), 0) << "the arrows hide";
    // The two wheels share the picker's full width: months start at 0, years follow where months
    // end and reach 342. Wheels that belong to other modes keep a zero frame.
    const auto months = picker->wheelFrame(W::month);
    const auto years = picker->wheelFrame(W::year);
    EXPECT_GE(months.minY(), UIDatePicker::calendarHeaderHeight);
    EXPECT_LE(months.maxY(), picker->timeFrame().minY()) << "the time row stays";
    EXPECT_EQ(months.minX(), 0);
    EXPECT_EQ(years.minX(), months.maxX());
    EXPECT_EQ(years.maxX(), 342);
    EXPECT_EQ(picker->wheelFrame(W::day), CGRect::zero()) << "no day wheel";
    EXPECT_EQ(picker->wheelFrame(W::hour), CGRect::zero());
    EXPECT_EQ(picker->rowTitle(W::month, 0), "December");
    EXPECT_EQ(picker->rowTitle(W::month, -1), "November");
    EXPECT_EQ(picker->rowTitle(W::year, 0), "2026");
    // The arrow's frame still names its place while the arrow is hidden, so the tap lands where it
    // was and must leave December on show.
    tap(picker, centre(picker->previousMonthFrame()));
    EXPECT_EQ(picker->shownMonth(), (Month{2026, 12})) << "a hidden arrow takes no tap";
    UIViewRendering::writePNG(*window, TestPaths::picture("date-picker-calendar-month-wheels.png"));

    // The time pill and the title take each other's wheels' place.
    tap(picker, centre(picker->timeFrame()));
    // Just one set of wheels is open at a time: opening one closes the other, and a second tap on
    // the same control brings the days back.
    EXPECT_TRUE(picker->showsTimeWheels());
    EXPECT_FALSE(picker->showsMonthWheels());
    tap(picker, centre(picker->monthTitleFrame()));
    EXPECT_TRUE(picker->showsMonthWheels());
    EXPECT_FALSE(picker->showsTimeWheels());
    tap(picker, centre(picker->monthTitleFrame()));
    EXPECT_FALSE(picker->showsWheels());
    EXPECT_EQ(picker->day(centre(picker->dayFrame(3))), 3);
    EXPECT_GT(arrowsInTint(), 10) << "the arrows come back";
}

TEST_F(UIDatePickerCalendarTest, TurningTheMonthWheelsShowsAMonthWithoutPickingIt) {
    const auto picker = sheetPicker(UIDatePicker::Mode::date);
    // The earlier minimum makes March 2025 reachable; the sheet's own minimum, 1 January 2026,
    // would hold the year wheel at 2026.
    picker->setMinimumDate(moment(2024, 3, 10));
    int changes = 0;
    picker->addTarget(UIControlEvents::valueChanged, [&] { ++changes; });
    tap(picker, centre(picker->monthTitleFrame()));
    ASSERT_TRUE(picker->showsMonthWheels());

    // Nine rows back from month 12 is month 3, then one row back on the year wheel is 2025. The
    // date stays at 8 December 2026 and no change is sent, because the wheels move just the month
    // on show.
    turn(window, picker, W::month, -9);
    EXPECT_EQ(picker->shownMonth(), (Month{2026, 3}));
    EXPECT_EQ(picker->monthTitle(), "March 2026") << "the title follows the wheels";
    turn(window, picker, W::year, -1);
    EXPECT_EQ(picker->shownMonth(), (Month{2025, 3}));
    EXPECT_EQ(picker->rowTitle(W::month, 0), "March");
    EXPECT_EQ(picker->rowTitle(W::year, 0), "2025");
    EXPECT_EQ(picker->date(), moment(2026, 12, 8, 9, 41));
    EXPECT_EQ(changes, 0);

    tap(picker, centre(picker->monthTitleFrame()));
    ASSERT_FALSE(picker->showsMonthWheels());
    EXPECT_EQ(picker->shownMonth(), (Month{2025, 3})) << "the days of the chosen month";
    EXPECT_EQ(picker->date(), moment(2026, 12, 8, 9, 41));
    EXPECT_TRUE(picker->canShowPreviousMonth());
    // The tap on a day is what picks: day 31 of the month on show, with the time 9:41 from the
    // date kept all along. That is the first and single change.
    tap(picker, centre(picker->dayFrame(31)));
    EXPECT_EQ(picker->date(), moment(2025, 3, 31, 9, 41));
    EXPECT_EQ(changes, 1);
}

TEST_F(UIDatePickerCalendarTest, TheMonthWheelsReachOnlyMonthsWithinTheBounds) {
    const auto picker = sheetPicker();
    // From 10 March 2024 to 15 August 2026, noon.
    picker->setMinimumDate(moment(2024, 3, 10));
    picker->setMaximumDate(moment(2026, 8, 15, 12));
    // The sheet's 8 December lies past the new maximum, so a date within the bounds is set before
    // the wheels are read.
    picker->setDate(moment(2026, 7, 8, 9, 41));
    tap(picker, centre(picker->monthTitleFrame()));
    ASSERT_TRUE(picker->showsMonthWheels());
    EXPECT_EQ(picker->rowTitle(W::year, 0), "2026");
    EXPECT_EQ(picker->rowTitle(W::year, -2), "2024");
    EXPECT_EQ(picker->rowTitle(W::year, -3), "") << "2023 lies before the minimum's year";
    EXPECT_EQ(picker->rowTitle(W::year, 1), "") << "2027 lies after the maximum's year";
    // Two rows from July: May is drawn in the text colour, September (after August) dimmed.
    window->setBackgroundColor(UIColor(1, 1, 1, 1));
    picker->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::light);
    const auto picture = UIViewRendering::image(*window, 1);
    ASSERT_TRUE(picture);
    const auto months = picker->convert(picker->wheelFrame(W::month), nullptr);
    // A strip 20 points high around the middle of the row `offset` rows from the selected one, in
    // window coordinates; negative offsets lie above.
    const auto row = [&](int offset) {
        return CGRect{months.minX(), months.midY() + offset * UIDatePicker::rowHeight - 10,
                      months.width(), 20};
    };
    // Both rows are two away from the band and use the same tolerance, so the difference between
    // them comes from the bounds and not from their distance.
    EXPECT_GT(pixelsNear(*picture, row(-2), UIColor(0, 0, 0, 1), 0.4), 5);
    EXPECT_EQ(pixelsNear(*picture, row(2), UIColor(0, 0, 0, 1), 0.4), 0);

    struct Case {
        const char* name;
        Month from;
        W wheel;
        int rows; // up
        Month expected;
    };
    // The turn is worked out first and the result then held within March 2024 to August 2026. July
    // plus 3 is October, held at August; November 2025 plus a year is November 2026, also held at
    // August. The month wheel doesn't carry into the year, so December 2025 plus 1 is January
    // 2025.
    const Case cases[] = {
        {"a month within", {2026, 7}, W::month, -2, {2026, 5}},
        {"a month after the maximum in its year is held", {2026, 7}, W::month, 3, {2026, 8}},
        {"the month wheel goes round within its year", {2025, 12}, W::month, 1, {2025, 1}},
        {"a month before the minimum in its year is held", {2024, 4}, W::month, -2, {2024, 3}},
        {"the minimum's own month", {2024, 5}, W::month, -2, {2024, 3}},
        {"the year wheel ends at the minimum's year", {2025, 7}, W::year, -4, {2024, 7}},
        {"the year wheel ends at the maximum's year", {2024, 6}, W::year, 4, {2026, 6}},
        {"a year into a month past the maximum", {2025, 11}, W::year, 1, {2026, 8}},
        {"a year into a month before the minimum", {2025, 1}, W::year, -1, {2024, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The 12th lies within the bounds in each starting month, so the date is taken as given.
        // Setting it moves the open wheels to that month, and turning them afterwards must leave
        // it alone.
        picker->setDate(moment(c.from.year, c.from.month, 12, 9, 41));
        ASSERT_EQ(picker->shownMonth(), c.from);
        turn(window, picker, c.wheel, c.rows);
        EXPECT_EQ(picker->shownMonth(), c.expected);
        EXPECT_EQ(picker->date(), moment(c.from.year, c.from.month, 12, 9, 41));
    }
}

TEST_F(UIDatePickerCalendarTest, TheTimeRowIsLabelledInTheLocalesLanguage) {
    struct Case {
        const char* locale;
        const char* word;
    };
    // Chinese is told apart by region as well as by script, with Hong Kong and Taiwan in
    // traditional characters. Locales come with an underscore or a hyphen. sw_KE gets the English
    // word.
    const Case cases[] = {
        {"en_US", "Time"},   {"en_GB", "Time"},   {"de_DE", "Uhrzeit"}, {"fr_FR", "Heure"},
        {"es_ES", "Hora"},   {"ru_RU", "Время"},  {"ja_JP", "時刻"},    {"ko_KR", "시간"},
        {"zh_CN", "时间"},   {"zh-Hans", "时间"}, {"zh_TW", "時間"},    {"zh-Hant", "時間"},
        {"zh_HK", "時間"},   {"nb_NO", "Tidspunkt"}, {"pt_BR", "Hora"}, {"uk_UA", "Час"},
        {"sw_KE", "Time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        Foundation::Locale::setCurrent(Foundation::Locale(c.locale));
        EXPECT_EQ(sheetPicker()->timeLabel(), c.word);
        removeAdded();
    }

    // The row draws the word: "Uhrzeit" reaches further right than "Time".
    window->setBackgroundColor(UIColor(1, 1, 1, 1));
    const auto rightmostText = [&](const char* locale) {
        Foundation::Locale::setCurrent(Foundation::Locale(locale));
        const auto picker = sheetPicker();
        picker->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::light);
        const auto picture = UIViewRendering::image(*window, 1);
        // The strip runs from the picker's left edge to the pill's left edge, so the time inside
        // the pill is not taken for the label.
        const auto row = picker->convert(
            CGRect{0, picker->timeFrame().minY(), picker->timeFrame().minX(),
                   picker->timeFrame().height()},
            nullptr);
        CGFloat rightmost = 0;
        // Goes through columns one point wide and keeps the last one with dark pixels. Without a
        // picture, or without text, the result is 0, which the check on the English label catches.
        for (CGFloat x = row.minX(); picture && x < row.maxX(); ++x)
            if (pixelsNear(*picture, CGRect{x, row.minY(), 1, row.height()}, UIColor(0, 0, 0, 1),
                           0.3) > 0)
                rightmost = x;
        if (std::string(locale) == "de_DE")
            UIViewRendering::writePNG(*window, TestPaths::picture("date-picker-calendar-de.png"));
        // The picker is removed before the next call, so the German label is not drawn over the
        // English one.
        removeAdded();
        return rightmost;
    };
    const CGFloat english = rightmostText("en_US");
    const CGFloat german = rightmostText("de_DE");
    EXPECT_GT(english, 0);
    // The margin of 15 points asks for a clearly longer word; the same word drawn in both
    // languages would fail.
    EXPECT_GT(german, english + 15);
}

} // namespace
