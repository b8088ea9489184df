// The blood-pressure entry view: the input rule of its two fields, the backspace that hands the
// focus back, the bounds that switch the save button on, and what a save tap gives.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/AddBloodPressureView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/ChildViews/AddBloodPressure+Calendar.hpp"

#include "../../Reusable/ToolkitTestSupport.hpp"

#include "Foundation/Calendar.hpp"
#include "Rx/DisposeBag.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIView+Rendering.hpp"

#include <optional>
#include <string>
#include <vector>

namespace add_blood_pressure_view_test {

using Values = AddBloodPressureView::Values;

// Puts the entry view straight into the window, without its view controller or a store, and
// collects what the view emits on a save.
class AddBloodPressureViewTest : public ToolkitViewTest {
protected:
    void SetUp() override {
        ToolkitViewTest::SetUp();
        view = place(make<AddBloodPressureView>(CGRect{0, 0, 390, 844}), {0, 0, 390, 844});
        // The closure captures the fixture, so the subscription must end before the fixture does.
        // The bag ties it to TearDown.
        view->saveObservable()
            .subscribe([this](const AddBloodPressureView::Entry& entry) { saved.push_back(entry); })
            .disposed(bag);
    }
    void TearDown() override {
        // Assigning an empty bag disposes the subscription while the view and the list still
        // exist; only then is the view released.
        bag = Rx::DisposeBag();
        view.reset();
        ToolkitViewTest::TearDown();
    }
    // Asks the view's input rule about one edit without carrying it out: the field holds the given
    // text before and after, whatever the answer.
    bool offer(UITextField& field, std::string text, NSRange range, const std::string& replacement) {
        field.setText(std::move(text));
        return view->shouldChangeCharactersIn(field, range, replacement);
    }
    // A tap, also on an inactive button (which takes no touches: the tap must still store
    // nothing if it got through).
    void tapSave() {
        show();
        // A reason means that a touch would not reach the button, so its action is sent directly.
        // That way the view's own check of the values is tested, not only the button's inactive
        // state.
        if (UIInput::unreachableReason(*view->saveButton))
            view->saveButton->sendActions(UIControlEvents::touchUpInside);
        else
            UIInput::tap(view->saveButton);
        run();
    }

    std::shared_ptr<AddBloodPressureView> view;
    // Grows over the whole test and is not cleared between taps, so a refused save shows as an
    // unchanged size.
    std::vector<AddBloodPressureView::Entry> saved;
    Rx::DisposeBag bag;
};

TEST_F(AddBloodPressureViewTest, FieldsTakeUpToThreeCharactersAndNoLeadingZero) {
    struct Case {
        const char* name;
        bool systolic;
        const char* text;
        NSRange range;
        const char* replacement;
        bool accepted;
    };
    // The rule looks at the text the edit would give. "10" plus "0" makes three characters and
    // passes, "100" plus "1" makes four and fails, and "12" plus "34" is refused whole instead of
    // being cut to "123". Ranges count UTF-16 units: the emoji takes two, so location 1 falls
    // between its halves. A range that does not fit the text has to be refused, not applied.
    const Case cases[] = {
        {"0 into empty", true, "", {0, 0}, "0", false},
        {"0 into empty diastolic", false, "", {0, 0}, "0", false},
        {"a first 1", true, "", {0, 0}, "1", true},
        {"0 after 1", true, "1", {1, 0}, "0", true},
        {"a third digit", false, "10", {2, 0}, "0", true},
        {"a fourth digit", false, "100", {3, 0}, "1", false},
        {"a two-character paste onto two", true, "12", {2, 0}, "34", false},
        {"a deletion", true, "120", {2, 1}, "", true},
        {"a range past the end", true, "12", {3, 0}, "4", false},
        {"a range inside a character", true, "\xF0\x9F\x98\x80", {1, 0}, "4", false},
        {"a range not found", true, "12", {NSNotFound, 0}, "4", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& field = c.systolic ? static_cast<UITextField&>(*view->systolicTextField)
                                 : static_cast<UITextField&>(*view->diastolicTextField);
        EXPECT_EQ(offer(field, c.text, c.range, c.replacement), c.accepted);
    }
}

TEST_F(AddBloodPressureViewTest, TheThirdSystolicDigitMovesTheFocusAfterFiftyMilliseconds) {
    UIInput::type(view->systolicTextField, "150");
    EXPECT_TRUE(view->systolicTextField->isFirstResponder());
    // 40 ms is just short of the 50 ms delay; the 20 ms below bring the total to 60 ms, just past
    // it.
    advance(0.04);
    EXPECT_TRUE(view->systolicTextField->isFirstResponder());
    advance(0.02);
    EXPECT_TRUE(view->diastolicTextField->isFirstResponder());
    EXPECT_EQ(view->systolicTextField->text(), "150");

    view->systolicTextField->setText("12");
    EXPECT_FALSE(view->shouldChangeCharactersIn(*view->systolicTextField, {2, 0}, "34"));
    // The first half left the focus on the diastolic field. It has to come back here, or the last
    // check would pass without a second move.
    view->systolicTextField->becomeFirstResponder();
    advance(0.06);
    EXPECT_TRUE(view->diastolicTextField->isFirstResponder()) << "a refused paste still moves on";
}

TEST_F(AddBloodPressureViewTest, ABackspaceInTheEmptyDiastolicFieldReturnsToTheSystolicField) {
    UIInput::type(view->diastolicTextField, "8");
    // This one has the 8 to delete, so the focus stays. The next one finds the field already
    // empty, and that is what sends the focus back.
    UIInput::backspace(view->diastolicTextField);
    EXPECT_TRUE(view->diastolicTextField->isFirstResponder()) << "a deleting backspace stays";
    EXPECT_EQ(view->diastolicTextField->text(), "");
    UIInput::backspace(view->diastolicTextField);
    EXPECT_TRUE(view->systolicTextField->isFirstResponder());
}

TEST_F(AddBloodPressureViewTest, OnlyWholeNumbersWithinTheBoundsMakeAPair) {
    struct Case {
        std::optional<std::string> systolic;
        std::optional<std::string> diastolic;
        std::optional<Values> expected;
    };
    // Both ends of each range count: 40 to 270 systolic and 20 to 180 diastolic, with 39, 271, 19
    // and 181 just outside. The two values are not compared, so 80/120 is a pair. A plus sign is
    // read as part of the number, trailing letters are not, and a number too large for an integer
    // gives no pair instead of a wrapped value. A missing text counts like an empty one.
    const Case cases[] = {
        {"120", "80", Values{120, 80}}, {"39", "80", std::nullopt},  {"271", "80", std::nullopt},
        {"120", "19", std::nullopt},    {"120", "181", std::nullopt}, {"40", "20", Values{40, 20}},
        {"270", "180", Values{270, 180}}, {"80", "120", Values{80, 120}}, {"+99", "60", Values{99, 60}},
        {"", "80", std::nullopt},       {"120", "", std::nullopt},   {std::nullopt, "80", std::nullopt},
        {"12a", "80", std::nullopt},    {"99999999999999999999", "80", std::nullopt},
        {"300", "80", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.systolic.value_or("none") + "/" + c.diastolic.value_or("none"));
        EXPECT_EQ(AddBloodPressureView::parseValues(c.systolic, c.diastolic), c.expected);
    }
}

TEST_F(AddBloodPressureViewTest, SaveFollowsTheValuesAndGivesTheSelectedDate) {
    EXPECT_FALSE(view->saveButton->isActive());
    tapSave();
    EXPECT_TRUE(saved.empty()) << "nothing typed yet";
    UIInput::type(view->systolicTextField, "150");
    // Lets the 50 ms focus move finish before the second field is typed into.
    advance(0.1);
    UIInput::type(view->diastolicTextField, "8");
    EXPECT_FALSE(view->saveButton->isActive()) << "150/8 is out of range";
    // Appends to the 8, giving 82. The button has to follow each keystroke: 8 is below the lower
    // bound of 20, 82 is inside.
    UIInput::type(view->diastolicTextField, "2");
    EXPECT_TRUE(view->saveButton->isActive());
    // An hour back, so the saved entry can match only if it carries the selected date and not the
    // time of the tap.
    const auto picked = Foundation::Date::now().addingTimeInterval(-3600);
    view->setSelectedDate(picked);
    tapSave();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0], (AddBloodPressureView::Entry{picked, 150, 82}));

    // Two backspaces remove both digits of 82. The button must switch off again, and the earlier
    // valid pair must not be stored a second time.
    UIInput::backspace(view->diastolicTextField, 2);
    EXPECT_FALSE(view->saveButton->isActive());
    tapSave();
    EXPECT_EQ(saved.size(), 1u) << "a cleared field stores nothing";
}

TEST_F(AddBloodPressureViewTest, TheCalendarOffersThisYearUpToNowAndItsSaveSetsTheDate) {
    auto& clock = Foundation::Process::current().clock();
    // Moves the clock 40 days on after the view was made. The limits checked below can then be
    // right only if they are worked out when the calendar opens.
    clock.setReferenceTime(clock.referenceTime() + 40 * 86400);
    view->openCalendar();
    show();
    // The view offers the calendar through a weak pointer, so it has to be locked and checked
    // before use.
    const auto calendar = view->calendarView.lock();
    ASSERT_TRUE(calendar);
    const auto now = Foundation::Date::now();
    // Compared exactly, so the clock must stand still between the opening of the calendar and the
    // reading of now above.
    EXPECT_EQ(calendar->datePicker->maximumDate(), now);
    const auto current = Foundation::Calendar::current();
    const auto year = current.component(Foundation::Calendar::Component::year, now);
    EXPECT_EQ(calendar->datePicker->minimumDate(), current.date(Foundation::DateComponents{year, 1, 1}));
    const auto picked = now.addingTimeInterval(-86400);
    calendar->datePicker->setDate(picked);
    advance(1);
    show();
    UIInput::tap(calendar->saveButton);
    run();
    EXPECT_EQ(view->selectedDate, picked);
    // Saving the date hands the focus back to the first field, so typing can go on.
    EXPECT_TRUE(view->systolicTextField->isFirstResponder());

    // The second round leaves through the close button, and the date saved in the first round must
    // survive it.
    const auto before = view->selectedDate;
    view->openCalendar();
    advance(1);
    show();
    UIInput::tap(view->calendarView.lock()->closeButton);
    run();
    EXPECT_EQ(view->selectedDate, before) << "a close keeps the date";
}

TEST_F(AddBloodPressureViewTest, OnTheFirstOfJanuaryTheCalendarOffersThatDayUpToNow) {
    const auto current = Foundation::Calendar::current();
    const auto nine = current.date(Foundation::DateComponents{2027, 1, 1, 9, 0, 0});
    ASSERT_TRUE(nine);
    auto& clock = Foundation::Process::current().clock();
    // Sets the clock to 09:00 on 1 January, the day on which the range from the start of the year
    // is shortest: midnight to nine.
    clock.setReferenceTime(nine->timeIntervalSinceReferenceDate);
    view->openCalendar();
    show();
    const auto calendar = view->calendarView.lock();
    ASSERT_TRUE(calendar);
    const auto midnight = current.date(Foundation::DateComponents{2027, 1, 1, 0, 0, 0});
    EXPECT_EQ(calendar->datePicker->minimumDate(), midnight);
    EXPECT_EQ(calendar->datePicker->maximumDate(), *nine);
    // A date before the range lands on its start. The result is midnight and not 08:30 on 1
    // January, so the picked time of day is not carried over, although it would lie within the
    // range.
    calendar->datePicker->pick(*current.date(Foundation::DateComponents{2026, 12, 31, 8, 30, 0}));
    EXPECT_EQ(calendar->datePicker->date(), *midnight) << "the last day of the year before is out of range";
    // 10:00 is an hour past the upper end and is pulled back to 09:00.
    calendar->datePicker->pick(nine->addingTimeInterval(3600));
    EXPECT_EQ(calendar->datePicker->date(), *nine) << "nothing later than now";
}

// The calendar reads the system's appearance once, when it is made: a dark system gives a sheet of
// black at 80 % and a white close icon drawn as a template; a light one a white sheet and the
// icon's own colours.
TEST_F(AddBloodPressureViewTest, TheCalendarSheetFollowsTheSystemsAppearance) {
    struct Case {
        const char* name;
        UIUserInterfaceStyle style;
        UIColor sheet;
        UIImage::RenderingMode icon;
    };
    const Case cases[] = {
        {"dark", UIUserInterfaceStyle::dark, UIColor{0, 0, 0, 0.8}, UIImage::RenderingMode::alwaysTemplate},
        {"light", UIUserInterfaceStyle::light, UIColor::whiteColor(), UIImage::RenderingMode::alwaysOriginal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto profile = UIDevice::current()->profile();
        profile.userInterfaceStyle = c.style;
        // Has to come before the calendar is opened, as a later change would not reach a calendar
        // that already exists.
        UIDevice::current()->setProfile(profile);
        view->openCalendar();
        // Lets the sheet finish appearing; a picture taken during the animation could show other
        // colours and positions.
        advance(1);
        show();
        const auto calendar = view->calendarView.lock();
        ASSERT_TRUE(calendar);
        EXPECT_EQ(calendar->menuView->backgroundColor(), c.sheet);
        EXPECT_EQ(calendar->menuBottomView->backgroundColor(), c.sheet);
        const auto icon = calendar->closeButton->image(UIControlState::normal);
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->renderingMode(), c.icon);
        // Checked only in the dark, because an image drawn with its original colours ignores the
        // tint.
        if (c.style == UIUserInterfaceStyle::dark) {
            EXPECT_EQ(calendar->closeButton->tintColor(), UIColor::whiteColor());
        }
        const auto picture = UIViewRendering::image(*window);
        ASSERT_TRUE(picture);
        const auto sheet = calendar->menuView->convert(calendar->menuView->bounds(), nullptr);
        // A spot of the sheet beside the close button, over the backdrop (black at 30 %) and the white
        // entry view: 0.7 x 0.2 in the dark.
        const auto expected = c.style == UIUserInterfaceStyle::dark ? UIColor{0.14, 0.14, 0.14, 1}
                                                                    : UIColor::whiteColor();
        EXPECT_TRUE(pixelIs(*picture, {sheet.minX() + 12, sheet.minY() + 40}, expected));
        UIViewRendering::writePNG(
            *window, ::testing::TempDir() + "add-blood-pressure-calendar-" + c.name + ".png", 2);
        // The picker's title opens its month and year wheels on the sheet.
        const auto& picker = calendar->datePicker;
        // The frame is in the picker's own coordinates, while a tap at a point is given in the
        // window's, hence the conversion.
        const auto title = picker->monthTitleFrame();
        UIInput::tap(window, picker->convert(CGPoint{title.midX(), title.midY()}, nullptr));
        run();
        EXPECT_TRUE(picker->showsMonthWheels());
        UIViewRendering::writePNG(
            *window, ::testing::TempDir() + "add-blood-pressure-calendar-wheels-" + c.name + ".png", 2);
        // Closes this calendar before the next pass, which needs a newly made one to pick up the
        // other appearance.
        UIInput::tap(calendar->closeButton);
        run();
        advance(1);
    }
}

} // namespace add_blood_pressure_view_test
