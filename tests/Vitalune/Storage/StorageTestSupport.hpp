#pragma once
// A fresh process (simulated clock, temporary sandbox) per test, a full measurement record, and a
// way to make a store's writes fail: a trigger that aborts them, added behind the store's back.

#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Services/Storage/StorageService.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <string>

namespace StorageTesting {

class ProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
    }
    void TearDown() override { Foundation::Process::terminate(); }
};

// A record with a distinct value in every stored field.
inline HealthVariability sampleRecord(std::string id, Foundation::Date date) {
    HealthVariability record;
    record.id = std::move(id);
    record.date = date;
    record.isSyncedWithBack = false;
    record.bpm = HMHealthVariability::Bpm(71.5, HMHealthVariability::Bpm::Uniformity(96.25),
                                          {812.0, 790.5, 805.0}, {845.0, 833.25, 850.0});
    record.statistical = {801.1, 42.7, 55.3, 12.5, {61.0, 72.25}, 6.5, 14.75};
    record.geometric.stressIndex = 123.456;
    record.spectral.pars = -1.25;
    record.spectral.frequency.absolute = {3000.5, 900.25, 1200.75, 400.125};
    record.spectral.frequency.relative = {30.0, 40.0, 13.3333333333333339};
    record.bio.energy = 66.0;
    record.bio.stress = 33.0;
    record.bio.tension = 22.0;
    record.bio.balance = HMHealthVariability::Bio::Balance::fromStoredValues(
        0.5, 0.75, 0.25, 88.0, 1.3333333333333333, record.spectral.frequency.absolute.lf,
        record.spectral.frequency.absolute.hf);
    record.source = {HMHealthVariability::Source::Monitor::healthKit, 3};
    return record;
}

// Makes every later write of `table` in the store file fail until the trigger is dropped.
inline void makeWritesFail(const StorageService& storage, StorageService::Kind kind,
                           const std::string& table) {
    const auto path = storage.configuration(kind).fileURL->string();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
        const std::string sql = std::string("CREATE TRIGGER fail_") + event + " BEFORE " + event +
                                " ON \"" + table +
                                "\" BEGIN SELECT RAISE(ABORT, 'disk full'); END;";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
    }
    sqlite3_close(db);
}

// Lets the writes of `table` through again.
inline void allowWrites(const StorageService& storage, StorageService::Kind kind,
                        const std::string& table) {
    (void)table;
    const auto path = storage.configuration(kind).fileURL->string();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
        const std::string sql = std::string("DROP TRIGGER IF EXISTS fail_") + event + ";";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
    }
    sqlite3_close(db);
}

} // namespace StorageTesting
