// The stress test opened from the insights tab on the simulated clock, as a person meets it: the
// consent's "Ok" accepts once however often it is pressed, a second tap within the 150-ms gate
// pushes no second step, the app going to the background closes the test only during an
// exercise or a measurement (never at the age, the information or the result), a denied camera
// opens the permission screen instead, a retake keeps the chosen age, a failed result stores
// nothing, and a closed test leaves nothing alive. The exercise clip loops; without it (logged
// once) the steps run without video or still. A missing engine service stops with a message
// naming it.

#include "MainHarness.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Age/StressTestViewController+AgeViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Exercise/StressTestViewController+ExerciseViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/ExerciseInfo/StressTestViewController+ExerciseInfoViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/StressTestViewController+MeasureViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViews/StressTest+Consent.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestViewModel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/CameraPermission/CameraPermissionCoordinator.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include "AVFoundation/AVPlayer.hpp"
#include "AVFoundation/AVPlayerItem.hpp"
#include "CoreMedia/CMTime.hpp"
#include "Foundation/Clock.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "Support/ResourcesWithout.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIButton.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using main_harness::Launch;
using main_harness::MainApp;
using main_harness::MainOptions;
using main_harness::withoutStartupMeasurement;

// Reads the clock of the running process, the one the launch helpers advance, so differences
// between two readings are simulated seconds, not real ones.
double now() { return Foundation::Process::current().clock().mediaTime(); }

// The front-most button titled `title` that a person can reach.
std::shared_ptr<UIButton> reachableButton(const std::string& title) {
    // The search covers the whole key window, so it can also find buttons of screens that lie
    // beneath the current one.
    const auto buttons =
        UIInput::findAll<UIButton>(UIWindow::keyWindow(), UIInput::byTitle(title));
    // Walks the results from last to first, since later ones lie further to the front, and passes
    // over a button for which a reason is given why a finger cannot reach it. With no reachable
    // button the result is null, which the callers must check.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
        if (!UIInput::unreachableReason(**it)) return *it;
    return nullptr;
}

// In UIKit, converting to a null view gives window coordinates, which is what a tap on the window
// takes.
CGPoint centreInWindow(const UIView& view) {
    const auto bounds = view.bounds();
    return view.convert(CGPoint{bounds.midX(), bounds.midY()}, nullptr);
}

// Taps the button titled `title`; false when no such button can be reached.
bool tapButton(const std::string& title) {
    const auto button = reachableButton(title);
    if (!button) return false;
    UIInput::tap(button);
    return true;
}

// The stress test's navigation stack, when it is on screen.
std::shared_ptr<UINavigationController> stressStack() {
    // The stack is recognised by its root, not by its top: whichever step is showing, the first
    // controller must be the StressTestViewController. Null therefore stands for a closed test,
    // and the tests use it that way after sending the app to the background.
    const auto top = MainApp::top();
    if (!top) return nullptr;
    const auto navigation = top->navigationController();
    if (!navigation || navigation->viewControllers().empty()) return nullptr;
    if (!std::dynamic_pointer_cast<StressTestViewController>(navigation->viewControllers().front()))
        return nullptr;
    return navigation;
}

// The static cast is sound because stressStack() returns a stack only after a dynamic cast of the
// same root controller has succeeded.
std::shared_ptr<StressTestViewController> flow() {
    const auto navigation = stressStack();
    return navigation ? std::static_pointer_cast<StressTestViewController>(
                            navigation->viewControllers().front())
                      : nullptr;
}

// The root counts too: 1 is the start view, 2 the age, 3 the information and 4 the exercise. The
// result is 0 when the test is not on screen.
std::size_t steps() {
    const auto navigation = stressStack();
    return navigation ? navigation->viewControllers().size() : 0;
}

void enterBackground() {
    // Posts the lifecycle notification directly, then lets the app settle and gives it a second to
    // react. A test that expects the stack to close waits longer after this.
    Foundation::NotificationCenter::defaultCenter()->post(
        UIApplicationLifecycle::didEnterBackgroundNotification, nullptr);
    MainApp::settle();
    Launch::advance(1);
}

// A launch without the start-up measurement whose insights tab lists one card, "Stress check",
// that opens the stress test.
MainOptions stressOptions() {
    // The remote values form a chain: the category lists the file name card_stress, the entry of
    // that name holds the card, and the card's action opens the test. Its title has to stay
    // "Stress check", because openAndStart looks for that text.
    auto options = withoutStartupMeasurement();
    options.remote = {
        {"insta_tags", R"([{"id":"app_all","title":{"en":"All"}}])"},
        {"insta_categories",
         R"([{"id":"tests","title":{"en":"Tests"},"stories_filename":["card_stress"]}])"},
        {"card_stress", R"({"id":"st","title":{"en":"Stress check"},"thumbnail":"https://cdn.test/st.png","action":"open_stress_test"})"}};
    return options;
}

// Taps where the first view showing `text` lies, as a finger would; false when there is none.
bool tapText(const std::string& text) {
    // The tap goes to a point in the window rather than to the view found, so whatever lies on top
    // at that point receives it. Unlike tapButton, this does not ask first whether the view can be
    // reached.
    const auto views = UIInput::findAll<UIView>(UIWindow::keyWindow(), UIInput::withText(text));
    if (views.empty()) return false;
    UIInput::tap(UIWindow::keyWindow(), centreInWindow(*views.front()));
    return true;
}

// Opens the test from the insights tab's stress card and taps its start button.
void openAndStart(const MainApp& app) {
    // The ASSERT macros return without a value, so this helper has to be void. A failure leaves
    // the helper but not the test that called it, which goes on with its next line.
    app.tap(MainTabBarType::insights);
    Launch::advance(2);
    MainApp::settle();
    ASSERT_TRUE(tapText("Stress check"));
    Launch::advance(1);
    ASSERT_TRUE(stressStack()) << "the start view is up";
    ASSERT_TRUE(tapButton("Start Stress Test"));
    Launch::advance(1);
}

// From the start view to the exercise information, the consent accepted on the way.
void reachExerciseInfo(const MainApp& app) {
    // Expects a profile that has not yet accepted the consent, since it needs an "Ok" button. It
    // goes from 1 step on the stack to 3, checking the type of the top screen after each press.
    openAndStart(app);
    ASSERT_TRUE(tapButton("Ok"));
    Launch::advance(1);
    ASSERT_TRUE(std::dynamic_pointer_cast<StressTestAgeViewController>(MainApp::top()));
    ASSERT_TRUE(tapButton("Continue"));
    Launch::advance(1.5);
    ASSERT_TRUE(std::dynamic_pointer_cast<StressTestExerciseInfoViewController>(MainApp::top()));
}

TEST(StressTestFlowTest, OkPressedTwiceAcceptsTheConsentOnce0Point15SecondsAfterThePress) {
    const MainApp app(stressOptions());
    openAndStart(app);
    const auto container = flow();
    ASSERT_TRUE(container);
    // Keeps the time of each acceptance, so one list proves both that there was a single one and
    // when it came.
    std::vector<double> accepted;
    Rx::DisposeBag bag;
    container->rootView()->consentView->acceptButtonTapped.asObservable()
        .subscribe([&accepted](const std::monostate&) { accepted.push_back(now()); })
        .disposed(bag);
    const auto ok = reachableButton("Ok");
    ASSERT_TRUE(ok);
    // The point is worked out once, before the first tap. The second tap then lands on the same
    // spot even if the button can no longer be reached, where tapButton would find nothing to
    // press.
    const CGPoint point = centreInWindow(*ok);
    // Read before the tap, which itself takes tapDuration on the clock. The expected gap is
    // therefore that duration plus the 0.15 s delay, with 0.02 s of tolerance.
    const double pressed = now();
    const auto window = UIWindow::keyWindow();
    UIInput::tap(window, point);
    UIInput::tap(window, point);
    Launch::advance(1);
    ASSERT_EQ(accepted.size(), 1u);
    // The press is the lift of the tap's finger.
    EXPECT_NEAR(accepted.front() - pressed, UIInput::tapDuration + 0.15, 0.02);
    EXPECT_EQ(steps(), 2u) << "one age step";
    const auto defaults = app.app->dependencies().sessionService->stressTestConfig->userDefaults;
    EXPECT_EQ(defaults->optionalBool("stressTestAcceptedConsent"), std::optional<bool>(true));
}

TEST(StressTestFlowTest, TwoTapsWithin150MillisecondsPushOneStep) {
    const MainApp app(stressOptions());
    openAndStart(app);
    ASSERT_TRUE(tapButton("Ok"));
    Launch::advance(1);
    // One press each with the stack size expected after it. The cases share one app and depend on
    // their order: "Continue" takes the stack from 2 to 3, and "Get Ready" takes it from 3 to 4. A
    // second accepted tap would show as one step more.
    struct Case {
        const char* title;
        std::size_t stepsAfter;
    };
    const Case cases[] = {{"Continue", 3}, {"Get Ready", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const auto button = reachableButton(c.title);
        ASSERT_TRUE(button);
        const CGPoint point = centreInWindow(*button);
        const auto window = UIWindow::keyWindow();
        // The second tap lands 50 ms after the first, while the step ignores touches.
        UIInput::tap(window, point);
        UIInput::tap(window, point);
        Launch::advance(1.5);
        EXPECT_EQ(steps(), c.stepsAfter);
    }
}

TEST(StressTestFlowTest, TheBackgroundClosesTheTestOnlyDuringAnExercise) {
    const MainApp app(stressOptions());
    reachExerciseInfo(app);
    // Held weakly so that the test itself does not keep the container alive, which would make the
    // expiry check at the end fail.
    const std::weak_ptr<StressTestViewController> container = flow();
    enterBackground();
    EXPECT_TRUE(stressStack()) << "the information step stays";
    ASSERT_TRUE(tapButton("Get Ready"));
    Launch::advance(1);
    ASSERT_TRUE(std::dynamic_pointer_cast<StressTestExerciseViewController>(MainApp::top()));
    // Counted after the first trip to the background, so the difference of 1 belongs to the
    // closing during the exercise alone.
    const int closedBefore = MainApp::events("Insights_stress_test_closed");
    enterBackground();
    Launch::advance(2);
    EXPECT_FALSE(stressStack()) << "the exercise closes the test";
    EXPECT_EQ(MainApp::events("Insights_stress_test_closed"), closedBefore + 1);
    EXPECT_TRUE(container.expired()) << "nothing of the closed test stays alive";
}

TEST(StressTestFlowTest, TheBackgroundClosesTheTestWhileTheCameraMeasures) {
    const MainApp app(stressOptions());
    reachExerciseInfo(app);
    const std::weak_ptr<StressTestViewController> container = flow();
    ASSERT_TRUE(tapButton("Get Ready"));
    // 1.3 s to the countdown, 3 s of it, 1.5 s to the ring and its 30 seconds.
    Launch::advance(40);
    // Declared outside the block below so that it outlives the strong pointer there. That pointer
    // must be gone before the app goes to the background, or the model could not be seen to
    // expire.
    std::weak_ptr<StressTestMeasureViewModel> stepModel;
    {
        const auto measuring =
            std::dynamic_pointer_cast<StressTestMeasureViewController>(MainApp::top());
        ASSERT_TRUE(measuring) << "the exercise led to the measurement";
        stepModel = measuring->viewModel();
    }
    // Makes sure the camera is running at this point. Without this, the later check that tracking
    // has stopped could pass without anything having been stopped.
    ASSERT_TRUE(app.app->dependencies().healthMonitorService->hmHealthMonitor()->isTracking());
    enterBackground();
    Launch::advance(2);
    EXPECT_FALSE(stressStack());
    EXPECT_TRUE(stepModel.expired());
    EXPECT_FALSE(app.app->dependencies().healthMonitorService->hmHealthMonitor()->isTracking())
        << "the camera stops with the test";
    EXPECT_TRUE(container.expired()) << "nothing of the closed test stays alive";
}

TEST(StressTestFlowTest, TheAgeStepStartsAt40WithoutAnAgeAndTheBackgroundLeavesItOpen) {
    const MainApp app(stressOptions());
    openAndStart(app);
    ASSERT_TRUE(tapButton("Ok"));
    Launch::advance(1);
    const auto ageStep = std::dynamic_pointer_cast<StressTestAgeViewController>(MainApp::top());
    ASSERT_TRUE(ageStep);
    // The wheel's first row is age 13, so a row is the age less 13: age 40 is row 27.
    EXPECT_EQ(ageStep->rootView()->pickerView->pickerView->selectedRow(0), 40 - 13)
        << "a profile without an age starts the wheel at 40";
    enterBackground();
    EXPECT_TRUE(std::dynamic_pointer_cast<StressTestAgeViewController>(MainApp::top()));
}

TEST(StressTestFlowTest, ADeniedCameraOpensThePermissionScreenAndTheTestDoesNotStart) {
    MainOptions options = stressOptions();
    // The status must be in the options before the app is created from them, as the start button
    // is pressed inside openAndStart.
    options.camera = AVAuthorizationStatus::denied;
    const MainApp app(options);
    openAndStart(app);
    EXPECT_TRUE(std::dynamic_pointer_cast<CameraPermissionViewController>(MainApp::top()));
    // The press is still reported although the camera is denied; the denial changes what opens,
    // not whether the event is sent.
    EXPECT_EQ(MainApp::events("Insights_stress_test_start_tapped"), 1);
    const auto defaults = app.app->dependencies().sessionService->stressTestConfig->userDefaults;
    // The expected value is a false that is present, not a missing one.
    EXPECT_EQ(defaults->optionalBool("stressTestAcceptedConsent"), std::optional<bool>(false))
        << "nothing is stored";
}

std::size_t storedMeasurements(const MainApp& app) {
    // Runs pending work to its end first, so that a save still under way is included in the count.
    Launch::runUntilIdle();
    return app.app->dependencies()
        .healthMonitorService->storageService()
        ->healthVariabilityItems()
        .size();
}

// The measuring step's hand-over of an active rate that leads to the result.
void endActiveMeasurement(StressTestViewController& container, std::int64_t age, std::int64_t bpm) {
    // Hands the record straight to the container, so the test chooses the heart rate instead of
    // depending on what the camera step would measure. The age in the record is the caller's to
    // supply and should match the one picked on the wheel.
    StressTestMeasureData record;
    record.date = Foundation::Date::now();
    record.age = age;
    record.activeHeartRate = bpm;
    container.measureCompleted(record, false);
}

TEST(StressTestFlowTest, ARetakeKeepsTheAgeAndAFailedResultStoresNothingAndLeavesNothingAlive) {
    const MainApp app(stressOptions());
    // Taken before the test is opened, so the comparison at the end covers both runs, the one
    // retaken and the one saved.
    const std::size_t storedBefore = storedMeasurements(app);
    openAndStart(app);
    ASSERT_TRUE(tapButton("Ok"));
    Launch::advance(1);
    {
        const auto ageStep = std::dynamic_pointer_cast<StressTestAgeViewController>(MainApp::top());
        ASSERT_TRUE(ageStep);
        // Age 55 is row 42, in the wheel's single component 0. The row differs from the default of
        // 27, so finding it again after the retake shows that the age was kept.
        ageStep->rootView()->pickerView->pickerView->pick(55 - 13, 0);
    }
    Launch::advance(0.5);
    ASSERT_TRUE(tapButton("Continue"));
    Launch::advance(1.5);
    ASSERT_TRUE(tapButton("Get Ready"));
    // The exercise takes 1.3 + 3 + 1.5 + 30 = 35.8 s, so 40 s leaves about four seconds for the
    // measuring step to come up.
    Launch::advance(40);
    const std::weak_ptr<StressTestViewController> container = flow();
    std::weak_ptr<StressTestMeasureViewModel> stepModel;
    {
        const auto measuring =
            std::dynamic_pointer_cast<StressTestMeasureViewController>(MainApp::top());
        ASSERT_TRUE(measuring);
        stepModel = measuring->viewModel();
    }
    // The active measurement ends at 80 bpm, not above (220 - 55) / 2 = 82: no cool-down.
    endActiveMeasurement(*container.lock(), 55, 80);
    Launch::advance(2);
    // The button appears with the result, so being able to reach it stands for the result being on
    // screen here and after the background.
    ASSERT_TRUE(reachableButton("Retake test")) << "the result is up";
    EXPECT_EQ(MainApp::events("Insights_stress_test_finished"), 1);
    enterBackground();
    ASSERT_TRUE(reachableButton("Retake test")) << "the background leaves the result open";
    ASSERT_TRUE(tapButton("Retake test"));
    Launch::advance(1);
    // The retake goes back to the root of the same stack. The container is the same object as
    // before, which is why the weak pointer can still be locked on the next line.
    EXPECT_EQ(steps(), 1u) << "back at the start";
    EXPECT_FALSE(container.lock()->measureData) << "the record is dropped";
    ASSERT_TRUE(tapButton("Start Stress Test"));
    Launch::advance(1);
    {
        // Start leads straight to the age step this time, with no "Ok" in between, because the
        // first run stored the consent.
        const auto ageStep = std::dynamic_pointer_cast<StressTestAgeViewController>(MainApp::top());
        ASSERT_TRUE(ageStep) << "the consent is not asked again";
        EXPECT_EQ(ageStep->rootView()->pickerView->pickerView->selectedRow(0), 55 - 13);
    }
    ASSERT_TRUE(tapButton("Continue"));
    Launch::advance(1.5);
    ASSERT_TRUE(tapButton("Get Ready"));
    Launch::advance(40);
    // The temporary pointer from lock() lives until the call returns, which keeps the container
    // alive during it and leaves no owner behind for the expiry check.
    endActiveMeasurement(*container.lock(), 55, 80);
    Launch::advance(2);
    ASSERT_TRUE(tapButton("Save and Exit"));
    Launch::advance(3);
    EXPECT_FALSE(stressStack());
    EXPECT_EQ(storedMeasurements(app), storedBefore) << "a failed test stores no measurement";
    EXPECT_TRUE(container.expired()) << "nothing of the closed test stays alive";
    // This pointer was set in the first run, so it shows that the measuring step abandoned by the
    // retake is released as well.
    EXPECT_TRUE(stepModel.expired());
    EXPECT_FALSE(app.app->dependencies().healthMonitorService->hmHealthMonitor()->isTracking());
}

// The exercise's clip (4 s long), playing from the information step on, starts again from the
// beginning each time it ends, through the exercise.
TEST(StressTestFlowTest, TheExerciseClipLoopsThroughTheExercise) {
    const MainApp app(stressOptions());
    reachExerciseInfo(app);
    // Taken at the information step and used through the exercise, so the checks below also show
    // that the same player goes on from one step to the next.
    const auto player = flow()->viewModel()->player();
    ASSERT_TRUE(player);
    ASSERT_TRUE(tapButton("Get Ready"));
    Launch::advance(1);
    ASSERT_TRUE(std::dynamic_pointer_cast<StressTestExerciseViewController>(MainApp::top()));
    const double duration = CMTimeGetSeconds(player->currentItem()->duration());
    ASSERT_GT(duration, 0);
    // The clip has been playing since the information step and may already have ended, so only the
    // ends from here on are counted.
    const int endsBefore = player->endCount();
    // With a 4-s clip each pass moves 2.81 s, and six passes make 16.86 s, a little over four
    // lengths. That is enough for the three ends asked for below and still within the 35.8 s
    // before the measurement.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        Launch::advance(duration * 0.7 + 0.01);
        // A player that stopped at the end of its clip would have a rate of 0 here.
        EXPECT_EQ(player->rate(), 1) << "still playing";
    }
    EXPECT_GE(player->endCount() - endsBefore, 3) << "ended and started again";
    EXPECT_LT(CMTimeGetSeconds(player->currentTime()), duration);
}

TEST(StressTestFlowTest, WithoutTheExerciseClipTheStepsRunWithoutVideoOrStill) {
    const MainApp app(stressOptions());
    // Has to come before the test is opened, because the missing clip is expected to have been
    // noticed by the time the information step is up.
    TestPaths::useResourcesWithout({StressTestViewModel::videoResource});
    reachExerciseInfo(app);
    const auto missing =
        std::string("Stress test video missing: ") + StressTestViewModel::videoResource;
    const auto lines = Foundation::Console::shared().lines();
    // The count compares whole lines, so the message must match to the letter. Exactly 1 rules out
    // both silence and a repeat at a later step.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), missing), 1) << "logged once";
    {
        const auto info =
            std::dynamic_pointer_cast<StressTestExerciseInfoViewController>(MainApp::top());
        ASSERT_TRUE(info);
        EXPECT_TRUE(info->rootView()->videoView->isHidden());
        EXPECT_FALSE(info->rootView()->imageView->image()) << "the header stays empty";
    }
    ASSERT_TRUE(tapButton("Get Ready"));
    // The wait is the same as with the clip, so the exercise must keep its length when there is no
    // video to play.
    Launch::advance(40);
    EXPECT_TRUE(std::dynamic_pointer_cast<StressTestMeasureViewController>(MainApp::top()))
        << "the exercise ran without its video";
}

TEST(StressTestFlowDeathTest, AMissingEngineServiceStopsWithAMessageNamingIt) {
    // In this style the child process runs the test program anew up to the death statement instead
    // of going on from a plain fork, which matters once a process has other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The last argument is a pattern searched for in what the child writes to its error output.
    // All four pointers are null, and the message has to name this service.
    EXPECT_DEATH((void)StressTestViewModel::make(MediaSourceSettings{}, nullptr, nullptr, nullptr,
                                                 nullptr),
                 "healthMonitorService");
}

} // namespace
