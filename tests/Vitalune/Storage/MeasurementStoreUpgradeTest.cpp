/*
 * Checks that a measurement store of schema version 6 is raised to version 7 when it is opened for
 * normal use, and is left untouched when opened read-only. The fixture puts a copy of an old store
 * where the service expects its file; the tests then read it through the service or ObjectStore
 * and inspect the file itself with plain SQLite calls. Measurements from before the upgrade must
 * keep their values and report no interval count.
 */
#include "StorageTestSupport.hpp"

#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/Storage/HealthVariabilityDB.hpp"

#include "ObjectStore/Database.hpp"

#include "Support/TestPaths.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace measurement_store_upgrade_test {

using StorageTesting::ProcessTest;
using Kind = StorageService::Kind;

namespace {

// A measurement store written by the program before it kept interval counts (schema version 6),
// holding two camera measurements of generated recordings.
std::filesystem::path versionSixStore() {
    // Tests work on a copy of this file, since opening it through the service would upgrade it.
    return TestPaths::fromBuildFolder(STORAGE_FIXTURES) / "HRVHealthVariability-schema6.sqlite";
}

// Reads the version with SQLite directly and read-only, because asking through the service could
// upgrade the store and so change the answer.
std::int64_t userVersion(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr);
    sqlite3_step(statement);
    const auto version = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return version;
}

// Lists the column names of the measurement table, one result row per column, again without going
// through the code that upgrades the store.
std::set<std::string> columns(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('HealthVariabilityDB')", -1,
                       &statement, nullptr);
    std::set<std::string> names;
    while (sqlite3_step(statement) == SQLITE_ROW)
        names.insert(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return names;
}

// Collects the measurements in the order in which the service hands them out, latest date first.
// On a version 6 file this call also performs the upgrade.
std::vector<HealthVariability> storedNewestFirst() {
    std::vector<HealthVariability> items;
    HealthMonitor::Private::StorageSystemService::forEachStoredHealthVariability(
        [&](const HealthVariability& item) { items.push_back(item); });
    return items;
}

class MeasurementStoreUpgradeTest : public ProcessTest {
protected:
    // The base set-up has to run before the store path is asked for, and the old file has to be in
    // place before a test opens the store, or a new, empty one would be created instead. copy_file
    // fails if the target already exists, so a leftover store cannot slip in unnoticed.
    void SetUp() override {
        ProcessTest::SetUp();
        store = *StorageService().configuration(Kind::hrvHealthVariability).fileURL;
        std::filesystem::create_directories(store.parent_path());
        std::filesystem::copy_file(versionSixStore(), store);
    }
    std::filesystem::path store;
};

TEST_F(MeasurementStoreUpgradeTest, AVersionSixStoreKeepsEveryMeasurementWithItsCountUnknown) {
    // Without these two preconditions the test could pass on a fixture that needs no upgrade.
    ASSERT_EQ(userVersion(store), 6);
    ASSERT_FALSE(columns(store).count("intervalsLeftOut")) << "the fixture has the old schema";

    const auto items = storedNewestFirst();

    // Nothing but the listing above has touched the store, so reading it is what raised the
    // version from 6 to 7 and added the two columns.
    EXPECT_EQ(userVersion(store), 7);
    EXPECT_TRUE(columns(store).count("intervalsCollected"));
    EXPECT_TRUE(columns(store).count("intervalsLeftOut"));
    struct Expected {
        const char* id;
        double mean;  // bpm
        double rmssd; // ms
        double sdnn;  // ms
    };
    // As the old program stored them: the later measurement first.
    const Expected expected[] = {
        {"1746D22D-BD0A-4DAF-8E97-0CB76DC8188C", 72.02442426144037, 2.8163124894374376,
         1.8276391492396853},
        {"F0908112-FE64-4EF9-A89A-8E59958F0764", 72.0206603262214, 2.9525814794459375,
         1.9147780485636898},
    };
    ASSERT_EQ(items.size(), std::size(expected));
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        const auto& item = items[i];
        EXPECT_EQ(item.id, expected[i].id);
        // The mean is derived again from the rate intervals and may differ in the last digits,
        // hence a tolerance; rmssd and sdnn are stored and must match to within rounding.
        EXPECT_NEAR(item.bpm.mean, expected[i].mean, 1e-9);
        EXPECT_DOUBLE_EQ(item.statistical.rmssd, expected[i].rmssd);
        EXPECT_DOUBLE_EQ(item.statistical.sdnn, expected[i].sdnn);
        EXPECT_GT(item.bpm.rrIntervals.size(), 80u);
        EXPECT_EQ(item.bpm.rrIntervals.size(), item.bpm.rrBpmIntervals.size());
        EXPECT_EQ(item.source.monitor, HMHealthVariability::Source::Monitor::ppg);
        EXPECT_FALSE(item.intervalCount) << "stored before the count was kept";
    }
}

TEST_F(MeasurementStoreUpgradeTest, AVersionSixStoreOpenedForReadingListsAsItStands) {
    // As a listing opens a store it may not write.
    auto configuration = StorageService().configuration(Kind::hrvHealthVariability);
    configuration.readOnly = true;
    // The whole file is kept in memory to be compared byte for byte after the listing.
    std::ifstream original(store, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(original), {}};

    std::vector<HealthVariability> items;
    {
        // The inner block ends the life of the database handle before the file is read again.
        const auto db = ObjectStore::Database::open(configuration);
        const auto& type = HealthVariabilityDB::objectType();
        // The false asks for descending dates, so the later measurement comes first. The rows lack
        // the two count columns here, and these have to read as absent.
        type.forEach(*db, type.query().sorted("date", false),
                     [&](HealthVariabilityDB&& object) { items.emplace_back(object); });
    }

    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].id, "1746D22D-BD0A-4DAF-8E97-0CB76DC8188C");
    EXPECT_EQ(items[1].id, "F0908112-FE64-4EF9-A89A-8E59958F0764");
    EXPECT_DOUBLE_EQ(items[1].statistical.rmssd, 2.9525814794459375);
    for (const auto& item : items)
        EXPECT_FALSE(item.intervalCount) << item.id;
    std::ifstream after(store, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), bytes);
    // Still version 6 and still without the new column: a read-only opening copes with the old
    // schema instead of converting it.
    EXPECT_EQ(userVersion(store), 6);
    EXPECT_FALSE(columns(store).count("intervalsCollected"));
}

TEST_F(MeasurementStoreUpgradeTest, MeasurementsStoredAfterTheUpgradeKeepTheirCounts) {
    const auto service = HealthMonitor::Private::StorageSystemService::make();
    // Later than both stored measurements.
    auto fresh = StorageTesting::sampleRecord("NEW", Foundation::Date{820300000});
    // 100 intervals collected, 13 of them left out.
    fresh.intervalCount = HealthVariability::IntervalCount{100, 13};
    ASSERT_TRUE(service->save(fresh));
    auto imported = StorageTesting::sampleRecord("IMPORTED", Foundation::Date{820299999});
    // A measurement without a count can also be saved after the upgrade; it must stay unknown and
    // not turn into zeros.
    imported.intervalCount.reset();
    ASSERT_TRUE(service->save(imported));
    // An old measurement written again (as a synchronisation marks it) keeps its values.
    ASSERT_TRUE(service->markSynced({"F0908112-FE64-4EF9-A89A-8E59958F0764"}));

    const auto items = storedNewestFirst();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].id, "NEW");
    EXPECT_EQ(items[0].intervalCount, (HealthVariability::IntervalCount{100, 13}));
    // The expectation passes through the row type too, since reading back derives some fields
    // again and would not equal the original record.
    EXPECT_EQ(items[0], HealthVariability(HealthVariabilityDB(fresh)));
    EXPECT_EQ(items[1].id, "IMPORTED");
    EXPECT_FALSE(items[1].intervalCount);
    // Dates 820300000 and 820299999 put the two new records at 0 and 1, so the old ones follow at
    // 2 and 3 with the earlier, re-marked one last.
    EXPECT_EQ(items[3].id, "F0908112-FE64-4EF9-A89A-8E59958F0764");
    EXPECT_TRUE(items[3].isSyncedWithBack);
    EXPECT_DOUBLE_EQ(items[3].statistical.rmssd, 2.9525814794459375);
    EXPECT_FALSE(items[3].intervalCount);
}

TEST_F(MeasurementStoreUpgradeTest, AHalfStoredCountReadsAsUnknown) {
    // Both counts or neither: one without the other is no count.
    auto record = StorageTesting::sampleRecord("A", Foundation::Date{1});
    record.intervalCount = HealthVariability::IntervalCount{100, 13};
    HealthVariabilityDB object(record);
    object.intervalsLeftOut.reset();
    EXPECT_FALSE(HealthVariability(object).intervalCount);
    // Zero is a known count, unlike an absent one: 100 collected and 0 left out gives {100, 0}.
    object.intervalsLeftOut = 0;
    EXPECT_EQ(HealthVariability(object).intervalCount, (HealthVariability::IntervalCount{100, 0}));
}

} // namespace
} // namespace measurement_store_upgrade_test
