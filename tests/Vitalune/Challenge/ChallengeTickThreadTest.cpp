// Live clock and real threads: the measurement store's queue reaches the automatic tick while the
// main thread ticks tasks by hand. Every tick runs on the main thread and none is lost.

#include "Vitalune/Services/Challenge/ChallengeConfig.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/UserDefaults.hpp"

#include <gtest/gtest.h>

#include <atomic>

namespace {

TEST(ChallengeTickThreadTest, TicksFromTheStoresThreadRunOnMainBesideHandTicks) {
    Foundation::ProcessOptions options;
    // Real time is needed because the store queue works on its own thread while main runs.
    options.clockMode = Foundation::ClockMode::live;
    Foundation::Process::launch(options);
    Foundation::Console::shared().setEcho(false);
    {
        const auto defaults = Foundation::UserDefaults::standard();
        const auto config = Foundation::makeShared<ChallengeConfig>(defaults);
        config->setChallengeStartDate(Foundation::Date::now());
        constexpr int posted = 20;
        std::atomic<int> updates = 0;
        // Atomic because the callback must be able to report a wrong thread without itself causing
        // a data race.
        std::atomic<bool> offMain = false;
        Foundation::DispatchQueue store("healthMonitor-storage_system-background");
        for (int i = 0; i < posted; ++i) {
            store.async([weak = std::weak_ptr(config), &updates, &offMain] {
                const auto self = weak.lock();
                if (!self) return;
                // A measurement taken now belongs to the first day, so all 20 calls aim at its
                // task 0 and each must call update, even when the task is already checked.
                self->completeMeasurementTask([] { return std::optional(Foundation::Date::now()); },
                                              [&updates, &offMain] {
                                                  if (!Foundation::isMainThread()) offMain = true;
                                                  ++updates;
                                              });
            });
        }
        const auto tasks = storedChallengeDays(*defaults).at(0).size();
        // Starts at 1, leaving task 0 to the automatic ticks, so the final check needs both sides
        // to have worked.
        for (std::size_t task = 1; task < tasks; ++task) {
            // Read again in each round, because ticks that ran in runUntilIdle may have changed
            // the days. Nothing runs the loop between this read and the save, so no tick on main
            // can fall in between.
            auto days = storedChallengeDays(*defaults);
            days[0][task].isChecked = true;
            config->saveDaysStates(days);
            Foundation::RunLoop::main().runUntilIdle();
        }
        // An idle loop does not mean the queue has posted everything, so this waits up to 10 s for
        // all 20 updates.
        ASSERT_TRUE(Foundation::RunLoop::main().runUntil([&] { return updates.load() == posted; }, 10));
        EXPECT_FALSE(offMain.load());
        const auto days = storedChallengeDays(*defaults);
        for (const auto& task : days.at(0)) EXPECT_TRUE(task.isChecked) << task.title;
    }
    // The config and the queue ended with the block above, before the process does.
    Foundation::Process::terminate();
}

} // namespace
