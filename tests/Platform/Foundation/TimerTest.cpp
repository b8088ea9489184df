/*
 * Checks when timers fire, how they end and who keeps them alive. Timers run on the main run loop
 * against the simulated clock, so advancing the loop makes them fire at exact times and no test
 * waits for real. Times are compared relative to the media time the fixture reads right after
 * launch.
 */
#include "Foundation/Timer.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Foundation::Process;
using Foundation::RunLoop;
using Foundation::Timer;

namespace {

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Process::launch();
        // Must follow the launch, since the media time belongs to the process's clock.
        start = Foundation::currentMediaTime();
    }
    void TearDown() override { Process::terminate(); }

    double elapsed() const { return Foundation::currentMediaTime() - start; }

    double start = 0;
};

TEST_F(TimerTest, RepeatingTimerFiresAtWholeIntervalsOnTheMainThread) {
    std::vector<double> fires;
    const Timer* seenTimer = nullptr;
    bool onMain = false;
    auto timer = Timer::scheduledTimer(0.5, true, [&](Timer& fired) {
        fires.push_back(elapsed());
        seenTimer = &fired;
        onMain = Foundation::isMainThread();
    });
    const double startDate = Foundation::currentReferenceTime();
    EXPECT_DOUBLE_EQ(timer->fireDate().timeIntervalSinceReferenceDate, startDate + 0.5);
    // Fires fall at 0.5, 1.0, 1.5 and 2.0; the next is due at 2.5, beyond the 2.2 s covered, and
    // is what fireDate reports below.
    RunLoop::main().advance(2.2);
    EXPECT_EQ(fires, (std::vector<double>{0.5, 1.0, 1.5, 2.0}));
    EXPECT_EQ(seenTimer, timer.get());
    EXPECT_TRUE(onMain);
    EXPECT_TRUE(timer->isValid());
    EXPECT_DOUBLE_EQ(timer->fireDate().timeIntervalSinceReferenceDate, startDate + 2.5);
}

TEST_F(TimerTest, ALateTurnSkipsMissedFiresWithoutDrifting) {
    std::vector<double> fires;
    auto timer = Timer::scheduledTimer(0.5, true, [&](Timer&) { fires.push_back(elapsed()); });
    // The main thread was busy for 1.75 s: one late fire, then back on the 0.5 s grid.
    Process::current().clock().setSimulatedMediaTime(start + 1.75);
    // Setting the clock directly runs no turns, so the fires at 0.5, 1.0 and 1.5 are all overdue.
    // They collapse into one at 1.75, and the next stays at 2.0 instead of moving to 2.25. The
    // advance then ends exactly on 2.5, which still counts.
    RunLoop::main().runUntilIdle();
    RunLoop::main().advance(0.75);
    EXPECT_EQ(fires, (std::vector<double>{1.75, 2.0, 2.5}));
}

TEST_F(TimerTest, InvalidateInsideTheBlockStopsItAndReleasesTheBlock) {
    auto owner = Foundation::makeShared<int>(0);
    const std::weak_ptr<int> watchedOwner = owner;
    std::weak_ptr<Timer> watchedTimer;
    int fires = 0;
    // Only a weak pointer keeps the result, so the run loop is what holds the timer. The block
    // takes its own copy of owner; after the reset below that copy is the last one, so
    // watchedOwner expires when the block is released.
    watchedTimer = Timer::scheduledTimer(1.0, true, [&fires, owner](Timer& timer) {
        if (++fires == 3) timer.invalidate();
    });
    owner.reset();
    EXPECT_FALSE(watchedTimer.expired()) << "the run loop keeps a scheduled timer alive";
    // Ten intervals pass, so without the invalidation there would be ten fires.
    RunLoop::main().advance(10.0);
    EXPECT_EQ(fires, 3);
    EXPECT_TRUE(watchedOwner.expired());
    EXPECT_TRUE(watchedTimer.expired());
}

TEST_F(TimerTest, OneShotTimerFiresOnceAndInvalidatedTimersNeverFire) {
    int oneShot = 0;
    int cancelled = 0;
    auto once = Timer::scheduledTimer(0.5, false, [&](Timer&) { ++oneShot; });
    auto never = Timer::scheduledTimer(0.5, true, [&](Timer&) { ++cancelled; });
    // Invalidated before the loop has run at all, so its first fire must not happen either.
    never->invalidate();
    EXPECT_FALSE(never->isValid());
    RunLoop::main().advance(5.0);
    EXPECT_EQ(oneShot, 1);
    EXPECT_FALSE(once->isValid());
    EXPECT_EQ(cancelled, 0);
}

TEST_F(TimerTest, EndingTheProcessInvalidatesItsTimers) {
    int fires = 0;
    auto timer = Timer::scheduledTimer(0.5, true, [&](Timer&) { ++fires; });
    Process::relaunch();
    // The test still holds the timer, so the object outlives its process and only its validity
    // changes.
    EXPECT_FALSE(timer->isValid());
    // This advances the loop of the relaunched process, where the old timer must not turn up.
    RunLoop::main().advance(2.0);
    EXPECT_EQ(fires, 0);
}

} // namespace
