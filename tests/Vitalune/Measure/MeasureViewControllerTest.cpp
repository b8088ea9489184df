// The measure screen's controller inside its navigation controller, on a scripted engine: start
// gating, the delayed stop, progress, the retake screen and the permission refusal.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureViewController.hpp"
#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViewControllers/MeasureViewController+RetakeViewController.hpp"

#include "../HealthMonitorService/ServiceTestSupport.hpp"

#include "Backend/Analytics.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "Foundation/RunLoop.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIAlertAction.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIImpactFeedbackGenerator.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UIWindow.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "../Reusable/ToolkitTestSupport.hpp"

#include "Support/TestPaths.hpp"

#include <filesystem>

#include <gtest/gtest.h>

namespace {

using State = HealthMonitor::MeasureState;
using Response = HealthMonitor::TrackerResponse;

// Runs the measure screen in a real navigation controller and window, with the engine replaced by
// lambdas that count starts and cancels and give a preset answer. Tests push engine states through
// a subject or signal the view model directly, then move the run loop on so that transitions and
// delays take place. Each test calls make() first; the screen appears there, but measuring waits
// for startMeasuringSubject. Analytics events and haptic impacts are read from shared logs that
// grow during a test.
class MeasureViewControllerTest : public ServiceTesting::ServiceFixture {
protected:
    // Wires everything in the order it depends on: service, view model with its tracker,
    // controller, navigation, window. The controller gets its view model before bind(), and the
    // window gets its root last, so the screen appears fully bound. This member hides the free
    // function of the same name, hence ::make inside the fixture.
    void make(Response answer = Response::track) {
        makeService();
        answer_ = answer;
        viewModel = Foundation::makeShared<MeasureViewModel>(service, nullptr, 100, false);
        // The lambdas capture the fixture, so counters and flags can be read or changed by a test
        // while the view model holds them.
        viewModel->setTracker({[this] { return engine.asObservable(); }, [] {},
                               [this] { ++cancels; tracking = false; },
                               [this](std::shared_ptr<CALayer>) {
                                   ++starts;
                                   // A refused start is counted but leaves the engine not
                                   // tracking, which the controller sees through the isolated flag
                                   // lambda below.
                                   tracking = answer_ == Response::track;
                                   return Rx::Observable<Response>::just(answer_);
                               },
                               [this] { return tracking; }, [this] { return answer_; }});
        controller = ::make<MeasureViewController>();
        controller->setViewModel(viewModel);
        controller->bind();
        navigation = ::make<UINavigationController>(controller);
        window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 375, 812});
        window->makeKeyAndVisible();
        window->setRootViewController(navigation);
        run();
    }
    void TearDown() override {
        // Released from the outside in: the screens go before the view model, and the view model
        // before the base class takes down the service it uses.
        window.reset();
        navigation.reset();
        controller.reset();
        viewModel.reset();
        ServiceFixture::TearDown();
    }
    static void run() { Foundation::RunLoop::main().runUntilIdle(); }
    static void advance(double seconds) { Foundation::RunLoop::main().advance(seconds); }
    void progress(std::size_t collected) {
        State::Progress p;
        // Intervals of 800 ms match the 75 bpm beside them, 60000 / 800 = 75, so the state does
        // not contradict itself.
        p.rrIntervals.assign(collected, 800);
        p.rrBpmIntervals.assign(collected, 75);
        p.bpm = 75;
        engine.onNext(State::progress(p));
        run();
    }
    // Counts over the whole log so far, so a second measurement in the same test raises the number
    // to 2.
    static int eventsNamed(const std::string& name) {
        int count = 0;
        for (const auto& event : Backend::Analytics::shared()->events())
            if (event.name == name) ++count;
        return count;
    }

    Rx::PublishSubject<State> engine;
    Response answer_ = Response::track;
    bool tracking = false;
    int starts = 0;
    int cancels = 0;
    std::shared_ptr<MeasureViewModel> viewModel;
    std::shared_ptr<MeasureViewController> controller;
    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<UIWindow> window;
};

TEST(MeasureViewControllerPercent, CollectedOfRequiredInWholeNumbersAtMost100) {
    // 1 of 3 is cut to 33, 120 of 100 is held at 100, and a required count of zero or less gives 0
    // without dividing by it.
    const struct { std::int64_t collected, required, percent; } cases[] = {
        {0, 100, 0}, {37, 100, 37}, {120, 100, 100}, {1, 3, 33}, {5, 0, 0}, {5, -5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(MeasureViewController::percent(c.collected, c.required), c.percent)
            << c.collected << "/" << c.required;
}

TEST_F(MeasureViewControllerTest, TheStartWaitsForTheSignalThenUsesTheRecordedAppearance) {
    make();
    EXPECT_EQ(starts, 0) << "the screen appeared before tracking was allowed";
    // The screen does not appear a second time here; the signal alone must start the engine, using
    // the appearance noted earlier.
    viewModel->startMeasuringSubject.onNext({});
    run();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(viewModel->_isTracking);
    progress(37);
    EXPECT_EQ(controller->rootView()->progress(), 37);
    // The share is held at 100 first and then at 99 by the slider, which keeps 100 for the
    // completed state.
    progress(120);
    EXPECT_EQ(controller->rootView()->progress(), 99) << "the slider shows at most 99";
    EXPECT_EQ(eventsNamed("Measure_started"), 1) << "once per measurement";
}

TEST_F(MeasureViewControllerTest, AFailedAnalysisPushesTheRetakeScreenWhoseButtonsContinueOrClose) {
    make();
    viewModel->startMeasuringSubject.onNext({});
    run();
    progress(10);
    // Beats may have logged impacts of their own, so the log has to grow past this size for the
    // heavy one to count as new.
    const auto impactsBefore = UIImpactFeedbackGenerator::log().size();
    // Empty braces send no reason; the push and the heavy impact happen all the same.
    viewModel->artifactsSubject.onNext({});
    advance(1);
    const auto retake = std::dynamic_pointer_cast<MeasureRetakeViewController>(navigation->topViewController());
    ASSERT_TRUE(retake);
    const auto impacts = UIImpactFeedbackGenerator::log();
    ASSERT_GT(impacts.size(), impactsBefore);
    EXPECT_EQ(impacts.back().style, UIImpactFeedbackGenerator::FeedbackStyle::heavy);
    // Cleared with the push; if it stayed set, the return from the retake screen could not count
    // as a new start.
    EXPECT_FALSE(controller->isMeasureStarted);
    EXPECT_GE(cancels, 1) << "the engine is cancelled with the push";
    {
        window->layoutIfNeeded();
        const auto button = retake->rootView()->retakeButton;
        const auto frame = button->convert(button->bounds(), window.get());
        EXPECT_EQ(frame.size, (CGSize{240, 48}));
        // Half of the 375-pt width.
        EXPECT_DOUBLE_EQ(frame.midX(), 187.5);
        const auto image = UIViewRendering::image(*window, 2);
        EXPECT_TRUE(pixelIs(*image, {frame.minX() + 12, frame.midY()}, *UIColor::make("#E7EFF9")));
        EXPECT_TRUE(pixelIs(*image, {10, 800}, *UIColor::make("#e4eff2"))) << "the gradient's foot";
        UIViewRendering::writePNG(*window, TestPaths::picture("MeasureRetake.png"), 2);
    }

    // Continue: back to the measure screen, where the appearance starts a new measurement.
    const int startsBefore = starts;
    retake->rootView()->retakeButton->sendActions(UIControl::Event::touchUpInside);
    advance(1);
    EXPECT_EQ(navigation->topViewController(), controller);
    // No second start signal was sent: once it has been given, the appearance after Continue is
    // enough.
    EXPECT_EQ(starts, startsBefore + 1);
    progress(5);
    EXPECT_EQ(eventsNamed("Measure_started"), 2) << "again after the retake";

    // Close from a second retake screen ends the flow with "low_accuracy".
    int closes = 0;
    // Declared after the counter it feeds, so that the subscription ends first; the view model
    // itself lives on until TearDown.
    Rx::DisposeBag bag;
    viewModel->closeSubject.asObservable().subscribe([&](const auto&) { ++closes; }).disposed(bag);
    viewModel->artifactsSubject.onNext({});
    advance(1);
    const auto second = std::dynamic_pointer_cast<MeasureRetakeViewController>(navigation->topViewController());
    ASSERT_TRUE(second);
    second->rootView()->cancelButton->sendActions(UIControl::Event::touchUpInside);
    // The clock does not move, so the close must be reported without waiting for a transition.
    run();
    EXPECT_EQ(closes, 1);
    const auto events = Backend::Analytics::shared()->events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "HRV_measure_cancelled");
    EXPECT_EQ(events.back().parameters.at("reason"), Backend::AnalyticsValue(std::string("low_accuracy")));
}

TEST_F(MeasureViewControllerTest, TheRetakeScreenSaysWhyTheEngineRefusedTheMeasurement) {
    make();
    viewModel->startMeasuringSubject.onNext({});
    run();
    using Reason = HealthMonitor::RetakeReason;
    // An empty reason stands for the general sentence, and a null picture means none is written.
    struct Case {
        const char* name;
        std::optional<Reason> reason;
        const char* text;
        const char* picture;
    };
    const Case cases[] = {
        {"spoiled", Reason{Reason::Case::intervalsSpoiled, 100, 42},
         "Your finger moved or your pulse was lost for too long: 42 of 100 beat intervals were "
         "spoiled. Keep your fingertip still on the lens and try again.",
         "MeasureRetakeSpoiled.png"},
        {"contradicted", Reason{Reason::Case::rateContradicted},
         "The counted heart rate does not match the rhythm of your pulse, so beats were missed. "
         "Cover the lens and the flash with your fingertip, keep it still and try again.",
         "MeasureRetakeContradicted.png"},
        {"counted twice", Reason{Reason::Case::countedTwice},
         "The second, softer wave of each heartbeat was counted as a beat of its own, so the heart "
         "rate came out twice too high. Keep your fingertip still on the lens and the flash and "
         "try again.",
         "MeasureRetakeCountedTwice.png"},
        {"two rates", Reason{Reason::Case::twoRates},
         "Your pulse was counted at two rates, one twice the other, so your heart rate could not "
         "be told. Keep your fingertip still on the lens and the flash and try again.",
         "MeasureRetakeTwoRates.png"},
        {"no reason", std::nullopt, "The signal was too weak for an accurate result.", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One controller serves all cases. Each pass pushes a new retake screen and ends back on
        // the measure screen, and the assertion at the foot stops the loop if it does not.
        viewModel->artifactsSubject.onNext(c.reason);
        advance(1);
        const auto retake =
            std::dynamic_pointer_cast<MeasureRetakeViewController>(navigation->topViewController());
        ASSERT_TRUE(retake);
        window->layoutIfNeeded();
        const auto& view = *retake->rootView();
        EXPECT_EQ(view.titleLabel->text(), "Measurement cancelled");
        EXPECT_EQ(view.descriptionLabel->text(), c.text);
        // The reason stands between the title and the button, as wide as the title, whole.
        const auto title = view.titleLabel->convert(view.titleLabel->bounds(), window.get());
        const auto text = view.descriptionLabel->convert(view.descriptionLabel->bounds(), window.get());
        const auto button = view.retakeButton->convert(view.retakeButton->bounds(), window.get());
        // From top to bottom: title, 15 pt, reason, 20 pt, button. A longer reason moves the
        // button down instead of running into it.
        EXPECT_DOUBLE_EQ(text.minY(), title.maxY() + 15);
        EXPECT_DOUBLE_EQ(button.minY(), text.maxY() + 20);
        EXPECT_DOUBLE_EQ(text.size.width, 300) << "0.8 of the 375-pt screen";
        EXPECT_DOUBLE_EQ(text.midX(), 187.5);
        // The general sentence is shorter, so the height of three lines, 48 pt, is asked only of
        // the specific reasons.
        if (c.reason) {
            EXPECT_GE(text.size.height, 3 * 16) << "three lines at least";
        }
        if (c.picture) UIViewRendering::writePNG(*window, TestPaths::picture(c.picture), 2);
        retake->rootView()->retakeButton->sendActions(UIControl::Event::touchUpInside);
        advance(1);
        ASSERT_EQ(navigation->topViewController(), controller);
    }
}

TEST_F(MeasureViewControllerTest, TheEngineStopsOneSecondAfterADisappearanceUnlessTheScreenReturns) {
    make();
    viewModel->startMeasuringSubject.onNext({});
    run();
    const auto other = ::make<UIViewController>();
    navigation->pushViewController(other, false);
    run();
    // The return comes at 0.5 s, half-way through the 1 s delay before the engine is stopped.
    advance(0.5);
    navigation->popViewController(false);
    run();
    // Taken after the return, so cancels from before it do not blur the count. The next 1.5 s run
    // well past the moment when the first stop was due.
    const int cancelsAfterReturn = cancels;
    advance(1.5);
    EXPECT_EQ(cancels, cancelsAfterReturn) << "the return withdrew the stop";

    navigation->pushViewController(::make<UIViewController>(), false);
    run();
    // 0.9 s is just before the delay ends and 1.1 s just after, and the stop must cancel exactly
    // once.
    advance(0.9);
    EXPECT_EQ(cancels, cancelsAfterReturn);
    advance(0.2);
    EXPECT_EQ(cancels, cancelsAfterReturn + 1);
}

TEST_F(MeasureViewControllerTest, AMeasuringStateDismissesTheCancelAlert) {
    make();
    viewModel->startMeasuringSubject.onNext({});
    run();
    controller->rootView()->closeButton->sendActions(UIControl::Event::touchUpInside);
    // Gives the alert time to be presented; the first of its two actions is the destructive one.
    advance(1);
    const auto alert = std::dynamic_pointer_cast<UIAlertController>(navigation->presentedViewController());
    ASSERT_TRUE(alert);
    ASSERT_EQ(alert->actions().size(), 2u);
    EXPECT_EQ(alert->actions()[0]->style(), UIAlertActionStyle::destructive);
    // Must come before the state is sent: a publish subject does not repeat earlier values to a
    // late subscriber.
    viewModel->bindTracker();
    engine.onNext(State::detecting(70, 70));
    advance(1);
    EXPECT_FALSE(navigation->presentedViewController());
}

TEST_F(MeasureViewControllerTest, TheBackgroundEndsTheFlowOnlyWhileBothTrackingFlagsHold) {
    make();
    int closes = 0;
    Rx::DisposeBag bag;
    viewModel->closeSubject.asObservable().subscribe([&](const auto&) { ++closes; }).disposed(bag);
    const auto background = [] {
        Foundation::NotificationCenter::defaultCenter()->post(
            UIApplicationLifecycle::didEnterBackgroundNotification);
        run();
    };
    // No start signal has been given, so the engine's own flag is still false.
    background();
    EXPECT_EQ(closes, 0) << "the engine is not tracking yet";
    viewModel->startMeasuringSubject.onNext({});
    run();
    // Here the engine still tracks but the view model's flag is down, as after the end of a
    // measurement, and going to the background must not close the flow.
    viewModel->_isTracking = false; // told to finish
    background();
    EXPECT_EQ(closes, 0);
    viewModel->_isTracking = true;
    background();
    EXPECT_EQ(closes, 1);
}

TEST_F(MeasureViewControllerTest, ARefusedCameraClosesAsADenial0_3SecondsLater) {
    // The engine will answer the start with a refusal, so tracking stays false throughout.
    make(Response::permissionDenied);
    int denials = 0;
    Rx::DisposeBag bag;
    viewModel->cameraPermissionDeniedSubject.asObservable()
        .subscribe([&](const auto&) { ++denials; })
        .disposed(bag);
    EXPECT_FALSE(controller->rootView()->cameraPermissionImageView->isHidden());
    viewModel->startMeasuringSubject.onNext({});
    run();
    // Touches are off during the 0.3 s wait, so nothing can be tapped between the refusal and the
    // close.
    EXPECT_FALSE(controller->rootView()->isUserInteractionEnabled());
    // 0.25 s is short of the 0.3 s delay and 0.35 s past it.
    advance(0.25);
    EXPECT_EQ(denials, 0);
    advance(0.1);
    EXPECT_EQ(denials, 1);
}

TEST_F(MeasureViewControllerTest, TrackingPlaysTheShutterAndLetsTheTipsRotate) {
    make();
    const auto prepare = controller->rootView()->prepareView;
    EXPECT_FALSE(prepare->signalView->shutterImageView->isPlaying);
    viewModel->startMeasuringSubject.onNext({});
    run();
    EXPECT_TRUE(prepare->signalView->shutterImageView->isPlaying);
    EXPECT_TRUE(prepare->signalView->cameraPermissionImageView->isHidden());
    engine.onNext(State::noFinger());
    run();
    // The view model lets the state through 0.1 s later; the next tip comes 4 s after that.
    advance(0.15);
    EXPECT_TRUE(prepare->tipsShowing);
    EXPECT_EQ(prepare->index(), 0u);
    advance(4);
    EXPECT_EQ(prepare->index(), 1u);
    const auto grid = controller->rootView()->progressView->ecgView->gridImageView;
    EXPECT_TRUE(grid->isPlaying);
    // Called directly, without a finished measurement, to show that hiding alone stops the grid's
    // animation.
    controller->hideAndStopMeasuring();
    EXPECT_FALSE(grid->isPlaying) << "the grid stops under the result";
}

} // namespace
