// The blood-pressure record: its category through the shared rule, its coded form's four keys,
// and its list identity.

#include "Vitalune/Models/Storage/BloodPressureMeasurement.hpp"

#include "HealthMonitor/Analysis/HMHealthMonitor+DecodingError.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using C = BloodPressureCategory;
using Key = BloodPressureMeasurement::CodingKeys;

// Id and date are fixed because the category depends on the two pressures alone.
BloodPressureMeasurement reading(std::int64_t systolic, std::int64_t diastolic) {
    return {"A", Foundation::Date{100}, systolic, diastolic};
}

TEST(BloodPressureMeasurementTest, CategoryTakesTheMostSevereRowOfItsTwoValues) {
    struct Case {
        std::int64_t systolic;
        std::int64_t diastolic;
        C expected;
    };
    // A few rows are enough here, as they show that the record hands over both values and in the
    // right order. Swapping them would turn 135/70 from high normal into hypertension, since 135
    // is far above the diastolic limit of 90.
    const Case cases[] = {
        {90, 60, C::low},         {0, 0, C::low},           {119, 79, C::optimal},
        {135, 70, C::highNormal}, {125, 100, C::hypertension}, {150, 82, C::hypertension},
        {60, 90, C::hypertension},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.systolic) + "/" + std::to_string(c.diastolic));
        EXPECT_EQ(reading(c.systolic, c.diastolic).category(), c.expected);
    }
}

TEST(BloodPressureMeasurementTest, CodedFormHoldsExactlyTheFourKeysInFieldOrder) {
    const BloodPressureMeasurement value{"9F3C", Foundation::Date{12.5}, 150, 82};
    // The ordered type keeps keys as they were inserted; the default one would sort them to date,
    // diastolic, id, systolic and hide the order being tested.
    nlohmann::ordered_json json;
    to_json(json, value);
    std::vector<std::string> keys;
    for (const auto& [key, _] : json.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "date", "systolic", "diastolic"}));

    BloodPressureMeasurement back;
    // Going through text also checks that the fractional date 12.5 survives being written and
    // read.
    from_json(nlohmann::ordered_json::parse(json.dump()), back);
    EXPECT_EQ(back, value);

    auto extra = json;
    extra["note"] = "ignored";
    from_json(extra, back);
    EXPECT_EQ(back, value);

    // A missing key and a number given as text both raise the monitor's own decoding error, not
    // the JSON library's exception, so callers have one type to catch.
    auto missing = json;
    missing.erase("diastolic");
    EXPECT_THROW(from_json(missing, back), HMHealthMonitor::DecodingError);
    auto mistyped = json;
    mistyped["systolic"] = "150";
    EXPECT_THROW(from_json(mistyped, back), HMHealthMonitor::DecodingError);
}

TEST(BloodPressureMeasurementTest, KeyTextsReadBackToExactlyTheFourKeys) {
    for (const auto key : {Key::id, Key::date, Key::systolic, Key::diastolic})
        EXPECT_EQ(bloodPressureCodingKey(stringValue(key)), key);
    // Matching is exact: a different case, a trailing blank or an empty text gives no key.
    for (const char* other : {"", "ID", "Date", "diastolic ", "bloodPressure"}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(bloodPressureCodingKey(other), std::nullopt);
    }
}

// List identity rests on the id alone, while equality also looks at the contents. An edited
// reading therefore stays the same row but is still seen as changed.
TEST(BloodPressureMeasurementTest, SameIdIsOneRowButNotAnEqualReading) {
    const BloodPressureMeasurement first{"X", Foundation::Date{1}, 120, 80};
    const BloodPressureMeasurement second{"X", Foundation::Date{2}, 150, 95};
    EXPECT_NE(first, second);
    EXPECT_EQ(first.identity(), second.identity());
    EXPECT_EQ(first.identity(), std::optional<std::string>("X"));
    EXPECT_NE(first.identity(), (BloodPressureMeasurement{"Y", Foundation::Date{1}, 120, 80}).identity());
}

} // namespace
