/*
 * Writes sleep items and heart rate lists through the stores and reads them back, covering
 * duplicates, the text form of heart rates and the search for ids not stored yet. Each test runs
 * between a process launch and its termination, and writes go through a helper that subscribes and
 * reports the outcome. Only after a write is confirmed does a test read the store again.
 */
#include "Vitalune/Services/HealthKit/HKSleepStores.hpp"
#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Storage/StoredObjects.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"

#include <gtest/gtest.h>

namespace {

using Foundation::Date;
using Kind = StorageService::Kind;

// Storage is used within a launched process, so launch comes before a test body and terminate
// after it, even when an ASSERT ends the body early.
class HKSleepStoresTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
    }
    void TearDown() override { Foundation::Process::terminate(); }

    // Subscribes at once; true when the write committed.
    static bool run(const Rx::Observable<StorageService::Done>& stream) {
        // Both flags are read as soon as subscribe returns, so the write must deliver its result
        // during that call; one that finished later would count as not committed.
        bool done = false;
        bool failed = false;
        (void)stream.subscribe([&](const StorageService::Done&) { done = true; },
                               [&](std::exception_ptr) { failed = true; }, [] {});
        return done && !failed;
    }

    HKSleepStores stores;
};

// The item lasts 600 s, which is why A, starting at 1700000000, is expected to end at 1700000600.
HKSleep item(std::string id, int periodType, double start) {
    return {std::move(id), periodType, "Watch6,1", Date::fromTimeIntervalSince1970(start),
            Date::fromTimeIntervalSince1970(start + 600)};
}

// The period is fixed at one day (86400 s), so all nights built here share one range id. Tests
// tell heart rate lists apart by the parentId they pass in.
std::shared_ptr<HKSleepHeartRate> night(std::vector<HKSleep> items,
                                        std::optional<HKHeartRateRange> heartRate) {
    HKSleepRange range{std::move(items),
                       {Date::fromTimeIntervalSince1970(1700000000),
                        Date::fromTimeIntervalSince1970(1700086400)},
                       {}};
    return Foundation::makeShared<HKSleepHeartRate>(std::move(heartRate), std::move(range));
}

// Within one write the first of equal ids wins, so A keeps type 3 and not 5. Across writes the
// later one wins: the second call turns A into type 2, adds no row and leaves B in place.
TEST_F(HKSleepStoresTest, SleepItemsRoundTripFirstOfEqualIdsKeptAndStoredIdsUpdated) {
    ASSERT_TRUE(run(stores.writeSleepItems({item("A", 3, 1700000000), item("A", 5, 1700001000),
                                            item("B", 4, 1700002000)})));
    auto stored = stores.sleepItems();
    ASSERT_EQ(stored.size(), 2u);
    // Looked up by id, so the test does not lean on the order in which the store returns items.
    const auto a = std::find_if(stored.begin(), stored.end(), [](auto& i) { return i.id == "A"; });
    ASSERT_NE(a, stored.end());
    EXPECT_EQ(a->periodType, 3);
    EXPECT_EQ(a->deviceType, "Watch6,1");
    EXPECT_EQ(a->startDate, Date::fromTimeIntervalSince1970(1700000000));
    EXPECT_EQ(a->endDate, Date::fromTimeIntervalSince1970(1700000600));

    ASSERT_TRUE(run(stores.writeSleepItems({item("A", 2, 1700000000)})));
    stored = stores.sleepItems();
    ASSERT_EQ(stored.size(), 2u);
    for (const auto& i : stored)
        if (i.id == "A") {
            EXPECT_EQ(i.periodType, 2);
        }
}

// Rates are stored as comma-joined text with a decimal part even for whole numbers, so 62 becomes
// "62.0". The list's parentId serves as both id and parentId of the row.
TEST_F(HKSleepStoresTest, HeartRateTextsAndTheirReading) {
    ASSERT_TRUE(run(stores.writeHeartRates({{{62, 58.5, 61}, "1700000000.0_1700086400.0"}})));
    {
        const auto database = StorageService().open(Kind::activitySleepHeartRate);
        const auto objects = HKHeartRateDB::objectType().objects(*database);
        ASSERT_EQ(objects.size(), 1u);
        EXPECT_EQ(objects[0].heartRates, "62.0,58.5,61.0");
        EXPECT_EQ(objects[0].id, "1700000000.0_1700086400.0");
        EXPECT_EQ(objects[0].parentId, "1700000000.0_1700086400.0");
    }
    auto lists = stores.heartRates();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].hr, (std::vector<double>{62, 58.5, 61}));

    // The row is written past the store's own formatting to get malformed text in. Reading keeps
    // one value per piece, with 0 for an empty piece, for letters and for a number after a space,
    // so four pieces give four values.
    HKHeartRateDB odd;
    odd.id = odd.parentId = "odd";
    odd.heartRates = "62.0,,abc, 61";
    ASSERT_TRUE(run(StorageService::writeObjects(StorageService().open(Kind::activitySleepHeartRate),
                                                 {HKHeartRateDB::objectType().toRecord(odd)})));
    lists = stores.heartRates();
    const auto found = std::find_if(lists.begin(), lists.end(), [](auto& l) { return l.parentId == "odd"; });
    ASSERT_NE(found, lists.end());
    EXPECT_EQ(found->hr, (std::vector<double>{62, 0, 0, 0}));
}

TEST_F(HKSleepStoresTest, NewIdsLeaveOutStoredAndRepeatedOnes) {
    const auto stored = night({item("A", 3, 1700000000), item("B", 3, 1700001000),
                               item("C", 3, 1700002000)},
                              HKHeartRateRange{{60}, "night-1"});
    ASSERT_TRUE(run(stores.writeSleepItems(stored->sleepRange.items)));
    ASSERT_TRUE(run(stores.writeHeartRates({*stored->heartRateRange})));
    EXPECT_TRUE(stores.newSleepIds({stored}).empty());
    EXPECT_TRUE(stores.newHeartRateIds({stored}).empty());

    // D occurs twice and A is already stored, so this night adds just one D to the result.
    const auto fresh = night({item("D", 3, 1700003000), item("A", 3, 1700000000),
                              item("D", 3, 1700003000)},
                             HKHeartRateRange{{61}, "night-2"});
    const auto noHeart = night({item("E", 3, 1700004000)}, std::nullopt);
    // New ids come in order of first appearance over all nights given. A night without heart rates
    // adds nothing to the second list, and passing the same night twice still yields its id once.
    EXPECT_EQ(stores.newSleepIds({fresh, noHeart, stored}), (std::vector<std::string>{"D", "E"}));
    EXPECT_EQ(stores.newHeartRateIds({fresh, noHeart, fresh, stored}),
              (std::vector<std::string>{"night-2"}));
}

} // namespace
