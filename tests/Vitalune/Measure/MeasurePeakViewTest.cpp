// One heartbeat of the measure trace: its pace by heart rate, its haptics and its events.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/Progress/MeasurePeakHapticAnimatedImageView.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Rx/DisposeBag.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using MeasureProgress::PeakHapticAnimatedImageView;
using Style = UIImpactFeedbackGenerator::FeedbackStyle;

// Plays single beats on an image view with 76 frames and counts what its five subjects send, while
// the haptic generator's static log records the impacts. play() starts a beat, the run loop's
// clock carries it from frame to frame, and the view then marks itself completed and returns to
// frame 0. The process must be running before the view is made, and TearDown drops the
// subscriptions and the view before terminating it.
class MeasurePeakViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        peak = Foundation::makeShared<PeakHapticAnimatedImageView>();
        std::vector<std::shared_ptr<UIImage>> frames;
        // The beat depends on the number of frames and not on their pictures, so images without
        // content will do.
        for (int i = 0; i < 76; ++i)
            frames.push_back(Foundation::makeShared<UIImage>(nullptr));
        peak->setAnimationImages(frames);
        peak->setAnimationDuration(1.0);
        // The counters are captured by reference; they are fixture members, and TearDown empties
        // the bag while they still exist.
        const auto count = [this](Rx::PublishSubject<std::monostate>& subject, int& counter) {
            subject.subscribe([&counter](const std::monostate&) { ++counter; }).disposed(bag);
        };
        count(peak->peakStartedSubject, started);
        count(peak->peakEndedSubject, ended);
        count(peak->peakBpmStartedSubject, bpmStarted);
        count(peak->peakBpmEndedSubject, bpmEnded);
        count(peak->completedSubject, completed);
        UIImpactFeedbackGenerator::clearLog();
    }
    void TearDown() override {
        bag = Rx::DisposeBag();
        peak.reset();
        // The haptics test stores false under this key, which would otherwise silence beats in
        // later tests.
        Foundation::UserDefaults::standard()->removeObject("isHapticEffectEnabled");
        Foundation::Process::terminate();
    }
    static void advance(double seconds) { Foundation::RunLoop::main().advance(seconds); }

    std::shared_ptr<PeakHapticAnimatedImageView> peak;
    Rx::DisposeBag bag;
    int started = 0, ended = 0, bpmStarted = 0, bpmEnded = 0, completed = 0;
};

TEST_F(MeasurePeakViewTest, ABeatIsPacedByTheHeartRate) {
    // 75 steps after the first, each a share of 1 s / 76 frames.
    struct Case {
        std::int64_t bpm;
        double share;
    };
    for (const Case c : {Case{60, 0.85}, Case{90, 0.85}, Case{91, 0.8}, Case{150, 0.8}}) {
        completed = 0;
        // The flag is still true from the previous case, and the check just before the end of the
        // beat would fail on it.
        peak->setCompleted(false);
        peak->play(c.bpm);
        // About 0.839 s at share 0.85 and 0.789 s at 0.8. The two steps below look 4 ms before and
        // 4 ms after that moment.
        const double beat = 75 * c.share / 76;
        advance(beat - 0.004);
        EXPECT_EQ(completed, 0) << c.bpm;
        EXPECT_FALSE(peak->isCompleted()) << c.bpm;
        advance(0.008);
        EXPECT_EQ(completed, 1) << c.bpm;
        EXPECT_TRUE(peak->isCompleted()) << c.bpm;
        EXPECT_EQ(peak->animframe(), 0u) << c.bpm;
    }
}

TEST_F(MeasurePeakViewTest, ABeatMarksItsLandmarksOnce) {
    peak->play(72);
    // Longer than the slowest beat of about 0.839 s, so the whole beat has run.
    advance(1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(bpmEnded, 1);
    // After each of frames 19 to 74.
    EXPECT_EQ(bpmStarted, 56);
    EXPECT_EQ(completed, 1);
}

TEST_F(MeasurePeakViewTest, TwoHapticsPerBeatByHeartRateUnlessSwitchedOff) {
    struct Case {
        std::int64_t bpm;
        Style style;
    };
    // The haptic bands are not the pace bands: 90 bpm already gives a heavy impact but still runs
    // at the slower share of 0.85.
    for (const Case c : {Case{59, Style::light}, Case{60, Style::medium}, Case{89, Style::medium},
                         Case{90, Style::heavy}}) {
        UIImpactFeedbackGenerator::clearLog();
        peak->play(c.bpm);
        advance(1);
        const auto log = UIImpactFeedbackGenerator::log();
        ASSERT_EQ(log.size(), 2u) << c.bpm;
        for (const auto& impact : log) EXPECT_EQ(impact.style, c.style) << c.bpm;
    }
    // Switching haptics off must leave the beat itself alone: it still completes, with an empty
    // log.
    Foundation::UserDefaults::standard()->set(false, "isHapticEffectEnabled");
    UIImpactFeedbackGenerator::clearLog();
    completed = 0;
    peak->play(72);
    advance(1);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(UIImpactFeedbackGenerator::log().empty());
}

TEST_F(MeasurePeakViewTest, AViewWithoutFramesCompletesAtOnce) {
    peak->setAnimationImages({});
    peak->setCompleted(false);
    peak->play(72);
    // Checked before the clock moves: with no frames to step through, play() sets the flag itself,
    // and completedSubject stays silent even a second later.
    EXPECT_TRUE(peak->isCompleted());
    EXPECT_EQ(peak->animframe(), 0u);
    advance(1);
    EXPECT_EQ(completed, 0);
}

} // namespace
