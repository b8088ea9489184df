/*
 * Covers the stored health records: how they are written to JSON and read back, how they compare,
 * and how the derived heart-rate, balance and camera-limit figures are formed. The tests start
 * from one sample record, pass it through encode and decode, and change a single field, key or
 * value to see what is refused. Writer and reader work as a pair: the writer refuses numbers that
 * are not finite, and the reader refuses missing keys and wrong kinds but ignores unknown keys.
 * Constructors derive figures from their arguments, whereas the reader keeps stored figures as
 * they are. A table of setters lets two tests reach the numeric fields of the full record.
 */
#include "HealthMonitor/Analysis/HMHealthVariability.hpp"

#include "HealthMonitor/Analysis/HMHealthMonitor+DecodingError.hpp"
#include "HealthMonitor/Analysis/HMHealthMonitor+EncodingError.hpp"
#include "HealthMonitor/Analysis/HMLightHealthVariability.hpp"
#include "HealthMonitor/Analysis/HMMediaSourceSettings.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <random>
#include <string>

using Json = nlohmann::ordered_json;
using HMHealthMonitor::DecodingError;
using HMHealthMonitor::EncodingError;
using Uniformity = HMHealthVariability::Bpm::Uniformity;
using Balance = HMHealthVariability::Bio::Balance;

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// A complete record in which the numbers are finite, so the writer accepts it. Both interval lists
// hold two values, which the setters in recordNumberFields need because they write to index 0 or
// 1.
HMHealthVariability sampleRecord() {
    HMHealthVariability record;
    record.id = "5A0F1C2E-3B4D-4E5F-8A6B-7C8D9E0F1A2B";
    record.date = Foundation::Date{787654321.25};
    // Bpm derives its range from the second list: min 60000 / 835 = 71.86, max 60000 / 833 = 72.03
    // and mean 60000 / 834 = 71.94. A uniformity of 96 is graded normal.
    record.bpm = HMHealthVariability::Bpm(72, Uniformity(96), {830, 840}, {833, 835});
    record.statistical = {835, 27.5, 32.1, 12.5, {51.0, 66.3}, 3.8, 14.2};
    record.geometric = {312.5};
    record.spectral = {2.5, {{1200, 400, 500, 300}, {33.3, 41.7, 25.0}}};
    record.bio = {60.5, 47.5, 25, Balance::make(80, 90, 50, 500, 400, 300, 72)};
    record.source = {HMHealthVariability::Source::Monitor::healthKit, 1};
    return record;
}

// Shares identity, rates and statistics with the full sample. The value 4.75 is given twice
// because the stress index is stored at the top level and again inside the geometric part.
HMLightHealthVariability sampleLight() {
    const auto full = sampleRecord();
    return HMLightHealthVariability(full.id, full.date, full.bpm, 4.75, full.statistical, {4.75},
                                    full.source);
}

// Calls from_json without naming a namespace, so the overload is found through the type of value.
// A DecodingError passes through to the test, and T must be default constructible.
template <class T> T decode(const Json& json) {
    T value;
    from_json(json, value);
    return value;
}

template <class T> Json encode(const T& value) {
    Json json;
    to_json(json, value);
    return json;
}

// Gives the keys in the order they were inserted, which ordered_json keeps. The default json type
// sorts keys by name, so a wrong field order would go unseen with it.
std::vector<std::string> keysOf(const Json& json) {
    std::vector<std::string> keys;
    for (const auto& item : json.items())
        keys.push_back(item.key());
    return keys;
}

// Removes the key at the end of `path` inside `json`.
void erase(Json& json, const std::vector<std::string>& path) {
    // A pointer is used because it can be moved to the next level, while assigning to a reference
    // would overwrite the node itself. The path must not be empty and its parents must exist,
    // since operator[] would otherwise add them as null. For bpm, uniformity, state the loop stops
    // at uniformity and state is erased there.
    Json* node = &json;
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        node = &(*node)[path[i]];
    node->erase(path.back());
}

} // namespace

TEST(HealthVariabilityRecordTest, KeysInFieldOrder) {
    const auto json = encode(sampleRecord());
    using Keys = std::vector<std::string>;
    // The literal lists fix the written format: renaming or moving a key fails here even if writer
    // and reader still agree with each other.
    EXPECT_EQ(keysOf(json),
              (Keys{"id", "date", "bpm", "statistical", "geometric", "spectral", "bio", "source"}));
    EXPECT_EQ(keysOf(json["bpm"]),
              (Keys{"last", "min", "max", "mean", "uniformity", "rrIntervals", "rrBpmIntervals"}));
    EXPECT_EQ(keysOf(json["bpm"]["uniformity"]), (Keys{"value", "state"}));
    EXPECT_EQ(keysOf(json["statistical"]),
              (Keys{"avrr", "rmssd", "sdnn", "pnn50", "hrvScore", "cv", "respiratoryRate"}));
    EXPECT_EQ(keysOf(json["statistical"]["hrvScore"]), (Keys{"elite", "ithlete"}));
    EXPECT_EQ(keysOf(json["geometric"]), (Keys{"stressIndex"}));
    EXPECT_EQ(keysOf(json["spectral"]), (Keys{"pars", "frequency"}));
    EXPECT_EQ(keysOf(json["spectral"]["frequency"]), (Keys{"absolute", "relative"}));
    EXPECT_EQ(keysOf(json["spectral"]["frequency"]["absolute"]),
              (Keys{"total", "hf", "lf", "vlf"}));
    EXPECT_EQ(keysOf(json["spectral"]["frequency"]["relative"]),
              (Keys{"hfPercent", "lfPercent", "vlfPercent"}));
    EXPECT_EQ(keysOf(json["bio"]), (Keys{"energy", "stress", "tension", "balance"}));
    EXPECT_EQ(keysOf(json["bio"]["balance"]),
              (Keys{"correlation", "autonomic", "harmony", "brainBody", "health", "lfhfRatio", "lf",
                    "hf"}));
    EXPECT_EQ(keysOf(json["source"]), (Keys{"monitor", "version"}));
    EXPECT_EQ(json["source"]["monitor"], 1) << "the bare raw value";
    // State 0 is normal, the grade of the sample's uniformity of 96.
    EXPECT_EQ(json["bpm"]["uniformity"]["state"], 0);
    EXPECT_EQ(keysOf(encode(sampleLight())),
              (Keys{"id", "date", "stressIndex", "bpm", "statistical", "geometric", "source"}));
    EXPECT_EQ(keysOf(encode(HMMediaSourceSettings{15000})), (Keys{"hrvMaxFrequencyAbsoluteTotal"}));
}

TEST(HealthVariabilityRecordTest, EveryRecordRoundTripsThroughText) {
    const auto record = sampleRecord();
    // Going through text also tests the number formatting: the dump writes enough digits for a
    // double to come back exactly, so the records can be compared without a tolerance.
    EXPECT_EQ(decode<HMHealthVariability>(Json::parse(encode(record).dump())), record);
    const auto light = sampleLight();
    EXPECT_EQ(decode<HMLightHealthVariability>(Json::parse(encode(light).dump())), light);
    EXPECT_EQ(
        decode<HMMediaSourceSettings>(Json::parse(encode(HMMediaSourceSettings{15000}).dump())),
        HMMediaSourceSettings{15000});
    // Derived figures come back as written, even when the lists would give others.
    auto json = encode(record);
    json["bpm"]["mean"] = 99.5;
    // A uniformity of 50 would be graded low, but the stored state 0 means normal. The reader must
    // keep the stored pair and not grade the value again.
    json["bpm"]["uniformity"] = {{"value", 50}, {"state", 0}};
    json["bio"]["balance"]["harmony"] = -7;
    const auto read = decode<HMHealthVariability>(json);
    EXPECT_EQ(read.bpm.mean, 99.5);
    EXPECT_EQ(read.bpm.uniformity.state, Uniformity::State::normal);
    EXPECT_EQ(read.bio.balance.harmony, -7);
}

// Every number of the full record, with the key it is written under.
struct RecordNumberField {
    // The innermost key alone, without its path. The names hf and lf therefore occur twice in the
    // table, once for the absolute spectrum and once for the balance.
    const char* key;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*set)(HMHealthVariability&, double) = nullptr;
};

// Both tests that put bad numbers into a record rely on this table, so a numeric field added to
// the record needs a row here or its check in the writer goes untested. For the two lists one
// element is replaced, and the expected key is that of the list.
const RecordNumberField recordNumberFields[] = {
    {"date", [](HMHealthVariability& r, double v) { r.date = Foundation::Date{v}; }},
    {"last", [](HMHealthVariability& r, double v) { r.bpm.last = v; }},
    {"min", [](HMHealthVariability& r, double v) { r.bpm.min = v; }},
    {"max", [](HMHealthVariability& r, double v) { r.bpm.max = v; }},
    {"mean", [](HMHealthVariability& r, double v) { r.bpm.mean = v; }},
    {"value", [](HMHealthVariability& r, double v) { r.bpm.uniformity.value = v; }},
    {"rrIntervals", [](HMHealthVariability& r, double v) { r.bpm.rrIntervals[1] = v; }},
    {"rrBpmIntervals",
     [](HMHealthVariability& r, double v) { r.bpm.rrBpmIntervals[0] = v; }},
    {"avrr", [](HMHealthVariability& r, double v) { r.statistical.avrr = v; }},
    {"rmssd", [](HMHealthVariability& r, double v) { r.statistical.rmssd = v; }},
    {"sdnn", [](HMHealthVariability& r, double v) { r.statistical.sdnn = v; }},
    {"pnn50", [](HMHealthVariability& r, double v) { r.statistical.pnn50 = v; }},
    {"elite", [](HMHealthVariability& r, double v) { r.statistical.hrvScore.elite = v; }},
    {"ithlete",
     [](HMHealthVariability& r, double v) { r.statistical.hrvScore.ithlete = v; }},
    {"cv", [](HMHealthVariability& r, double v) { r.statistical.cv = v; }},
    {"respiratoryRate",
     [](HMHealthVariability& r, double v) { r.statistical.respiratoryRate = v; }},
    {"stressIndex", [](HMHealthVariability& r, double v) { r.geometric.stressIndex = v; }},
    {"pars", [](HMHealthVariability& r, double v) { r.spectral.pars = v; }},
    {"total",
     [](HMHealthVariability& r, double v) { r.spectral.frequency.absolute.total = v; }},
    {"hf", [](HMHealthVariability& r, double v) { r.spectral.frequency.absolute.hf = v; }},
    {"lf", [](HMHealthVariability& r, double v) { r.spectral.frequency.absolute.lf = v; }},
    {"vlf",
     [](HMHealthVariability& r, double v) { r.spectral.frequency.absolute.vlf = v; }},
    {"hfPercent",
     [](HMHealthVariability& r, double v) { r.spectral.frequency.relative.hfPercent = v; }},
    {"lfPercent",
     [](HMHealthVariability& r, double v) { r.spectral.frequency.relative.lfPercent = v; }},
    {"vlfPercent",
     [](HMHealthVariability& r, double v) { r.spectral.frequency.relative.vlfPercent = v; }},
    {"energy", [](HMHealthVariability& r, double v) { r.bio.energy = v; }},
    {"stress", [](HMHealthVariability& r, double v) { r.bio.stress = v; }},
    {"tension", [](HMHealthVariability& r, double v) { r.bio.tension = v; }},
    {"correlation",
     [](HMHealthVariability& r, double v) { r.bio.balance.correlation = v; }},
    {"autonomic", [](HMHealthVariability& r, double v) { r.bio.balance.autonomic = v; }},
    {"harmony", [](HMHealthVariability& r, double v) { r.bio.balance.harmony = v; }},
    {"brainBody", [](HMHealthVariability& r, double v) { r.bio.balance.brainBody = v; }},
    {"health", [](HMHealthVariability& r, double v) { r.bio.balance.health = v; }},
    {"lfhfRatio", [](HMHealthVariability& r, double v) { r.bio.balance.lfhfRatio = v; }},
    {"lf", [](HMHealthVariability& r, double v) { r.bio.balance.lf = v; }},
    {"hf", [](HMHealthVariability& r, double v) { r.bio.balance.hf = v; }},
};

TEST(HealthVariabilityRecordTest, ANonFiniteNumberIsRefusedByTheWriterNamingItsKey) {
    // JSON has no notation for these three values, and the library's dump would write null in
    // their place. The reader refuses null for a number, so a record written that way could not be
    // read again.
    const double nonFinite[] = {notANumber, std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity()};
    for (const auto& field : recordNumberFields) {
        for (const double value : nonFinite) {
            SCOPED_TRACE(std::string(field.key) + " = " + std::to_string(value));
            // A fresh copy for each value keeps exactly one bad number in the record, so the key
            // named in the error is unambiguous.
            auto record = sampleRecord();
            field.set(record, value);
            try {
                (void)encode(record);
                // Reached when encode returns normally. An exception of another type is not caught
                // here and fails the test by itself.
                ADD_FAILURE() << "the writer accepted a number JSON cannot hold";
            } catch (const EncodingError& error) {
                // The key is checked twice: as data for code that handles the error, and within
                // the message for whoever reads it.
                EXPECT_EQ(error.key(), field.key);
                EXPECT_NE(std::string(error.what()).find(field.key), std::string::npos);
            }
        }
    }
    auto light = sampleLight();
    // The top-level index is changed and the geometric copy stays finite, so the light writer must
    // check its own field.
    light.stressIndex = notANumber;
    EXPECT_THROW((void)encode(light), EncodingError);
    EXPECT_THROW((void)encode(HMMediaSourceSettings{notANumber}), EncodingError);
}

TEST(HealthVariabilityRecordTest, WhatTheWriterAcceptsTheReaderReadsBack) {
    // Random records with some numbers not finite: each one is either refused by the writer or
    // read back from its text as an equal record.
    std::mt19937 random(20);
    std::uniform_real_distribution<double> number(-1e6, 1e6);
    // Two of the 40 outcomes make a field non-finite, a chance of 5 % per field. With 36 fields
    // about 0.95^36 = 16 % of the records are entirely finite, so 300 rounds give plenty of both
    // kinds.
    std::uniform_int_distribution<int> kind(0, 39);
    int refused = 0, readBack = 0;
    for (int round = 0; round < 300; ++round) {
        auto record = sampleRecord();
        for (const auto& field : recordNumberFields) {
            const int k = kind(random);
            field.set(record, k == 0   ? notANumber
                              : k == 1 ? std::numeric_limits<double>::infinity()
                                       : number(random));
        }
        Json json;
        try {
            json = encode(record);
        } catch (const EncodingError&) {
            // A refused record has no text to read back, so the round ends here.
            ++refused;
            continue;
        }
        const auto text = json.dump();
        // The random figures do not fit each other, such as a min above the max, and must still
        // come back unchanged. A throw ends the test and prints the text; an unequal record is
        // reported and the rounds go on.
        ASSERT_NO_THROW(EXPECT_EQ(decode<HMHealthVariability>(Json::parse(text)), record))
            << text;
        ++readBack;
    }
    // Without these two checks the test would also pass if the writer refused everything or if no
    // bad number had been drawn.
    EXPECT_GT(refused, 0);
    EXPECT_GT(readBack, 0);
}

TEST(HealthVariabilityRecordTest, AnyMissingOrMisspeltKeyFailsTheWholeRead) {
    using Path = std::vector<std::string>;
    // The paths reach from the top level down to the fourth and remove single values as well as
    // whole parts. When a part such as relative is missing, the error names that part and not one
    // of the keys inside it.
    const Path paths[] = {{"id"},
                          {"date"},
                          {"source"},
                          {"bpm", "rrBpmIntervals"},
                          {"bpm", "uniformity", "state"},
                          {"statistical", "respiratoryRate"},
                          {"statistical", "hrvScore", "ithlete"},
                          {"geometric", "stressIndex"},
                          {"spectral", "frequency", "relative"},
                          {"spectral", "frequency", "absolute", "hf"},
                          {"bio", "balance", "lf"},
                          {"bio", "tension"},
                          {"source", "version"}};
    for (const auto& path : paths) {
        SCOPED_TRACE(path.back());
        auto json = encode(sampleRecord());
        erase(json, path);
        try {
            (void)decode<HMHealthVariability>(json);
            ADD_FAILURE() << "read succeeded";
        } catch (const DecodingError& error) {
            EXPECT_EQ(error.key(), path.back());
        }
    }
    auto upper = encode(sampleRecord());
    auto& absolute = upper["spectral"]["frequency"]["absolute"];
    absolute["HF"] = absolute["hf"];
    absolute.erase("hf");
    // Keys are matched with their case, so HF does not stand in for hf.
    EXPECT_THROW((void)decode<HMHealthVariability>(upper), DecodingError);

    auto light = encode(sampleLight());
    // This removes the top-level key. The index inside geometric remains and must not be used in
    // its place.
    light.erase("stressIndex");
    EXPECT_THROW((void)decode<HMLightHealthVariability>(light), DecodingError);
    EXPECT_THROW((void)decode<HMMediaSourceSettings>(Json{{"other", 1}}), DecodingError);
}

TEST(HealthVariabilityRecordTest, WrongKindsAndUnknownCasesFail) {
    struct Case {
        const char* name;
        std::vector<std::string> path;
        Json value;
    };
    // Each value is well-formed JSON and fails on its kind or range. Converting 1.5 to an integer
    // would give 1, so a fraction has to be refused before any conversion. State 3 and monitor 2
    // are whole numbers that match no case.
    const Case cases[] = {
        {"text for a number", {"statistical", "avrr"}, "835"},
        {"boolean for a number", {"geometric", "stressIndex"}, true},
        {"null for a number", {"spectral", "pars"}, nullptr},
        {"number for a record", {"bio", "balance"}, 5},
        {"number for text", {"id"}, 5},
        {"list with text", {"bpm", "rrIntervals"}, Json::array({800, "x"})},
        {"fractional state", {"bpm", "uniformity", "state"}, 1.5},
        {"state 3", {"bpm", "uniformity", "state"}, 3},
        {"monitor 2", {"source", "monitor"}, 2},
        {"monitor as a name", {"source", "monitor"}, "ppg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto json = encode(sampleRecord());
        // Walks to the parent of the last key, as erase does, and then replaces the value, so the
        // key itself stays present.
        Json* node = &json;
        for (std::size_t i = 0; i + 1 < c.path.size(); ++i)
            node = &(*node)[c.path[i]];
        (*node)[c.path.back()] = c.value;
        EXPECT_THROW((void)decode<HMHealthVariability>(json), DecodingError);
    }
    // The version is read as it stands: 7 is accepted although the samples are written with 1.
    const auto source = decode<HMHealthVariability::Source>(Json{{"monitor", 1}, {"version", 7}});
    EXPECT_EQ(source,
              (HMHealthVariability::Source{HMHealthVariability::Source::Monitor::healthKit, 7}));
}

TEST(HealthVariabilityRecordTest, UnknownKeysAreIgnored) {
    auto json = encode(sampleRecord());
    // Unknown keys are added at three depths, because each nested part is read by itself and must
    // be tolerant too. The vlf entry sits in balance, which has no such field.
    json["extra"] = {{"anything", 1}};
    json["spectral"]["unknown"] = "x";
    json["bio"]["balance"]["vlf"] = 3;
    EXPECT_EQ(decode<HMHealthVariability>(json), sampleRecord());
    auto light = encode(sampleLight());
    // A light record carrying the full record's spectral part still reads as a light record, and
    // the extra part is dropped.
    light["spectral"] = encode(sampleRecord().spectral);
    EXPECT_EQ(decode<HMLightHealthVariability>(light), sampleLight());
}

TEST(HealthVariabilityRecordTest, EqualityIsFieldWiseWithIEEENumbers) {
    const auto record = sampleRecord();
    // Each copy differs in one field, two of them deep inside nested parts, so an equality that
    // skipped a level would be caught.
    auto otherId = record;
    otherId.id = "OTHER";
    auto otherDate = record;
    otherDate.date = record.date.addingTimeInterval(1);
    auto otherVlfPercent = record;
    otherVlfPercent.spectral.frequency.relative.vlfPercent += 1;
    auto otherIthlete = record;
    otherIthlete.statistical.hrvScore.ithlete += 1;
    for (const auto* other : {&otherId, &otherDate, &otherVlfPercent, &otherIthlete})
        EXPECT_NE(*other, record);

    auto withNaN = record;
    withNaN.spectral.frequency.relative.hfPercent = notANumber;
    // A record holding a NaN is unequal even to itself, so code that looks for such a record by
    // equality will not find it; its id has to be used.
    EXPECT_NE(withNaN, withNaN) << "NaN equals nothing, its own copy included";
    auto zero = record, negativeZero = record;
    zero.spectral.frequency.relative.hfPercent = 0.0;
    negativeZero.spectral.frequency.relative.hfPercent = -0.0;
    EXPECT_EQ(zero, negativeZero);
    EXPECT_NE(HMMediaSourceSettings{notANumber}, HMMediaSourceSettings{notANumber});
    auto light = sampleLight();
    light.stressIndex = notANumber;
    EXPECT_NE(light, light);
}

TEST(HeartRateRecordTest, RatesFromTheCompanionSeries) {
    struct Case {
        const char* name;
        std::vector<double> rrBpm;
        double min, max, mean;
    };
    // The mean is the rate of the mean interval and not the mean of the rates: 1000 and 500 ms
    // average 750 ms, which is 80 bpm, while 60 and 120 bpm would average 90. The longest interval
    // gives the lowest rate: 60000 / 850 = 70.6.
    const Case cases[] = {{"1000 and 500", {1000, 500}, 60, 120, 80},
                          {"800 750 850", {800, 750, 850}, 60000.0 / 850, 80, 75},
                          {"one interval", {1000}, 60, 60, 60},
                          {"empty gives the last rate", {}, 72, 72, 72}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The intervals 1, 2 and 3 ms would give rates of 20000 bpm and more, so using the wrong
        // list cannot go unnoticed.
        const HMHealthVariability::Bpm bpm(72, Uniformity(100), {1, 2, 3}, c.rrBpm);
        EXPECT_EQ(bpm.last, 72);
        EXPECT_DOUBLE_EQ(bpm.min, c.min);
        EXPECT_DOUBLE_EQ(bpm.max, c.max);
        EXPECT_DOUBLE_EQ(bpm.mean, c.mean);
    }
    using State = Uniformity::State;
    // Each upper bound belongs to the lower grade: 75 is still low and 95 still medium.
    const std::pair<double, State> grades[] = {{0, State::low},       {75, State::low},
                                               {75.5, State::medium}, {95, State::medium},
                                               {95.5, State::normal}, {100, State::normal}};
    for (const auto& [value, state] : grades)
        EXPECT_EQ(Uniformity(value).state, state) << value;
}

TEST(BioRecordTest, BalanceInitialisers) {
    struct Case {
        const char* name;
        double lf, hf, correlation, harmony, ratio;
    };
    // An hf of 200 is short of 300, so both figures are scaled by 200 / 300: harmony 0.9 becomes
    // 0.6 and the ratio 3 becomes 2. In the second case hf gives 150 / 300 = 0.5 and the low lf
    // another 0.5, so 0.8 becomes 0.2. The third ratio would be 17.5 without the cap.
    const Case cases[] = {{"hf short of 300", 600, 200, 0.9, 0.6, 2.0},
                          {"both short", 250, 150, 0.8, 0.2, 5.0 / 3 * 0.25},
                          {"ratio capped at 14", 7000, 400, 0.6, 0.6, 14},
                          {"no hf", 1000, 0, -0.5, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto balance = Balance::make(70, c.correlation, 50, c.lf, c.hf, 999, 72);
        EXPECT_NEAR(balance.harmony, c.harmony, 1e-12);
        EXPECT_NEAR(balance.lfhfRatio, c.ratio, 1e-12);
        EXPECT_EQ(balance.health, 72);
        // The first balance was made with a vlf of 999 and this one with 0, and they must be
        // equal.
        EXPECT_EQ(balance, Balance::make(70, c.correlation, 50, c.lf, c.hf, 0, 72))
            << "vlf enters no field";
    }
    const auto placeholder = Balance::make(0, 0, 0, 0, 0, 0, 0);
    // With lf and hf both zero the ratio is NaN, unlike the case with lf 1000 and hf 0, which
    // gives 0. The writer refuses a NaN, so this placeholder cannot be stored as JSON.
    EXPECT_TRUE(std::isnan(placeholder.lfhfRatio));
    EXPECT_EQ(placeholder.harmony, 0);
    EXPECT_NE(placeholder, placeholder);

    // The seven arguments fill the fields after the first, which is set to -1. Nothing is derived,
    // whereas make scales and caps its figures.
    const auto stored = Balance::fromStoredValues(1, 2, 3, 4, 5, 6, 7);
    EXPECT_EQ(stored, (Balance{-1, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(ProfileRecordTest, GenderRawValuesAreCaseSensitive) {
    using Profile = HMHealthVariability::Profile;
    EXPECT_EQ(Profile::genderFromRawValue("male"), Profile::Gender::male);
    EXPECT_EQ(Profile::genderFromRawValue("female"), Profile::Gender::female);
    EXPECT_FALSE(Profile::genderFromRawValue("Male"));
    EXPECT_FALSE(Profile::genderFromRawValue("MALE"));
    // The order of allCases is fixed as well, with female first.
    EXPECT_STREQ(Profile::rawValue(Profile::allCases[0]), "female");
    EXPECT_STREQ(Profile::rawValue(Profile::allCases[1]), "male");
    // An unknown raw value gives an empty result and not a default monitor.
    EXPECT_FALSE(HMHealthVariability::Source::monitorFromRawValue(2));
}

namespace {

// Below twice the camera's floor at the mean rate a camera RMSSD as measured is at the camera's limit: 3.0 ms
// from 70 to 80 bpm (the higher neighbour), the nearest end outside 50 to 160 bpm (3.5 and
// 4.5 ms), and an imported heartbeat series never.
TEST(HealthVariabilityRecordTest, RmssdBelowTwiceTheCamerasFloorIsAtItsLimit) {
    using Monitor = HMHealthVariability::Source::Monitor;
    struct Case {
        double bpm;
        double rmssd;
        Monitor monitor;
        bool atLimit;
    };
    // Each camera pair lies 0.1 ms on either side of the limit: 2 * 3.0 = 6 at 75 bpm, 2 * 3.5 = 7
    // at 40 bpm, judged as 50, and 2 * 4.5 = 9 at 200 bpm, judged as 160.
    const Case cases[] = {{75, 5.9, Monitor::ppg, true},       {75, 6.1, Monitor::ppg, false},
                          {40, 6.9, Monitor::ppg, true},       {40, 7.1, Monitor::ppg, false},
                          {200, 8.9, Monitor::ppg, true},      {200, 9.1, Monitor::ppg, false},
                          {75, 2.0, Monitor::healthKit, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.bpm << " bpm, " << c.rmssd << " ms");
        EXPECT_EQ(HMHealthVariability::rmssdAtCameraLimit(c.bpm, c.rmssd, c.monitor), c.atLimit);
    }
}

// The floor is a figure of the intervals as measured, so a record is judged by the RMSSD its
// intervals give, not by the stored one that a camera's correction divided by 3.6 above 22 ms.
// Intervals alternating d ms apart have an RMSSD of d; 375 and 405 ms average 154 bpm (floor
// 4.5 ms, so the limit is 9 ms), 797.5 and 802.5 ms 75 bpm (floor 3.0, limit 6), 1198 and
// 1202 ms 50 bpm (floor 3.5, limit 7).
TEST(HealthVariabilityRecordTest, ACameraRecordIsAtItsLimitByTheRmssdItsIntervalsGive) {
    using Monitor = HMHealthVariability::Source::Monitor;
    // Begins with the lower value. The even count of 60 keeps the mean at the middle, so the heart
    // rate is 60000 / middle whatever the difference.
    const auto alternating = [](double middle, double difference) {
        std::vector<double> intervals;
        for (int i = 0; i < 60; ++i)
            intervals.push_back(middle + (i % 2 ? difference : -difference) / 2);
        return intervals;
    };
    struct Case {
        std::vector<double> intervals;
        double storedRmssd;
        Monitor monitor;
        bool atLimit;
    };
    // In the two cases divided by 3.6 the stored value lies below the limit, 8.3 under 9 and 6.4
    // under 7, so a check of the stored RMSSD would give the wrong answer. In the others the
    // stored value equals the measured one.
    const Case cases[] = {
        // Measured 30 ms at 154 bpm, stored 30 / 3.6 = 8.3 ms: well above the floor.
        {alternating(390, 30), 30 / 3.6, Monitor::ppg, false},
        {alternating(390, 8), 8, Monitor::ppg, true},
        {alternating(390, 10), 10, Monitor::ppg, false},
        // Measured 23 ms at 50 bpm, stored 6.4 ms: above the floor's 7.
        {alternating(1200, 23), 23 / 3.6, Monitor::ppg, false},
        {alternating(1200, 6.5), 6.5, Monitor::ppg, true},
        {alternating(800, 5), 5, Monitor::ppg, true},
        {alternating(800, 7), 7, Monitor::ppg, false},
        {alternating(800, 2), 2, Monitor::healthKit, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.intervals[0] << "/" << c.intervals[1] << " ms, stored " << c.storedRmssd);
        HMHealthVariability record;
        // The last rate is 0 on purpose, so the limit has to follow the mean of the intervals. A
        // rate of 0 would be judged as 50 bpm with a limit of 7 ms, and the 8 ms case at 154 bpm
        // would then fail.
        record.bpm = HMHealthVariability::Bpm(0, Uniformity(100), c.intervals, c.intervals);
        record.statistical.rmssd = c.storedRmssd;
        record.source.monitor = c.monitor;
        // The member function and the overload that takes the rates and a stored RMSSD must give
        // the same verdict.
        EXPECT_EQ(record.rmssdAtCameraLimit(), c.atLimit);
        EXPECT_EQ(HMHealthVariability::rmssdAtCameraLimit(record.bpm, c.storedRmssd, c.monitor),
                  c.atLimit);
    }

    // Without intervals a stored camera RMSSD of at most 22 / 3.6 ms is the measured one; above
    // that it may have been divided, and the record is not said to be at the limit.
    HMHealthVariability bare;
    // With empty lists the mean falls back to the last rate, 75 bpm here, so the limit is 6 ms.
    // The stored 5 ms is below that and also below 22 / 3.6 = 6.1.
    bare.bpm = HMHealthVariability::Bpm(75, Uniformity(100), {}, {});
    bare.statistical.rmssd = 5;
    EXPECT_TRUE(bare.rmssdAtCameraLimit());
    bare.bpm = HMHealthVariability::Bpm(154, Uniformity(100), {}, {});
    // 8.3 ms is under the 9 ms limit at 154 bpm but above 6.1, so it may stand for a measured 30
    // ms and the answer stays false.
    bare.statistical.rmssd = 30 / 3.6;
    EXPECT_FALSE(bare.rmssdAtCameraLimit());
}

} // namespace
