// Generated fingertip recordings through the tracking session and the whole capture path.

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/HealthMonitor/ColorOpenCVHelper.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitorCameraPermission.hpp"

#include "HealthMonitor/Capture/HMHealthMonitor+Private+Tracker.hpp"
#include "Tools/RecordingGenerator/FingertipRecording.hpp"

#include "AVFoundation/AVCaptureDevice.hpp"
#include "AVFoundation/AVCaptureFrameSource.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Rx/Rx.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using HMHealthMonitor::MeasureState;
using HMHealthMonitor::TrackerResponse;
using HMHealthMonitor::Private::TrackerService;

namespace {

// Collected over one run. `last` is overwritten by each progress state and stays as built by
// default when none came, so `progress` is checked before it is read.
struct Result {
    MeasureState::Progress last;
    int progress = 0;
    int noFinger = 0;
};

// Runs one generated recording between launch() and terminate() and returns what the state stream
// reported. The inner block closes before terminate(), so the bag and the tracker are released
// while the simulated process still exists.
Result measure(const RecordingGenerator::Options& options) {
    Foundation::Process::launch();
    Result result;
    {
        AVCaptureDevice::setDevices(AVCaptureDevice::makeStandardDevices());
        AVCaptureDevice::setAuthorizationStatus(AVMediaType::video,
                                                AVAuthorizationStatus::authorized);
        const RecordingGenerator::FingertipRecording recording(options);
        const auto source = recording.makeFrameSource();
        // Installed before start(), so the session finds its source the first time it runs.
        AVCaptureDevice::setFrameSourceForDevices(source);
        // The last argument returns its first bound each time, so nothing the tracker takes from
        // it varies between runs.
        auto tracker = TrackerService::make(Foundation::makeShared<ColorOpenCVHelper>(),
                                            HealthMonitorCameraPermission::make(),
                                            [](int lo, int) { return lo; });
        Rx::DisposeBag bag;
        tracker->stateSubject()
            .subscribe([&](const MeasureState& s) {
                if (s.kind() == MeasureState::Case::noFinger) ++result.noFinger;
                if (s.kind() != MeasureState::Case::progress) return;
                ++result.progress;
                result.last = *s.progressPayload();
            })
            .disposed(bag);
        std::optional<TrackerResponse> answer;
        tracker->start(nullptr, std::nullopt).take(1)
            .subscribe([&](const TrackerResponse& r) { answer = r; })
            .disposed(bag);
        Foundation::RunLoop::main().runUntil([&] { return source->isFinished(); }, 600);
        // An answer that did not come is an empty optional and fails here too; the run still goes
        // on to finish().
        EXPECT_EQ(answer, TrackerResponse::track);
        // The final state is delivered in a later turn, so the loop is drained before the bag and
        // the tracker go away.
        tracker->finish();
        Foundation::RunLoop::main().runUntilIdle();
    }
    Foundation::Process::terminate();
    return result;
}

// Sorts its own copy and needs at least one value. An even count gives the upper of the two middle
// values: index 2 of four.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

TEST(GeneratedRecordingTest, SeventyTwoBpmGivesIntervalsNearItsPeriod) {
    struct Case { const char* name; bool crossesHueWrap; double variability; };
    const Case cases[] = {{"steady", false, 0}, {"variable", false, 40}, {"across the hue wrap", true, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingGenerator::Options options;
        options.width = 64;
        options.height = 48;
        options.seconds = 45;
        options.bpm = 72;
        options.variability = c.variability;
        options.crossesHueWrap = c.crossesHueWrap;
        const auto result = measure(options);
        // An ASSERT, because with no progress `last` would hold nothing measured and the checks
        // below would mean little.
        ASSERT_GE(result.progress, 30);
        EXPECT_EQ(result.noFinger, 0);
        EXPECT_NEAR(result.last.bpm, 72, 2.0);
        // 60000 / 72 = 833.3 ms. The median is compared because variability moves single intervals
        // away from the period.
        EXPECT_NEAR(median(result.last.rrIntervals), 833.3, 34);
    }
}

TEST(GeneratedRecordingTest, LiftedFingerGivesNoFingerAndTheMeasurementGoesOn) {
    RecordingGenerator::Options options;
    options.width = 64;
    options.height = 48;
    options.seconds = 40;
    options.blackSegments = {{15, 17}};
    const auto result = measure(options);
    EXPECT_GE(result.noFinger, 55);
    ASSERT_GT(result.progress, 10);
    // The options set no bpm, so the expected 72 rests on their default.
    EXPECT_NEAR(result.last.bpm, 72, 2.0);
}

} // namespace
