/*
 * Checks time-based operators on a simulated clock. Event times are in milliseconds, while the
 * operators take seconds, so 0.3 means 300. Debounce, throttle, delay and timeout run as tables
 * through run(), which plays a source through a subject and compares the recorded events, times
 * included. Interval and timer need no source, so their tests subscribe directly and then move the
 * clock.
 */
#include "RxTestSupport.hpp"

namespace time_operators_tests {

using namespace RxTest;
using Rx::Observable;
using Rx::PublishSubject;

namespace {

using Events = std::vector<Recorded<int>>;

class RxTimeOperatorsTest : public RxTestCase {};

struct TimedCase {
    const char* name;
    Events source;
    std::function<Observable<int>(Observable<int>, Rx::SchedulerPtr)> apply;
    Events expected;
};

class RxTimedCasesTest : public RxTestCase {
protected:
    // Sets up afresh for each case, so its times count from 0 again. gtest also calls SetUp()
    // before the test body and TearDown() after it, so both must stand being called twice in a
    // row.
    void run(const std::vector<TimedCase>& cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            SetUp();
            PublishSubject<int> subject;
            // Feeding before subscribing loses nothing, as the events wait for the clock: a
            // publish subject does not replay, yet the throttle cases expect the element sent at
            // 0.
            feed(subject, c.source);
            auto recorded = recorder<int>();
            auto s = c.apply(subject, main()).subscribe(recorded.observer());
            advanceTo(5000);
            EXPECT_EQ(recorded.events(), c.expected);
            TearDown();
        }
    }
};

// A newer element replaces the pending one and restarts the wait: 3, sent at 250, comes out at
// 550. Element 5 would be due at 1800, but completion at 1600 sends it out first.
TEST_F(RxTimedCasesTest, Debounce) {
    run({
        {"last of each burst after the quiet time",
         {next(100, 1), next(200, 2), next(250, 3), next(600, 4), next(1500, 5),
          completed<int>(1600)},
         [](auto s, auto m) { return s.debounce(0.3, m); },
         {next(550, 3), next(900, 4), next(1600, 5), completed<int>(1600)}},
        {"completion flushes the pending element at once",
         {next(100, 1), completed<int>(200)},
         [](auto s, auto m) { return s.debounce(0.3, m); },
         {next(200, 1), completed<int>(200)}},
        {"error drops the pending element",
         {next(100, 1), error<int>(200, "e")},
         [](auto s, auto m) { return s.debounce(0.3, m); },
         {error<int>(200, "e")}},
    });
}

// An emission opens a window of 1000, and the newest element held in it leaves at its end, opening
// the next one. So 3 replaces 2 and leaves at 1000, 4 waits until 2000, and 5 passes at once
// because the window up to 3000 held nothing.
TEST_F(RxTimedCasesTest, ThrottleKeepsTheLatestAndLeadsWithTheFirst) {
    run({
        {"latest",
         {next(0, 1), next(200, 2), next(500, 3), next(1200, 4), next(3100, 5),
          completed<int>(3200)},
         [](auto s, auto m) { return s.throttle(1.0, m); },
         {next(0, 1), next(1000, 3), next(2000, 4), next(3100, 5), completed<int>(3200)}},
        {"without latest, the window drops",
         {next(0, 1), next(200, 2), next(1100, 3), completed<int>(1200)},
         [](auto s, auto m) { return s.throttle(1.0, m, false); },
         {next(0, 1), next(1100, 3), completed<int>(1200)}},
        {"completion waits for the held-back element",
         {next(0, 1), next(300, 2), completed<int>(400)},
         [](auto s, auto m) { return s.throttle(1.0, m); },
         {next(0, 1), next(1000, 2), completed<int>(1000)}},
    });
}

TEST_F(RxTimedCasesTest, DelayShiftsElementsAndCompletionButNotErrors) {
    run({
        {"elements and completion",
         {next(100, 1), next(150, 2), completed<int>(300)},
         [](auto s, auto m) { return s.delay(1.0, m); },
         {next(1100, 1), next(1150, 2), completed<int>(1300)}},
        {"error at once, pending elements dropped",
         {next(100, 1), error<int>(300, "e")},
         [](auto s, auto m) { return s.delay(1.0, m); },
         {error<int>(300, "e")}},
    });
}

// The deadline is 500 after the latest element: 900 after the first, 1300 after the second. The
// element at 1700 comes too late to be seen.
TEST_F(RxTimedCasesTest, TimeoutFailsWhenNothingComesInTime) {
    run({
        {"each element restarts the clock",
         {next(400, 1), next(800, 2), next(1700, 3)},
         [](auto s, auto m) { return s.timeout(0.5, m); },
         {next(400, 1), next(800, 2), error<int>(1300, "Sequence timeout.")}},
        {"completion in time",
         {next(100, 1), completed<int>(200)},
         [](auto s, auto m) { return s.timeout(0.5, m); },
         {next(100, 1), completed<int>(200)}},
    });
}

// The first tick comes after one full period, not at 0, and take(4) completes in the same instant
// as the fourth tick.
TEST_F(RxTimeOperatorsTest, IntervalTicksEveryPeriodWithoutDrift) {
    auto recorded = recorder<int>();
    auto s = Observable<int>::interval(0.3, main()).take(4).subscribe(recorded.observer());
    advanceTo(5000);
    EXPECT_EQ(recorded.events(), (Events{next(300, 0), next(600, 1), next(900, 2), next(1200, 3),
                                         completed<int>(1200)}));
}

TEST_F(RxTimeOperatorsTest, IntervalStopsWhenDisposed) {
    auto recorded = recorder<int>();
    auto s = Observable<int>::interval(1.0, main()).subscribe(recorded.observer());
    at(2500, [s] { s.dispose(); });
    advanceTo(10000);
    EXPECT_EQ(recorded.events(), (Events{next(1000, 0), next(2000, 1)}));
    // Nothing left in the run loop shows that disposing cancelled the tick due at 3000, not just
    // its delivery.
    EXPECT_EQ(Foundation::RunLoop::main().pendingCount(), 0u);
}

TEST_F(RxTimeOperatorsTest, TimerFiresOnceThenCompletes) {
    auto recorded = recorder<int>();
    auto s = Observable<int>::timer(2.0, main()).subscribe(recorded.observer());
    advanceTo(1999);
    EXPECT_TRUE(recorded.events().empty());
    advanceTo(5000);
    EXPECT_EQ(recorded.events(), (Events{next(2000, 0), completed<int>(2000)}));
}

// Disposing is silent: neither the value nor a completion is recorded.
TEST_F(RxTimeOperatorsTest, DisposedTimerNeverFires) {
    auto recorded = recorder<int>();
    auto s = Observable<int>::timer(2.0, main()).subscribe(recorded.observer());
    at(1000, [s] { s.dispose(); });
    advanceTo(5000);
    EXPECT_TRUE(recorded.events().empty());
}

} // namespace

} // namespace time_operators_tests
