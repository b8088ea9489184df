// The birthday screen's view: its date wheel drawn light whatever the system's appearance and
// turned by a finger between 16 and 80 years back, accept emitting the wheel's date, and the
// agreement text's two links.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/SetBirthday/SetBirthdayView.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "Rx/DisposeBag.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIViewController+Construction.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Components/Controls/KXHyperLabel.hpp"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using Foundation::Calendar;

// Shows the view in a real key window and works it with simulated pans and taps. show() builds the
// screen for a chosen system appearance and subscribes to the two output subjects, whose events
// collect in accepted and opened for the checks. Touch points come from the laid-out frames, so
// show() must run before a gesture is made.
class SetBirthdayViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
    }
    void TearDown() override {
        view.reset();
        window.reset();
        Foundation::Process::terminate();
    }
    void show(UIUserInterfaceStyle system = UIUserInterfaceStyle::light) {
        // The appearance goes into the device profile before the window and the view are made, so
        // both start under it.
        auto profile = UIDevice::current()->profile();
        profile.userInterfaceStyle = system;
        UIDevice::current()->setProfile(profile);
        window = Foundation::makeShared<UIWindow>();
        window->makeKeyAndVisible();
        view = make<SetBirthdayView>();
        view->setFrame(window->bounds());
        window->addSubview(view);
        // Layout has to be done here, since the tests take wheel and link positions from the
        // frames.
        window->layoutAndDisplayIfNeeded();
        // These subscriptions live in the fixture's bag, not in the view; a test that calls show()
        // again empties the bag in between.
        view->acceptSubject.asObservable()
            .subscribe([this](const Foundation::Date& date) { accepted.push_back(date); })
            .disposed(bag);
        view->openURLSubject.asObservable()
            .subscribe([this](const ConsentURLType& type) { opened.push_back(type); })
            .disposed(bag);
    }
    // Whole calendar years from `date` to now.
    static int yearsUntilNow(Foundation::Date date) {
        // A missing year component becomes -1, which equals none of the expected ages.
        return Calendar::current()
            .dateComponents({Calendar::Component::year}, date, Foundation::Date::now())
            .year.value_or(-1);
    }

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<SetBirthdayView> view;
    std::vector<Foundation::Date> accepted;
    std::vector<ConsentURLType> opened;
    Rx::DisposeBag bag;
};

TEST_F(SetBirthdayViewTest, TheWheelStaysLightInADarkSystemAndShowsItsWheels) {
    show(UIUserInterfaceStyle::dark);
    EXPECT_EQ(view->effectiveUserInterfaceStyle(), UIUserInterfaceStyle::dark);
    EXPECT_EQ(view->datePicker->effectiveUserInterfaceStyle(), UIUserInterfaceStyle::light);
    EXPECT_TRUE(view->datePicker->showsWheels());
    EXPECT_EQ(view->datePicker->frame().height(), 215);
    // Leaves a picture in the temporary directory to look at; nothing is compared with it.
    UIViewRendering::writePNG(*window, ::testing::TempDir() + "set-birthday-dark-system.png");
}

TEST_F(SetBirthdayViewTest, AcceptGivesTheDateTheYearWheelWasTurnedTo) {
    constexpr CGFloat row = UIDatePicker::rowHeight;
    struct Case {
        const char* name;
        CGFloat fingerDy; // points the finger moves down the year wheel
        int age;
    };
    // The wheel starts at the latest day, 16 years back, and a finger moving down brings earlier
    // years: ten rows give 16 + 10 = 26. A hundred rows would give 116 and stop at 80, and moving
    // up from the start stays at 16.
    const Case cases[] = {
        {"untouched: the latest day allowed", 0, 16},
        {"ten rows down", 10 * row, 26},
        {"a finger moving up cannot go later", -5 * row, 16},
        {"past the earliest day allowed", 100 * row, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The vector outlives a case, and the size check below expects this case's date alone.
        accepted.clear();
        show();
        const auto& picker = view->datePicker;
        if (c.fingerDy != 0) {
            const auto column = picker->wheelFrame(UIDatePicker::Wheel::year);
            // The pan starts in the middle of the year column, so the day and month wheels are not
            // the ones turned.
            const CGPoint from{column.midX(), column.midY()};
            UIInput::pan(picker, from, {from.x, from.y + c.fingerDy}, 0.4);
        }
        EXPECT_FALSE(view->acceptButton->isActive()) << "accept waits for the agreement";
        // The agreement is ticked first because accept is inactive until then.
        UIInput::tap(view->termsAndConditionsView->checkboxButton);
        UIInput::tap(view->acceptButton);
        // Stops the test here if nothing was emitted, because front() on an empty vector is
        // undefined.
        ASSERT_EQ(accepted.size(), 1u);
        EXPECT_EQ(yearsUntilNow(accepted.front()), c.age);
        // Drops the subscriptions to this case's view before show() builds the next one.
        bag = Rx::DisposeBag();
    }
}

TEST_F(SetBirthdayViewTest, TheAgreementsLinkWordsOpenTheTermsAndThePrivacyPage) {
    show();
    const auto& label = view->termsAndConditionsView->titleLabel;
    // One point on each link, found by sweeping the label.
    std::map<std::size_t, CGPoint> links;
    // The sweep goes in steps of 3 points over the label. A link is known by where its range
    // starts in the text, and the first point that hits it is kept, so a link broken over two
    // lines still counts once.
    const auto b = label->bounds();
    for (CGFloat y = 1; y < b.height(); y += 3)
        for (CGFloat x = 1; x < b.width(); x += 3)
            if (const auto range = label->attributedTextRangeForPoint({x, y}); range && !links.count(range->location))
                links[range->location] = {x, y};
    ASSERT_EQ(links.size(), 2u) << label->text();
    // The map is ordered by text position, so the taps follow the text and the expected order of
    // opened is fixed. Converting to nullptr gives window coordinates, which the tap on the window
    // needs.
    for (const auto& [location, point] : links)
        UIInput::tap(window, label->convert(point, nullptr));
    EXPECT_EQ(opened, (std::vector<ConsentURLType>{ConsentURLType::terms, ConsentURLType::privacy}))
        << "in the order of the text";
    EXPECT_FALSE(view->termsAndConditionsView->checkboxButton->isSelected());
    EXPECT_FALSE(view->acceptButton->isActive()) << "a link is no agreement";
}

} // namespace
