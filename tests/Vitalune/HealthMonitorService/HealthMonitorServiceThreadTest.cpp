// Live clock and real threads: the store publishes on its own queue, where the service recomputes
// readiness and accuracy and builds uploads, while the main thread recomputes heart scores and
// the selected day's readiness and reads both lists. Meant to run under the sanitizers as well.
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"

#include "ServiceTestSupport.hpp"
#include "Vitalune/Services/HealthMonitor/HealthVariability+EngineRecord.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace HealthMonitorServiceThreadTesting {

using Foundation::Date;
using ServiceTesting::storedRecord;

class HealthMonitorServiceThreadTest : public ServiceTesting::ServiceFixture {
protected:
    void SetUp() override {
        Foundation::ProcessOptions options;
        options.clockMode = Foundation::ClockMode::live;
        Foundation::Process::launch(options);
        Foundation::Console::shared().setEcho(false);
        Foundation::Process::current().shared<UpdateUserRequestData::EnvironmentSource>()->read = [] {
            return UpdateUserRequestData::Environment{};
        };
    }
};

TEST_F(HealthMonitorServiceThreadTest, PublicationsRaceMainThreadUpdatesWithoutLosingOrRepeating) {
    makeService({"card", {}});
    signIn("u1");
    constexpr int count = 30;
    const auto now = Date::now();
    std::vector<HealthVariability> saved;
    for (int i = 0; i < count; ++i) {
        saved.push_back(storedRecord("t" + std::to_string(i),
                                     now.addingTimeInterval(-600.0 * (count - i)), 20.0 + i));
        EXPECT_TRUE(service->storageService()->save(saved.back()));
        // The store's queue publishes while these run here.
        for (int round = 0; round < 3; ++round) {
            (void)service->updateHeartScores();
            service->setReadinessesSelectedDate(now);
            service->updateReadinesses(now);
            (void)service->readinesses();
            (void)service->heartScores();
            (void)service->recentHealthVariabilities();
        }
        Foundation::RunLoop::main().advance(0.002);
    }

    const auto allSynced = [&] {
        const auto items = stored();
        return items.size() == std::size_t(count) &&
               std::all_of(items.begin(), items.end(),
                           [](const HealthVariability& r) { return r.isSyncedWithBack; });
    };
    ASSERT_TRUE(Foundation::RunLoop::main().runUntil(allSynced, 30));
    Foundation::RunLoop::main().runUntilIdle();

    // Every measurement went up exactly once.
    std::map<std::string, int> sent;
    for (const auto& post : requests("POST"))
        for (const auto& item : post.json())
            ++sent[item["id"].get<std::string>()];
    ASSERT_EQ(sent.size(), std::size_t(count));
    for (const auto& [id, times] : sent)
        EXPECT_EQ(times, 1) << id;

    // Once quiet, the lists are what a fresh computation over the whole store gives.
    service->updateReadinesses(now);
    std::vector<HMHealthVariability> records;
    for (const auto& item : service->measurementsUpTo(now))
        records.push_back(engineRecord(item));
    const auto expected =
        service->readinessTimeline(records, service->hmMediaSourceSettings(), now, 1, 30);
    const auto readinesses = service->readinesses();
    ASSERT_EQ(readinesses.size(), expected.size());
    ASSERT_FALSE(readinesses.empty());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(readinesses[i].date, expected[i].date);
        EXPECT_DOUBLE_EQ(readinesses[i].readiness, expected[i].readiness);
    }
    EXPECT_EQ(service->heartScores(), service->updateHeartScores());
}

} // namespace HealthMonitorServiceThreadTesting
