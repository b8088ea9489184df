/*
 * Pins the process clock and time zone, then checks the import's noon and fetch-window arithmetic
 * around Berlin's two clock changes. Two further tests need no fixture: one feeds a collector from
 * several threads, the other merges two record lists. Fixture tests call launchAt before any date
 * code, because it sets both the clock and the zone, and TearDown ends that process after each of
 * them.
 */
#include "Vitalune/Services/HealthKit/HKImportSupport.hpp"

#include "Vitalune/Extensions/Date+Noon.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/TimeZone.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using Foundation::Date;

Date instant(double seconds) { return Date::fromTimeIntervalSince1970(seconds); }

class HKImportSupportTest : public ::testing::Test {
protected:
    void launchAt(double seconds) {
        Foundation::ProcessOptions options;
        // Foundation counts reference time from 2001 while the tests pass seconds since 1970, so
        // the gap is subtracted.
        options.startReferenceTime = seconds - Date::timeIntervalBetween1970AndReferenceDate;
        Foundation::Process::launch(options);
        Foundation::TimeZone::setCurrent(*Foundation::TimeZone::make("Europe/Berlin"));
    }
    void TearDown() override { Foundation::Process::terminate(); }
};

TEST_F(HKImportSupportTest, NoonOfTheSameDayInBerlin) {
    launchAt(1679896800);
    struct Case {
        const char* name;
        double date;
        double noon;
    };
    // Adding 12 hours to local midnight would miss on the change days: on 26 March midnight is
    // 1679785200 and noon 1679824800, only 11 hours later, and on 29 October the gap is 13 hours.
    const Case cases[] = {
        {"the 23-hour day, after the change", 1679821200, 1679824800},
        {"the 25-hour day, evening", 1698609600, 1698577200},
        {"ordinary day, morning", 1699945200, 1699959600},
        {"ordinary day, its first second", 1699916400, 1699959600},
        {"ordinary day, its last second", 1700002799, 1699959600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(atNoon(instant(c.date)), instant(c.noon));
    }
}

TEST_F(HKImportSupportTest, FetchWindowsAfterTheSpringChange) {
    // Monday 27 March 2023, 08:00 in Berlin; Sunday had 23 hours.
    launchAt(1679896800);
    const auto today = HKImport::todayWindow();
    EXPECT_EQ(today.from, instant(1679785200)) << "Sunday 00:00";
    EXPECT_EQ(today.to, instant(1679896800));
    const auto lastDays = HKImport::lastDaysWindow();
    EXPECT_EQ(lastDays.to, instant(1679824800)) << "Sunday 12:00";
    // Six times 86400 elapsed seconds, not six calendar days: across the change the start falls at
    // 11:00 on Monday 20 March.
    EXPECT_EQ(lastDays.from, instant(1679824800 - 518400));
}

TEST(HKFetchCollector, HandsTheAnswersOnOnceWhenTheLastOneArrives) {
    constexpr int threads = 8;
    constexpr int perThread = 25;
    std::atomic<int> calls{0};
    std::vector<int> received;
    HKFetchCollector<int> collector(threads * perThread, [&](std::vector<int> all) {
        ++calls;
        received = std::move(all);
    });
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            // Five of each thread's 25 answers are empty, so 200 calls leave 160 values.
            for (int i = 0; i < perThread; ++i)
                collector.finish(i % 5 == 0 ? std::nullopt : std::optional<int>(t * perThread + i));
        });
    // The callback writes a plain vector on a worker thread, so it may be read only after the
    // joins.
    for (auto& worker : workers) worker.join();
    EXPECT_EQ(calls.load(), 1);
    EXPECT_EQ(received.size(), static_cast<std::size_t>(threads * perThread * 4 / 5))
        << "answers without a record count but add nothing";
}

TEST(HKImport, MergeKeepsThePreviousVersionOfARecord) {
    using Pair = std::pair<std::string, int>;
    const auto id = [](const Pair& p) { return p.first; };
    const std::vector<Pair> current{{"b", 2}, {"c", 3}};
    EXPECT_EQ(mergedWithPrevious<Pair>(std::nullopt, current, id), current);
    // On a shared key the previous 9 wins over the current 2, and the new c is appended.
    EXPECT_EQ(mergedWithPrevious<Pair>(std::vector<Pair>{{"a", 1}, {"b", 9}}, current, id),
              (std::vector<Pair>{{"a", 1}, {"b", 9}, {"c", 3}}));
}

} // namespace
