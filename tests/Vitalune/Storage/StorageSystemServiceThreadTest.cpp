#include "StorageTestSupport.hpp"

#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include <atomic>
#include <thread>

namespace storage_system_service_thread_test {

using namespace StorageTesting;
using HealthMonitor::Private::StorageSystemService;

namespace {

// Live clock and real threads: an upload finishing on another thread marks measurements while
// the main thread saves and rebuilds. Every marked measurement ends up synchronised in the store
// and in memory.
TEST(StorageSystemServiceThreadTest, MarkingFromAnotherThreadWhileRebuildingLosesNothing) {
    Foundation::ProcessOptions options;
    options.clockMode = Foundation::ClockMode::live;
    Foundation::Process::launch(options);
    Foundation::Console::shared().setEcho(false);
    {
        const auto service = StorageSystemService::make();
        constexpr int count = 40;
        std::atomic<int> saved = 0;
        std::thread uploader([&] {
            for (int marked = 0; marked < count;) {
                if (marked >= saved.load()) {
                    std::this_thread::yield();
                    continue;
                }
                EXPECT_TRUE(service->markSynced({"m" + std::to_string(marked)}));
                (void)service->healthVariabilityItems(Foundation::Date{1e9});
                (void)service->lastWeekHealthVariabilityItems();
                ++marked;
            }
        });
        for (int i = 0; i < count; ++i) {
            EXPECT_TRUE(service->save(sampleRecord("m" + std::to_string(i), Foundation::Date{1000.0 + i})));
            saved = i + 1;
            Foundation::RunLoop::main().runUntilIdle();
        }
        uploader.join();
        // One more change makes the lists a fresh copy of the store.
        EXPECT_TRUE(service->save(sampleRecord("last", Foundation::Date{5000})));
        ASSERT_TRUE(Foundation::RunLoop::main().runUntil(
            [&] { return service->healthVariabilityItems().size() == count + 1; }, 10));
        for (const auto& item : service->healthVariabilityItems())
            EXPECT_EQ(item.isSyncedWithBack, item.id != "last") << item.id;
    }
    Foundation::Process::terminate();
}

// The interleaving itself: another thread commits a mark and marks memory while the main thread
// holds a measurement list read before the mark; the rebuild from that list (a blood-pressure
// change reuses it) must keep the mark. Even rounds finish the mark before the rebuild, odd rounds
// let the two race. Checked right after, with no further change to refresh the lists.
TEST(StorageSystemServiceThreadTest, ARebuildRacingAMarkKeepsTheMarkInMemory) {
    Foundation::ProcessOptions options;
    options.clockMode = Foundation::ClockMode::live;
    Foundation::Process::launch(options);
    Foundation::Console::shared().setEcho(false);
    {
        const auto service = StorageSystemService::make();
        constexpr int rounds = 20;
        for (int round = 0; round < rounds; ++round) {
            const auto id = "r" + std::to_string(round);
            EXPECT_TRUE(service->save(sampleRecord(id, Foundation::Date{1000.0 + round})));
            ASSERT_TRUE(Foundation::RunLoop::main().runUntil(
                [&] { return service->healthVariabilityItems().size() == std::size_t(round + 1); },
                10));
            std::thread uploader([&] { EXPECT_TRUE(service->markSynced({id})); });
            if (round % 2 == 0) uploader.join();
            EXPECT_TRUE(service->saveBloodPressure(Foundation::Date{1000.0 + round}, 120, 80));
            ASSERT_TRUE(Foundation::RunLoop::main().runUntil(
                [&] { return service->bloodPressureItems().size() == std::size_t(round + 1); },
                10));
            if (uploader.joinable()) uploader.join();
            Foundation::RunLoop::main().runUntilIdle();
            for (const auto& item : service->healthVariabilityItems())
                ASSERT_TRUE(item.isSyncedWithBack) << item.id << " in round " << round;
        }
    }
    Foundation::Process::terminate();
}

} // namespace

} // namespace storage_system_service_thread_test
