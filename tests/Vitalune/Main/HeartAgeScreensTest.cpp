// The measurements-left screen, the heart-age tutorial and the heart-score help on the main
// screen, opened the way the dashboard opens them: what they report, how they close, what they
// store and that their flows are let go.

#include "MainHarness.hpp"
#include "../Screens/Dashboard/DashboardFlowsTestSupport.hpp"

#include "Foundation/UserDefaults.hpp"
#include "Support/TestPaths.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIPresentationController.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAge/Tutorial/HeartAgeTutorialCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeLeftMeasurements/HeartAgeLeftMeasurementsCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartScoreHelp/HeartScoreHelpCoordinator.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include <gtest/gtest.h>

namespace heart_age_screens_test {

using main_harness::Launch;
using main_harness::MainApp;
using main_harness::MainOptions;
using dashboard_flows::children;
using dashboard_flows::defaults;
using dashboard_flows::storeMeasurements;

// Opens three screens through the same signals the app uses: the dashboard's panel tap, its help
// request, and the router's completion event, which stands for a finished countdown. Each test
// then compares what is on top with what the coordinators, the stored flags and the log say. Flows
// are held through weak pointers, so a coordinator that outlives its screen makes a test fail.
// After a signal the tests let the app settle and usually advance the clock, because presentation
// and dismissal take time.
MainOptions options() {
    MainOptions options;
    options.organic = {{"startup_measurement", "none"}};
    return options;
}

std::vector<std::string> popupLines() {
    std::vector<std::string> found;
    for (const auto& line : Launch::lines())
        if (line.rfind("[TRACK EVENT]: Heart_score_popup_shown", 0) == 0) found.push_back(line);
    return found;
}

// The measurements-left screen opened by a panel tap with `stored` of `required` measurements.
struct LeftScreen {
    // Which screen a panel tap opens depends on stored state, so all of it is set before the tap:
    // the required count, the stored measurements, no running countdown and no completed flag. Use
    // a stored count below the required one, as the tests do with 1 or 2 of 3, so that something
    // is left to measure.
    LeftScreen(int required, int stored) : app(options()) {
        const auto& config = app.app->dependencies().sessionService->heartAgeConfig;
        config->setHeartAgeMeasurementCount(required);
        storeMeasurements(app.app->dependencies(), stored);
        config->setHeartAgeCalculatingEndDate(std::nullopt);
        defaults().set(false, "didHeartAgeScreenCompleted");
        app.dashboard()->viewModel->heartAgeTappedSubject.onNext({});
        MainApp::settle();
        Launch::advance(1);
        MainApp::settle();
    }
    // Null when something else is on top; callers assert on it before using the view.
    [[nodiscard]] std::shared_ptr<HeartAgeLeftMeasurementsViewController> screen() const {
        return std::dynamic_pointer_cast<HeartAgeLeftMeasurementsViewController>(MainApp::top());
    }
    MainApp app;
};

TEST(HeartAgeScreensTest, TheMeasurementsLeftPopUpReportsTheRequirementAndWhatIsLeft) {
    // Removed so that a value stored earlier can't change the timer requirement, which is then
    // reported as 0.
    defaults().removeObject("heartAgeCalculationTime");
    LeftScreen left(3, 1);
    ASSERT_TRUE(left.screen());
    const auto lines = popupLines();
    ASSERT_EQ(lines.size(), 1U);
    // With 3 required and 1 stored, 2 are left. The timer state is nil because the fixture stored
    // no end date.
    for (const auto* part : {"\"measurement_requirements\": 3", "\"timer_requirements\": 0",
                             "\"measurement_state\": 2", "\"timer_state\": nil"})
        EXPECT_NE(lines[0].find(part), std::string::npos) << part << " in " << lines[0];
    const auto boxes = left.screen()->rootView()->measurementsStackView->arrangedSubviews();
    // There is a box for every required measurement, not just for the 2 that are missing.
    EXPECT_EQ(boxes.size(), 3U);
    UIViewRendering::writePNG(*UIWindow::keyWindow(),
                              TestPaths::picture("HeartAgeLeftMeasurementsSheet.png"), 2);
}

TEST(HeartAgeScreensTest, SwipingTheSheetDownClosesItAsContinueDoesAndLetsTheFlowGo) {
    struct Case {
        const char* name;
        bool swipe;
    };
    // Both ways out run the same checks and differ only in how many close requests they cause.
    for (const auto& c : {Case{"continue", false}, Case{"a swipe down", true}}) {
        SCOPED_TRACE(c.name);
        LeftScreen left(3, 2);
        const auto screen = left.screen();
        ASSERT_TRUE(screen);
        ASSERT_EQ(children<HeartAgeLeftMeasurementsCoordinator>(left.app).size(), 1U);
        // Weak, so that the expiry check further down isn't defeated by the test's own reference.
        const std::weak_ptr<HeartAgeLeftMeasurementsCoordinator> flow =
            children<HeartAgeLeftMeasurementsCoordinator>(left.app).front();
        int closes = 0;
        Rx::DisposeBag bag;
        screen->viewModel()
            ->closeSubject.asObservable()
            .subscribe([&closes](const std::monostate&) { ++closes; })
            .disposed(bag);
        if (c.swipe)
            ASSERT_TRUE(screen->presentationController()->swipeToDismiss());
        else
            UIInput::tap(screen->rootView()->continueButton);
        Launch::advance(2);
        MainApp::settle();
        EXPECT_EQ(MainApp::topTitle(), "Dashboard");
        // Continue asks once for the tap and once more when the screen disappears, which makes 2.
        // A swipe has no tap, so just the disappearance counts.
        EXPECT_EQ(closes, c.swipe ? 1 : 2) << "the disappearance asks once more";
        EXPECT_TRUE(children<HeartAgeLeftMeasurementsCoordinator>(left.app).empty());
        // Replacing the bag drops the test's subscription, so nothing the test attached to the
        // view model is left when the coordinator's release is checked.
        bag = Rx::DisposeBag();
        Launch::advance(1);
        EXPECT_TRUE(flow.expired()) << "the flow is let go";
        EXPECT_TRUE(left.app.dashboard()->viewController->presentedViewController() == nullptr)
            << "the second close request closes nothing else";
    }
}

// canOpen is called directly, once with the container and once with null. The refusal also has to
// leave a line in the log, so that a tap with no effect can be explained.
TEST(HeartAgeScreensTest, WithoutTheEngineServiceNoMeasurementsLeftScreenOpens) {
    const MainApp app(options());
    EXPECT_TRUE(HeartAgeLeftMeasurementsCoordinator::canOpen(app.app->delegate->dependencies()));
    EXPECT_FALSE(HeartAgeLeftMeasurementsCoordinator::canOpen(nullptr));
    const auto lines = Launch::lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "HeartAgeLeftMeasurementsCoordinator: no engine service, the screen is "
                        "not opened"),
              lines.end());
}

TEST(HeartAgeScreensTest, WithoutTheEngineServiceNoTutorialOpens) {
    // The app starts with its engine; the container's later services are then made again
    // without it, and once more with it after the tap.
    auto withoutEngine = std::make_shared<bool>(false);
    auto launch = options();
    // Runs whenever the settings services are made. The switch is still off at launch, so the app
    // starts normally.
    launch.adjustments.settingsServices = [withoutEngine](Dependencies::SettingsServices& made) {
        if (*withoutEngine) made.healthMonitorService = nullptr;
    };
    const MainApp app(launch);
    auto& container = app.app->dependencies();
    *withoutEngine = true;
    // Makes the services again with the switch on, which removes the engine. The assertion after
    // it confirms that the removal took effect; without it the test could pass for the wrong
    // reason.
    container.setupServices();
    ASSERT_FALSE(container.healthMonitorService);
    // The same event that opens the tutorial in the next test, so the missing engine is what makes
    // the difference here.
    app.router().observers.heartAgeAds.completedSubject.onNext({});
    MainApp::settle();
    Launch::advance(1);
    MainApp::settle();
    *withoutEngine = false;
    // The engine is put back before the checks, so the rest of the run and the teardown have a
    // complete container.
    container.setupServices();
    EXPECT_TRUE(children<HeartAgeTutorialCoordinator>(app).empty());
    EXPECT_EQ(MainApp::topTitle(), "Dashboard");
    const auto lines = Launch::lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "HeartAgeTutorialCoordinator: no engine service, the tutorial is not opened"),
              lines.end());
}

TEST(HeartAgeScreensTest, EachTutorialContinueStoresTheFlagAndFadesTheOverlayOut) {
    const MainApp app(options());
    // Cleared first, so the true value read after the tap can only come from that tap.
    defaults().set(false, "didHeartAgeTutorialScreenShown");
    app.router().observers.heartAgeAds.completedSubject.onNext({});
    MainApp::settle();
    Launch::advance(1);
    MainApp::settle();
    const auto tutorial = std::dynamic_pointer_cast<HeartAgeTutorialViewController>(MainApp::top());
    ASSERT_TRUE(tutorial);
    EXPECT_EQ(tutorial->modalPresentationStyle(), UIModalPresentationStyle::overFullScreen);
    // A refused swipe returns false and leaves the tutorial up, so the tap below still has a
    // screen to act on.
    EXPECT_FALSE(tutorial->presentationController()->swipeToDismiss()) << "continue is the way out";
    UIViewRendering::writePNG(*UIWindow::keyWindow(),
                              TestPaths::picture("HeartAgeTutorialOverDashboard.png"), 2);
    const std::weak_ptr<HeartAgeTutorialCoordinator> flow =
        children<HeartAgeTutorialCoordinator>(app).front();
    UIInput::tap(tutorial->rootView()->nextButton);
    EXPECT_TRUE(defaults().boolForKey("didHeartAgeTutorialScreenShown"));
    // Cleared again, then a second request is sent straight to the view model with no time
    // advanced in between. The flag has to come back, which shows that storing it isn't limited to
    // the first tap.
    defaults().set(false, "didHeartAgeTutorialScreenShown");
    tutorial->viewModel()->continueButtonTapped.onNext({});
    EXPECT_TRUE(defaults().boolForKey("didHeartAgeTutorialScreenShown")) << "every tap stores it";
    Launch::advance(2);
    MainApp::settle();
    EXPECT_EQ(MainApp::topTitle(), "Dashboard");
    // The test still holds the view controller here, so the flow must be released even while its
    // screen is alive.
    EXPECT_TRUE(flow.expired());
}

TEST(HeartAgeScreensTest, TheTutorialPanelShowsTheLastTwoHeartScores) {
    const MainApp app(options());
    storeMeasurements(app.app->dependencies(), 0);
    app.router().observers.heartAgeAds.completedSubject.onNext({});
    MainApp::settle();
    const auto tutorial = std::dynamic_pointer_cast<HeartAgeTutorialViewController>(MainApp::top());
    ASSERT_TRUE(tutorial);
    // Works out the expected scores from the health service itself, so the test doesn't depend on
    // particular numbers.
    const auto expected = [&] {
        const auto all = app.app->dependencies().healthMonitorService->heartScores();
        std::vector<int> last;
        // Starts two before the end when there are more than two scores, and at the beginning
        // otherwise, since stepping back two from a shorter list would leave it. Scores of 61, 64
        // and 70 give 64 and 70; a single score gives just itself.
        for (auto it = all.size() > 2 ? all.end() - 2 : all.begin(); it != all.end(); ++it)
            last.push_back(static_cast<int>(it->heartScore));
        return last;
    }();
    EXPECT_EQ(tutorial->rootView()->heartHealthView->heartScores, expected);
}

TEST(HeartAgeScreensTest, TheHelpOpensFullScreenInItsNavigationAndItsCloseEndsIt) {
    const MainApp app(options());
    app.dashboard()->viewModel->openHeartScoreHelpScreen.onNext({});
    MainApp::settle();
    Launch::advance(1);
    MainApp::settle();
    const auto help = std::dynamic_pointer_cast<HeartScoreHelpViewController>(MainApp::top());
    ASSERT_TRUE(help);
    // The help is the top controller but sits inside a navigation controller, which is what gives
    // it the close button used at the end.
    ASSERT_TRUE(help->navigationController());
    ASSERT_EQ(children<HeartScoreHelpCoordinator>(app).size(), 1U);
    EXPECT_EQ(children<HeartScoreHelpCoordinator>(app).front()->modalTransition().kind(),
              ModalTransition::Case::fullScreen);
    UIViewRendering::writePNG(*UIWindow::keyWindow(),
                              TestPaths::picture("HeartScoreHelpScreen.png"), 2);
    UIInput::tap(help->rootView()->sourceLinkButton);
    Launch::advance(1);
    MainApp::settle();
    EXPECT_NE(MainApp::top(), help) << "the guideline opens over the help";
    // Whatever opened over the help is dismissed without animation, and the same help object must
    // be on top again: closing the guideline must not close the help with it.
    MainApp::top()->dismiss(false);
    Launch::advance(1);
    MainApp::settle();
    ASSERT_EQ(MainApp::top(), help);
    // Taken just before the close, when the flow is known to be running, so an expired pointer
    // afterwards means that the close button ended it.
    const std::weak_ptr<HeartScoreHelpCoordinator> flow =
        children<HeartScoreHelpCoordinator>(app).front();
    UIInput::tap(help->closeNavButton->button);
    Launch::advance(2);
    MainApp::settle();
    EXPECT_EQ(MainApp::topTitle(), "Dashboard");
    EXPECT_TRUE(flow.expired());
}

} // namespace heart_age_screens_test
