// The blood-pressure history page: month sections newest first, the rows' texts and colours, and
// the swipe-to-delete flow with its confirmation, its cancel, and the alert dismissed when the app
// returns to the foreground.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/BloodPressures/Dashboard+DetailView+BloodPressures.hpp"

#include "../../../Reusable/ToolkitTestSupport.hpp"
#include "Foundation/Shared.hpp"

#include "Foundation/NotificationCenter.hpp"
#include "Rx/DisposeBag.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UISwipeGestureRecognizer.hpp"
#include "UIKit/UIViewController.hpp"
#include "Vitalune/Extensions/Localized.hpp"

#include <string>
#include <vector>

namespace detail_blood_pressures_test {

using namespace DashboardView::DetailView;
using Foundation::Date;

// 15 March 2024, 12:00 UTC, plus days.
Date march15(double days = 0) { return Date::fromTimeIntervalSince1970(1710504000 + 86400 * days); }

// The defaults of 120 over 80 serve the tests that care only about dates and ids. Tests of
// categories pass their own values.
BloodPressureMeasurement reading(std::string id, Date date, std::int64_t s = 120, std::int64_t d = 80) {
    return {std::move(id), date, s, d};
}

// A fixed zone and locale keep month boundaries and month names independent of the machine that
// runs the tests.
Foundation::Calendar utcCalendar() {
    return Foundation::Calendar(Foundation::TimeZone::utc(), Foundation::Locale("en_US"));
}

// Reduces a section to its ids in order, so one comparison covers the order, missing rows and
// duplicates.
std::vector<std::string> ids(const BloodPressuresSection& section) {
    std::vector<std::string> out;
    for (const auto& item : section.items) out.push_back(item.id);
    return out;
}

// Counts the console lines that start with the tracking prefix and also contain both the event
// name and the measurement kind. The whole shared console is scanned, so the result is a running
// total and not the events since the last call.
int deletedEvents() {
    int count = 0;
    for (const auto& line : Foundation::Console::shared().lines())
        if (line.rfind("[TRACK EVENT]: ", 0) == 0 && line.find("Measurement_deleted") != std::string::npos &&
            line.find("blood_pressure") != std::string::npos)
            ++count;
    return count;
}

// Offsets count from 15 March, so -12 is 3 March and, 2024 being a leap year, -16 is 28 February.
// Three readings share the same instant on 3 March and must keep their input order, which needs a
// stable sort.
TEST(DetailBloodPressureSectionsTest, MonthsNewestFirstReadingsNewestFirstTiesKeepTheirOrder) {
    const auto sections = makeBloodPressureSections(
        {reading("3 mar", march15(-12)), reading("28 feb", march15(-16)), reading("15 mar", march15()),
         reading("tie a", march15(-12)), reading("tie b", march15(-12))},
        utcCalendar());
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].title, "MARCH 2024");
    EXPECT_EQ(sections[0].identity(), "MARCH 2024");
    EXPECT_EQ(ids(sections[0]), (std::vector<std::string>{"15 mar", "3 mar", "tie a", "tie b"}));
    EXPECT_EQ(sections[1].title, "FEBRUARY 2024");
    // The section's date is the start of its month and not the date of a reading: 14.5 days before
    // noon on 15 March.
    EXPECT_EQ(sections[0].date, Date::fromTimeIntervalSince1970(1709251200)) << "1 March, 00:00";
    EXPECT_TRUE(makeBloodPressureSections({}, utcCalendar()).empty());
}

// Hosts the page in a real controller, because the delete confirmation is an alert that the tests
// look up as that controller's presented one. Confirmed deletions arrive through deleteSubject and
// are collected as ids.
class DetailBloodPressuresTest : public ToolkitViewTest {
protected:
    void SetUp() override {
        ToolkitViewTest::SetUp();
        // The rows print local day and time, so noon UTC reads "12:00 PM" only with the current
        // zone set to UTC.
        Foundation::TimeZone::setCurrent(Foundation::TimeZone::utc());
        controller = Foundation::makeShared<UIViewController>();
        window->setRootViewController(controller);
        page = make<BloodPressuresView>();
        controller->view()->addSubview(page);
        // The constraint refers to the superview, so the page has to be added to it first.
        page->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
        // Subscribed before any row exists, so no deletion can be missed. The closure holds this
        // fixture, and the bag controls how long it stays connected.
        page->deleteSubject.asObservable()
            .subscribe([this](const BloodPressureMeasurement& r) { deleted.push_back(r.id); })
            .disposed(bag);
        // Both readings are in March and so share section 0. "high" is a day newer and becomes row
        // 0, the row that swipe works on.
        page->items.accept({reading("high", march15(), 150, 82), reading("low", march15(-1), 88, 58)});
        show();
        run();
        show();
    }
    void TearDown() override {
        // The subscription goes first, because its closure writes to this fixture. The page and
        // its controller follow before the base class takes down what it set up.
        bag = Rx::DisposeBag();
        page.reset();
        controller.reset();
        ToolkitViewTest::TearDown();
    }
    // Looks in section 0 only. The result is null if the list has no cell there or one of another
    // type, so callers assert it before reading labels.
    std::shared_ptr<BloodPressuresCell> cell(int item) {
        return std::dynamic_pointer_cast<BloodPressuresCell>(page->collectionView()->cellForItem({0, item}));
    }
    // Null when nothing is presented, or something other than an alert, so the result also answers
    // whether the page is asking.
    std::shared_ptr<UIAlertController> alert() const {
        return std::dynamic_pointer_cast<UIAlertController>(controller->presentedViewController());
    }
    // A 120-point flick from three quarters of the row's width, where it stays clear of the
    // leftmost fifth that would expand the action.
    void swipe(unsigned direction) {
        const auto row = cell(0);
        const CGPoint from{row->bounds().width() * 0.75, row->bounds().height() / 2};
        // Any direction other than left counts as right. The finger covers 120 points in 0.1
        // seconds, about 1200 points a second.
        const CGFloat dx = direction == UISwipeGestureRecognizer::Direction::left ? -120 : 120;
        UIInput::pan(row, from, {from.x + dx, from.y}, 0.1, 4);
        // Gives the release animation time to finish, so callers read a settled offset.
        advance(1);
        show();
    }
    void choose(const std::string& title) {
        const auto shown = alert();
        // A failed assertion here leaves only this helper. The calling test goes on, so its own
        // checks still run.
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown->tapAction(title));
        advance(1);
        show();
    }

    std::shared_ptr<UIViewController> controller;
    std::shared_ptr<BloodPressuresView> page;
    // Ids in the order they were delivered. Comparing the whole vector also catches a reading
    // deleted twice.
    std::vector<std::string> deleted;
    Rx::DisposeBag bag;
};

// Each case ties a row to the category its pair should give: 150 over 82 is hypertension, 88 over
// 58 is low. The text goes through localized, so the test checks the choice of key and not the
// wording.
TEST_F(DetailBloodPressuresTest, RowsShowTheValuesAndTheCategoryInItsColour) {
    struct Case {
        int item;
        const char* systolic;
        const char* key;
        const char* colour;
    };
    const Case cases[] = {{0, "150", "dashboard_hypertension", "secondary_red"},
                          {1, "88", "dashboard_low", "primary_button_blue"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const auto row = cell(c.item);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->systolicView->descriptionLabel->text(), c.systolic);
        EXPECT_EQ(row->statusView->descriptionLabel->text(), localized(c.key));
        EXPECT_TRUE(colorNear(row->statusView->descriptionLabel->textColor(), *UIColor::named(c.colour)));
        EXPECT_EQ(row->dateView->titleLabel->text(), "Mar " + std::string(c.item == 0 ? "15" : "14"));
        EXPECT_EQ(row->dateView->descriptionLabel->text(), "12:00 PM");
    }
    const auto header = page->collectionView()->supplementaryView(UICollectionElementKind::sectionHeader, {0, 0});
    ASSERT_TRUE(std::dynamic_pointer_cast<BloodPressuresHeader>(header));
    // Converting to nullptr gives window coordinates. The header starts at the 15-point inset and
    // the row's container 16 points further in, at 31.
    EXPECT_EQ(header->convert(header->bounds(), nullptr).origin.x, 15) << "inside the list's inset";
    EXPECT_EQ(cell(0)->containerView->convert(cell(0)->containerView->bounds(), nullptr).origin.x, 31);
    EXPECT_EQ(std::dynamic_pointer_cast<BloodPressuresHeader>(header)->titleLabel()->text(), "MARCH 2024");
}

TEST_F(DetailBloodPressuresTest, ASwipeRightShowsNothingAndALeftSwipeShowsTheTrashAction) {
    // Taken before either swipe, so that the last check can tell whether a horizontal pan also
    // scrolled the list.
    const auto listOffset = page->collectionView()->contentOffset();
    // The right swipe comes first, while the row is still closed, so a zero offset and no buttons
    // mean it had no effect.
    swipe(UISwipeGestureRecognizer::Direction::right);
    EXPECT_EQ(cell(0)->swipeOffset(), 0);
    EXPECT_TRUE(cell(0)->actionButtons().empty());
    swipe(UISwipeGestureRecognizer::Direction::left);
    ASSERT_EQ(cell(0)->actionButtons().size(), 1u);
    const auto& button = cell(0)->actionButtons().front();
    EXPECT_EQ(button->accessibilityIdentifier(), "swipe.delete");
    EXPECT_TRUE(button->image(UIControlState::normal)) << "the trash icon";
    EXPECT_EQ(button->superview()->backgroundColor(), UIColor::make("#F25568")) << "its wrapper";
    EXPECT_LT(cell(0)->swipeOffset(), 0);
    // The streamed message is evaluated only if the expectation fails, which is just when the
    // optional holds a reason to dereference.
    EXPECT_FALSE(UIInput::unreachableReason(*button)) << *UIInput::unreachableReason(*button);
    const auto picture = UIViewRendering::image(*window);
    ASSERT_TRUE(picture);
    const auto action = button->convert(button->bounds(), nullptr);
    // Six points in from the button's corner only the wrapper's colour should show, while the
    // centre falls on the white icon.
    EXPECT_TRUE(pixelIs(*picture, {action.minX() + 6, action.minY() + 6}, *UIColor::make("#F25568")));
    EXPECT_TRUE(pixelIs(*picture, {action.midX(), action.midY()}, UIColor::whiteColor())) << "the trash";
    const auto row = cell(0)->containerView->convert(cell(0)->containerView->bounds(), nullptr);
    EXPECT_TRUE(pixelIs(*picture, {row.maxX() - 4, row.midY() + 20}, UIColor::whiteColor())) << "the row";
    UIViewRendering::writePNG(*window, "blood-pressure-swiped.png", 2);
    EXPECT_EQ(page->collectionView()->contentOffset(), listOffset) << "the list itself does not move";
}

// Cancel and delete run one after the other on the same row. The second round works only if cancel
// really closed the swipe, and the final count of one event also shows that the cancelled round
// logged none.
TEST_F(DetailBloodPressuresTest, ConfirmingDeletesOnceAndCancellingClosesTheSwipe) {
    swipe(UISwipeGestureRecognizer::Direction::left);
    UIInput::tap(cell(0)->actionButtons().front());
    advance(1);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), localized("measurement_delete_title"));
    choose(localized("common_words_cancel"));
    EXPECT_TRUE(deleted.empty());
    EXPECT_EQ(cell(0)->swipeOffset(), 0);
    EXPECT_EQ(deletedEvents(), 0);

    swipe(UISwipeGestureRecognizer::Direction::left);
    UIInput::tap(cell(0)->actionButtons().front());
    advance(1);
    choose(localized("common_words_delete"));
    EXPECT_EQ(deleted, std::vector<std::string>{"high"});
    EXPECT_EQ(deletedEvents(), 1);
}

// A drag of the first row to the left over a fraction of its width: past 0.8 of it the swipe
// expands and runs the delete action at once (the alert), short of that it only opens the action.
TEST_F(DetailBloodPressuresTest, AFullSwipePastFourFifthsOfTheRowAsksAtOnceAndTheRowStays) {
    struct Case {
        CGFloat fraction;
        bool asks;
    };
    // 0.75 and 0.85 sit on either side of the 0.8 threshold. On a row 360 points wide they are
    // drags of 270 and 306 points, against a threshold of 288.
    const Case cases[] = {{0.6, false}, {0.75, false}, {0.85, true}, {0.95, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fraction);
        const auto row = cell(0);
        ASSERT_TRUE(row);
        const CGFloat width = row->bounds().size.width;
        const CGFloat y = row->bounds().size.height / 2;
        // The drag starts 8 points inside the right edge so that it begins on the row, and its
        // length is the full fraction of the width.
        UIInput::pan(row, {width - 8, y}, {width - 8 - c.fraction * width, y}, 0.4, 20);
        advance(1);
        show();
        EXPECT_EQ(static_cast<bool>(alert()), c.asks);
        ASSERT_EQ(row->actionButtons().size(), 1u);
        if (c.asks) {
            // The fill goes three tenths of the way to the content's centre past the button.
            const CGFloat mid = width / 2;
            const CGFloat button = row->actionButtons().front()->bounds().size.width;
            // With a row 360 wide and a button 80 wide, mid is 180 and the offset is 0.3 * (180 -
            // 360 - 80) - 180 = -258. The comparison allows for rounding in the arithmetic.
            EXPECT_NEAR(row->swipeOffset(), 0.3 * (mid - width - button) - mid, 1e-9)
                << "the action fills the row";
            EXPECT_EQ(alert()->title(), localized("measurement_delete_title"));
            choose(localized("common_words_cancel"));
            EXPECT_EQ(row->swipeOffset(), 0) << "cancel closes the swipe";
        } else {
            EXPECT_EQ(row->swipeOffset(), -row->actionButtons().front()->bounds().size.width)
                << "open on the action";
            // No alert came up to close the row in this branch, so it is closed by hand, without
            // animation, and the next case starts from a closed row.
            row->setSwipeOffset(0, false);
        }
        // Comparing the cell objects shows that the list neither replaced nor reused the row
        // during the swipe.
        ASSERT_EQ(cell(0), row) << "the row stays in place";
        ASSERT_TRUE(row->item);
        EXPECT_EQ(row->item->id, "high");
        EXPECT_TRUE(deleted.empty());
    }

    // After the four cancelled or short swipes, one full swipe is confirmed. The totals of one id
    // and one event therefore cover the loop as well.
    const auto row = cell(0);
    const CGFloat width = row->bounds().size.width;
    UIInput::pan(row, {width - 8, 31}, {width - 8 - 0.9 * width, 31}, 0.4, 20);
    advance(1);
    choose(localized("common_words_delete"));
    EXPECT_EQ(deleted, std::vector<std::string>{"high"});
    EXPECT_EQ(deletedEvents(), 1);
}

// The foreground notification removes the alert without running either action, so nothing is
// deleted and the row stays filled. The second half then changes the list while the alert is open.
TEST_F(DetailBloodPressuresTest, TheForegroundDismissesTheAlertAndAReplacedListStillDeletesTheSwipedReading) {
    swipe(UISwipeGestureRecognizer::Direction::left);
    UIInput::tap(cell(0)->actionButtons().front());
    advance(1);
    ASSERT_TRUE(alert());
    Foundation::NotificationCenter::defaultCenter()->post(UIApplicationLifecycle::willEnterForegroundNotification);
    advance(1);
    EXPECT_FALSE(alert());
    EXPECT_TRUE(deleted.empty());
    EXPECT_TRUE(cell(0)->actionsView->expanded()) << "the tap filled the row; no cancel closed it";

    // The filled row, swiped again, performs its action on release and asks once more.
    swipe(UISwipeGestureRecognizer::Direction::left);
    ASSERT_TRUE(alert());
    // "newer" takes over row 0 and "high" moves down to row 1 while the alert is showing. Deleting
    // must follow the reading that was swiped, so code that looked up row 0 again would delete
    // "newer".
    page->items.accept({reading("newer", march15(1)), reading("high", march15(), 150, 82)});
    show();
    choose(localized("common_words_delete"));
    EXPECT_EQ(deleted, std::vector<std::string>{"high"});
}

} // namespace detail_blood_pressures_test
