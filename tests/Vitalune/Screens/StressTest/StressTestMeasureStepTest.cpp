// The stress test's measuring step over a scripted engine on the simulated clock: the engine is
// finished on the d-th second after the first pulse state and the completed sheet rises a second
// after the final rate; an active rate at the age's threshold ends the test with "Continue"; and
// a finished step's view model that still listens during the cool-down neither doubles nor
// hastens the cool-down's completion; the close button's question keeps the measurement unless
// "Yes" is chosen, and a finger on the lens takes it away; a camera the engine may not use closes
// the step for the permission.

#include "StressTestWindowTest.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/StressTestViewController+MeasureViewController.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/RunLoop.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UINavigationController.hpp"

#include <optional>
#include <vector>

namespace {

using State = HealthMonitor::MeasureState;
using Response = HealthMonitor::TrackerResponse;

State steadyPulse(double bpm) {
    return State::progress({{600}, {100}, bpm});
}

// One engine shared by the steps: finishing while it tracks ends the measurement with the rate
// it was given; finishing or cancelling while it does not does nothing.
struct ScriptedEngine {
    Rx::PublishSubject<State> states;
    bool tracking = false;
    double finalRate = 0;
    // What starting the camera answers.
    Response response = Response::track;
    double startedAt = 0; // clock time of the last camera start
    std::vector<double> finishes; // clock times of the finish calls that ended a measurement
    int idleFinishes = 0;

    MeasureViewModel::Tracker tracker() {
        return {[this] { return states.asObservable(); },
                [this] {
                    if (!tracking) {
                        ++idleFinishes;
                        return;
                    }
                    tracking = false;
                    finishes.push_back(Foundation::Process::current().clock().mediaTime());
                    states.onNext(State::finished({{600}, {100}, finalRate}));
                },
                [this] { tracking = false; },
                [this](std::shared_ptr<CALayer>) {
                    startedAt = Foundation::Process::current().clock().mediaTime();
                    tracking = response == Response::track;
                    return Rx::Observable<Response>::just(response);
                },
                [this] { return tracking; },
                [] { return Response::track; }};
    }
};

struct Completion {
    std::optional<StressTestMeasureData> data;
    bool goToNextMeasure = false;
    int calls = 0;
};

class Delegate : public StressTestMeasureViewControllerDelegate {
public:
    void measureClosed(bool denied) override {
        ++closes;
        closedForPermission = denied;
        closedAt = Foundation::Process::current().clock().mediaTime();
    }
    int closes = 0;
    bool closedForPermission = false;
    double closedAt = 0;
    void measureCompleted(const StressTestMeasureData& data, bool goToNextMeasure) override {
        completion.data = data;
        completion.goToNextMeasure = goToNextMeasure;
        ++completion.calls;
    }
    Completion completion;
};

class StressTestMeasureStepTest : public StressTestWindowTest {
protected:
    void SetUp() override {
        StressTestWindowTest::SetUp();
        navigation = make<UINavigationController>(make<UIViewController>());
        window->setRootViewController(navigation);
        advance(1);
    }
    void TearDown() override {
        steps.clear();
        delegates.clear();
        navigation.reset();
        StressTestWindowTest::TearDown();
    }
    // Pushes a measuring step for `type` over the engine and lets it start.
    std::shared_ptr<StressTestMeasureViewController> push(StressTestExercise::ExerciseType type,
                                                          std::int64_t age = 40) {
        StressTestExercise exercise;
        exercise.type = type;
        const auto step = make<StressTestMeasureViewController>(exercise, age);
        const auto delegate = Foundation::makeShared<Delegate>();
        step->delegate = delegate;
        const auto model =
            Foundation::makeShared<StressTestMeasureViewModel>(MediaSourceSettings{}, nullptr, 15);
        model->setTracker(engine.tracker());
        step->setViewModel(model);
        step->bind();
        navigation->pushViewController(step, false);
        advance(0.5);
        steps.push_back(step);
        delegates.push_back(delegate);
        return step;
    }
    // A finger on the lens, then steady pulse states every 100 ms until the engine is finished.
    void measure(double bpm) {
        engine.finalRate = bpm;
        engine.states.onNext(State::calibrating());
        advance(0.2);
        firstPulse = now();
        while (engine.tracking && now() - firstPulse < 30) {
            engine.states.onNext(steadyPulse(bpm));
            advance(0.1);
        }
    }
    static void tapSheetButton(StressTestMeasureViewController& step) {
        UIInput::tap(step.rootView()->completedView->actionButton);
        advance(1);
    }

    ScriptedEngine engine;
    std::shared_ptr<UINavigationController> navigation;
    std::vector<std::shared_ptr<StressTestMeasureViewController>> steps;
    std::vector<std::shared_ptr<Delegate>> delegates;
    double firstPulse = 0;
};

TEST_F(StressTestMeasureStepTest,
       TheEngineFinishesFifteenSecondsAfterTheFirstPulseAndTheSheetRisesASecondLater) {
    const auto step = push(StressTestExercise::ExerciseType::active);
    const auto& sheet = *step->rootView()->completedView;
    measure(125);
    ASSERT_EQ(engine.finishes.size(), 1u);
    EXPECT_NEAR(engine.finishes.front() - firstPulse, 15, 0.15);
    EXPECT_TRUE(sheet.isHidden());
    while (sheet.isHidden() && now() - engine.finishes.front() < 3)
        advance(0.01);
    EXPECT_NEAR(now() - engine.finishes.front(), 1, 0.05);
    advance(1.1);
    tapSheetButton(*step);
    const auto& done = delegates.front()->completion;
    ASSERT_EQ(done.calls, 1);
    EXPECT_EQ(done.data->activeHeartRate, 125);
    EXPECT_TRUE(done.goToNextMeasure);
}

TEST_F(StressTestMeasureStepTest, AnActiveRateAtTheAgesThresholdEndsTheTestWithContinue) {
    // At 40 the threshold is (220 - 40) / 2 = 90: only a rate above it leads to the cool-down.
    struct Case {
        double bpm;
        bool coolDown;
        const char* button;
    };
    const Case cases[] = {{90, false, "Continue"}, {91, true, "Ok"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bpm);
        const auto step = push(StressTestExercise::ExerciseType::active, 40);
        measure(c.bpm);
        advance(2.5);
        EXPECT_EQ(step->rootView()->completedView->actionButton->title(UIControlState::normal),
                  c.button);
        tapSheetButton(*step);
        EXPECT_EQ(delegates.back()->completion.goToNextMeasure, c.coolDown);
    }
}

TEST_F(StressTestMeasureStepTest,
       TheCoolDownCompletesOnceAfterItsOwnCountWhileTheActiveStepStillListens) {
    const auto active = push(StressTestExercise::ExerciseType::active);
    measure(125);
    advance(2.5);
    tapSheetButton(*active);
    ASSERT_EQ(delegates.front()->completion.calls, 1);
    // The active step stays under the cool-down one; its view model still follows the engine.
    const auto coolDown = push(StressTestExercise::ExerciseType::coolDown);
    measure(110);
    advance(2.5);
    ASSERT_EQ(engine.finishes.size(), 2u);
    EXPECT_NEAR(engine.finishes.back() - firstPulse, 15, 0.15);
    tapSheetButton(*coolDown);
    const auto& done = delegates.back()->completion;
    EXPECT_EQ(done.calls, 1);
    ASSERT_TRUE(done.data);
    EXPECT_EQ(done.data->coolDownHeartRate, std::optional<std::int64_t>(110));
    EXPECT_EQ(delegates.front()->completion.calls, 1) << "the finished step hands on nothing more";
}

} // namespace

// The close button, shown while no finger is on the lens, asks first: "Cancel" keeps the
// measurement running, a finger on the lens takes the question away by itself, and "Yes" ends
// the step without a result.
TEST_F(StressTestMeasureStepTest, TheCloseQuestionKeepsTheMeasurementUnlessYesIsChosen) {
    const auto step = push(StressTestExercise::ExerciseType::active);
    engine.states.onNext(State::calibrating());
    advance(0.2);
    engine.states.onNext(steadyPulse(100));
    advance(1);
    const auto ask = [&] {
        engine.states.onNext(State::noFinger());
        advance(1);
        UIInput::tap(step->rootView()->closeButton);
        advance(1);
        return std::dynamic_pointer_cast<UIAlertController>(step->presentedViewController());
    };
    const auto& closes = delegates.front()->closes;

    auto question = ask();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->title(), "Cancel measurement");
    ASSERT_TRUE(question->tapAction("Cancel"));
    advance(1);
    EXPECT_FALSE(step->presentedViewController());
    EXPECT_TRUE(engine.tracking) << "still measuring";
    EXPECT_EQ(closes, 0);

    ASSERT_TRUE(ask());
    engine.states.onNext(steadyPulse(100));
    advance(1);
    EXPECT_FALSE(navigation->presentedViewController()) << "a finger on the lens answers it";
    EXPECT_TRUE(engine.tracking);
    EXPECT_EQ(closes, 0);

    question = ask();
    ASSERT_TRUE(question);
    ASSERT_TRUE(question->tapAction("Yes"));
    advance(1);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(engine.finishes.empty()) << "no result from a closed step";
}

// A camera the engine may not use: the screen stops taking touches at once and, 0.3 s after the
// answer, the step closes for the camera permission.
TEST_F(StressTestMeasureStepTest, ACameraTheEngineMayNotUseClosesTheStepForThePermission) {
    for (const auto response : {Response::permissionDenied, Response::permissionNotDetermined}) {
        SCOPED_TRACE(static_cast<int>(response));
        engine.response = response;
        const auto step = push(StressTestExercise::ExerciseType::active);
        const auto& delegate = *delegates.back();
        EXPECT_FALSE(step->rootView()->isUserInteractionEnabled());
        ASSERT_EQ(delegate.closes, 1);
        EXPECT_TRUE(delegate.closedForPermission);
        EXPECT_NEAR(delegate.closedAt - engine.startedAt, 0.3, 0.02);
        navigation->popViewController(false);
        advance(0.5);
    }
}
