/*
 * Checks how raw sleep samples become nights: samples are filtered and turned into items, the
 * items' days give noon-to-noon windows, items are placed in those windows and grouped by device,
 * and heart rates are joined on by night id. The helpers build items from wall times in a named
 * zone, so expected values do not hang on the zone of the machine. Windows are compared either
 * directly or as text ids made of their two epoch seconds.
 */
#include "Vitalune/Services/HealthKit/HKSleepNights.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

using Foundation::Calendar;
using Foundation::Date;
using Foundation::TimeZone;
using Stage = HKSleepGroupType::Stage;

// The text of the product string decides the device type the tests expect. Two different watch
// strings are needed because items are grouped by the exact string, not by the type it maps to.
constexpr const char* watchModel = "Watch6,1";
constexpr const char* otherWatchModel = "Watch7,3";
constexpr const char* phoneModel = "iPhone14,2";

Calendar calendarIn(const char* zone) {
    auto calendar = Calendar::current();
    // The zone name must be one that TimeZone::make knows, since the optional is dereferenced
    // unchecked.
    calendar.timeZone = *TimeZone::make(zone);
    return calendar;
}

// Local wall time in `calendar`'s zone.
Date local(const Calendar& calendar, int year, int month, int day, int hour, int minute = 0) {
    // Seconds are fixed at 0, so a test that needs finer steps adds an interval to the result.
    return *calendar.date(Foundation::DateComponents{year, month, day, hour, minute, 0});
}

HKSleep item(std::string id, int periodType, std::string device, Date start, Date end) {
    return {std::move(id), periodType, std::move(device), start, end};
}

// Items and groups stay empty, so the id rests on the period alone and can be compared for windows
// that hold nothing.
std::string window(const HKSleepPeriod& period) { return HKSleepRange{{}, period, {}}.id(); }

// One item touching two calendar days gives two windows, each reaching twelve hours either side of
// a midnight.
TEST(HKSleepNights, OrdinaryDaysGiveNoonToNoonWindowsOfEachCalendarDay) {
    // Monday 13 November 2023, Berlin (UTC+1): 23:00 to Tuesday 07:00.
    const auto berlin = calendarIn("Europe/Berlin");
    const std::vector<HKSleep> items = {
        item("a", 3, watchModel, local(berlin, 2023, 11, 13, 23), local(berlin, 2023, 11, 14, 7))};
    const auto windows = HKSleepNights::nightWindows(items, berlin);
    ASSERT_EQ(windows.size(), 2u);
    // Noon Sunday to noon Monday, noon Monday to noon Tuesday (local noon is 11:00 UTC).
    EXPECT_EQ(window(windows[0]), "1699786800.0_1699873200.0");
    EXPECT_EQ(window(windows[1]), "1699873200.0_1699959600.0");

    // One entry comes back per window, in window order, even where no item fits; the full assembly
    // below drops the empty Sunday-to-Monday night.
    const auto all = HKSleepNights::nights(windows, items);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_TRUE(all[0].items.empty());
    ASSERT_EQ(all[1].items.size(), 1u);
    const auto kept = HKSleepNights::assembledNights(items, berlin);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].id(), "1699873200.0_1699959600.0");
}

// The nights ending on the mornings around a clock change, as the today fetch at 08:00 sees them
// (from 21:00 the day before yesterday): each night appears once, in its own window.
TEST(HKSleepNights, DaylightSavingChangesNeitherLoseNorRepeatANight) {
    const auto berlin = calendarIn("Europe/Berlin");
    struct Case {
        int month, lastDay; // the morning of the fetch
    };
    // Berlin moved its clocks on 26 March and 29 October 2023, the day before each lastDay. So n1,
    // 23:00 to 06:00 on the wall, lasts 6 real hours in March and 8 in October.
    for (const Case c : {Case{3, 27}, Case{10, 30}}) {
        SCOPED_TRACE(c.month);
        const int before = c.lastDay - 1;
        const std::vector<HKSleep> items = {
            item("n1", 3, watchModel, local(berlin, 2023, c.month, before - 1, 23),
                 local(berlin, 2023, c.month, before, 6)),
            item("n2-core", 3, watchModel, local(berlin, 2023, c.month, before, 23),
                 local(berlin, 2023, c.month, c.lastDay, 4)),
            item("n2-rem", 5, watchModel, local(berlin, 2023, c.month, c.lastDay, 4),
                 local(berlin, 2023, c.month, c.lastDay, 7)),
        };
        const auto nights = HKSleepNights::assembledNights(items, berlin);
        const auto windows = HKSleepNights::nightWindows(items, berlin);
        std::vector<std::string> ids;
        for (const auto& w : windows) ids.push_back(window(w));
        // A set folds equal ids together, so a smaller set means a window was given twice; the
        // number of windows itself is left open.
        EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size()) << "repeated window";

        // The change lies more than twelve hours before this midnight, so adding and taking away
        // 43200 s lands exactly on local noon on both sides.
        const auto lastMidnight = berlin.startOfDay(local(berlin, 2023, c.month, c.lastDay, 8));
        const HKSleepPeriod expected{lastMidnight.addingTimeInterval(-43200),
                                     lastMidnight.addingTimeInterval(43200)};
        const auto matching = std::count_if(nights.begin(), nights.end(), [&](const auto& night) {
            return night.range == expected;
        });
        // Counted over all nights rather than looked up by index, so a second night with the same
        // range would fail here.
        EXPECT_EQ(matching, 1);
        ASSERT_EQ(nights.size(), 2u);
        EXPECT_EQ(nights[1].range, expected);
        ASSERT_EQ(nights[1].items.size(), 2u);
        EXPECT_EQ(nights[1].items[0].id, "n2-core");
        EXPECT_EQ(nights[0].items.size(), 1u);
    }
}

TEST(HKSleepNights, ItemsCrossingNoonAndShortDevicesAndUnknownStages) {
    const auto utc = calendarIn("UTC");
    const auto day = [&](int hour, int minute = 0) { return local(utc, 2023, 11, 14, hour, minute); };
    // Gives the moment that many seconds after the hour. Thus w2 runs from 3:00:00 to 3:01:00,
    // exactly 60 s, and phone from 4:00:00 to 4:01:01, just over the limit.
    const auto oneMinute = [&](int hour, int seconds) {
        return day(hour).addingTimeInterval(seconds);
    };
    const std::vector<HKSleep> items = {
        item("noon", 1, phoneModel, day(11, 30), day(12, 30)),
        item("w1", 4, watchModel, day(1), day(2)),
        item("w1-odd", 7, watchModel, day(2), day(3)),
        item("w2", 5, otherWatchModel, oneMinute(3, 0), oneMinute(3, 60)),
        item("phone", 0, phoneModel, oneMinute(4, 0), oneMinute(4, 61)),
        item("unknown", 2, "unknown", day(5), day(6)),
    };
    const auto nights = HKSleepNights::assembledNights(items, utc);
    ASSERT_EQ(nights.size(), 1u);
    const auto& night = nights[0];
    std::vector<std::string> ids;
    for (const auto& i : night.items) ids.push_back(i.id);
    // The crossing item is in no night; the one-minute watch device gives no items; a 61-s item
    // and an item of an unknown stage do count.
    EXPECT_EQ(ids, (std::vector<std::string>{"w1", "w1-odd", "phone", "unknown"}));
    // The one-minute watch still has its group here, at index 1, although its item is missing from
    // the night's items: the length limit thins the items, not the groups.
    ASSERT_EQ(night.groups.size(), 4u);
    EXPECT_EQ(night.groups[0].deviceType, SampleDeviceType::AppleWatch);
    EXPECT_EQ(night.groups[0].types.size(), 1u); // the unknown stage adds no value
    EXPECT_EQ(night.groups[1].deviceType, SampleDeviceType::AppleWatch);
    EXPECT_EQ(night.groups[1].types.size(), 1u);
    EXPECT_EQ(night.groups[2].deviceType, SampleDeviceType::iPhone);
    EXPECT_EQ(night.groups[3].deviceType, SampleDeviceType::unowned);
    EXPECT_EQ(night.groups[0].types[0].stage, Stage::asleepDeep);
}

// The in-bed span starts first but ends last, at 7, so it would lead if the order went by start.
// The other two both end at 2 and stay in input order, and the REM item is kept although its
// length is zero.
TEST(HKSleepNights, GroupTypesSortedByEnd) {
    const auto utc = calendarIn("UTC");
    const auto at = [&](int hour) { return local(utc, 2023, 11, 14, hour); };
    const auto group = HKSleepNights::makeGroup(
        watchModel, {item("a", 0, watchModel, at(0), at(7)), item("b", 3, watchModel, at(1), at(2)),
                     item("c", 5, watchModel, at(2), at(2))});
    ASSERT_EQ(group.types.size(), 3u);
    // By end, equal ends keeping their order.
    EXPECT_EQ(group.types[0].stage, Stage::asleepCore);
    EXPECT_EQ(group.types[1].stage, Stage::asleepREM);
    EXPECT_EQ(group.types[2].stage, Stage::inBed);
    EXPECT_EQ(group.deviceType, SampleDeviceType::AppleWatch);
}

// Builds a category sample of sleep type. Its uuid, product type and value are what sleepItems
// turns into the item's id, deviceType and periodType.
HKSample sample(std::string uuid, std::optional<std::string> productType, std::string bundle) {
    HKSample s;
    s.uuidString = std::move(uuid);
    s.sampleType = {HKObjectKind::category, "HKCategoryTypeIdentifierSleepAnalysis"};
    s.value = 1;
    s.sourceRevision.productType = std::move(productType);
    s.sourceRevision.source.bundleIdentifier = std::move(bundle);
    return s;
}

// A sample is refused when four things hold together: a vendor identifier is known, the product is
// a phone, the bundle has a dash, and the bundle does not carry that identifier. The first row
// meets all four; each later row breaks one of them and is accepted.
TEST(HKSleepNights, SourceFilterAndDeletedSamples) {
    const std::optional<std::string> vendor = "1A2B-3C";
    struct Case {
        const char* name;
        HKSample sample;
        std::optional<std::string> vendor;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"other install's Health source", sample("1", phoneModel, "com.health.AB-CD"), vendor, false},
        {"no vendor identifier", sample("2", phoneModel, "com.health.AB-CD"), std::nullopt, true},
        {"this install", sample("3", phoneModel, "com.health.1A2B-3C"), vendor, true},
        {"no dash", sample("4", phoneModel, "com.health.app"), vendor, true},
        {"watch", sample("5", watchModel, "com.health.AB-CD"), vendor, true},
        {"no product type", sample("6", std::nullopt, "com.health.AB-CD"), vendor, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HKSleepNights::isSourceAccepted(c.sample, c.vendor), c.accepted) << c.name;

    // A heart rate sample without a category value must be passed over by its type and not end up
    // as a sleep item.
    auto quantity = sample("q", phoneModel, "x");
    quantity.sampleType = {HKObjectKind::quantity, "HKQuantityTypeIdentifierHeartRate"};
    quantity.value.reset();
    // The second argument holds deleted ids, which drop "gone". "keep" has no product type, so its
    // device reads as "unknown".
    const auto items = HKSleepNights::sleepItems(
        {sample("keep", std::nullopt, "x"), sample("gone", phoneModel, "x"), quantity}, {"gone"});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].id, "keep");
    EXPECT_EQ(items[0].deviceType, "unknown");
    EXPECT_EQ(items[0].periodType, 1);
}

// A list whose id matches no night is ignored, and where two lists carry the same night id the
// first wins, so 60 and 61 are kept and 99 is not. A night without a list still gives a record,
// with no heart rate range, so records line up with nights by index.
TEST(HKSleepNights, AttachHeartRatesByNightId) {
    const auto utc = calendarIn("UTC");
    const auto nights = HKSleepNights::assembledNights(
        {item("a", 3, watchModel, local(utc, 2023, 11, 13, 23), local(utc, 2023, 11, 14, 6)),
         item("b", 3, watchModel, local(utc, 2023, 11, 14, 23), local(utc, 2023, 11, 15, 6))},
        utc);
    ASSERT_EQ(nights.size(), 2u);
    const auto records = HKSleepNights::attachHeartRates(
        nights, {{{70}, "other"}, {{60, 61}, nights[1].id()}, {{99}, nights[1].id()}});
    ASSERT_EQ(records.size(), 2u);
    EXPECT_FALSE(records[0]->heartRateRange);
    ASSERT_TRUE(records[1]->heartRateRange);
    EXPECT_EQ(records[1]->heartRateRange->hr, (std::vector<double>{60, 61}));
}

} // namespace
