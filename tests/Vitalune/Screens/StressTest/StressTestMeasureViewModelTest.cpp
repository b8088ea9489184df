// The stress test's measuring view model on a scripted engine stream and the simulated clock:
// the one-second count, its resets, the finish call and the final rate.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/StressTestMeasureViewModel.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

using StressState = HealthMonitor::MeasureState;
using ProgressPair = std::pair<std::int64_t, std::int64_t>;

StressState stressPulse(double bpm) { return StressState::progress({{600}, {100}, bpm}); }
StressState stressFinished(double bpm) { return StressState::finished({{600}, {100}, bpm}); }

// Feeds engine states to the view model through a subject and records its count, shown states,
// pulse-line states and final rate. The engine's finish and cancel calls are merely counted, so a
// test that wants a result sends the finished state itself. The count reports one less than the
// tick: with a duration of 15, tick 1 gives {0, 15}, and tick 15 gives {14, 15} and calls finish.
class StressTestMeasureViewModelTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override {
        bag = Rx::DisposeBag();
        // Released while the process still runs, since its end cancels the engine and stops the
        // count.
        viewModel.reset();
        Foundation::Process::terminate();
    }

    void make(std::int64_t duration = 15) {
        viewModel = Foundation::makeShared<StressTestMeasureViewModel>(MediaSourceSettings{},
                                                                       nullptr, duration);
        viewModel->setTracker({[this] { return engine.asObservable(); },
                               [this] {
                                   ++finishes;
                                   finishTimes.push_back(now());
                               },
                               [this] { ++cancels; }, nullptr, nullptr, nullptr});
        viewModel->progressPercentSubject.subscribe([this](const ProgressPair& p) { progress.push_back(p); })
            .disposed(bag);
        viewModel->state.subscribe([this](const StressState& s) { states.push_back(s.kind()); })
            .disposed(bag);
        viewModel->ekgState.subscribe([this](const MeasuringEkgState& s) { ekg.push_back(s); })
            .disposed(bag);
        viewModel->completedSubject
            .subscribe([this](const std::optional<std::int64_t>& bpm) { completed.push_back(bpm); })
            .disposed(bag);
        // The lists are cleared after binding so that starting values don't appear in them and
        // progress begins with the first tick. completed is kept: a result handed on while binding
        // would upset the tests' counts.
        viewModel->bind();
        progress.clear();
        states.clear();
        ekg.clear();
    }
    void send(const StressState& state) {
        engine.onNext(state);
        Foundation::RunLoop::main().runUntilIdle();
    }
    static void advance(double seconds) { Foundation::RunLoop::main().advance(seconds); }
    static double now() { return Foundation::Process::current().clock().mediaTime(); }
    // A finger on the lens, past the throttle's turn and the debounce.
    void placeFinger() {
        // Calibrating clears the no-finger state. A pulse alone starts the count but leaves that
        // state set, and the last tick then doesn't call finish.
        send(StressState::calibrating());
        advance(0.2);
    }

    Rx::PublishSubject<StressState> engine;
    int finishes = 0;
    int cancels = 0;
    std::vector<double> finishTimes;
    std::shared_ptr<StressTestMeasureViewModel> viewModel;
    Rx::DisposeBag bag;
    std::vector<ProgressPair> progress;
    std::vector<StressState::Case> states;
    std::vector<MeasuringEkgState> ekg;
    std::vector<std::optional<std::int64_t>> completed;
};

TEST_F(StressTestMeasureViewModelTest, FinishesTheEngineOnTheDthTickAfterTheFirstPulse) {
    make(15);
    placeFinger();
    EXPECT_FALSE(viewModel->_isNoFingerState);
    EXPECT_EQ(ekg.back(), MeasuringEkgState::line());
    ekg.clear();
    const double first = now();
    send(stressPulse(124.6));
    for (int i = 0; i < 14; ++i) {
        advance(1);
        send(stressPulse(125));
    }
    EXPECT_EQ(finishes, 0);
    advance(1);
    ASSERT_EQ(finishes, 1);
    EXPECT_NEAR(finishTimes.front() - first, 15, 0.05);
    std::vector<ProgressPair> expected;
    // Fifteen ticks report 0 to 14; 15 itself is not reported, and the pulses sent meanwhile don't
    // restart the count.
    for (std::int64_t i = 0; i < 15; ++i) expected.push_back({i, 15});
    EXPECT_EQ(progress, expected);
    EXPECT_EQ(ekg.front(), MeasuringEkgState::peak(125));

    // The half rounds up, 124.5 to 125. The result comes from this state, not from the finish call
    // before it.
    send(stressFinished(124.5));
    EXPECT_EQ(completed, (std::vector<std::optional<std::int64_t>>{125}));
    EXPECT_EQ(ekg.back(), MeasuringEkgState::finished(125));
    EXPECT_EQ(states.back(), StressState::Case::finished);
    EXPECT_EQ(progress.back(), (ProgressPair{0, 15}));
    EXPECT_FALSE(viewModel->isProgressTimerRunning());
}

TEST_F(StressTestMeasureViewModelTest, ALiftedFingerThatSurvivesTheDebounceResetsTheCount) {
    make(15);
    placeFinger();
    send(stressPulse(100));
    // Ticks at 1, 2 and 3 s report 0, 1 and 2; the extra 0.05 s keeps the check clear of the third
    // tick.
    advance(3.05);
    ASSERT_EQ(progress.back(), (ProgressPair{2, 15}));

    send(StressState::noFinger());
    advance(0.05); // still inside the debounce: nothing yet
    EXPECT_EQ(progress.back(), (ProgressPair{2, 15}));
    advance(0.1);
    EXPECT_EQ(progress.back(), (ProgressPair{0, 15}));
    EXPECT_EQ(states.back(), StressState::Case::noFinger);
    EXPECT_TRUE(viewModel->_isNoFingerState);
    EXPECT_FALSE(viewModel->isProgressTimerRunning());
    EXPECT_EQ(ekg.back(), MeasuringEkgState::line());

    // A motion right after the lifted finger neither resets nor reaches the screen.
    const auto shown = states.size();
    send(StressState::motion());
    advance(2);
    EXPECT_EQ(states.size(), shown);
    EXPECT_EQ(finishes, 0);
}

TEST_F(StressTestMeasureViewModelTest, MotionAfterAGoodStateResetsOnceAndASecondMotionDoesNot) {
    make(15);
    placeFinger();
    send(stressPulse(100));
    advance(4.05);
    ASSERT_EQ(progress.back(), (ProgressPair{3, 15}));
    // Unlike a lifted finger, motion acts without a debounce: the clock doesn't move between this
    // and the checks.
    send(StressState::motion());
    EXPECT_EQ(progress.back(), (ProgressPair{0, 15}));
    EXPECT_EQ(states.back(), StressState::Case::motion);
    const auto shown = states.size();
    const auto reported = progress.size();
    send(StressState::motion());
    EXPECT_EQ(states.size(), shown);
    EXPECT_EQ(progress.size(), reported);

    // The count starts again with the next pulse and still needs all 15 seconds.
    send(stressPulse(100));
    // Had the four ticks before the motion been kept, finish would come 11 s after this pulse.
    // Motion leaves the finger counted as present, so no new calibrating is needed.
    advance(14.5);
    EXPECT_EQ(finishes, 0);
    advance(0.6);
    EXPECT_EQ(finishes, 1);
}

TEST_F(StressTestMeasureViewModelTest, NoFingerAtTheLastTickStartsTheCountAgain) {
    make(3);
    send(stressPulse(100)); // no calibrating seen: the finger state is still "no finger"
    // The count runs even without a finger, but its last tick looks at the finger state: the third
    // tick reports 2, then, instead of calling finish, puts the count back to 0 and stops the
    // timer until another pulse.
    advance(3.05);
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(progress, (std::vector<ProgressPair>{{0, 3}, {1, 3}, {2, 3}, {0, 3}}));
    EXPECT_FALSE(viewModel->isProgressTimerRunning());
    placeFinger();
    send(stressPulse(100));
    advance(3.05);
    EXPECT_EQ(finishes, 1);
}

TEST_F(StressTestMeasureViewModelTest, AFinalRateThatIsNotANumberIsHandedOnAsNone) {
    make(15);
    // NaN has no whole-number value, so the result is empty, yet it is still delivered once and
    // needs no count before it.
    send(stressFinished(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(completed, (std::vector<std::optional<std::int64_t>>{std::nullopt}));
    EXPECT_EQ(states.back(), StressState::Case::finished);
}

TEST_F(StressTestMeasureViewModelTest, ReleasingCancelsTheEngineAndEndsTheCount) {
    make(15);
    placeFinger();
    send(stressPulse(100));
    std::weak_ptr<StressTestMeasureViewModel> weak = viewModel;
    // With the recording subscriptions gone, the engine subscription and the running timer could
    // still hold the view model; the expired pointer shows that neither keeps it alive.
    bag = Rx::DisposeBag();
    viewModel.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(cancels, 1);
    // Longer than the 15 s duration, so a surviving timer would have reached its finish call.
    advance(20);
    EXPECT_EQ(finishes, 0);
}

TEST_F(StressTestMeasureViewModelTest, BindingAgainEndsTheEarlierEngineSubscriptions) {
    make(15);
    // make() has already bound once. If both engine subscriptions lived, the single finished state
    // would be handed on twice.
    viewModel->bind();
    send(stressFinished(90));
    EXPECT_EQ(completed.size(), 1u);
}

} // namespace
