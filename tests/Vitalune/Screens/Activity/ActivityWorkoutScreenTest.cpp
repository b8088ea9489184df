// The workout screen: its flow (present, close, release, status bar), the cards a workout puts on
// the page, the zone-2 sentence, the zones, the heart-rate tiles, the distance text, and the page
// drawn on two phones.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ActivityWorkoutCoordinator.hpp"

#include "Foundation/Locale.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/TimeZone.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main+SleepChart.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ChildViews/ActivityWorkoutView+HRZones.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ChildViews/ActivityWorkoutView+Main+HeartRateChart.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ChildViews/ActivityWorkoutView+HeartRate.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ChildViews/ActivityWorkoutView+Main.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ChildViews/ActivityWorkoutView+Other.hpp"

#include "../Dashboard/DashboardActivityTestSupport.hpp"
#include "../../Reusable/ToolkitTestSupport.hpp"
#include "../ScreenResourcesTestSupport.hpp"
#include "ActivityScreenTestSupport.hpp"
#include "Support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace activity_workout_screen_test {

namespace {

using namespace ActivityWorkoutView;

// The defaults give one heart-rate sample for each of zones 1 to 4, which the strip check in the
// render test relies on. A test overrides only what it needs: an empty list removes the heart
// rate, zeros remove the figures.
HKWorkoutItem running(std::vector<double> hr = {120, 140, 150, 160}, double energy = 360,
                      double distance = 5012.346, std::string device = "Watch6,1") {
    // The builder is given no distance here, so it is set on the finished item.
    auto item = activityWorkout(activityNightStart(), 45, std::move(hr), energy, std::move(device));
    item.totalDistance = distance;
    return item;
}

// Shared by the flow, card and render tests. The coordinator is a member because the fixture must
// let go of it before the base class shuts down the app around it.
class ActivityWorkoutScreenTest : public ActivityScreenTest {
protected:
    void stop() override {
        // Released before the base stops, since the coordinator was made with base and container.
        // The render test also calls this in the middle of its run, and resetting an empty pointer
        // does nothing, so a repeated stop is harmless here.
        flow.reset();
        ActivityScreenTest::stop();
    }
    // Presents a workout through the real coordinator and hands back its root view. The result is
    // a strong reference, so a test that checks the release of the view has to drop it first.
    std::shared_ptr<ActivityWorkoutView::RootView> open(const HKWorkoutItem& item) {
        flow = make<ActivityWorkoutCoordinator>(base, item, container);
        present(flow);
        return flow->viewController->rootView();
    }

    std::shared_ptr<ActivityWorkoutCoordinator> flow;
};

TEST_F(ActivityWorkoutScreenTest, CloseDismissesTheScreenReleasesItAndRestoresTheStatusBar) {
    auto view = open(running());
    EXPECT_EQ(flow->viewController->titleLabel->text(), "Running");
    EXPECT_EQ(UIApplication::shared()->statusBarStyle(), UIStatusBarStyle::lightContent);
    // Weak pointers watch the coordinator and the view without keeping them alive.
    const std::weak_ptr<ActivityWorkoutCoordinator> weakFlow = flow;
    const std::weak_ptr<UIView> weakView = view;
    // Without this the test itself would own the view and weakView could not expire. The tap below
    // therefore goes through flow, which has to live until the screen is closed.
    view.reset();
    UIInput::tap(flow->viewController->closeNavButton->button);
    advance(1);
    EXPECT_EQ(UIApplication::shared()->statusBarStyle(), UIStatusBarStyle::darkContent);
    EXPECT_EQ(base->presentedViewController(), nullptr);
    // The last strong reference the test holds. If either weak pointer survives this, something
    // else, such as a cycle of captures, still owns the object.
    flow.reset();
    advance(1);
    EXPECT_TRUE(weakFlow.expired());
    EXPECT_TRUE(weakView.expired());
}

TEST_F(ActivityWorkoutScreenTest, CardsFollowTheHeartRateAndTheFigures) {
    struct Case {
        const char* name;
        HKWorkoutItem item;
        std::size_t blocks;
        bool heartRate, other;
    };
    // The expected count is 2 plus one for each true flag, as the first two blocks stay in every
    // case. "all" gives 2 + 1 + 1 = 4, and "distance only" gives 2 + 0 + 1 = 3, so one nonzero
    // figure is enough for the other card.
    const Case cases[] = {{"all", running(), 4, true, true},
                          {"no heart rate", running({}), 3, false, true},
                          {"no energy or distance", running({120}, 0, 0), 3, true, false},
                          {"distance only", running({}, 0, 10), 3, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new view for each case, so no card can be left over from the case before.
        const auto view = make<ActivityWorkoutView::RootView>(CGRect{0, 0, 390, 844});
        view->configure(c.item);
        const auto& blocks = view->stackView()->arrangedSubviews();
        // Has to be an assertion that stops the test: the next check indexes the list. It ends the
        // whole test, so later cases do not run.
        ASSERT_EQ(blocks.size(), c.blocks);
        // The zones card keeps the second place even for a workout with no samples.
        EXPECT_EQ(blocks[1], view->zonesView);
        EXPECT_EQ(std::find(blocks.begin(), blocks.end(), view->heartRateView) != blocks.end(),
                  c.heartRate);
        EXPECT_EQ(std::find(blocks.begin(), blocks.end(), view->otherView) != blocks.end(), c.other);
    }
}

TEST(ActivityWorkoutTexts, ZoneTwoSentenceAndDistance) {
    EXPECT_EQ(ActivityWorkoutView::MainView::zoneTwoSentence("0:00"), "");
    // rfind with position 0 can match only at the very start, so a result of 0 means "begins
    // with". The text after the prefix is left unchecked.
    EXPECT_EQ(ActivityWorkoutView::MainView::zoneTwoSentence("0:01").rfind("You dedicated 1 minute to exercising", 0), 0U);
    EXPECT_EQ(ActivityWorkoutView::MainView::zoneTwoSentence("0:24").rfind("You dedicated 24 minutes to", 0), 0U);
    // From an hour on the time is kept as it came, 1:30, and not turned into 90 minutes. Below an
    // hour the leading "0:" and a leading zero go, and 1 takes the singular.
    EXPECT_EQ(ActivityWorkoutView::MainView::zoneTwoSentence("1:30").rfind("You dedicated 1:30 minutes to", 0), 0U);
    // The text has at least one decimal and at most two: 5000 gains ".0", while 5012.346 is
    // rounded to 5012.35. The 100000 case makes sure that large values do not switch to exponent
    // notation.
    EXPECT_EQ(distanceText(5000), "5000.0 m");
    EXPECT_EQ(distanceText(5012.346), "5012.35 m");
    EXPECT_EQ(distanceText(100000), "100000.0 m");
    EXPECT_EQ(distanceText(0), "0.0 m");
}

TEST_F(ActivityWorkoutScreenTest, ZonesHeartRateTilesAndDetails) {
    const auto view = make<ActivityWorkoutView::RootView>(CGRect{0, 0, 390, 844});
    // 1, 1, 1 and 5 of 8 samples in zones 1 to 4: 13, 13, 13, 63 and nothing left for zone 5.
    view->configure(running({135, 140, 150, 159, 160, 165, 169, 169}, 312.5, 0));
    std::vector<std::int64_t> shares;
    std::vector<std::string> ranges;
    // The rows are read in stack order, so both lists run from zone 1 to zone 5.
    for (const auto& row : view->zonesView->stackView->arrangedSubviews()) {
        const auto zone = std::dynamic_pointer_cast<HRZonesView::ItemView>(row);
        shares.push_back(zone->percent);
        ranges.push_back(zone->descriptionLabel->text());
    }
    // One sample of 8 is 12.5 %, rounded to 13, and five are 62.5 %, rounded to 63. The four
    // shares add up to 102, so zone 5 has to end at 0 and not at the -2 that a plain remainder
    // would give.
    EXPECT_EQ(shares, (std::vector<std::int64_t>{13, 13, 13, 63, 0}));
    EXPECT_EQ(ranges.back(), "> 170 bpm");
    EXPECT_EQ(view->heartRateView->minHrView->valueLabel->text(), "135 bpm");
    EXPECT_EQ(view->heartRateView->maxHrView->valueLabel->text(), "169 bpm");
    // 312.5 rounds up; rounding halves to the even number would give 312.
    EXPECT_EQ(view->otherView->activeKilocaloriesItemView->valueLabel->text(), "313 kcal");
    // The energy alone brings the card up, and the distance row then shows a zero instead of an
    // empty text.
    EXPECT_EQ(view->otherView->distanceItemView->valueLabel->text(), "0.0 m");

    const auto phone = make<ActivityWorkoutView::RootView>(CGRect{0, 0, 390, 844});
    // There are samples, so the heart-rate card has data, yet for a workout recorded by a phone
    // the lowest and highest tiles stay hidden.
    phone->configure(running({120, 130}, 100, 0, "iPhone14,2"));
    EXPECT_TRUE(phone->heartRateView->minHrView->isHidden());
    EXPECT_TRUE(phone->heartRateView->maxHrView->isHidden());
}

TEST_F(ActivityWorkoutScreenTest, PagesRenderOnTwoPhones) {
    struct Case {
        UIDeviceProfile profile;
        const char* name;
    };
    for (const auto& device : {Case{UIDeviceProfile::iPhone13Pro(), "iPhone13Pro"},
                               Case{UIDeviceProfile::iPhoneSE2(), "iPhoneSE2"}}) {
        SCOPED_TRACE(device.name);
        // Each pass starts from a stopped app, because the device profile is handed over at
        // launch.
        stop();
        launch(device.profile);
        const auto view = open(running());
        // At scale 1 a point is a pixel, so window coordinates serve directly as positions in the
        // image. The PNG files are drawn at scale 2 and are not read by any check.
        const auto image = UIViewRendering::image(*window, 1);
        UIViewRendering::writePNG(
            *window, TestPaths::picture(std::string("ActivityWorkout-") + device.name + ".png"), 2);
        EXPECT_TRUE(pixelIs(*image, {5, 5}, *UIColor::make("#222222")));
        const auto& card = view->zonesView->contentView;
        const auto frame = card->convert(card->bounds(), window.get());
        const auto summary = view->mainView()->convert(view->mainView()->bounds(), window.get());
        // 16 - 65 = -49: the card's top lies 49 pt above the summary's bottom edge.
        EXPECT_NEAR(frame.minY(), summary.maxY() + 16 - 65, 0.5) << "over the summary's last 49 pt";
        // 30 pt below the card's top is still inside the 49 pt overlap, so this spot belongs to
        // both views and white is expected there.
        EXPECT_TRUE(pixelIs(*image, {frame.minX() + 8, frame.minY() + 30}, UIColor::whiteColor()));
        // The zone strip: the four samples in four equal columns in zones 1 to 4's colours.
        const auto& strip = view->mainView()->heartRateChart->zoneChart;
        const auto band = strip->convert(strip->bounds(), window.get());
        ASSERT_NEAR(band.height(), 24, 0.5);
        const char* const zones[] = {"#0085FF", "#00C2FF", "#70DD2C", "#FF8A00"};
        for (int i = 0; i < 4; ++i) {
            // Samples the middle of each column, at 1/8, 3/8, 5/8 and 7/8 of the width, well away
            // from the edges where two colours meet.
            EXPECT_TRUE(pixelIs(*image, {band.minX() + band.width() * (i + 0.5) / 4, band.midY()},
                                *UIColor::make(zones[i])))
                << zones[i];
        }
        const auto& scroll = view->scrollView;
        // The furthest offset the page can rest at. With a content of 1200, a bottom inset of 34
        // and a height of 844 it would be 1200 + 34 - 844 = 390.
        scroll->setContentOffset({0, scroll->contentSize().height +
                                         scroll->adjustedContentInset().bottom -
                                         scroll->bounds().height()});
        advance(1);
        window->layoutAndDisplayIfNeeded();
        UIViewRendering::writePNG(
            *window, TestPaths::picture(std::string("ActivityWorkout-") + device.name + "-end.png"), 2);
        // Fires the button's action directly, without a touch, then gives the dismissal time to
        // end before the coordinator is dropped for the next device.
        flow->viewController->closeNavButton->button->sendActions(UIControlEvents::touchUpInside);
        advance(1);
        flow.reset();
    }
}

// Loading images needs no coordinator, so this uses the plain view fixture.
class ActivityWorkoutResourcesTest : public ToolkitViewTest {};

TEST_F(ActivityWorkoutResourcesTest, EveryNamedImageLoads) {
    // Three of the five names are under ActivitySleep, so renaming a picture there breaks this
    // test too.
    const char* const images[] = {"ActivityWorkout/ico_workout", "ActivityWorkout/ico_kilocalories",
                                  "ActivitySleep/ico_stages", "ActivitySleep/ico_heart-rate",
                                  "ActivitySleep/ico_details"};
    expectImagesLoad(images);
}

} // namespace

} // namespace activity_workout_screen_test
