// The report's table entries and texts: the status of a blood-pressure entry through the one
// category rule, values against a norm, the statistics (truncated) against the table (rounded),
// day grouping, joining attributed texts, and the date texts in other locales.

#include "Vitalune/Services/HeartHealthExport/HeartHealthExportService+Rows.hpp"

#include "HeartHealthExportFixture.hpp"

#include "Vitalune/Extensions/Localized.hpp"

#include "UIKit/NSAttributedString.hpp"

#include <cmath>
#include <limits>

namespace heart_health_report_rows_test {

namespace {

using namespace HeartHealthReport;
using Key = NSAttributedString::Key;

using HeartHealthReportRowsTest = HeartHealthExportTest;

// The lookup result is dereferenced unchecked, so the name must be a colour that the app's
// resources hold.
UIColor named(const char* name) {
    return *UIColor::named(name);
}

// Each value has a category of its own and the higher one wins. 100/87 is high normal through its
// diastolic value alone, and 135/70 through its systolic value alone. Low therefore needs both
// values low: 90/60 is still low, while 91/60 and 85/65 are already optimal. Hypertension starts
// at 140 or at 90, as 140/89 and 139/90 show.
TEST_F(HeartHealthReportRowsTest, StatusTakesTheHigherCategoryOfTheTwoValues) {
    struct Case {
        std::int64_t systolic, diastolic;
        const char* key;
        const char* color;
    };
    const Case cases[] = {
        {85, 55, "dashboard_low", "primary_button_blue"},
        {90, 60, "dashboard_low", "primary_button_blue"},
        {91, 60, "dashboard_optimal", "secondary_mint"},
        {85, 65, "dashboard_optimal", "secondary_mint"},
        {119, 80, "dashboard_normal", "secondary_green"},
        {135, 70, "dashboard_high_normal", "secondary_orange"},
        {100, 87, "dashboard_high_normal", "secondary_orange"},
        {135, 82, "dashboard_high_normal", "secondary_orange"},
        {130, 84, "dashboard_high_normal", "secondary_orange"},
        {140, 70, "dashboard_hypertension", "secondary_red"},
        {100, 95, "dashboard_hypertension", "secondary_red"},
        {125, 95, "dashboard_hypertension", "secondary_red"},
        {150, 82, "dashboard_hypertension", "secondary_red"},
        {139, 90, "dashboard_hypertension", "secondary_red"},
        {140, 89, "dashboard_hypertension", "secondary_red"},
        {120, 95, "dashboard_hypertension", "secondary_red"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.systolic) + "/" + std::to_string(c.diastolic));
        const auto text = BloodPressureData{{}, c.systolic, c.diastolic}.statusText();
        EXPECT_EQ(text->string(), localized(c.key));
        // If the lookup fell back to the key for a missing text, both sides of the comparison
        // above would be equal and it would pass; this check would then fail.
        EXPECT_NE(text->string(), c.key);
        NSRange whole;
        const auto color = text->attribute(Key::foregroundColor, 0, &whole);
        ASSERT_TRUE(color);
        EXPECT_EQ(std::get<UIColor>(*color), named(c.color));
        // The colour has to cover the text from start to end, not just its first character.
        EXPECT_EQ(whole.length, text->length());
        const auto font = text->attribute<UIFont>(Key::font, 0);
        ASSERT_TRUE(font);
        EXPECT_EQ(font->fontName(), "SFProDisplay-Bold");
        EXPECT_EQ(font->pointSize(), 7);
    }
}

// The value is rounded first and then compared, and it is inside only if it lies strictly between
// the bounds. With the norm 54-84, 54.4 becomes 54 and is outside, while 54.5 becomes 55 and is
// inside. The norm 0-0 stands for none and marks nothing. Not a number is printed as 0, which is
// below 49 and so outside.
TEST_F(HeartHealthReportRowsTest, ValuesOnTheNormsBoundsAreOutside) {
    struct Case {
        double value;
        NormRange norm;
        const char* text;
        bool outside;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {54, {54, 84}, "54", true},    {84, {54, 84}, "84", true},   {55, {54, 84}, "55", false},
        {83, {54, 84}, "83", false},   {54.4, {54, 84}, "54", true}, {54.5, {54, 84}, "55", false},
        {71.6, {49, 81}, "72", false}, {70, {0, 0}, "70", false},     {nan, {49, 81}, "0", true},
        {83.5, {54, 84}, "84", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Heart rate and HRV follow the same rule, so each case runs through both texts, with the
        // value that isn't under test left at 0.
        for (const auto& text : {HeartRateData{{}, c.value, 0}.bpmText(c.norm),
                                 HeartRateData{{}, 0, c.value}.hrvText(c.norm)}) {
            EXPECT_EQ(text->string(), c.text);
            const auto font = text->attribute<UIFont>(Key::font, 0);
            ASSERT_TRUE(font);
            EXPECT_EQ(font->fontName(), c.outside ? "SFProDisplay-Bold" : "SFProDisplay-Regular");
            EXPECT_EQ(font->pointSize(), 7);
            const auto color = text->attribute<UIColor>(Key::foregroundColor, 0);
            // A value inside the norm carries no colour attribute at all, rather than an explicit
            // default colour.
            EXPECT_EQ(color.has_value(), c.outside);
            if (color) {
                EXPECT_EQ(*color, named("secondary_red"));
            }
        }
    }
}

TEST_F(HeartHealthReportRowsTest, StatisticsTruncateWhileTheTableRounds) {
    const auto rates = WholeValueStatistics::of({72.4, 71.6});
    EXPECT_EQ(rates.minimum(), 71);
    EXPECT_EQ(rates.maximum(), 72);
    EXPECT_EQ(rates.average(), 71); // (71 + 72) / 2 truncated
    EXPECT_EQ((HeartRateData{{}, 71.6, 0}.bpmText({0, 100})->string()), "72");
    EXPECT_EQ((HeartRateData{{}, 72.4, 0}.bpmText({0, 100})->string()), "72");
    EXPECT_EQ(WholeValueStatistics::of({60.9, 70.9, 80.9}).average(), 70);
    // The sum, 4294966000, is beyond a 32-bit int, so it has to be added up in a wider type even
    // though the average fits.
    EXPECT_EQ(WholeValueStatistics::of({2147483000.0, 2147483000.0}).average(), 2147483000);

    // All three results are entries that really occur, never a systolic value from one joined with
    // a diastolic value from another. Entries are ordered by systolic and then by diastolic value,
    // and the average is the middle one, the upper of the two when there are two: 130/85 for
    // 110/70 and 130/85.
    struct Case {
        const char* name;
        std::vector<std::pair<std::int64_t, std::int64_t>> entries;
        std::pair<std::int64_t, std::int64_t> average, minimum, maximum;
    };
    const Case cases[] = {
        {"one entry", {{120, 80}}, {120, 80}, {120, 80}, {120, 80}},
        {"two, upper middle", {{130, 85}, {110, 70}}, {130, 85}, {110, 70}, {130, 85}},
        {"by systolic", {{140, 70}, {120, 95}}, {140, 70}, {120, 95}, {140, 70}},
        {"three, the middle", {{150, 90}, {110, 70}, {120, 85}}, {120, 85}, {110, 70}, {150, 90}},
        {"equal systolic by diastolic",
         {{120, 90}, {120, 70}, {120, 80}},
         {120, 80},
         {120, 70},
         {120, 90}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BloodPressureData> entries;
        for (const auto& [s, d] : c.entries)
            entries.push_back({{}, s, d});
        const auto statistics = BloodPressureStatistics::of(entries);
        // Compares the two values only, as the entries here have no meaningful date.
        const auto pair = [](const BloodPressureData& e) {
            return std::make_pair(e.systolic, e.diastolic);
        };
        EXPECT_EQ(pair(statistics.average()), c.average);
        EXPECT_EQ(pair(statistics.minimum()), c.minimum);
        EXPECT_EQ(pair(statistics.maximum()), c.maximum);
    }
}

// The entries at 23:59 on Dec 2 and 00:01 on Dec 3 are two minutes apart and still belong to
// different days. Within a day the input order stays: 61 from 23:59 comes before 64 from 7:00, so
// entries that should read in time order must arrive in that order.
TEST_F(HeartHealthReportRowsTest, DaysAreGroupedAscendingKeepingTheOrderWithinADay) {
    const std::vector<HeartRateData> entries = {{at(3, 10), 60, 1},
                                                {at(1, 23 + 59.0 / 60), 61, 2},
                                                {at(2, 0 + 1.0 / 60), 62, 3},
                                                {at(3, 8), 63, 4},
                                                {at(1, 7), 64, 5}};
    const auto days = groupedByDay(entries);
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[0].date, at(1, 0));
    EXPECT_EQ(days[1].date, at(2, 0));
    EXPECT_EQ(days[2].date, at(3, 0));
    ASSERT_EQ(days[0].entries.size(), 2u);
    EXPECT_EQ(days[0].entries[0].bpm, 61);
    EXPECT_EQ(days[0].entries[1].bpm, 64);
    ASSERT_EQ(days[2].entries.size(), 2u);
    EXPECT_EQ(days[2].entries[0].bpm, 60);
    EXPECT_EQ(days[2].entries[1].bpm, 63);

    // In a zone with a daylight-saving change inside the period the days still start at midnight.
    Foundation::TimeZone::setCurrent(*Foundation::TimeZone::make("Europe/Berlin"));
    // Oct 18 and Oct 28, on either side of the change on Oct 25. They are passed with the later
    // one first, so the days have to be sorted here too.
    const Foundation::Date before{814000000}, after{814000000 + 10 * day};
    const auto berlin =
        groupedByDay(std::vector<BloodPressureData>{{after, 120, 80}, {before, 110, 70}});
    ASSERT_EQ(berlin.size(), 2u);
    // Local midnights on either side of the change back to winter time: ten days and an hour.
    EXPECT_EQ(berlin[1].date.timeIntervalSince(berlin[0].date), 10 * day + 3600);
}

// In "72\n\n65" the break at index 2 follows the red text and is red. The one at index 3 follows
// the empty text, which has no attributes to hand on, so it has none.
TEST_F(HeartHealthReportRowsTest, JoiningGivesEachSeparatorTheAttributesOfTheTextBefore) {
    // An empty list gives an empty text and not null, so callers can use the result without a
    // check.
    EXPECT_EQ(joined({}, "\n")->length(), 0u);
    const auto red = NSAttributedString::make("72", {{Key::foregroundColor, UIColor::redColor()}});
    const auto plain = NSAttributedString::make("65");
    const auto empty = NSAttributedString::make("");
    const auto text = joined({red, empty, plain}, "\n");
    EXPECT_EQ(text->string(), "72\n\n65");
    EXPECT_EQ(text->attribute<UIColor>(Key::foregroundColor, 2), UIColor::redColor());
    EXPECT_FALSE(text->attribute(Key::foregroundColor, 3)); // after the empty one
    EXPECT_FALSE(text->attribute(Key::foregroundColor, 4));
    EXPECT_EQ(joined({red}, ", ")->string(), "72");
}

// The text must survive a round trip in each locale, because reportDate reads back what
// reportDateText wrote with that locale's month names.
TEST_F(HeartHealthReportRowsTest, DateTextsReadBackInOtherLocales) {
    struct Case {
        const char* locale;
        const char* dec14;
    };
    const Case cases[] = {{"en_US", "Dec 14, 2026"},
                          {"fr_FR", "Déc. 14, 2026"},
                          {"de_DE", "Dez. 14, 2026"},
                          {"ru_RU", "Дек. 14, 2026"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        Foundation::Locale::setCurrent(Foundation::Locale(c.locale));
        EXPECT_EQ(reportDateText(at(13, 12)), c.dec14);
        // Steps of 31 days from Jan 1 reach each month of 2026 once, up to Dec 8, so all twelve
        // month names are read back.
        for (int d = 0; d < 365; d += 31) {
            const auto start = at(d - 334, 0);
            // Five hours are added before formatting, but the expected result is the start of the
            // day: the text holds no time, so reading it gives midnight.
            const auto text = reportDateText({start.timeIntervalSinceReferenceDate + 5 * 3600});
            EXPECT_EQ(reportDate(text), start) << text;
        }
    }
    // A day that doesn't exist gives no date; it must not roll over into January.
    EXPECT_FALSE(reportDate("Dec 32, 2026"));
    EXPECT_FALSE(reportDate(""));
}

// The value needn't be whole itself, as 72.4 shows; it must only be convertible to int. Converting
// a double that is not finite or out of range is undefined in C++, so this check has to come
// before the conversion. Both 3e9 and -3e9 lie beyond the limits of about 2.147e9.
TEST_F(HeartHealthReportRowsTest, OnlyFiniteValuesInTheRangeOfIntAreWholeNumberValues) {
    EXPECT_TRUE(isWholeNumberValue(72.4));
    EXPECT_TRUE(isWholeNumberValue(-3));
    EXPECT_FALSE(isWholeNumberValue(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(isWholeNumberValue(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(isWholeNumberValue(3e9));
    EXPECT_FALSE(isWholeNumberValue(-3e9));
}

} // namespace

} // namespace heart_health_report_rows_test
