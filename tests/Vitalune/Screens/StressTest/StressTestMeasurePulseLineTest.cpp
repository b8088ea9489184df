// The measuring screen's pulse line and tips on the simulated clock: when a beat or a sweep may
// start, the beat's events, pace and haptics, and the tips' rotation.

#include "StressTestWindowTest.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/ChildViews/StressTest+MeasureView+Ekg.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/ChildViews/StressTest+MeasureView+Tip.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/UserDefaults.hpp"
#include "UIKit/UIImpactFeedbackGenerator.hpp"

#include <string>
#include <vector>

namespace {

using Style = UIImpactFeedbackGenerator::FeedbackStyle;
using State = HealthMonitor::MeasureState;


// Puts one pulse-line view on screen and drives it by hand: a test asks for a beat with peak(bpm)
// or a sweep with line(), then runs the simulated clock until a frame or the end is reached. Peak
// events store the frame shown at that moment and the haptics log keeps impacts with their times,
// so a beat can be checked after it has ended.
class StressTestMeasurePulseLineTest : public StressTestWindowTest {
protected:
    void SetUp() override {
        StressTestWindowTest::SetUp();
        ekg = make<StressTestMeasureEkgView>();
        show(ekg);
        Foundation::RunLoop::main().runUntilIdle();
        ekg->peakSubject.asObservable()
            .subscribe(
                [this](const std::monostate&) { peaks.push_back(ekg->peakView->animframe()); })
            .disposed(bag);
        UIImpactFeedbackGenerator::clearLog();
    }
    void TearDown() override {
        // The subscription's callback reads ekg, so it is dropped before the view is released; the
        // base fixture, set up first, goes last.
        bag = Rx::DisposeBag();
        ekg.reset();
        StressTestWindowTest::TearDown();
    }
    // Runs the clock in 1-ms steps until `done` holds (at most 2 s).
    template <class Done> void runUntil(Done done) {
        // A frame lasts about 11 ms (0.85 / 76 s), so 1-ms steps don't skip one and a test may
        // wait for an exact frame index. Reaching the 2 s limit is silent: the caller has to check
        // that the condition holds.
        const double start = now();
        while (!done() && now() - start < 2)
            advance(0.001);
    }

    std::shared_ptr<StressTestMeasureEkgView> ekg;
    // The frames shown when each peakSubject event came.
    std::vector<std::size_t> peaks;
    Rx::DisposeBag bag;
};

TEST_F(StressTestMeasurePulseLineTest, ASweepWaitsForFiftyFramesOfARunningBeat) {
    struct Case {
        std::size_t shown;
        bool sweepStarts;
    };
    for (const Case c : {Case{49, false}, Case{50, true}}) {
        SCOPED_TRACE(c.shown);
        // The first case's beat has to end before the next is asked for, since a beat requested
        // during another is dropped.
        runUntil([this] { return ekg->peakView->isCompleted() && ekg->lineView->isCompleted; });
        ekg->configure(MeasuringEkgState::peak(72));
        runUntil([this, &c] { return ekg->peakView->animframe() == c.shown; });
        ASSERT_EQ(ekg->peakView->animframe(), c.shown);
        ekg->configure(MeasuringEkgState::line());
        EXPECT_EQ(!ekg->lineView->isCompleted, c.sweepStarts);
    }
}

TEST_F(StressTestMeasurePulseLineTest, ABeatIsDroppedEarlyInASweepAndDuringABeat) {
    ekg->configure(MeasuringEkgState::line());
    runUntil([this] { return ekg->lineView->animframe == 10; });
    // The beat is refused, not kept for later: a postponed one would add its own 56 events to the
    // count below.
    ekg->configure(MeasuringEkgState::peak(72));
    EXPECT_TRUE(ekg->peakView->isCompleted());
    runUntil([this] { return ekg->lineView->isCompleted; });

    ekg->configure(MeasuringEkgState::peak(72));
    runUntil([this] { return ekg->peakView->animframe() == 5; });
    // Frame 5 comes before the first haptic at index 10, so if the new rate were taken over, both
    // impacts would be heavy.
    ekg->configure(MeasuringEkgState::peak(120));
    runUntil([this] { return ekg->peakView->isCompleted(); });
    // One beat's events, and its haptics at 72 bpm, not 120.
    EXPECT_EQ(peaks.size(), 56u);
    for (const auto& impact : UIImpactFeedbackGenerator::log())
        EXPECT_EQ(impact.style, Style::medium);
}

TEST_F(StressTestMeasurePulseLineTest, ABeatFiresFiftySixPeakEventsFromTheTwentiethFrame) {
    ekg->configure(MeasuringEkgState::peak(72));
    runUntil([this] { return ekg->peakView->isCompleted(); });
    // Frames 20 to 75 inclusive give 75 - 20 + 1 = 56 events. Asserting the count first keeps
    // front() and back() off an empty list.
    ASSERT_EQ(peaks.size(), 56u);
    EXPECT_EQ(peaks.front(), 20u);
    EXPECT_EQ(peaks.back(), 75u);
}

TEST_F(StressTestMeasurePulseLineTest, TheHeartRateSetsTheHapticAndThePace) {
    struct Case {
        std::int64_t bpm;
        Style style;
        double beat; // seconds from the first frame to the last
    };
    // 75 steps of 0.85 (0.8 above 90 bpm) of a 76th of a second.
    const Case cases[] = {{59, Style::light, 75 * 0.85 / 76},
                          {60, Style::medium, 75 * 0.85 / 76},
                          {89, Style::medium, 75 * 0.85 / 76},
                          {90, Style::heavy, 75 * 0.85 / 76},
                          {91, Style::heavy, 75 * 0.8 / 76}};
    // 59/60 and 89/90 stand on either side of the haptic limits, 90/91 on either side of the pace
    // limit: 90 is already heavy but still takes 0.839 s, while 91 takes 0.789 s.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bpm);
        UIImpactFeedbackGenerator::clearLog();
        const double start = now();
        ekg->configure(MeasuringEkgState::peak(c.bpm));
        runUntil([this] { return ekg->peakView->isCompleted(); });
        // The clock can overshoot by one 1-ms step, which the tolerance allows for; the two paces
        // lie 0.049 s apart.
        EXPECT_NEAR(now() - start, c.beat, 0.002);
        const auto impacts = UIImpactFeedbackGenerator::log();
        ASSERT_EQ(impacts.size(), 2u);
        for (const auto& impact : impacts)
            EXPECT_EQ(impact.style, c.style);
        // At the frames with index 10 and 25.
        EXPECT_NEAR(impacts[0].time - start, 10 * (c.beat / 75), 0.002);
        // c.beat / 75 is the length of one frame. At the slower pace that is about 0.0112 s, which
        // puts the impacts at 0.112 s and 0.280 s.
        EXPECT_NEAR(impacts[1].time - start, 25 * (c.beat / 75), 0.002);
    }
}

TEST_F(StressTestMeasurePulseLineTest, WithHapticsSwitchedOffBeatsStillDrawAndFire) {
    Foundation::UserDefaults::standard()->set(false, "isHapticEffectEnabled");
    ekg->configure(MeasuringEkgState::peak(72));
    runUntil([this] { return ekg->peakView->isCompleted(); });
    EXPECT_TRUE(UIImpactFeedbackGenerator::log().empty());
    EXPECT_EQ(peaks.size(), 56u);
}

TEST_F(StressTestMeasurePulseLineTest, TipsRotateEveryFourSecondsRepeatingOnlyForAMissingFinger) {
    const auto tips = make<StressTestMeasureTipView>();
    show(tips);
    const auto& label = *tips->currentInstructionLabel;
    struct Case {
        const char* name;
        State state;
        std::vector<std::size_t> shown; // the tip at 0, 4, 8 and 12 s
    };
    const Case cases[] = {{"calibrating stops at the last", State::calibrating(), {0, 1, 2, 2}},
                          {"no finger goes round", State::noFinger(), {0, 1, 2, 0}},
                          {"motion goes round", State::motion(), {0, 1, 0, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto texts = c.state.tips();
        // One view serves all the cases, so a different list has to start again from tip 0 before
        // any time passes. Calibrating then holds its last tip, while no finger wraps after three
        // tips and motion after two.
        tips->configure(c.state);
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            EXPECT_EQ(label.text(), texts[c.shown[i]]) << "at " << 4 * i << " s";
            advance(4);
        }
    }
}

TEST_F(StressTestMeasurePulseLineTest, AnEqualTipListKeepsTheRotationAndTheFirstTipAppearsAtOnce) {
    const auto tips = make<StressTestMeasureTipView>();
    show(tips);
    const auto texts = State::detecting(90, 72).tips();
    tips->configure(State::detecting(90, 72));
    EXPECT_EQ(tips->currentInstructionLabel->text(), texts[0]);
    EXPECT_EQ(tips->currentInstructionLabel->alpha(), 1);
    advance(4);
    // detecting and progress give the same tips: the rotation goes on.
    tips->configure(State::progress({{667}, {90}, 72}));
    EXPECT_EQ(tips->index(), 1u);
    advance(4);
    // Tip 2 is due after 8 s in all; had the equal list restarted the rotation at 4 s, tip 1 would
    // show here.
    EXPECT_EQ(tips->currentInstructionLabel->text(), texts[2]);
    // No state: the tip flips away to an empty text and the rotation ends.
    tips->configure(std::nullopt);
    EXPECT_EQ(tips->currentInstructionLabel->text(), "");
    EXPECT_EQ(tips->prevInstructionLabel->text(), texts[2]);
    EXPECT_FALSE(tips->isRotating());
}

} // namespace
