/*
 * Checks the conversion of a HealthKit workout sample into an item and the figures later derived
 * from it: duration text, average heart rate, the five heart rate zones and the activity name.
 * Most items come from one sample builder whose dates and duration agree, and single fields are
 * then overwritten to pull them apart. Conversion can fail and gives an optional, while the
 * derived figures are computed from the item's dates and heart rates.
 */
#include "Vitalune/Services/HealthKit/HKWorkoutItem.hpp"

#include "Vitalune/Services/HealthKit/HKSleepModel.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Foundation::Date;

constexpr double start = 1700000000;

// The end date and the reported duration both come from `seconds`. The uuid is fixed, so all items
// made this way count as the same workout until a test changes the id.
HKSample workoutSample(double seconds, unsigned type = 37) {
    HKSample sample;
    sample.uuidString = "6A3F0C2E-1B4D-4E5F-8A9B-0C1D2E3F4A5B";
    sample.sampleType = *HKObjectType::workoutType();
    sample.startDate = Date::fromTimeIntervalSince1970(start);
    sample.endDate = Date::fromTimeIntervalSince1970(start + seconds);
    sample.workoutActivityType = type;
    sample.duration = seconds;
    return sample;
}

// The length must be one the conversion accepts, since its result is dereferenced unchecked. Rates
// are set directly and _hrDates stays empty.
HKWorkoutItem itemOver(double seconds, std::vector<double> hr = {}) {
    HKWorkoutItem item = *HKWorkoutItem::make(workoutSample(seconds), {});
    item._hr = std::move(hr);
    return item;
}

TEST(HKWorkoutItem, ConvertsAWorkoutSampleWithItsHeartRates) {
    // The fraction of the duration is cut off, not rounded: 1800.9 becomes 1800.
    HKSample sample = workoutSample(1800.9, 52);
    sample.sourceRevision.productType = "Watch6,1";
    // Energy is converted to kilocalories, at 4.184 kJ each, so 418.4 kJ reads as 100; distance is
    // converted to metres.
    sample.totalEnergyBurned = HKQuantity(*HKUnit::fromString("kJ"), 418.4);
    sample.totalDistance = HKQuantity(*HKUnit::fromString("km"), 2.5);
    const Date first = Date::fromTimeIntervalSince1970(start + 60);
    // The second reading is earlier than the first. Conversion keeps the given order and does not
    // sort by date, so rates and dates still pair up by index.
    const Date second = Date::fromTimeIntervalSince1970(start + 30);
    const auto item = HKWorkoutItem::make(sample, {{120, first}, {95.5, second}});
    ASSERT_TRUE(item);
    EXPECT_EQ(item->id, sample.uuidString);
    EXPECT_EQ(item->name, "Walking");
    EXPECT_EQ(item->deviceType, "Watch6,1");
    EXPECT_NEAR(item->totalEnergyBurned, 100, 1e-6);
    EXPECT_NEAR(item->totalDistance, 2500, 1e-6);
    EXPECT_EQ(item->duration, 1800);
    EXPECT_EQ(item->startDate, sample.startDate);
    EXPECT_EQ(item->endDate, sample.endDate);
    EXPECT_EQ(item->_hr, (std::vector<double>{120, 95.5}));
    EXPECT_EQ(item->_hrDates, (std::vector<Date>{first, second}));
    EXPECT_EQ(item->averageHeartRate(), 107.75);
}

TEST(HKWorkoutItem, MissingOrIncompatibleQuantitiesReadAsZeroAndNoSourceIsUnknown) {
    HKSample sample = workoutSample(600);
    // An energy given in metres cannot be converted; it reads as 0 and does not make the whole
    // conversion fail.
    sample.totalEnergyBurned = HKQuantity(HKUnit::meter(), 5);
    const auto item = HKWorkoutItem::make(sample, {});
    ASSERT_TRUE(item);
    EXPECT_EQ(item->totalEnergyBurned, 0);
    EXPECT_EQ(item->totalDistance, 0);
    EXPECT_EQ(item->deviceType, "unknown");
    EXPECT_FALSE(item->averageHeartRate());
}

TEST(HKWorkoutItem, WorkoutsWithoutAFiniteIntegerDurationAreNotConverted) {
    // NaN and the infinities have no integer value, and 1e19 lies beyond the 64-bit limit of about
    // 9.22e18, so a cast would be undefined for any of them.
    for (const double duration : {std::nan(""), double(INFINITY), -double(INFINITY), 1e19, -1e19}) {
        HKSample sample = workoutSample(600);
        sample.duration = duration;
        EXPECT_FALSE(HKWorkoutItem::make(sample, {})) << duration;
    }
    HKSample negative = workoutSample(600);
    // Cut toward zero, so -12.7 gives -12 where rounding down would give -13. Negative durations
    // are not refused.
    negative.duration = -12.7;
    EXPECT_EQ(HKWorkoutItem::make(negative, {})->duration, -12);
}

// Worked example: 3725 s is 62 whole minutes with 5 s dropped, shown as 1 hour and 02. Hours do
// not wrap after a day, so 90061 s, or 1501 minutes, reads "25:01".
TEST(HKWorkoutItem, DurationTextAndMinutesUseTheSpanAndDropLeftoverSeconds) {
    struct Case {
        double seconds;
        const char* text;
        std::int64_t minutes;
    };
    const Case cases[] = {{3725, "1:02", 62}, {599, "0:09", 9},       {600, "0:10", 10},
                          {59, "0:00", 0},    {3599, "0:59", 59},     {0, "0:00", 0},
                          {36000, "10:00", 600}, {90061, "25:01", 1501}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        HKWorkoutItem item = itemOver(c.seconds);
        item.duration = 7; // the reported duration is not what the text shows
        EXPECT_EQ(item.durationText(), c.text);
        EXPECT_EQ(item.durationMinutes(), c.minutes);
    }
}

// Whole hours are taken out first: 3725 s is 62 minutes, of which 2 remain and are padded to "02".
TEST(HKWorkoutItem, MinutesPartIsTwoDigitsWithinTheHour) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "00"}, {59, "00"}, {60, "01"}, {599, "09"}, {600, "10"}, {3599, "59"}, {3725, "02"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(minutesPartText(seconds), text) << seconds;
}

TEST(HKWorkoutItem, EachHeartRateFallsIntoOneZoneByInclusiveUpperBounds) {
    // The readings sit on both sides of each bound: 135, 146, 158 and 169 still belong to the
    // lower zone, and the next whole number starts the one above.
    const std::vector<double> hr = {135, 136, 146, 147, 158, 159, 169, 170, 171};
    const std::vector<std::vector<double>> expectedX = {{0}, {1, 2}, {3, 4}, {5, 6}, {7, 8}};
    const auto zones = itemOver(3600, hr).heartRateZones();
    ASSERT_EQ(zones.size(), 5u);
    for (std::size_t zone = 0; zone < zones.size(); ++zone) {
        SCOPED_TRACE(zone + 1);
        std::vector<double> xs;
        // A point's x is the index of its reading in the whole list, not within its zone, so the
        // zones can share one axis. Its y equals the number of readings, 9 here.
        for (const auto& point : zones[zone].points) {
            xs.push_back(point.x);
            EXPECT_EQ(point.y, 9);
        }
        EXPECT_EQ(xs, expectedX[zone]);
    }
}

// The first four shares are rounded and the top zone takes what is left of 100: three thirds give
// 33 + 33 + 33, leaving 1 although no reading is that high. Times follow the rounded shares, to
// the nearest minute: over 60 minutes, 33% is 19.8 and shows as 0:20, and 1% is 0.6 and shows as
// 0:01. Without readings the top zone must stay at 0, not take the full 100.
TEST(HKWorkoutItem, ZoneColoursPercentagesAndTimes) {
    struct Case {
        const char* name;
        double seconds;
        std::vector<double> hr;
        std::array<std::int64_t, 5> percentages;
        std::array<const char*, 5> times;
    };
    const Case cases[] = {
        {"no heart rate", 3600, {}, {0, 0, 0, 0, 0}, {"0:00", "0:00", "0:00", "0:00", "0:00"}},
        {"two low one middle over an hour",
         3600,
         {100, 100, 150},
         {67, 0, 33, 0, 0},
         {"0:40", "0:00", "0:20", "0:00", "0:00"}},
        {"thirds leave one percent to the top zone",
         3600,
         {100, 140, 150},
         {33, 33, 33, 0, 1},
         {"0:20", "0:20", "0:20", "0:00", "0:01"}},
        {"all high over two and a half hours",
         9000,
         {180, 175},
         {0, 0, 0, 0, 100},
         {"0:00", "0:00", "0:00", "0:00", "2:30"}},
    };
    // Listed from the lowest zone to the highest; the index must match the zone order returned.
    const char* colours[] = {"#0085FF", "#00C2FF", "#70DD2C", "#FF8A00", "#FF244C"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto zones = itemOver(c.seconds, c.hr).heartRateZones();
        ASSERT_EQ(zones.size(), 5u);
        for (std::size_t zone = 0; zone < 5; ++zone) {
            SCOPED_TRACE(zone + 1);
            EXPECT_EQ(zones[zone].percentage, c.percentages[zone]);
            EXPECT_EQ(zones[zone].timeText, c.times[zone]);
            EXPECT_EQ(zones[zone].color, *UIColor::make(colours[zone], 1));
            if (c.hr.empty()) {
                EXPECT_TRUE(zones[zone].points.empty());
            }
        }
    }
}

TEST(HKWorkoutItem, RecordsOfOneWorkoutAreEqualWhateverTheirHeartRates) {
    const HKWorkoutItem a = itemOver(600, {100});
    const HKWorkoutItem b = itemOver(900, {150, 160});
    EXPECT_EQ(a, b);
    // Equal items must hash alike, or hashed containers would keep the same workout twice. Rates
    // and dates therefore have no place in the hash.
    EXPECT_EQ(std::hash<HKWorkoutItem>{}(a), std::hash<HKWorkoutItem>{}(b));
    HKWorkoutItem other = a;
    other.id = "0F1E2D3C-4B5A-4968-8776-65544332211F";
    EXPECT_NE(a, other);
}

TEST(HKWorkoutItem, NamesActivityKindsAndFallsBackToActivity) {
    const std::pair<unsigned, const char*> cases[] = {
        {1, "American Football"}, {9, "Climbing"},     {10, "Activity"},
        {11, "Cross Training"},   {29, "Mind and Body"}, {37, "Running"},
        {46, "Swimming"},         {63, "High Intensity Interval Training"},
        {70, "Wheelchair Walk Pace"}, {75, "Disc Sports"}, {76, "Fitness Gaming"},
        {77, "Activity"},         {0, "Activity"},     {3000, "Activity"}};
    for (const auto& [raw, name] : cases)
        EXPECT_EQ(displayName(static_cast<HKWorkoutActivityType>(raw)), name) << raw;
    // Guards the table as a whole: a name added or lost below 200 changes the count. It fits the
    // numbers 1 to 76 without 10, which the cases above show falling back to "Activity".
    int named = 0;
    for (unsigned raw = 0; raw < 200; ++raw)
        if (displayName(static_cast<HKWorkoutActivityType>(raw)) != "Activity") ++named;
    EXPECT_EQ(named, 75);
}

} // namespace
