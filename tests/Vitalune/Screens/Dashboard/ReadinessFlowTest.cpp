// The readiness flow over the running app: opening counts as a viewing, the close after a
// measurement carries it on to the result observers (and only that close), the AI-coach request
// closes the screen half a second later with touches blocked, and a return to the foreground after
// the readiness day has turned closes everything.

#include "DashboardHostTestSupport.hpp"
#include "../HRVResult/ResultMeasurementTestSupport.hpp"

#include "Foundation/NotificationCenter.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UINavigationController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ReadinessCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardCoordinator.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace readiness_flow_test {

using Launch = screen_host::ScreenHost;
using dashboard_host::DashboardApp;
using dashboard_host::DashboardOptions;

// Every test in this file builds its app from these options, and the tip that
// OpeningCountsAsAViewing expects depends on the full mode.
DashboardOptions fullReadiness() {
    DashboardOptions options;
    options.organic = {{"readiness_feature", "full"}, {"startup_measurement", "none"}};
    return options;
}

// The subscriptions made in open hold a reference to this object, so it must not be copied or
// moved afterwards and must be declared after the app. The bag is the last member and goes first,
// which ends the subscriptions before the signals they write to are destroyed.
struct OpenFlow {
    std::shared_ptr<ReadinessCoordinator> flow;
    std::vector<std::string> signals;
    Rx::DisposeBag bag;
};

// Stores a measurement and opens readiness over the dashboard with `spot`, recording the result
// observers' signals in order.
void open(const DashboardApp& app, std::optional<HRVResultSpot> spot, OpenFlow& into) {
    const auto& deps = *app.container;
    // The measurement is stored before the flow is made, so there is a current reading when the
    // screen opens. Its id, r1, comes back in the "saved r1" signal.
    EXPECT_TRUE(deps.healthMonitorService->storageService()->save(result_harness::measurement("r1", 60)));
    Launch::advance(1);
    auto& result = app.router().observers.result;
    // All three subscriptions are made before the coordinator starts, otherwise the "appeared"
    // sent on opening would be missed. They share one vector, which is what lets a test compare
    // the order across the subjects.
    result.disappearedSubject.asObservable()
        .subscribe([&into](const std::monostate&) { into.signals.push_back("disappeared"); })
        .disposed(into.bag);
    result.disappearedAfterSavedSubject.asObservable()
        .subscribe([&into](const HealthVariability& item) { into.signals.push_back("saved " + item.id); })
        .disposed(into.bag);
    result.appearedSubject.asObservable()
        .subscribe([&into](const std::monostate&) { into.signals.push_back("appeared"); })
        .disposed(into.bag);
    const auto dashboard = app.dashboard();
    into.flow = make<ReadinessCoordinator>(dashboard->viewController, app.container, spot);
    // No handler is needed for the flow's result. The bag holds the subscription for as long as
    // the caller's OpenFlow lives.
    dashboard->coordinate(into.flow).subscribe().disposed(into.bag);
    Launch::advance(1);
}

TEST(ReadinessFlowTest, OpeningCountsAsAViewing) {
    const struct {
        const char* name;
        std::optional<HRVResultSpot> spot;
        const char* type;
    } cases[] = {{"from the dashboard", std::nullopt, "\"on_tap\""},
                 {"after a measurement", HRVResultSpot::afterMeasure, "\"auto\""}};
    // A fresh app for each case keeps the events and the stored flags of one from counting in the
    // next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DashboardApp app(fullReadiness());
        OpenFlow opened;
        // Taken before the opening, so the check below measures just what the opening adds.
        const int before = DashboardApp::events("readiness_viewed");
        open(app, c.spot, opened);
        EXPECT_EQ(DashboardApp::events("readiness_viewed"), before + 1);
        // Searches for the parameter's value and not for an event name. The quotes are part of the
        // text, so a longer word that contains it does not match.
        EXPECT_EQ(DashboardApp::events(c.type), 1);
        EXPECT_TRUE(Foundation::UserDefaults::standard()->boolForKey("isReadinessFeaturePushScheduled"));
        EXPECT_TRUE(DashboardApp::readinessOnTop());
        EXPECT_EQ(DashboardApp::events("readiness_help_tapped"), 1) << "the main tip, once ever in full mode";
    }
}

TEST(ReadinessFlowTest, OnlyTheCloseButtonCarriesTheMeasurementOn) {
    // Without a spot the observers hear nothing at all. With afterMeasure, "appeared" comes on
    // opening, and the close adds "disappeared" and then "saved r1", in that order.
    const struct {
        const char* name;
        std::optional<HRVResultSpot> spot;
        std::vector<std::string> signals;
    } cases[] = {{"from the dashboard", std::nullopt, {}},
                 {"after a measurement", HRVResultSpot::afterMeasure,
                  {"appeared", "disappeared", "saved r1"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DashboardApp app(fullReadiness());
        OpenFlow opened;
        open(app, c.spot, opened);
        const auto screen = DashboardApp::readinessOnTop();
        ASSERT_TRUE(screen);
        // Opening brings up the main tip, so it is dismissed and given half a second before the
        // close button is tapped.
        UIInput::tap(screen->tipView->continueButton);
        Launch::advance(0.5);
        UIInput::tap(screen->closeNavButton->button);
        Launch::advance(1);
        EXPECT_FALSE(DashboardApp::readinessOnTop());
        // Comparing whole vectors checks order and number together: a repeated or extra signal
        // fails just like a missing one.
        EXPECT_EQ(opened.signals, c.signals);
    }
}

TEST(ReadinessFlowTest, AICoachRequestClosesAfterHalfASecondWithoutSignals) {
    const DashboardApp app(fullReadiness());
    OpenFlow opened;
    open(app, HRVResultSpot::afterMeasure, opened);
    const auto screen = DashboardApp::readinessOnTop();
    ASSERT_TRUE(screen);
    app.router().observers.result.showAICoachScreenSubject.onNext({});
    // Checked before the clock moves, so touches must be blocked within the request itself. The
    // navigation controller's view holds the bar too, so the close button cannot be tapped during
    // the wait.
    EXPECT_FALSE(screen->view()->isUserInteractionEnabled());
    EXPECT_FALSE(screen->navigationController()->view()->isUserInteractionEnabled());
    // 0.45 s is still short of the half second. The next advance brings the total to 1.45 s, which
    // leaves time for the dismissal to finish.
    Launch::advance(0.45);
    EXPECT_TRUE(DashboardApp::readinessOnTop()) << "still there before 500 ms";
    Launch::advance(1);
    EXPECT_FALSE(DashboardApp::readinessOnTop());
    // The flow was opened after a measurement, yet only the opening's signal is there: this way of
    // closing sends neither "disappeared" nor "saved r1", unlike the close button.
    EXPECT_EQ(opened.signals, std::vector<std::string>{"appeared"});
}

TEST(ReadinessFlowTest, StaleReadingOnReturnClosesTheScreen) {
    const DashboardApp app(fullReadiness());
    OpenFlow opened;
    open(app, std::nullopt, opened);
    const auto screen = DashboardApp::readinessOnTop();
    ASSERT_TRUE(screen);
    auto& center = *Foundation::NotificationCenter::defaultCenter();
    // The first return is the control: with the clock still on the reading's day, the notification
    // alone must not close the screen.
    center.post(UIApplicationLifecycle::willEnterForegroundNotification);
    Launch::advance(1);
    EXPECT_TRUE(DashboardApp::readinessOnTop()) << "a current reading refreshes the screen";
    auto& clock = Foundation::Process::current().clock();
    // 86400 seconds is one full day, so the stored reading now belongs to an earlier day. The
    // notification is posted again after the change, because it is the return to the foreground
    // that prompts the check.
    clock.setReferenceTime(clock.referenceTime() + 86400);
    center.post(UIApplicationLifecycle::willEnterForegroundNotification);
    Launch::advance(1);
    EXPECT_FALSE(DashboardApp::readinessOnTop());
    EXPECT_TRUE(opened.signals.empty());
}

} // namespace readiness_flow_test

namespace readiness_flow_test {

// Readiness opened over the dashboard, its page and the window it is on.
class ReadinessPageOnScreenTest : public ::testing::Test {
protected:
    // The app is a member and already exists here. If no readiness screen comes up, the fatal
    // assertion keeps the test body from running, so the bodies can use screen, view and window
    // without checking them.
    void SetUp() override {
        open(app, std::nullopt, opened);
        screen = DashboardApp::readinessOnTop();
        ASSERT_TRUE(screen);
        view = screen->rootView();
        window = UIWindow::keyWindow();
    }
    // Where `part` is on the screen.
    [[nodiscard]] CGRect onScreen(UIView& part) const {
        // Converts into the window's coordinates, so scroll offsets and insets are already
        // included and the tests can compare places on the screen.
        return part.convert(part.bounds(), window.get());
    }

    // Declared before opened and so destroyed after it: the subscriptions end while the app's
    // observers still exist.
    const DashboardApp app{fullReadiness()};
    OpenFlow opened;
    std::shared_ptr<ReadinessViewController> screen;
    std::shared_ptr<ReadinessView> view;
    std::shared_ptr<UIWindow> window;
};

TEST_F(ReadinessPageOnScreenTest, ThePageRestsBelowTheBarUntilItIsScrolled) {
    const auto bar = screen->navigationController()->navigationBar();
    const auto barBottom = onScreen(*bar).maxY();
    // A lambda, so that the label's place is measured anew after the scroll and not remembered
    // from rest.
    const auto labelTop = [&] { return onScreen(*view->latestReadingLabel).minY(); };
    EXPECT_NEAR(labelTop(), barBottom + 8, 0.5) << "8 below the content's top, under the bar";
    // Offset 0 would put the content's top at the screen's top, so offset 100 puts it at -100 and
    // the label, 8 further down, at -92.
    view->scrollView->setContentOffset({0, 100});
    // The layout pass matters here: if laying out put the page back to its resting place, the
    // label would return below the bar and the next check would fail.
    window->layoutIfNeeded();
    EXPECT_NEAR(labelTop(), 8 - 100, 0.5) << "a scrolled page stays where it was scrolled";
}

// The clip under the bar: at rest its top is the screen's top (the page's content starts below
// the bar, the clip behind it), a pull-down keeps it there, and a scroll moves it up by half the
// distance scrolled. It stays a square as wide as the screen.
TEST_F(ReadinessPageOnScreenTest, TheClipRestsAtTheScreensTopAndFollowsAScrollAtHalfSpeed) {
    const auto clip = [&] { return onScreen(*view->backgroundVideoView); };
    const CGFloat width = window->bounds().width();
    EXPECT_NEAR(clip().minY(), 0, 0.5);
    EXPECT_NEAR(clip().height(), width, 0.5);
    // The resting offset is negative, because the content starts below the bars. The steps are
    // measured from it, so with a rest of -100 a step of 300 sets the offset to 200.
    const CGFloat rest = view->scrollView->contentOffset().y;
    ASSERT_LT(rest, -60) << "the page rests below the status and navigation bars";
    struct Step {
        CGFloat scrolled;
        CGFloat clipTop;
    };
    // Scrolling by 100 moves the clip to -50 and by 300 to -150, half the distance each time.
    // Pulling down by 60 gives 0 and not 30, as the clip stays at the top. The last step returns
    // to rest, to show that nothing is left over from the earlier ones.
    for (const auto& step : {Step{100, -50}, Step{300, -150}, Step{-60, 0}, Step{0, 0}}) {
        SCOPED_TRACE(step.scrolled);
        view->scrollView->setContentOffset({0, rest + step.scrolled});
        window->layoutIfNeeded();
        EXPECT_NEAR(clip().minY(), step.clipTop, 0.5);
        // The size is checked at every step, so the clip may not stretch to fill the space when
        // the page is pulled down.
        EXPECT_NEAR(clip().width(), width, 0.5);
        EXPECT_NEAR(clip().height(), width, 0.5);
    }
}

} // namespace readiness_flow_test
