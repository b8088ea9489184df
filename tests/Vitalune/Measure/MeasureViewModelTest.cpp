// The measure view model on a scripted engine stream, with the real app-side engine service for
// the analysis and the store.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureViewModel.hpp"

#include "../HealthMonitorService/ServiceTestSupport.hpp"
#include "Foundation/Shared.hpp"

#include "Foundation/RunLoop.hpp"
#include "Rx/MainScheduler.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using State = HealthMonitor::MeasureState;

// 120 intervals around 850 ms that the engine analyses.
State::Progress goodSeries(std::size_t count = 120) {
    // The two sines keep each interval within 55 ms of 850, so between 795 and 905 ms. The first
    // one is exactly 850 ms, a rate of about 70.6, while bpm is a fixed 70 and not an average of
    // the list.
    State::Progress p;
    for (std::size_t i = 0; i < count; ++i) {
        const double rr = 850 + 40 * std::sin(2 * M_PI * double(i) / 8.0) +
                          15 * std::sin(2 * M_PI * double(i) / 25.0);
        // Both lists grow together and so have equal lengths. A test that needs them to differ
        // removes an entry from one of them afterwards.
        p.rrIntervals.push_back(rr);
        p.rrBpmIntervals.push_back(60000 / rr);
    }
    p.bpm = 70;
    return p;
}

// Drives one view model from a hand-fed stream of engine states and records what it publishes in
// vectors. A test feeds states with send(), moves time with advance(), waits for the analysis with
// settleAnalysis(), then reads the vectors.
class MeasureViewModelTest : public ServiceTesting::ServiceFixture {
protected:
    void make(std::int64_t required = 100) {
        makeService();
        viewModel = Foundation::makeShared<MeasureViewModel>(service, nullptr, required, false);
        // The closures read the fixture's members when they are called, so a test may still change
        // slowRate or draw after make().
        viewModel->setTracker({.states = [this] { return engine.asObservable(); },
                               .finish = [this] { ++finishes; },
                               .cancel = [this] { ++cancels; },
                               .start = {},
                               .isTracking = {},
                               .permission = {},
                               .slowPulse = [this] { return slowRate; }});
        viewModel->setRandomSource([this](int) { return draw; });
        viewModel->state.subscribe([this](const State& s) { states.push_back(s); })
            .disposed(bag);
        viewModel->ekgState.subscribe([this](const MeasuringEkgState& s) { ekg.push_back(s); })
            .disposed(bag);
        viewModel->progressPercentSubject
            .subscribe([this](const auto& p) { progress.push_back(p); })
            .disposed(bag);
        viewModel->intervalSubject.subscribe([this](const std::string& t) { texts.push_back(t); })
            .disposed(bag);
        viewModel->healthAnalyzeCompletedSubject
            .subscribe([this](const bool& ok) { outcomes.push_back(ok ? "true" : "false"); })
            .disposed(bag);
        viewModel->artifactsSubject
            .subscribe([this](const std::optional<HealthMonitor::RetakeReason>& reason) {
                // The retake is noted in outcomes too, next to the analysis result, so a test can
                // check the order in which the two arrive.
                outcomes.push_back("artifacts");
                reasons.push_back(reason);
            })
            .disposed(bag);
        viewModel->showResultScreenSubject
            .subscribe([this](const HealthVariability& r) { results.push_back(r); })
            .disposed(bag);
        // Binding comes after the subscriptions so that its first values are recorded. The states
        // and ekg recorded up to here are then dropped, but progress keeps its starting pair,
        // which the first test reads with progress.front().
        viewModel->bindTracker();
        states.clear();
        ekg.clear();
    }
    void TearDown() override {
        // The subscriptions write into vectors declared after the bag, which would be destroyed
        // before it. Emptying the bag first, then releasing the view model, means no callback can
        // reach a destroyed vector.
        bag = Rx::DisposeBag();
        viewModel.reset();
        ServiceFixture::TearDown();
    }
    void send(const State& state) {
        // This delivers work that is ready now. Timed work, such as the 100 ms hold of a finger
        // change, still needs advance().
        engine.onNext(state);
        Foundation::RunLoop::main().runUntilIdle();
    }
    // Lets the analysis finish on its background queue and delivers its outcome.
    void settleAnalysis() {
        // The wait ends with the first outcome. The condition already holds if outcomes is not
        // empty, so a second analysis in one test needs the vector cleared before it.
        settleWithoutTime([this] { return !outcomes.empty(); });
    }
    static void advance(double seconds) { Foundation::RunLoop::main().advance(seconds); }
    std::int64_t measurementCount() const {
        return Foundation::UserDefaults::standard()->integer("didMeasurementCount");
    }

    // A publish subject replays nothing: a state sent before the view model has subscribed is
    // lost.
    Rx::PublishSubject<State> engine;
    int finishes = 0;
    int cancels = 0;
    int draw = 0;
    std::optional<double> slowRate;
    std::shared_ptr<MeasureViewModel> viewModel;
    Rx::DisposeBag bag;
    std::vector<State> states;
    std::vector<MeasuringEkgState> ekg;
    std::vector<std::pair<std::int64_t, std::int64_t>> progress;
    std::vector<std::string> texts;
    std::vector<std::string> outcomes;
    std::vector<std::optional<HealthMonitor::RetakeReason>> reasons;
    std::vector<HealthVariability> results;
};

TEST(MeasureViewModelSettings, RequiredIntervalsFallBackToOneHundredWhenAbsentOrBelowOne) {
    // Zero and negative settings are treated like an absent one; 1 is the smallest value that is
    // kept.
    const std::vector<std::pair<std::optional<std::int64_t>, std::int64_t>> cases{
        {std::nullopt, 100}, {0, 100}, {-5, 100}, {1, 1}, {60, 60}, {100, 100}};
    for (const auto& [setting, expected] : cases)
        EXPECT_EQ(MeasureViewModel::requiredIntervals(setting), expected)
            << (setting ? std::to_string(*setting) : "absent");
}

TEST_F(MeasureViewModelTest, StartsWithNoFingerLineAndNoProgressThenFinishesOnTheFirstFullProgress) {
    make(60);
    EXPECT_EQ(viewModel->state.value(), State::noFinger());
    EXPECT_EQ(viewModel->ekgState.value(), MeasuringEkgState::line());
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), std::make_pair(std::int64_t{0}, std::int64_t{60}));

    // With 59 of the 60 required intervals the measurement has to go on, one short of the limit.
    auto almost = goodSeries(59);
    send(State::progress(almost));
    EXPECT_EQ(finishes, 0);
    EXPECT_TRUE(viewModel->_isTracking);

    // The pair counts the rate list; the finish counts the interval list.
    auto full = goodSeries(60);
    // This leaves 60 intervals and 59 rates, so the two counts can be told apart: the measurement
    // finishes although the published pair says 59 of 60.
    full.rrBpmIntervals.pop_back();
    send(State::progress(full));
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(viewModel->_isTracking);
    EXPECT_EQ(progress.back(), std::make_pair(std::int64_t{59}, std::int64_t{60}));
    EXPECT_EQ(states.back().kind(), State::Case::progress);
    EXPECT_EQ(ekg.back(), MeasuringEkgState::peak(70));

    // Motion reaches the screen state and leaves the trace alone.
    const auto ekgBefore = ekg.size();
    send(State::motion());
    EXPECT_EQ(states.back(), State::motion());
    EXPECT_EQ(ekg.size(), ekgBefore);
}

TEST_F(MeasureViewModelTest, RateTextsRoundByParityForProgressAndAtRandomForDetecting) {
    make();
    State::Progress p;
    // A rate of 72.5 lies halfway between two integers, so the direction of rounding shows in the
    // text: two entries give "72" and three give "73".
    p.rrIntervals = {827.6, 827.6};
    p.rrBpmIntervals = {72.5, 72.5};
    p.bpm = 72.5;
    send(State::progress(p)); // even count: down
    p.rrIntervals.push_back(827.6);
    p.rrBpmIntervals.push_back(72.5);
    send(State::progress(p)); // odd count: up
    EXPECT_EQ(ekg.back(), MeasuringEkgState::peak(73)) << "halves round away from zero";
    for (const int drawn : {0, 1, 2}) {
        draw = drawn;
        // The first argument feeds the text and the second the trace. For 64.2 a draw of 0 rounds
        // down to "64", while 1 and 2 round up to "65", which ordinary rounding would not give.
        send(State::detecting(64.2, 64));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"72", "73", "64", "65", "65"}));
}

TEST_F(MeasureViewModelTest, NonFiniteRatesShowAsZero) {
    make();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Converting NaN or infinity to an integer is undefined in C++, so such rates have to be
    // caught before they are rounded. Both ways in are covered, detecting here and progress below.
    send(State::detecting(nan, inf));
    EXPECT_EQ(ekg.back(), MeasuringEkgState::peak(0));
    State::Progress p;
    p.rrIntervals = {800};
    p.rrBpmIntervals = {inf};
    p.bpm = nan;
    send(State::progress(p));
    EXPECT_EQ(ekg.back(), MeasuringEkgState::peak(0));
    EXPECT_EQ(texts, (std::vector<std::string>{"0", "0"}));
}

TEST_F(MeasureViewModelTest, FingerChangesPassOncePerSecondAfterHoldingFor100Milliseconds) {
    make();
    send(State::calibrating());
    advance(0.05);
    EXPECT_TRUE(states.empty()) << "shown only after 100 ms";
    // This is 0.05 s after the first change. The change must neither replace the one being held
    // nor appear once the window ends.
    send(State::noFinger()); // inside the first second: dropped
    advance(0.06);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0], State::calibrating());
    advance(0.5);
    EXPECT_EQ(states.size(), 1u);
    // Calibrating and no finger both draw the flat line, and the trace has neither the hold nor
    // the window, so it has two entries where the screen state has one.
    EXPECT_EQ(ekg, (std::vector<MeasuringEkgState>{MeasuringEkgState::line(),
                                                   MeasuringEkgState::line()}))
        << "the trace follows at once";

    advance(0.5); // the window has ended
    // The clock stands at 0.05 + 0.06 + 0.5 + 0.5 = 1.11 s after the first change, so this one
    // opens a new window and is shown after its own 100 ms.
    send(State::noFinger());
    advance(0.1);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[1], State::noFinger());
}

TEST_F(MeasureViewModelTest, AFingerChangeInsideTheSecondAfterTheFirstIsDroppedAndAtItsEndPasses) {
    struct Case {
        const char* name;
        double after; // seconds after the first change
        bool shown;
    };
    // The window is closed at its start and open at its end: a change at exactly 1.0 s belongs to
    // the next window.
    const Case cases[] = {
        {"0.6 s", 0.6, false},
        {"0.95 s", 0.95, false},
        {"1.0 s", 1.0, true},
        {"1.5 s", 1.5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a new launch, with the old subscriptions and view model gone, so
        // no window from the case before can still be running.
        bag = Rx::DisposeBag();
        viewModel.reset();
        launch();
        make();
        send(State::calibrating());
        advance(c.after);
        send(State::noFinger());
        // For the earliest case this reaches 0.6 + 0.6 = 1.2 s, past the 1.1 s at which a change
        // kept until the window's end would have appeared.
        advance(0.6); // past the window's end and the 100 ms hold: a held-back change would show
        const std::vector<State> expected =
            c.shown ? std::vector<State>{State::calibrating(), State::noFinger()}
                    : std::vector<State>{State::calibrating()};
        EXPECT_EQ(states, expected);
    }
}

TEST_F(MeasureViewModelTest, FailedAnalysisReportsFalseThenArtefactsAndNothingLater) {
    make();
    State::Progress shortSeries;
    // One interval of 800 ms, a rate of 75, is too little for the analysis, which makes it fail
    // without a reason from the engine.
    shortSeries.rrIntervals = {800};
    shortSeries.rrBpmIntervals = {75};
    shortSeries.bpm = 75;
    send(State::finished(shortSeries));
    settleAnalysis();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"false", "artifacts"}));
    EXPECT_EQ(reasons.size(), 1u);
    EXPECT_FALSE(reasons.front()) << "the engine gave no reason";
    EXPECT_FALSE(viewModel->_isTracking);
    EXPECT_EQ(ekg.back(), MeasuringEkgState::finished(75));
    // A result would come two seconds after a successful analysis, so three seconds are enough to
    // show that none was scheduled.
    advance(3);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(measurementCount(), 0);
}

TEST_F(MeasureViewModelTest, ARefusedMeasurementOffersTheRetakeWithTheEngineReason) {
    make();
    using Reason = HealthMonitor::RetakeReason;
    const Reason spoiled{Reason::Case::intervalsSpoiled, 100, 42};
    State::Progress refused;
    // The count and the reason carry the same pair of numbers, and there are no intervals at all.
    // The reason has to come out unchanged instead of the empty one that a plain failure gives.
    refused.intervalCount = HealthVariability::IntervalCount{100, 42};
    refused.retakeReason = spoiled;
    send(State::finished(refused));
    settleAnalysis();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"false", "artifacts"}));
    EXPECT_EQ(reasons, (std::vector<std::optional<Reason>>{spoiled}));
    advance(3);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(measurementCount(), 0);
}

// A measurement that cannot reach a result ends on the retake screen with its reason: the camera
// silent for 5 s, or a fingertip on the lens for 30 s with no interval while the trace shows a
// pulse slower than 40 bpm. One engine state a second, as a running camera gives at the least.
TEST_F(MeasureViewModelTest, AMeasurementWithoutAResultSaysWhyAfterATime) {
    using Reason = HealthMonitor::RetakeReason;
    struct Case {
        const char* name;
        std::vector<State> everySecond; // sent one a second, in turn, then silence
        // Zero selects the separate loop below, in which the finger is lifted every 20 s.
        int seconds;                    // how long the states come
        std::optional<double> slowRate;
        double after;                   // seconds after the last state that are waited
        std::optional<Reason> expected;
        // The deadlines leave room for the one-second steps. Ten states go out at 0 to 9 s, so
        // five seconds of silence end at 14 s, within the limit of 16.
        double endsAt;                  // the latest second at which the reason may come
    };
    const auto calibrating = State::calibrating();
    const auto progress = State::progress(goodSeries(3));
    const std::vector<Case> cases{
        {"the camera stops while calibrating", {calibrating}, 10, std::nullopt, 6,
         Reason::cameraSilent(5), 16},
        {"the camera stops after intervals came", {progress}, 10, std::nullopt, 6,
         Reason::cameraSilent(5), 16},
        {"a slow pulse under the finger for 30 s", {calibrating}, 40, 35.4, 0, Reason::slow(35.4),
         31},
        {"a slow pulse but intervals came", {progress, calibrating}, 40, 35.4, 0, std::nullopt, 0},
        {"a finger lifted every 20 s restarts the wait", {calibrating}, 0, 35.4, 0, std::nullopt, 0},
        {"no slow pulse: the measurement goes on", {calibrating}, 40, std::nullopt, 0,
         std::nullopt, 0},
        {"a phone that moves: the engine passes on one motion", {calibrating, State::motion()}, 2,
         std::nullopt, 20, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        outcomes.clear();
        reasons.clear();
        make();
        // make() assigns over the previous view model, whose release calls cancel, so the counter
        // is cleared after make() and not with the vectors above.
        cancels = 0; // the view model it replaced cancelled on its way
        slowRate = c.slowRate;
        const double start = Rx::MainScheduler::instance()->now();
        std::optional<double> cameAt;
        const auto note = [&] {
            // The time is read after each one-second step, so it can be up to a second later than
            // the moment the reason came.
            if (!cameAt && !reasons.empty()) cameAt = Rx::MainScheduler::instance()->now() - start;
        };
        if (c.seconds == 0) {
            // 60 s of a finger put on for 19 s, lifted for one.
            for (int i = 0; i < 60; ++i) {
                // The finger rests for at most 19 s in a row but for 57 s in total. A wait that
                // added the stretches up would pass 30 s and fail here.
                send(i % 20 == 19 ? State::noFinger() : calibrating);
                advance(1);
                note();
            }
        }
        // Sending stops once a reason has come, so the count of reasons below is not mixed with
        // states sent after the end.
        for (int i = 0; i < c.seconds && reasons.empty(); ++i) {
            send(c.everySecond[static_cast<std::size_t>(i) % c.everySecond.size()]);
            advance(1);
            note();
        }
        for (int i = 0; i < c.after; ++i) {
            advance(1);
            note();
        }
        if (!c.expected) {
            EXPECT_TRUE(reasons.empty());
            EXPECT_EQ(cancels, 0);
            EXPECT_TRUE(viewModel->_isTracking);
            continue;
        }
        ASSERT_EQ(reasons, (std::vector<std::optional<Reason>>{c.expected}));
        EXPECT_EQ(outcomes, (std::vector<std::string>{"false", "artifacts"}));
        EXPECT_EQ(cancels, 1) << "the engine's measurement is cancelled";
        EXPECT_FALSE(viewModel->_isTracking);
        ASSERT_TRUE(cameAt);
        EXPECT_LE(*cameAt, c.endsAt);
        // Nothing more comes.
        advance(10);
        EXPECT_EQ(reasons.size(), 1u);
    }
}

TEST_F(MeasureViewModelTest, NothingIsSaidBeforeTheEngineSentItsFirstState) {
    make();
    slowRate = 35;
    // A minute is longer than both the 5 s and the 30 s limit, so the two waits must start with
    // the first state and not with the binding.
    advance(60);
    EXPECT_TRUE(reasons.empty()) << "the camera may still wait for its permission";
    EXPECT_EQ(cancels, 0);
}

TEST_F(MeasureViewModelTest, SuccessfulAnalysisReportsTrueAtOnceAndTheResultTwoSecondsLater) {
    make();
    auto series = goodSeries();
    // The series has 120 intervals, and with the 7 left out the total is 127. The result must keep
    // this pair and not count its own list again.
    series.intervalCount = HealthVariability::IntervalCount{127, 7};
    send(State::finished(series));
    settleAnalysis();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"true"}));
    EXPECT_EQ(measurementCount(), 1);
    // The two steps, 1.9 s and then 0.2 s, enclose the two-second delay: nothing at 1.9 s, the
    // result by 2.1 s.
    advance(1.9);
    EXPECT_TRUE(results.empty());
    advance(0.2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].isSyncedWithBack);
    EXPECT_EQ(results[0].bpm.rrIntervals.size(), 120u);
    EXPECT_EQ(results[0].intervalCount, (HealthVariability::IntervalCount{127, 7}))
        << "the record keeps what the engine left out";
}

TEST_F(MeasureViewModelTest, AResetInsideTheTwoSecondsSuppressesTheResultAndShowsNoFinger) {
    make();
    send(State::finished(goodSeries()));
    settleAnalysis();
    advance(1);
    // The arrow calls the view model's own reset(), which keeps the object. The test below uses
    // the dot and releases the shared pointer instead.
    viewModel->reset();
    advance(2);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(viewModel->state.value(), State::noFinger());
    EXPECT_EQ(progress.back(), std::make_pair(std::int64_t{0}, std::int64_t{100}));
    // The series has 120 intervals, more than the required 100, so it would finish the measurement
    // if the subscription were still there.
    send(State::progress(goodSeries()));
    EXPECT_EQ(finishes, 0) << "the reset ended the measurement's subscriptions";
}

TEST_F(MeasureViewModelTest, ReleasingTheViewModelCancelsTheEngine) {
    make();
    viewModel.reset();
    EXPECT_EQ(cancels, 1);
}

// The model's type is a template parameter, so a missing method makes the concept false instead of
// stopping the build. That lets the default build test that the method is absent.
template <class T>
concept HasFakeMeasurement = requires(T& model) { model.makeFakeMeasurement(); };

#ifndef VITALUNE_DEVELOPER_TOOLS
TEST(MeasureViewModelDeveloperTools, ADefaultBuildHasNoFakeMeasurement) {
    EXPECT_FALSE(HasFakeMeasurement<MeasureViewModel>);
}
#else
TEST_F(MeasureViewModelTest, TheFakeMeasurementHasConsistentRatesAndIsNeverUploaded) {
    static_assert(HasFakeMeasurement<MeasureViewModel>);
    make();
    std::vector<State> fakes;
    viewModel->fakeStatusSubject.subscribe([&](const State& s) { fakes.push_back(s); })
        .disposed(bag);
    viewModel->makeFakeMeasurement();
    ASSERT_EQ(fakes.size(), 1u);
    // The reference points into the first element of fakes, so it is valid only as long as the
    // vector does not grow.
    const auto& p = *fakes[0].progressPayload();
    ASSERT_EQ(p.rrIntervals.size(), 100u);
    for (std::size_t i = 0; i < p.rrIntervals.size(); ++i) {
        EXPECT_GE(p.rrIntervals[i], 600);
        EXPECT_LT(p.rrIntervals[i], 900);
        EXPECT_DOUBLE_EQ(p.rrBpmIntervals[i], 60000 / p.rrIntervals[i]);
    }
    // Intervals from 600 up to 900 ms mean rates from 100 down to just above 66.67, and an average
    // of them has to lie in the same range.
    EXPECT_GT(p.bpm, 66.6);
    EXPECT_LE(p.bpm, 100);
    settleAnalysis();
    advance(2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].isSyncedWithBack) << "kept out of every upload";
}
#endif

} // namespace
