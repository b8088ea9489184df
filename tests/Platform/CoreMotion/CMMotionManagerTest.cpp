/*
 * Drives accelerometer updates on a simulated clock and checks when readings arrive, on which
 * queue and with what values. A test starts a manager with a handler, moves time on with
 * RunLoop::main().advance(), and then inspects what the handler collected. Nothing here sleeps, so
 * the number and times of readings are exact.
 */
#include "CoreMotion/CMMotionManager.hpp"
#include "Foundation/Clock.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Foundation::DispatchQueue;
using Foundation::RunLoop;

// One handler call as the tests compare it. An empty acceleration stands for a call that brought
// an error instead of data.
struct Reading {
    double sinceStart = 0;
    std::optional<CMAcceleration> acceleration;
    bool onQueue = false;

    bool operator==(const Reading&) const = default;
};

class CMMotionManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        // Read after the launch, so that recorded times count from the clock of the new process.
        start = Foundation::currentMediaTime();
    }
    void TearDown() override { Foundation::Process::terminate(); }

    // The handler keeps a pointer to the fixture and appends to its readings, so it must not be
    // called once the fixture is gone.
    CMAccelerometerHandler recorder() {
        return [this](const std::optional<CMAccelerometerData>& data, std::exception_ptr error) {
            // A call carries either data or an error, not both and not neither.
            EXPECT_EQ(data.has_value(), error == nullptr);
            if (data) {
                EXPECT_EQ(data->timestamp, Foundation::currentMediaTime());
            }
            // Rounding to whole milliseconds removes floating-point drift, so 0.15 recorded equals
            // the literal 0.15 and whole readings can be compared with ==.
            readings.push_back({std::round((Foundation::currentMediaTime() - start) * 1000) / 1000,
                                data ? std::optional(data->acceleration) : std::nullopt,
                                queue.isCurrent()});
        };
    }

    DispatchQueue queue{"test.motion"};
    double start = 0;
    std::vector<Reading> readings;
};

TEST_F(CMMotionManagerTest, ReadingsComeAtTheIntervalOnTheQueueUntilStopped) {
    CMMotionManager manager;
    manager.setAccelerometerUpdateInterval(0.05);
    EXPECT_TRUE(manager.isAccelerometerAvailable());
    manager.startAccelerometerUpdates(queue, recorder());
    EXPECT_TRUE(manager.isAccelerometerActive());
    RunLoop::main().advance(0.5);
    // The first reading comes one interval after the start, not at once, and the one due exactly
    // at 0.5 is included: 0.5 / 0.05 = 10.
    ASSERT_EQ(readings.size(), 10u);
    for (std::size_t k = 0; k < readings.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(readings[k].sinceStart, 0.05 * static_cast<double>(k + 1), 1e-9);
        EXPECT_EQ(readings[k].acceleration, (CMAcceleration{0, 0, -1}));
        EXPECT_TRUE(readings[k].onQueue);
    }
    manager.stopAccelerometerUpdates();
    EXPECT_FALSE(manager.isAccelerometerActive());
    RunLoop::main().advance(1);
    EXPECT_EQ(readings.size(), 10u);
}

TEST_F(CMMotionManagerTest, ASampleListSetsWhatEachReadingSees) {
    // A sample holds from its time until the next one. The reading at 0.15 sees the sample of
    // 0.12, the one at 0.2 already gets the error set for 0.2, and readings before 0.12 see the
    // default of gravity alone.
    CMMotionManager::setAccelerometerSamples({{0.12, CMAcceleration{0.3, 0, -1.2}},
                                              {0.2, std::nullopt},
                                              {0.22, CMAcceleration{0, 0, -1}}});
    CMMotionManager manager;
    manager.setAccelerometerUpdateInterval(0.05);
    manager.startAccelerometerUpdates(queue, recorder());
    RunLoop::main().advance(0.25);
    const std::vector<Reading> expected{{0.05, CMAcceleration{0, 0, -1}, true},
                                        {0.1, CMAcceleration{0, 0, -1}, true},
                                        {0.15, CMAcceleration{0.3, 0, -1.2}, true},
                                        {0.2, std::nullopt, true},
                                        {0.25, CMAcceleration{0, 0, -1}, true}};
    EXPECT_EQ(readings, expected);
}

TEST_F(CMMotionManagerTest, RestartingReplacesTheHandlerAndTheTimeline) {
    CMMotionManager::setAccelerometerSampleFunction([](double t) {
        return std::optional(CMAcceleration{t, 0, -1});
    });
    CMMotionManager manager;
    manager.setAccelerometerUpdateInterval(0.1);
    int firstHandlerCalls = 0;
    manager.startAccelerometerUpdates(queue, [&](const auto&, auto) { ++firstHandlerCalls; });
    // Readings fall at 0.1 and 0.2. The next would be due at 0.3, but the restart at 0.25 cancels
    // it.
    RunLoop::main().advance(0.25);
    EXPECT_EQ(firstHandlerCalls, 2);

    start = Foundation::currentMediaTime();
    manager.startAccelerometerUpdates(queue, recorder());
    RunLoop::main().advance(0.1);
    EXPECT_EQ(firstHandlerCalls, 2);
    ASSERT_EQ(readings.size(), 1u);
    // The sample function is given the time since the latest start: the reading comes 0.35 after
    // launch but sees t = 0.1.
    EXPECT_NEAR(readings[0].acceleration->x, 0.1, 1e-12);
}

TEST_F(CMMotionManagerTest, NoReadingsWithoutAnAccelerometerOrAfterTheManagerIsGone) {
    {
        // The manager is destroyed while its updates are running, which must end them although
        // stop was not called.
        CMMotionManager manager;
        manager.startAccelerometerUpdates(queue, recorder());
    }
    RunLoop::main().advance(1);
    EXPECT_TRUE(readings.empty());

    CMMotionManager::setAccelerometerAvailable(false);
    CMMotionManager manager;
    EXPECT_FALSE(manager.isAccelerometerAvailable());
    // Starting without an accelerometer is quietly ignored: the manager stays inactive and the
    // handler gets no call, not even one with an error.
    manager.startAccelerometerUpdates(queue, recorder());
    EXPECT_FALSE(manager.isAccelerometerActive());
    RunLoop::main().advance(1);
    EXPECT_TRUE(readings.empty());
}

} // namespace
