// The import banner's texts, countdown, taps and swipes on the simulated clock; the device
// card's shown and hidden forms; the device-interest card's button that belongs to the card.

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "Foundation/Clock.hpp"
#include "Foundation/Shared.hpp"
#include "Support/DeviceProcess.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UISwipeGestureRecognizer.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Fakedoor/Dashboard+Fakedoor.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HealthKitDevice/Dashboard+HealthKitDevice.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/HealthKitMeasurementBanner/Dashboard+HealthKitMeasurementBanner.hpp"

#include <algorithm>
#include <vector>

namespace {

using DashboardView::FakedoorView;
using DashboardView::HealthKitDeviceView;
using DashboardView::HealthKitMeasurementBannerView;
using DashboardView::PanelText::localized;
using SwipeDirection = UISwipeGestureRecognizer::Direction;

// Gives each test a placed banner and records what it sends: the time of every finish event and
// the number of taps.
class DashboardBannerTest : public ToolkitViewTest {
protected:
    void SetUp() override {
        ToolkitViewTest::SetUp();
        banner = place(make<HealthKitMeasurementBannerView>(), {16, 50, 358, 80});
        // Taken before any countdown starts. The tests schedule without moving the clock first, so
        // the recorded times count from the first schedule.
        start = Foundation::currentMediaTime();
        subscriptions.push_back(banner->timerFinishedSubject.asObservable().subscribe(
            [this](const std::monostate&) { finished.push_back(elapsed()); }));
        subscriptions.push_back(banner->tappedSubject.asObservable().subscribe(
            [this](const std::monostate&) { ++taps; }));
    }
    void TearDown() override {
        // The handlers capture this fixture, so they are disposed before the banner is released
        // and the base class tears down.
        for (auto& s : subscriptions) s.dispose();
        banner.reset();
        ToolkitViewTest::TearDown();
    }
    [[nodiscard]] double elapsed() const { return Foundation::currentMediaTime() - start; }

    std::shared_ptr<HealthKitMeasurementBannerView> banner;
    double start = 0;
    std::vector<double> finished;
    int taps = 0;
    std::vector<Rx::Disposable> subscriptions;
};

// The singular text covers 0 as well as 1, and the plural starts at 2. One banner takes all the
// counts in turn, so each call must replace the text of the one before.
TEST_F(DashboardBannerTest, CountTextTakesTheSingularBelowTwo) {
    const std::pair<int, std::string> cases[] = {
        {0, "0 " + localized("health_kit_measurement_found")},
        {1, "1 " + localized("health_kit_measurement_found")},
        {2, "2 " + localized("health_kit_measurements_found")},
        {17, "17 " + localized("health_kit_measurements_found")},
    };
    for (const auto& [count, text] : cases) {
        banner->configure(count);
        EXPECT_EQ(banner->titleSubtitleView->descriptionLabel->text(), text);
    }
    EXPECT_EQ(banner->titleSubtitleView->titleLabel->text(), localized("health_kit_data_updated"));
}

// The second call neither restarts the countdown nor adds another. Scheduled at 0 and again at
// 2.5, the event comes at 6.0 and not at 8.5.
TEST_F(DashboardBannerTest, TwoSchedulesGiveOneEventSixSecondsAfterTheFirst) {
    banner->scheduleAutoHide();
    advance(2.5);
    banner->scheduleAutoHide();
    // The clock now stands at 2.5 + 3.4 = 5.9 seconds, just short of the end. The counter already
    // reads 0 although no event has been sent, so a zero there does not mean that the countdown
    // has finished.
    advance(3.4);
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(banner->secondsLeft, 0);
    advance(0.2);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_NEAR(finished[0], 6.0, 1e-6);
    EXPECT_FALSE(banner->timerDisposeBag.has_value());
    // Runs well past 8.5 seconds, when a countdown started by the second call would have ended.
    advance(20);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(DashboardBannerTest, LeftSwipeEndsTheCountdownAtOnce) {
    banner->scheduleAutoHide();
    advance(2);
    UIInput::swipe(banner, SwipeDirection::left);
    ASSERT_EQ(finished.size(), 1u);
    // Left alone, the countdown would end at 6 seconds, so a time below 3 can only come from the
    // swipe made after 2.
    EXPECT_LT(finished[0], 3.0);
    EXPECT_FALSE(banner->timerDisposeBag.has_value());
    advance(20);
    EXPECT_EQ(finished.size(), 1u) << "the stopped countdown sends nothing more";
    // No countdown is running any more, so this event comes from the swipe itself.
    UIInput::swipe(banner, SwipeDirection::left);
    EXPECT_EQ(finished.size(), 2u) << "each left swipe asks again";
}

TEST_F(DashboardBannerTest, OtherSwipesDoNothingAndATapLeavesTheCountdownRunning) {
    banner->scheduleAutoHide();
    // None of the three other directions may end the countdown early, which the empty list after
    // the loop confirms.
    for (const unsigned direction : {SwipeDirection::right, SwipeDirection::up, SwipeDirection::down}) {
        UIInput::swipe(banner, direction);
    }
    EXPECT_TRUE(finished.empty());
    UIInput::tap(banner);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(finished.empty());
    // Seven seconds pass the six-second end, so the single event shows that neither the swipes nor
    // the tap stopped the countdown or doubled it.
    advance(7);
    EXPECT_EQ(finished.size(), 1u);
}

// The banner's large layout on the two 14 Pro models and on other notched phones, the small one
// elsewhere: font sizes, wrapping of the title and the title's distance from the arrow.
TEST(DashboardBannerLayoutTest, LargeOnFourteenProAndNotchedPhonesSmallElsewhere) {
    struct Case {
        const char* name;
        const char* machine;
        bool large;
    };
    const Case cases[] = {{"iPhone 14 Pro", "iPhone15,2", true},
                          {"iPhone 14 Pro Max", "iPhone15,3", true},
                          {"iPhone 13 Pro, notched", "iPhone14,2", true},
                          {"iPhone 8", "iPhone10,4", false},
                          {"iPhone SE (2nd generation)", "iPhone12,8", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        launchProcessOnMachine(c.machine);
        {
            // The window has the same size for every machine, so differences in layout come from
            // the machine name and not from the space available. The inner block releases the
            // window and the banner before the process is terminated.
            auto window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
            window->makeKeyAndVisible();
            auto banner = make<HealthKitMeasurementBannerView>();
            banner->setFrame({16, 50, 358, 80});
            window->addSubview(banner);
            banner->configure(3);
            window->layoutAndDisplayIfNeeded();

            const auto& title = *banner->titleSubtitleView->titleLabel;
            const auto& description = *banner->titleSubtitleView->descriptionLabel;
            EXPECT_EQ(title.font().pointSize(), c.large ? 15 : 13);
            // Zero lines means no limit in UIKit: the large title may wrap, while the small one
            // stays on a single line. The smallest scale is 0.45 in both layouts.
            EXPECT_EQ(title.numberOfLines(), c.large ? 0u : 1u);
            EXPECT_EQ(title.minimumScaleFactor(), 0.45);
            EXPECT_EQ(description.font().pointSize(), c.large ? 14 : 12);
            EXPECT_EQ(description.numberOfLines(), 0u);
            // The title block ends inside the arrow's right edge, by 5 points in the large layout
            // and by 10 in the small one.
            EXPECT_EQ(banner->titleSubtitleView->frame().maxX(),
                      banner->arrowImageView->frame().maxX() - (c.large ? 5 : 10));
        }
        Foundation::Process::terminate();
    }
}

class DashboardDeviceCardsTest : public ToolkitViewTest {};

TEST_F(DashboardDeviceCardsTest, DeviceCardCollapsesWhenHiddenAndComesBackWhole) {
    auto card = place(make<HealthKitDeviceView>(), {0, 0, 375, 80});
    // The body keeps 16 points free on both sides: 375 - 2 × 16 = 343. The icon is centred in the
    // height, as (80 - 48) / 2 gives the 16 checked below.
    EXPECT_EQ(card->contentView->frame(), (CGRect{16, 0, 343, 80}));
    EXPECT_EQ(card->iconReportView->frame().size, (CGSize{48, 48}));
    EXPECT_NEAR(card->iconReportView->frame().origin.y, 16, 1e-6);
    EXPECT_EQ(card->titleLabel->text(), localized("health_kit_connect_device"));
    card->setShown(false);
    show();
    EXPECT_TRUE(card->isHidden());
    const auto& body = card->contentView->makerConstraints();
    // Looks for a constraint on the given attribute whose constant is 0, among those the body
    // holds after hiding.
    const auto has = [&](NSLayoutAttribute attribute) {
        return std::any_of(body.begin(), body.end(), [&](const auto& constraint) {
            return constraint->firstAttribute() == attribute && constraint->constant() == 0;
        });
    };
    EXPECT_TRUE(has(NSLayoutAttribute::height)) << "the hidden body is 0 high";
    EXPECT_FALSE(has(NSLayoutAttribute::bottom)) << "and no longer tied to the card's bottom";
    // Hiding changed the body's constraints, so showing has to bring the first set back; the same
    // frame as at the start proves it.
    card->setShown(true);
    show();
    EXPECT_FALSE(card->isHidden());
    EXPECT_EQ(card->contentView->frame(), (CGRect{16, 0, 343, 80}));
}

TEST_F(DashboardDeviceCardsTest, ChooseDeviceButtonIsATouchOnTheCard) {
    auto card = place(make<FakedoorView>(), {0, 0, 375, 260});
    EXPECT_EQ(card->titleLabel->text(), localized("dashboard_fakedoor_title"));
    // The point lies inside the button but is converted to window coordinates, so the window's own
    // hit test decides which view gets the touch.
    auto finger = UIInput::touchDown(window, card->chooseDeviceButton->convert(CGPoint{30, 24}, nullptr));
    EXPECT_NE(finger.hitView(), card->chooseDeviceButton);
    advance(0.2);
    // The touch on the button presses the whole card, and after 0.2 seconds its content has shrunk
    // to 95 percent of its width.
    EXPECT_NEAR(card->contentView->transform().a, 0.95, 1e-6);
    finger.lift();
    // The card takes no touches while it returns from its press.
    advance(0.2);
    // Unlike the choose button, the close button takes its touches itself, so closing is kept
    // apart from pressing the card.
    auto onClose = UIInput::touchDown(card->closeButton);
    EXPECT_EQ(onClose.hitView(), card->closeButton);
    onClose.lift();
}

} // namespace
