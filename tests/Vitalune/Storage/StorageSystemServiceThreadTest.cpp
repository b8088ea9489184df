#include "StorageTestSupport.hpp"

#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include <atomic>
#include <thread>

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
                service->markSynced({"m" + std::to_string(marked)});
                (void)service->healthVariabilityItems(Foundation::Date{1e9});
                (void)service->lastWeekHealthVariabilityItems();
                ++marked;
            }
        });
        for (int i = 0; i < count; ++i) {
            service->save(sampleRecord("m" + std::to_string(i), Foundation::Date{1000.0 + i}));
            saved = i + 1;
            Foundation::RunLoop::main().runUntilIdle();
        }
        uploader.join();
        // One more change makes the lists a fresh copy of the store.
        service->save(sampleRecord("last", Foundation::Date{5000}));
        ASSERT_TRUE(Foundation::RunLoop::main().runUntil(
            [&] { return service->healthVariabilityItems().size() == count + 1; }, 10));
        for (const auto& item : service->healthVariabilityItems())
            EXPECT_EQ(item.isSyncedWithBack, item.id != "last") << item.id;
    }
    Foundation::Process::terminate();
}

} // namespace
