// Every interpreter's grading tables, written out here row by row: each bound is probed at the
// bound itself, one representable step below and one above, and with a value that is not a number,
// so that moving any bound, swapping two rows or changing a key or colour fails.

#include "HealthMonitor/Service/HMHealthMonitor+Localization.hpp"
#include "HealthMonitor/Service/HMHealthMonitor+Private+InterpreterService.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/TimeZone.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace InterpreterTablesTest {

using namespace HMHealthMonitor;
using Private::InterpreterService;
using Gender = Profile::Gender;
using Type = InterpretationType;

// NaN compares false with any number, so a grader made of `value <= bound` tests falls through to
// its last row. The tables below expect exactly that, except where they pass `nanRow`.
const double notANumber = std::numeric_limits<double>::quiet_NaN();
const double infinity = std::numeric_limits<double>::infinity();

// The result is dereferenced without a check, so pass only text that colorFromHexString can read.
// The colours below are built during static initialisation, before a test's SetUp has launched the
// process.
UIColor fromHex(const char* text) { return *colorFromHexString(text); }
const UIColor hexGreen = fromHex("#37B155");
const UIColor hexOrange = fromHex("#F2910C");
const UIColor hexRed = fromHex("#F25568");
const UIColor systemRed = UIColor::redColor();
const UIColor systemGreen = UIColor::greenColor();
const UIColor systemYellow = UIColor::yellowColor();

// Each test gets its own process launch and termination, so nothing a test does may rely on an
// earlier test having run.
class InterpreterTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come first: the resource path set below is taken from Process::current().
        Foundation::Process::launch();
        // The summary tests build dates as plain seconds, hour × 3600, and expect that very hour
        // back. Another zone would shift the hour and with it the expected morning, day, evening
        // or night.
        Foundation::TimeZone::setCurrent(Foundation::TimeZone::utc());
        // No strings table: every text reads as its key.
        Foundation::Bundle::main()->setResourcePath(Foundation::Process::current().sandboxRoot());
    }
    void TearDown() override { Foundation::Process::terminate(); }
};

// A band row: values up to `bound` (inclusive) get `key` in `color`. The last row's bound is
// not read: it takes the rest.
struct BandRow {
    // Bounds must rise strictly from row to row, with more than one probe step between neighbours.
    // Otherwise the probe just above one bound would already belong to a later row than the one
    // expected.
    double bound;
    // The pointer is not owned: the text behind it must outlive the check. Literals do; the
    // heart-rate test has to keep its built strings alive itself.
    const char* key;
    // Checked apart from the key because rows may share one of the two. The first two stress rows
    // are both green, while the first two pNN50 rows have the same key in red and orange.
    UIColor color;
};
// A text row, graded the same way.
struct TextRow {
    double bound;
    // An empty string is a real expectation: the interpreter gives no text in that row.
    const char* key;
};

using Setter = std::function<void(HMHealthVariability&, double)>;

// `row` is the index of the table row that must answer for `value`.
struct Probe {
    double value;
    std::size_t row;
};

// Each bound, one step below and one above it (the next representable doubles unless `step` is
// given), and NaN (in the last row unless `nanRow` says otherwise).
std::vector<Probe> probesOf(const std::vector<double>& bounds, std::size_t nanRow,
                            double step = 0) {
    // n bounds give 3n + 1 probes. For {60, 80, 90}, the value just under 60 and 60 itself expect
    // row 0, the value just over 60 expects row 1, and so on up to just over 90 in row 3, with NaN
    // as the tenth probe.
    std::vector<Probe> probes;
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        const double b = bounds[i];
        probes.push_back({step > 0 ? b - step : std::nextafter(b, -infinity), i});
        probes.push_back({b, i});
        // The row index may reach bounds.size(), which is the last row, the one without a bound of
        // its own.
        probes.push_back({step > 0 ? b + step : std::nextafter(b, infinity), i + 1});
    }
    // With no bounds this is the only probe, so a one-row table is checked with NaN alone.
    probes.push_back({notANumber, nanRow});
    return probes;
}

// Starts from a fresh default record each time, so a probe carries nothing over from the one
// before. Fields that the setter leaves alone keep their defaults, and a grader that reads a
// second field sees the default there.
HMHealthVariability recordWith(const Setter& set, double value) {
    HMHealthVariability item;
    set(item, value);
    return item;
}

// Filled by position in the tests, so the order of the fields matters: type, setter, profile,
// settings, step. Leaving out the tail gives a man of 30 with a limit of 15000.
struct Grading {
    Type type;
    Setter set;
    Profile profile{30, Gender::male};
    HMMediaSourceSettings settings{15000};
    double step = 0; // of the probes around each bound; 0: the next representable double
};

// `rows` needs at least one entry, since the last one answers for whatever lies above the bounds.
void checkBands(const Grading& g, const std::vector<BandRow>& rows,
                std::optional<std::size_t> nanRow = std::nullopt) {
    std::vector<double> bounds;
    // Written as `i + 1 < size` so that the last row is skipped without subtracting from an
    // unsigned size.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        bounds.push_back(rows[i].bound);
    const auto& interpreter = InterpreterService().interpret(g.type);
    for (const auto& probe : probesOf(bounds, nanRow.value_or(rows.size() - 1), g.step)) {
        // Message prints doubles with enough digits to tell the three probes around one bound
        // apart in a failure report.
        SCOPED_TRACE(::testing::Message() << "band of " << probe.value);
        const auto [band, color] =
            interpreter.range(recordWith(g.set, probe.value), g.profile, g.settings);
        EXPECT_EQ(band, rows[probe.row].key);
        EXPECT_EQ(color, rows[probe.row].color);
    }
}

// Kept separate from checkBands because an interpreter's texts often have other bounds, another
// number of rows, or even another source field than its bands.
void checkTexts(const Grading& g, const std::vector<TextRow>& rows,
                std::optional<std::size_t> nanRow = std::nullopt) {
    std::vector<double> bounds;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        bounds.push_back(rows[i].bound);
    const auto& interpreter = InterpreterService().interpret(g.type);
    for (const auto& probe : probesOf(bounds, nanRow.value_or(rows.size() - 1), g.step)) {
        SCOPED_TRACE(::testing::Message() << "text of " << probe.value);
        EXPECT_EQ(interpreter.interpretation(recordWith(g.set, probe.value), g.profile, g.settings),
                  rows[probe.row].key);
    }
}

// If a row is added below one that still has this bound, the probes made from it are NaN as well
// and are expected in two different rows, so the slip shows up as a failure when those rows
// differ.
const double rest = notANumber; // the bound of a last row, never read

TEST_F(InterpreterTablesTest, Stress) {
    // The band comes from the stress score in `bio`; the text further down comes from another
    // field, so each needs its own Grading.
    const Grading score{Type::stress, [](auto& r, double v) { r.bio.stress = v; }};
    checkBands(score, {{40, "stress_relaxed", hexGreen},
                       {60, "stress_normal", hexGreen},
                       {75, "stress_medium", hexOrange},
                       {80, "stress_above_average", hexOrange},
                       {90, "stress_high", hexOrange},
                       {rest, "stress_very_high", hexRed}});
    const Grading index{Type::stress, [](auto& r, double v) { r.geometric.stressIndex = v; }};
    // The number in a key is not always a bound. The last key says 2000, but anything above 800
    // already gets it.
    checkTexts(index, {{10, "stress_index10"},
                       {20, "stress_index20"},
                       {120, "stress_index120"},
                       {200, "stress_index200"},
                       {250, "stress_index250"},
                       {400, "stress_index400"},
                       {500, "stress_index500"},
                       {600, "stress_index600"},
                       {800, "stress_index800"},
                       {rest, "stress_index2000"}});
}

// Two of the energy bounds move with the settings: the limit itself and the limit plus 3000. A
// limit of 15000 gives 15000 and 18000, and a limit of 1500 puts the upper one at 4500.
TEST_F(InterpreterTablesTest, EnergyWithTheLimitAboveAndBelowTheFixedBounds) {
    const Setter total = [](auto& r, double v) { r.spectral.frequency.absolute.total = v; };
    // Not const, because the second half of the test swaps in a lower limit and keeps the rest.
    Grading g{Type::energy, total, {30, Gender::male}, {15000}};
    checkBands(g, {{300, "energy_not_enough", hexRed},
                   {1000, "energy_reduced", hexOrange},
                   {2000, "energy_good", hexGreen},
                   {15000, "energy_great", hexGreen},
                   {18000, "energy_surge", hexRed},
                   {rest, "energy_critical", hexRed}});
    // The same bounds as the bands, limit included: the key ending in 3500 covers everything above
    // 2000 up to 15000.
    checkTexts(g, {{300, "energy_index300"},
                   {1000, "energy_index1000"},
                   {2000, "energy_index2000"},
                   {15000, "energy_index3500"},
                   {18000, "energy_index10000"},
                   {rest, "energy_index20000"}});
    // A limit below 2000: the fixed bounds go first and the limit's own row cannot be reached.
    g.settings = {1500};
    // With a limit of 1500, a value of 1600 is over the limit but still meets the fixed 2000 bound
    // first and reads as good. Just above 2000 it jumps straight to surge, so "energy_great" has
    // no row here.
    checkBands(g, {{300, "energy_not_enough", hexRed},
                   {1000, "energy_reduced", hexOrange},
                   {2000, "energy_good", hexGreen},
                   {4500, "energy_surge", hexRed},
                   {rest, "energy_critical", hexRed}});
    // The texts lose the matching row, "energy_index3500", for the same reason.
    checkTexts(g, {{300, "energy_index300"},
                   {1000, "energy_index1000"},
                   {2000, "energy_index2000"},
                   {4500, "energy_index10000"},
                   {rest, "energy_index20000"}});
}

TEST_F(InterpreterTablesTest, Tension) {
    // Band and text read the same field and share their four bounds, so one Grading serves both
    // checks.
    const Grading g{Type::tension, [](auto& r, double v) { r.spectral.pars = v; }};
    checkBands(g, {{2, "tension_normal", hexGreen},
                   {4, "tension_moderate", hexOrange},
                   {6, "tension_expressed", hexOrange},
                   {8, "tension_surge", hexRed},
                   {rest, "tension_exhaustion", hexRed}});
    checkTexts(g, {{2, "tension_index2"},
                   {4, "tension_index4"},
                   {6, "tension_index6"},
                   {8, "tension_index8"},
                   {rest, "tension_index10"}});
}

TEST_F(InterpreterTablesTest, Balances) {
    // The band is graded by the health score and the text by the LF/HF ratio, so the two can move
    // independently of each other in one record.
    checkBands({Type::healthBalance, [](auto& r, double v) { r.bio.balance.health = v; }},
               {{30, "health_balance_reduced", hexRed},
                {50, "health_balance_mobilized", hexOrange},
                {70, "health_balance_normal", hexOrange},
                {rest, "health_balance_great", hexGreen}});
    checkTexts({Type::healthBalance, [](auto& r, double v) { r.bio.balance.lfhfRatio = v; }},
               {{0.3, "health_balance_index03"},
                {0.7, "health_balance_index07"},
                {2, "health_balance_index2"},
                {8, "health_balance_index8"},
                {rest, "health_balance_index14"}});
    const Grading harmony{Type::harmony, [](auto& r, double v) { r.bio.balance.harmony = v; }};
    // The bounds 10 and 90 change the band only. A harmony of 5 and one of 20 differ in key and
    // colour but share the text "harmony_out_of_sync".
    checkBands(harmony, {{10, "harmony_very_low", hexRed},
                         {30, "harmony_low", hexOrange},
                         {70, "harmony_below_normal", hexOrange},
                         {90, "harmony_normal", hexGreen},
                         {rest, "harmony_great", hexGreen}});
    checkTexts(harmony, {{30, "harmony_out_of_sync"},
                         {70, "harmony_relatively_sync"},
                         {rest, "harmony_sync"}});
    const Grading brainBody{Type::brainBodySynthesis,
                            [](auto& r, double v) { r.bio.balance.brainBody = v; }};
    checkBands(brainBody, {{30, "brain_body_synthesis_low", hexRed},
                           {70, "brain_body_synthesis_medium", hexOrange},
                           {rest, "brain_body_synthesis_good", hexGreen}});
    // One text whatever the value, so there are no bounds to probe.
    checkTexts(brainBody, {{rest, "brain_body_synthesis_interpretation"}});
}

// The heart-rate table: per gender and age band, the eight upper bounds from `low` to `promoted`.
struct HeartRateRow {
    Gender gender;
    // Both edges of the age band, so that a shifted age limit fails. The youngest band also takes
    // zero and a negative age, which must grade like 25.
    std::vector<std::int64_t> ages;
    // Eight bounds separate nine states. The ninth, "high", has no bound and is given `rest` when
    // the rows are built.
    double bounds[8];
    // Written out rather than computed from `bounds`. It mostly runs from the first bound to one
    // below the seventh, as in 49 and 82 giving "49 - 81", but the women from 66 up have 84 in
    // both places.
    const char* normalRange;
};

TEST_F(InterpreterTablesTest, HeartRateByGenderAndAge) {
    const HeartRateRow rows[] = {
        {Gender::male, {-5, 0, 25}, {49, 56, 62, 66, 70, 74, 82, 100}, "49 - 81"},
        {Gender::male, {26, 35}, {49, 55, 62, 66, 71, 75, 82, 100}, "49 - 81"},
        {Gender::male, {36, 45}, {50, 57, 63, 67, 71, 76, 83, 100}, "50 - 82"},
        {Gender::male, {46, 55}, {50, 58, 64, 68, 72, 77, 84, 100}, "50 - 83"},
        {Gender::male, {56, 65}, {51, 57, 62, 68, 72, 76, 82, 100}, "51 - 81"},
        {Gender::male, {66, 120}, {50, 56, 62, 66, 70, 74, 80, 100}, "50 - 79"},
        {Gender::female, {-5, 0, 25}, {54, 61, 66, 70, 74, 79, 85, 100}, "54 - 84"},
        {Gender::female, {26, 35}, {54, 60, 65, 69, 73, 77, 83, 100}, "54 - 82"},
        {Gender::female, {36, 45}, {54, 60, 65, 70, 74, 79, 85, 100}, "54 - 84"},
        {Gender::female, {46, 55}, {54, 61, 66, 70, 74, 78, 84, 100}, "54 - 83"},
        {Gender::female, {56, 65}, {54, 60, 65, 69, 74, 78, 84, 100}, "54 - 83"},
        {Gender::female, {66, 120}, {54, 60, 65, 69, 73, 77, 84, 100}, "54 - 84"},
    };
    // Matched by index with `bounds`, `colors` and `texts`: entry i describes values above bound i
    // - 1 and up to bound i, so the arrays must be reordered together.
    const char* const states[] = {"low",           "below_normal",  "excellent",
                                  "normal",        "better_average", "average",
                                  "below_average", "promoted",       "high"};
    const UIColor colors[] = {hexRed,   hexGreen, hexGreen,  hexGreen, hexGreen,
                              hexGreen, hexGreen, hexOrange, hexRed};
    // Coarser than the states: five of them share the text "normal". For a man of 25, a mean of 72
    // lies above 70 and within 74, which is index 5: state "average", green, text "normal".
    const char* const texts[] = {"low",    "below_normal", "normal",   "normal", "normal",
                                 "normal", "normal",       "promoted", "high"};
    const Setter mean = [](auto& r, double v) { r.bpm.mean = v; };
    for (const auto& row : rows) {
        for (const auto age : row.ages) {
            SCOPED_TRACE(::testing::Message()
                         << (row.gender == Gender::male ? "man" : "woman") << " of " << age);
            // The settings and the step are left at their defaults.
            const Grading g{Type::bpm, mean, {age, row.gender}};
            std::vector<BandRow> bands;
            std::vector<TextRow> textRows;
            for (std::size_t i = 0; i < 9; ++i) {
                const double bound = i < 8 ? row.bounds[i] : rest;
                // The key stays null for now and is filled in once the strings it points to have
                // settled.
                bands.push_back({bound, nullptr, colors[i]});
                textRows.push_back({bound, nullptr});
            }
            std::vector<std::string> bandKeys, textKeys;
            // The strings are all built before any pointer to them is taken. A growing vector
            // moves its elements, and a short string may hold its characters inside the object, so
            // a c_str() taken in this loop could be left dangling.
            for (std::size_t i = 0; i < 9; ++i) {
                bandKeys.push_back(std::string("bpm_state_") + states[i]);
                textKeys.push_back(std::string("bpm_interpretation_") + texts[i]);
            }
            // From here on neither string vector may change, because the rows point into them
            // until both checks are done.
            for (std::size_t i = 0; i < 9; ++i) {
                bands[i].key = bandKeys[i].c_str();
                textRows[i].key = textKeys[i].c_str();
            }
            checkBands(g, bands);
            checkTexts(g, textRows);
            // The caption and the unit appear as their bare keys, with only the range itself as
            // readable text.
            EXPECT_EQ(InterpreterService::BPM::standardRange({age, row.gender}),
                      std::string("bpm_standard_range ") + row.normalRange + " bpm_unit");
        }
    }
}

// The RMSSD norm by gender and age band, with its range (lower, upper).
struct NormRow {
    std::vector<std::int64_t> ages;
    // In these rows the upper value is the norm rounded up, and the lower one is 22% of the norm
    // rounded down: 86.5 gives 87, and 19.03 gives 19. Keep the three in step when a norm is
    // edited.
    double maleNorm, maleLower, maleUpper, femaleNorm, femaleLower, femaleUpper;
};

// Shared by the HRV and the RMSSD tests. Unlike the heart-rate table, it splits the oldest group
// at 75.
const NormRow normRows[] = {
    {{-1, 0, 25}, 86.5, 19, 87, 68.7, 15, 69}, {{26, 35}, 66, 14, 66, 55.7, 12, 56},
    {{36, 45}, 50.4, 11, 51, 45.6, 10, 46},    {{46, 55}, 39.6, 8, 40, 41.7, 9, 42},
    {{56, 65}, 32.1, 7, 33, 32.5, 7, 33},      {{66, 75}, 30.6, 6, 31, 24.8, 5, 25},
    {{76, 120}, 33.1, 7, 34, 25.5, 5, 26},
};

TEST_F(InterpreterTablesTest, HrvNormsAndScoreBands) {
    for (const auto& row : normRows) {
        for (const auto age : row.ages) {
            SCOPED_TRACE(age);
            using HRV = InterpreterService::HRV;
            // Compared exactly, with no tolerance, so the norm must be the very same literal.
            EXPECT_EQ(HRV::ageNormHrv({age, Gender::male}), row.maleNorm);
            EXPECT_EQ(HRV::ageNormHrv({age, Gender::female}), row.femaleNorm);
            EXPECT_EQ(HRV::hrvNormRange({age, Gender::male}),
                      std::make_pair(row.maleLower, row.maleUpper));
            EXPECT_EQ(HRV::hrvNormRange({age, Gender::female}),
                      std::make_pair(row.femaleLower, row.femaleUpper));
        }
    }
    // A man of 50 has the upper norm 40, so an RMSSD of 0.4 × p ms gives the score p (exactly at
    // the bounds); the probes step a millionth of a point either side.
    const Grading g{Type::hrv,
                    [](auto& r, double score) { r.statistical.rmssd = score * 40 / 100; },
                    {50, Gender::male},
                    {15000},
                    1e-6};
    // The setter turns a score into milliseconds and the interpreter turns it back, and both
    // round. A step of one representable double could vanish on the way, which is why this Grading
    // sets a larger one. At the bound 75 the record holds 30 ms.
    checkBands(g, {{10, "hrv_veryLow", hexRed},
                   {30, "hrv_low", hexOrange},
                   {75, "hrv_medium", hexOrange},
                   {rest, "hrv_high", hexGreen}});
    const auto& hrv = InterpreterService().interpret(Type::hrv);
    // The values that bands cannot show: the printed percentage is kept within 0 and 100, so -3 ms
    // gives "0%" and 400 ms gives "100%". One millisecond is 2.5% of 40 and prints as "3%". NaN
    // prints "0%", yet its band is the last one, "hrv_high".
    const struct {
        double rmssd;
        const char* text;
        const char* band;
    } scores[] = {{-3, "0%", "hrv_veryLow"},  {0, "0%", "hrv_veryLow"},
                  {1, "3%", "hrv_veryLow"},   {4, "10%", "hrv_veryLow"},
                  {30, "75%", "hrv_medium"},  {40, "100%", "hrv_high"},
                  {400, "100%", "hrv_high"},  {infinity, "100%", "hrv_high"},
                  {notANumber, "0%", "hrv_high"}};
    for (const auto& s : scores) {
        SCOPED_TRACE(s.rmssd);
        HMHealthVariability item;
        item.statistical.rmssd = s.rmssd;
        // The age of 50 is what makes 40 ms equal to 100%. With another profile the expected texts
        // would not hold.
        EXPECT_EQ(hrv.interpretation(item, {50, Gender::male}, {15000}), s.text);
        EXPECT_EQ(hrv.range(item, {50, Gender::male}, {15000}).first, s.band);
    }
}

TEST_F(InterpreterTablesTest, RmssdAgainstTheNormRange) {
    const Setter rmssd = [](auto& r, double v) { r.statistical.rmssd = v; };
    for (const auto& row : normRows) {
        for (const auto gender : {Gender::male, Gender::female}) {
            const double lower = gender == Gender::male ? row.maleLower : row.femaleLower;
            const double upper = gender == Gender::male ? row.maleUpper : row.femaleUpper;
            // One age per band is enough here, 25 for the first row, because the HRV test walks
            // through the other ages of the same table.
            const auto age = row.ages.back();
            SCOPED_TRACE(::testing::Message() << age << (gender == Gender::male ? " m" : " f"));
            const Grading g{Type::rmssd, rmssd, {age, gender}};
            // The first bound is half the lower norm and is not rounded. For a man of 25 the
            // bounds are 9.5, 19 and 87.
            checkBands(g, {{0.5 * lower, "rmssd_over", hexRed},
                           {lower, "rmssd_tension", hexOrange},
                           {upper, "rmssd_balance", hexGreen},
                           {rest, "rmssd_above_normal", hexOrange}});
            // The texts have no step at half the lower norm. The record's total power is left at
            // its default here, and that must give the plain texts, not the sport ones.
            checkTexts(g, {{lower, "rmssd_min"}, {upper, "rmssd_good"}, {rest, "rmssd_very_good"}});
            // Both ends of the total power range that selects the sport texts, and a value inside
            // it. The ends count as inside.
            for (const double total : {1000.0, 2000.0, 3500.0}) {
                const Grading athletic{Type::rmssd,
                                       [total](auto& r, double v) {
                                           r.statistical.rmssd = v;
                                           r.spectral.frequency.absolute.total = total;
                                       },
                                       {age, gender}};
                // Only the texts from the lower norm upwards change. Below it an athletic record
                // still reads "rmssd_min".
                checkTexts(athletic, {{lower, "rmssd_min"},
                                      {upper, "rmssd_good_sport"},
                                      {rest, "rmssd_very_goodSport"}});
            }
            // The nearest doubles outside 1000 to 3500, and NaN: each must fall back to the plain
            // texts.
            for (const double total : {std::nextafter(1000.0, 0.0), std::nextafter(3500.0, 4000.0),
                                       notANumber}) {
                const Grading notAthletic{Type::rmssd,
                                          [total](auto& r, double v) {
                                              r.statistical.rmssd = v;
                                              r.spectral.frequency.absolute.total = total;
                                          },
                                          {age, gender}};
                checkTexts(notAthletic,
                           {{lower, "rmssd_min"}, {upper, "rmssd_good"}, {rest, "rmssd_very_good"}});
            }
        }
    }
    // Bounds print with one decimal, and the unit follows with no space, unlike the heart-rate
    // range above.
    EXPECT_EQ(InterpreterService::RMSSD::standardRange({30, Gender::male}),
              "rmssd_standard_range 14.0 - 66.0rmssd_unit");
    EXPECT_EQ(InterpreterService::RMSSD::standardRange({40, Gender::female}),
              "rmssd_standard_range 10.0 - 46.0rmssd_unit");
}

TEST_F(InterpreterTablesTest, AverageIntervalAgainstTheRestingPulseNorm) {
    struct PulseRow {
        std::vector<std::int64_t> ages;
        // The same limits as the `normalRange` texts of the heart-rate table, here as numbers. A
        // change to the resting norm has to be made in both places.
        int maleLowest, maleHighest, femaleLowest, femaleHighest;
    };
    const PulseRow rows[] = {{{-2, 0, 25}, 49, 81, 54, 84}, {{26, 35}, 49, 81, 54, 82},
                             {{36, 45}, 50, 82, 54, 84},    {{46, 55}, 50, 83, 54, 83},
                             {{56, 65}, 51, 81, 54, 83},    {{66, 99}, 50, 79, 54, 84}};
    for (const auto& row : rows) {
        for (const auto age : row.ages) {
            for (const auto gender : {Gender::male, Gender::female}) {
                const bool male = gender == Gender::male;
                SCOPED_TRACE(::testing::Message() << age << (male ? " m" : " f"));
                const int lowest = male ? row.maleLowest : row.femaleLowest;
                const int highest = male ? row.maleHighest : row.femaleHighest;
                EXPECT_EQ(InterpreterService::AVRR::normalBpmRange({age, gender}),
                          std::make_pair(lowest, highest));
                // Interval in milliseconds = 60000 / beats per minute, so the order flips: the
                // highest pulse gives the lower bound. For a man of 25, 81 beats give about 740.7
                // ms and 49 beats about 1224.5 ms. The probes sit one double away, so the
                // interpreter must arrive at exactly the same quotient.
                const double lower = 60000.0 / highest, upper = 60000.0 / lowest;
                const Grading g{Type::avrr, [](auto& r, double v) { r.statistical.avrr = v; },
                                {age, gender}};
                // Too short and too long share one key and colour; only the text tells the two
                // sides apart.
                checkBands(g, {{lower, "avrr_surge", hexOrange},
                               {upper, "avrr_balance", hexGreen},
                               {rest, "avrr_surge", hexOrange}});
                checkTexts(g, {{lower, "avrr_low"}, {upper, "avrr_normal"}, {rest, "avrr_high"}});
            }
        }
    }
}

TEST_F(InterpreterTablesTest, SdnnPnn50AndCv) {
    const Grading sdnn{Type::sdnn, [](auto& r, double v) { r.statistical.sdnn = v; }};
    checkBands(sdnn, {{15, "sdnn_over", hexRed},
                      {30, "sdnn_tension", hexOrange},
                      {100, "sdnn_balance", hexGreen},
                      {rest, "sdnn_above_normal", hexOrange}});
    // The first two rows have the same text, so the bound at 15 shows only in the band. It is
    // still probed, to catch a text that starts to differ there.
    checkTexts(sdnn, {{15, "sdnn_low"}, {30, "sdnn_low"}, {100, "sdnn_good"}, {rest, "sdnn_great"}});
    // The range must not depend on age: a child, an adult and an old person get the same one.
    for (const std::int64_t age : {5, 30, 90})
        EXPECT_EQ(InterpreterService::SDNN::standardRange({age, Gender::female}),
                  "sdnn_standard_range 30.0 - 100.0sdnn_unit");

    // Zero, negative and NaN share the first row.
    const Grading pnn50{Type::pnn50, [](auto& r, double v) { r.statistical.pnn50 = v; }};
    // The trailing 0 sends NaN to the first row, so the interpreter cannot simply let it fall
    // through to the last. The first two rows share their key, and the bound at 0 is visible only
    // as red turning to orange.
    checkBands(pnn50,
               {{0, "pnn50_over_stressed", hexRed},
                {3, "pnn50_over_stressed", hexOrange},
                {40, "pnn50_moderate", hexGreen},
                {70, "pnn50_relax", hexOrange},
                {rest, "pnn50_not_stable", hexRed}},
               0);
    // At zero or below there is no text at all, and NaN is expected to behave the same.
    checkTexts(pnn50,
               {{0, ""},
                {3, "pnn50_index3"},
                {40, "pnn50_index40"},
                {70, "pnn50_index70"},
                {rest, "pnn50_index_other"}},
               0);

    const Grading cv{Type::cv, [](auto& r, double v) { r.statistical.cv = v; }};
    checkBands(cv, {{4.75, "cv_low", hexOrange},
                    {7.23, "cv_normal", hexGreen},
                    {rest, "cv_high", hexRed}});
    // No text for this measure; the empty string is checked with NaN only.
    checkTexts(cv, {{rest, ""}});
}

TEST_F(InterpreterTablesTest, RespiratoryRateByAge) {
    struct AgeRow {
        // Both edges of each age band, with zero and a negative age counted in the first.
        std::vector<std::int64_t> ages;
        double lower, upper;
        const char* standard;
    };
    const AgeRow rows[] = {{{-1, 0, 1}, 30, 60, "30.0 - 60.0"}, {{2, 3}, 24, 40, "24.0 - 40.0"},
                           {{4, 6}, 22, 34, "22.0 - 34.0"},     {{7, 12}, 18, 30, "18.0 - 30.0"},
                           {{13, 18}, 12, 16, "12.0 - 16.0"},   {{19, 80}, 12, 20, "12.0 - 20.0"}};
    const Setter rate = [](auto& r, double v) { r.statistical.respiratoryRate = v; };
    const auto& interpreter = InterpreterService().interpret(Type::respiratoryRate);
    for (const auto& row : rows) {
        for (const auto age : row.ages) {
            SCOPED_TRACE(age);
            const Grading g{Type::respiratoryRate, rate, {age, Gender::male}};
            // Here NaN lands in the last band, "above normal", although it gets no text further
            // down.
            checkBands(g, {{row.lower, "respiratory_rate_below_normal", hexOrange},
                           {row.upper, "respiratory_rate_normal", hexGreen},
                           {rest, "respiratory_rate_above_normal", hexOrange}});
            // Outside the range, strictly, a text; inside (bounds included) and NaN none.
            const double below = std::nextafter(row.lower, -infinity);
            const double above = std::nextafter(row.upper, infinity);
            for (const auto& [value, text] :
                 std::vector<std::pair<double, std::string>>{{below, "respiratory_rate_interpretation"},
                                                             {row.lower, ""},
                                                             {row.upper, ""},
                                                             {above, "respiratory_rate_interpretation"},
                                                             {notANumber, ""}}) {
                // Too low and too high share one text, so checkTexts would not fit: its NaN probe
                // would need a row of its own beside the one for the normal range.
                EXPECT_EQ(interpreter.interpretation(recordWith(rate, value), {age, Gender::male},
                                                     {15000}),
                          text)
                    << value;
            }
            // Asked for a woman while the grading above uses a man, with the same row expected for
            // both.
            EXPECT_EQ(interpreter.standardRange({age, Gender::female}),
                      std::string("respiratory_rate_standard_range ") + row.standard);
        }
    }
}

TEST_F(InterpreterTablesTest, SpectralPowers) {
    const Grading total{Type::totalPower,
                        [](auto& r, double v) { r.spectral.frequency.absolute.total = v; }};
    // The spectral powers use the system colours, not the hex ones of the other tables.
    checkBands(total, {{500, "total_power_low", systemRed},
                       {1500, "total_power_below_average", systemYellow},
                       {3000, "total_power_balance", systemGreen},
                       {5000, "total_power_above_average", systemYellow},
                       {rest, "total_power_over", systemRed}});
    // The second bound is 1000 here but 1500 in the bands. A total of 1200 is therefore "below
    // average" as a band and reads the "index3000" text.
    checkTexts(total, {{500, "total_power_index500"},
                       {1000, "total_power_index1000"},
                       {3000, "total_power_index3000"},
                       {5000, "total_power_index5000"},
                       {rest, "total_power_index_other"}});
    const Grading vlf{Type::vlf, [](auto& r, double v) { r.spectral.frequency.absolute.vlf = v; }};
    checkBands(vlf, {{700, "very_low_frequency_low", systemYellow},
                     {1300, "very_low_frequency_balance", systemGreen},
                     {rest, "very_low_frequency_high", systemRed}});
    // Only 1300 is shared with the bands. The band bound 700 falls inside the row that ends at
    // 1300.
    checkTexts(vlf, {{300, "very_low_frequency_index300"},
                     {500, "very_low_frequency_index500"},
                     {1300, "very_low_frequency_index1300"},
                     {1500, "very_low_frequency_index1500"},
                     {rest, "very_low_frequency_index_other"}});
    const Grading lf{Type::lf, [](auto& r, double v) { r.spectral.frequency.absolute.lf = v; }};
    // Low is red and high is yellow here, the reverse of the very low frequency bands above.
    checkBands(lf, {{500, "low_frequency_low", systemRed},
                    {1000, "low_frequency_balance", systemGreen},
                    {rest, "low_frequency_high", systemYellow}});
    checkTexts(lf, {{rest, ""}});
    const Grading hf{Type::hf, [](auto& r, double v) { r.spectral.frequency.absolute.hf = v; }};
    checkBands(hf, {{300, "high_frequency_low", systemRed},
                    {700, "high_frequency_balance", systemGreen},
                    {rest, "high_frequency_high", systemYellow}});
    checkTexts(hf, {{rest, ""}});
}

TEST_F(InterpreterTablesTest, RelativeFrequencyShareAndRatio) {
    // The largest double under 50. The share test is strict, so exactly 50 already counts as
    // "over".
    const double belowFifty = std::nextafter(50.0, 0.0);
    // Two fields decide together, so the cases are listed by hand instead of going through
    // checkTexts. The ratio is normal from 0.7 to 2 with both ends included, and anything else
    // gets the "_another" key. NaN fails either comparison: as a share it counts as "over 50", as
    // a ratio as "another".
    const struct {
        double vlfPercent, lfhfRatio;
        const char* key;
    } cases[] = {
        {belowFifty, 0.7, "relative_frequency_index_less_50_and_072"},
        {belowFifty, 2, "relative_frequency_index_less_50_and_072"},
        {belowFifty, std::nextafter(0.7, 0.0), "relative_frequency_index_less_50_and_072_another"},
        {belowFifty, std::nextafter(2.0, 3.0), "relative_frequency_index_less_50_and_072_another"},
        {belowFifty, notANumber, "relative_frequency_index_less_50_and_072_another"},
        {50, 0.7, "relative_frequency_index_over_50_and_072"},
        {notANumber, 2, "relative_frequency_index_over_50_and_072"},
        {50, std::nextafter(2.0, 3.0), "relative_frequency_index_over_50_and_072_another"},
        {80, std::nextafter(0.7, 0.0), "relative_frequency_index_over_50_and_072_another"},
    };
    const auto& interpreter = InterpreterService().interpret(Type::relativeFrequency);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.vlfPercent << " / " << c.lfhfRatio);
        HMHealthVariability item;
        item.spectral.frequency.relative.vlfPercent = c.vlfPercent;
        item.bio.balance.lfhfRatio = c.lfhfRatio;
        EXPECT_EQ(interpreter.interpretation(item, {30, Gender::male}, {15000}), c.key);
    }
}

TEST_F(InterpreterTablesTest, SummaryStatesAtTheirBounds) {
    using S = InterpreterService::Summary;
    // Each of these helpers sets a single field, so a state that came to depend on a second one
    // would see its default.
    const auto stressOf = [](double v) {
        HMHealthVariability r;
        r.bio.stress = v;
        return S::stressState(r);
    };
    // The summary reads the energy score in `bio`, not the total power that the energy interpreter
    // grades.
    const auto energyOf = [](double v) {
        HMHealthVariability r;
        r.bio.energy = v;
        return S::energyState(r);
    };
    const auto tensionOf = [](double v) {
        HMHealthVariability r;
        r.spectral.pars = v;
        return S::tensionState(r);
    };
    using St = S::StressState;
    using E = S::EnergyState;
    // NaN is expected in the last state here as well, which makes it "very high" stress.
    for (const auto& p : probesOf({60, 80, 90}, 3)) {
        // Indexed by probe row, so the order must follow the bounds: up to 60, up to 80, up to 90,
        // and the rest.
        const St states[] = {St::lowNormal, St::moderateElevated, St::high, St::veryHigh};
        EXPECT_EQ(stressOf(p.value), states[p.row]) << p.value;
    }
    // Overflow starts just above 99, not at 100.
    for (const auto& p : probesOf({20, 30, 99}, 3)) {
        const E states[] = {E::deficient, E::lowered, E::goodPerfect, E::overflow};
        EXPECT_EQ(energyOf(p.value), states[p.row]) << p.value;
    }
    for (const auto& p : probesOf({2}, 1)) {
        const S::TensionState states[] = {S::TensionState::low, S::TensionState::normalHigh};
        EXPECT_EQ(tensionOf(p.value), states[p.row]) << p.value;
    }
    using T = S::TimeState;
    for (int hour = 0; hour < 24; ++hour) {
        // Hours 0 to 4 fall through to night, while 18 to 23 count as evening.
        const T expected = hour >= 5 && hour <= 12   ? T::morning
                           : hour >= 13 && hour <= 17 ? T::day
                           : hour >= 18              ? T::evening
                                                     : T::night;
        // The first and the last minute of each hour: the whole hour decides, so 12:59 is still
        // morning and 13:00 is day.
        for (const double minutes : {0.0, 59.0}) {
            HMHealthVariability r;
            // Seconds since a midnight: 12:59 is 43200 + 3540 = 46740. This reads back as the
            // intended hour only because SetUp switched to UTC.
            r.date = Foundation::Date{hour * 3600.0 + minutes * 60};
            EXPECT_EQ(S::timeState(r), expected) << hour << ":" << minutes;
        }
    }
}

TEST_F(InterpreterTablesTest, SummaryKeyOfEveryCombination) {
    using S = InterpreterService::Summary;
    using St = S::StressState;
    using E = S::EnergyState;
    using Te = S::TensionState;
    using T = S::TimeState;
    // Indexed by the numeric values of the enumerators, as is `energyParts`. The casts below count
    // on 0 to 3 in exactly this order, so reordering an enum breaks the match.
    const char* const stressParts[] = {"low_normal", "moderate_elevated", "high", "very_high"};
    const char* const energyParts[] = {"deficient", "lowered", "good_perfect", "overflow"};
    // The time suffix of each normal-high combination, by stress and energy: "" for none, "m/dn"
    // for morning against the rest, "m/d/en" for morning, day and evening-or-night.
    const char* const split[4][4] = {{"m/d/en", "m/dn", "m/d/en", ""},
                                     {"m/dn", "m/dn", "", ""},
                                     {"", "m/dn", "", ""},
                                     {"m/dn", "m/dn", "m/dn", ""}};
    // 64 combinations, each checked with both tension states.
    for (int s = 0; s < 4; ++s) {
        for (int e = 0; e < 4; ++e) {
            for (int t = 0; t < 4; ++t) {
                const auto time = static_cast<T>(t);
                SCOPED_TRACE(::testing::Message() << s << e << t);
                // With low tension the key is coarser: stress is merged into two pairs and the
                // time of day is ignored. Stress 1 with energy 0 gives
                // "summary_low_normal_moderate_elevated_stress_deficient_energy_low_tension",
                // whatever the time.
                const std::string low = std::string("summary_") +
                                        (s < 2 ? "low_normal_moderate_elevated" : "high_very_high") +
                                        "_stress_" + energyParts[e] + "_energy_low_tension";
                EXPECT_EQ(S::key(static_cast<St>(s), static_cast<E>(e), Te::low, time), low);
                std::string normal = std::string("summary_") + stressParts[s] + "_stress_" +
                                     energyParts[e] + "_energy_normal_high_tension";
                const std::string how = split[s][e];
                // Two-way split: day, evening and night all take "_day_night".
                if (how == "m/dn") normal += time == T::morning ? "_morning" : "_day_night";
                // Three-way split, found only in the "low_normal" stress row, for deficient and
                // good energy. An empty entry leaves the key without a suffix.
                if (how == "m/d/en")
                    normal += time == T::morning ? "_morning"
                              : time == T::day   ? "_day"
                                                 : "_evening_night";
                EXPECT_EQ(S::key(static_cast<St>(s), static_cast<E>(e), Te::normalHigh, time),
                          normal);
            }
        }
    }
    // The same path from a record to its key: stress 30 is low-normal, energy 10 is deficient,
    // tension 5 is normal-high and 14:00 is day. That is split[0][0], which takes the "_day"
    // suffix.
    const auto& summary = InterpreterService().interpret(Type::summary);
    HMHealthVariability item;
    item.bio.stress = 30;
    item.bio.energy = 10;
    item.spectral.pars = 5;
    item.date = Foundation::Date{14 * 3600.0};
    EXPECT_EQ(summary.interpretation(item, {30, Gender::male}, {15000}),
              "summary_low_normal_stress_deficient_energy_normal_high_tension_day");
    // The summary has a text but no band of its own, so it answers with an empty key and a clear
    // colour.
    const auto [band, color] = summary.range(item, {30, Gender::male}, {15000});
    EXPECT_EQ(band, "");
    EXPECT_EQ(color, UIColor::clearColor());
}

} // namespace InterpreterTablesTest
