/*
 * Checks the JSON form of history entries, which carry a measurement, a blood pressure or a wrist
 * record, and of the wrist record itself. Values go through roundTrip and must come back equal;
 * absent members must leave no key behind.
 */
#include "StorageTestSupport.hpp"

#include "Vitalune/Models/Storage/HealthResponse.hpp"

#include "HealthMonitor/Analysis/HMHealthMonitor+DecodingError.hpp"

#include <nlohmann/json.hpp>

namespace history_records_test {

using namespace StorageTesting;

namespace {

using HistoryRecordsTest = ProcessTest;

// Goes through dumped text and a fresh parse, so number formatting is tested as well as the
// mapping of keys. T needs a default constructor, because from_json fills an existing object.
template <class T> T roundTrip(const T& value) {
    nlohmann::ordered_json json;
    to_json(json, value);
    T back;
    from_json(nlohmann::ordered_json::parse(json.dump()), back);
    return back;
}

TEST_F(HistoryRecordsTest, EntriesRoundTripWithOnlyTheirPresentMembers) {
    HealthResponse measurement{sampleRecord("A", Foundation::Date{10}), std::nullopt, std::nullopt};
    HealthResponse bloodPressure{
        std::nullopt, BloodPressureMeasurement{"B", Foundation::Date{20}, 120, 80}, std::nullopt};
    HealthResponse wrist{std::nullopt, std::nullopt, PulseWrist{"W", Foundation::Date{30.25}}};
    for (const auto& entry : {measurement, bloodPressure, wrist})
        EXPECT_EQ(roundTrip(entry), entry);

    nlohmann::ordered_json json;
    to_json(json, bloodPressure);
    // The two empty members are left out entirely, not written as null.
    EXPECT_EQ(json.size(), 1u);
    EXPECT_TRUE(json.contains("bloodPressure"));
    EXPECT_EQ(wrist.date(), Foundation::Date{30.25});
    // Compares two separate readings of the current time, so it relies on the clock giving the
    // same value for both.
    EXPECT_EQ(HealthResponse{}.date(), Foundation::Date::now()) << "no member: now";
}

TEST_F(HistoryRecordsTest, WristRecordsNeedBothKeysAndCompareBoth) {
    EXPECT_EQ(roundTrip(PulseWrist{"W", Foundation::Date{5}}),
              (PulseWrist{"W", Foundation::Date{5}}));
    PulseWrist out;
    EXPECT_THROW(from_json(nlohmann::ordered_json{{"id", "W"}}, out),
                 HMHealthMonitor::DecodingError);
    // An unknown key is ignored, while a missing one, as above, throws.
    from_json(nlohmann::ordered_json{{"id", "W"}, {"date", 5.0}, {"extra", 1}}, out);
    EXPECT_EQ(out, (PulseWrist{"W", Foundation::Date{5}}));
    EXPECT_NE((PulseWrist{"W", Foundation::Date{5}}), (PulseWrist{"X", Foundation::Date{5}}));
    EXPECT_NE((PulseWrist{"W", Foundation::Date{5}}), (PulseWrist{"W", Foundation::Date{6}}));
}

} // namespace

} // namespace history_records_test
