/*
 * Checks how a measurement is turned into its stored row and back, and how it is written to and
 * read from JSON. Most tests start from sampleRecord, build a HealthVariabilityDB from it and
 * construct a HealthVariability from that, so the interval lists travel as comma-separated text.
 * Some values are not stored but worked out again on reading, which is why a record with altered
 * derived values does not come back equal to itself. One test also sends the row through a store
 * file.
 */
#include "StorageTestSupport.hpp"

#include "Vitalune/Services/Storage/HealthVariabilityDB.hpp"

#include "HealthMonitor/Analysis/HMHealthMonitor+DecodingError.hpp"

#include "ObjectStore/Transaction.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <set>

namespace health_variability_conversion_test {

using namespace StorageTesting;
using Monitor = HMHealthVariability::Source::Monitor;

namespace {

using HealthVariabilityConversionTest = ProcessTest;

// NaN compares unequal to everything, itself included, so the tests below look for it with
// std::isnan instead of EXPECT_EQ.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST_F(HealthVariabilityConversionTest, FlattensIntervalsAsShortestDecimalTexts) {
    auto record = sampleRecord("A", Foundation::Date{1000});
    record.bpm.rrIntervals = {812, 790.5, 805};
    record.bpm.rrBpmIntervals = {};
    const HealthVariabilityDB db(record);
    // Whole numbers keep a ".0" (812 becomes "812.0"), and an empty list becomes an empty text.
    EXPECT_EQ(db.bpmRRIntervals, "812.0,790.5,805.0");
    EXPECT_EQ(db.bpmRRBpmIntervals, "");
    EXPECT_EQ(db.id, "A");
    EXPECT_EQ(db.date, Foundation::Date{1000});
    EXPECT_EQ(db.sourceMonitorIndex, 1);
    EXPECT_EQ(db.sourceVersion, 3);
}

TEST_F(HealthVariabilityConversionTest, NewObjectsGetDistinctUpperCaseUuids) {
    const HealthVariabilityDB a;
    const HealthVariabilityDB b;
    EXPECT_NE(a.id, b.id);
    for (const auto& id : {a.id, b.id}) {
        ASSERT_EQ(id.size(), 36u);
        // 32 digits and 4 dashes make 36 characters; groups of 8, 4, 4, 4 and 12 put the dashes at
        // offsets 8, 13, 18 and 23.
        for (const std::size_t dash : {8u, 13u, 18u, 23u})
            EXPECT_EQ(id[dash], '-');
        for (const char c : id)
            EXPECT_FALSE(c >= 'a' && c <= 'z') << id;
    }
}

TEST_F(HealthVariabilityConversionTest, ReadingBackKeepsEveryFieldAndDerivesTheRest) {
    auto record = sampleRecord("A", Foundation::Date{1234.5678});
    record.bpm.min = 1; // not stored: derived again from the rate intervals
    // Neither this correlation nor the lf below survives: correlation reads back as -1, and lf is
    // taken from the absolute spectral values.
    record.bio.balance.correlation = 0.9;
    record.bio.balance.lf = 1;
    record.intervalCount = HealthVariability::IntervalCount{100, 13};
    const HealthVariability back(HealthVariabilityDB{record});

    // The expectation is the record with its derived parts rebuilt, so the altered min,
    // correlation and lf drop out while the rest, interval count included, must match exactly.
    auto expected = record;
    expected.bpm = HMHealthVariability::Bpm(record.bpm.last, record.bpm.uniformity,
                                            record.bpm.rrIntervals, record.bpm.rrBpmIntervals);
    expected.bio.balance = HMHealthVariability::Bio::Balance::fromStoredValues(
        0.5, 0.75, 0.25, 88.0, 1.3333333333333333, record.spectral.frequency.absolute.lf,
        record.spectral.frequency.absolute.hf);
    EXPECT_EQ(back, expected);
    EXPECT_EQ(back.bio.balance.correlation, -1.0);
    // 60000 ms in a minute over an interval of 833.25 ms gives about 72.007 beats per minute.
    EXPECT_EQ(back.bpm.max, 60000.0 / 833.25);
}

TEST_F(HealthVariabilityConversionTest, EmptyIntervalListsReadBackEmpty) {
    auto record = sampleRecord("A", Foundation::Date{1});
    record.bpm = HMHealthVariability::Bpm(70, HMHealthVariability::Bpm::Uniformity(80), {}, {});
    const HealthVariability back(HealthVariabilityDB{record});
    EXPECT_TRUE(back.bpm.rrIntervals.empty());
    EXPECT_TRUE(back.bpm.rrBpmIntervals.empty());
    // With no rate intervals the extremes and the mean are the last rate, not 60000 / 0.
    EXPECT_EQ(back.bpm.min, 70);
    EXPECT_EQ(back.bpm.max, 70);
    EXPECT_EQ(back.bpm.mean, 70);
}

TEST_F(HealthVariabilityConversionTest, ParsesStoredIntervalTexts) {
    struct Case {
        const char* text;
        std::vector<double> expected;
    };
    // The text is split at commas and a piece that does not parse as a whole becomes 0, which
    // keeps the later values at their positions. A blank before or after a number is enough for
    // that: "812, 805" gives 812 and 0. A plus sign, hexadecimal and exponents are accepted, and a
    // lone comma separates two empty pieces, hence two zeros.
    const Case cases[] = {
        {"812.0,790.5,805.0", {812.0, 790.5, 805.0}},
        {"812,,805", {812, 0, 805}},
        {"812, 805", {812, 0}},
        {"812 ,805", {0, 805}},
        {"abc,1", {0, 1}},
        {"inf,-inf", {inf, -inf}},
        {"+5,0x10,1e3", {5, 16, 1000}},
        {",", {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        HealthVariabilityDB db;
        db.bpmRRIntervals = c.text;
        EXPECT_EQ(HealthVariability(db).bpm.rrIntervals, c.expected);
    }
    // Kept out of the table because comparing vectors that hold NaN would fail even when the parse
    // is right.
    HealthVariabilityDB db;
    db.bpmRRIntervals = "nan,1";
    const auto parsed = HealthVariability(db).bpm.rrIntervals;
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_TRUE(std::isnan(parsed[0]));
}

TEST_F(HealthVariabilityConversionTest, NonFiniteNumbersSurviveTheStore) {
    auto record = sampleRecord("A", Foundation::Date{1});
    // Besides the non-finite values, these are the smallest and the largest positive double, whose
    // texts must parse back to exactly the same number.
    record.bpm.rrIntervals = {nan, inf, -inf, 5e-324, 1.7976931348623157e308, -0.5};
    record.statistical.rmssd = nan;
    record.statistical.sdnn = inf;
    record.geometric.stressIndex = -inf;
    const HealthVariabilityDB db(record);
    EXPECT_EQ(db.bpmRRIntervals, "nan,inf,-inf,5e-324,1.7976931348623157e+308,-0.5");
    const StorageService storage;
    const auto& type = HealthVariabilityDB::objectType();
    // A false result from performWrite means that the write went through.
    ASSERT_FALSE(StorageService::performWrite(
        storage.open(StorageService::Kind::hrvHealthVariability),
        [&](ObjectStore::Transaction& transaction) { transaction.add(type.toRecord(db)); }));
    // Opened anew, so the row is read from the store and not taken from the object in memory.
    const auto stored = type.objects(*storage.open(StorageService::Kind::hrvHealthVariability));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_TRUE(hasSameStoredValues(stored[0], db));
    const HealthVariability back(stored[0]);
    ASSERT_EQ(back.bpm.rrIntervals.size(), 6u);
    EXPECT_TRUE(std::isnan(back.bpm.rrIntervals[0]));
    EXPECT_EQ(back.bpm.rrIntervals[1], inf);
    EXPECT_EQ(back.bpm.rrIntervals[2], -inf);
    EXPECT_EQ(back.bpm.rrIntervals[3], 5e-324);
    EXPECT_EQ(back.bpm.rrIntervals[4], 1.7976931348623157e308);
    EXPECT_TRUE(std::isnan(back.statistical.rmssd));
    EXPECT_EQ(back.statistical.sdnn, inf);
    EXPECT_EQ(back.geometric.stressIndex, -inf);
}

TEST_F(HealthVariabilityConversionTest, MonitorIndexOtherThanOneReadsAsCamera) {
    // Only index 1 means healthKit. 0 is the regular index for ppg, and unknown ones such as 2 or
    // -1 fall back to ppg without an error.
    const std::pair<std::int64_t, Monitor> cases[] = {
        {0, Monitor::ppg}, {1, Monitor::healthKit}, {2, Monitor::ppg}, {-1, Monitor::ppg}};
    for (const auto& [index, monitor] : cases) {
        SCOPED_TRACE(index);
        HealthVariabilityDB db;
        db.sourceMonitorIndex = index;
        EXPECT_EQ(HealthVariability(db).source.monitor, monitor);
    }
}

TEST_F(HealthVariabilityConversionTest, EqualityIdentityAndHash) {
    const auto a = sampleRecord("A", Foundation::Date{50});
    auto b = a;
    // The sync flag counts for equality but not for identity or hash, so marking a measurement as
    // synced changes neither its identity nor its hash.
    b.isSyncedWithBack = true;
    EXPECT_NE(a, b);
    EXPECT_EQ(a.identity(), b.identity());
    EXPECT_EQ(std::hash<HealthVariability>()(a), std::hash<HealthVariability>()(b));
    // One NaN field makes a record unequal even to its own copy, so equality cannot be used to
    // find such a record again.
    auto withNaN = a;
    withNaN.bpm.mean = nan;
    const auto copy = withNaN;
    EXPECT_FALSE(withNaN == copy);
}

TEST_F(HealthVariabilityConversionTest, EncodesNineKeysInOrderAndRequiresEachOnDecoding) {
    const auto record = sampleRecord("A", Foundation::Date{50});
    // ordered_json keeps insertion order; the plain json type would sort the keys and hide a
    // change in the order of encoding.
    nlohmann::ordered_json json;
    to_json(json, record);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    const std::vector<std::string> expected = {"id",       "date",        "isSyncedWithBack",
                                               "bpm",      "statistical", "geometric",
                                               "spectral", "bio",         "source"};
    EXPECT_EQ(keys, expected);
    HealthVariability decoded;
    from_json(json, decoded);
    EXPECT_EQ(decoded, record);
    for (const auto& key : expected) {
        SCOPED_TRACE(key);
        // Starts from the full JSON in each round, so exactly one key is absent when decoding has
        // to throw.
        auto missing = json;
        missing.erase(key);
        HealthVariability out;
        EXPECT_THROW(from_json(missing, out), HMHealthMonitor::DecodingError);
    }
}

} // namespace

} // namespace health_variability_conversion_test
