/*
 * Checks how a health result is turned into a band, a colour and a text. An interpreter is looked
 * up by type, then its functions are called with the result, the profile and the settings. Most
 * tests are tables around the bounds of the bands, run through one shared helper. The fixture
 * starts a process without a strings table, so expected texts are the keys themselves. The last
 * tests write their own tables and check which language is chosen.
 */
#include "HealthMonitor/Service/HMHealthMonitor+Localization.hpp"
#include "HealthMonitor/Service/HMHealthMonitor+Private+InterpreterService.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/TimeZone.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

namespace interpreter_service_test {

using namespace HMHealthMonitor;
using Private::InterpreterService;
using G = Profile::Gender;

namespace {

// Comparisons with NaN are false, so it shows where a chain of bounds ends when none of them
// matches. The tables pin that outcome for many of the scales.
const double nan = std::numeric_limits<double>::quiet_NaN();

// Gives each test its own launched process with a fixed zone and no translations. Tests that need
// another zone, locale or resource folder set it in their body, before the lookup it should
// affect.
class InterpreterServiceTest : public ::testing::Test {
protected:
    // The launch comes first because the sandbox folder below is asked of the current process. The
    // zone is fixed to UTC so that the time-of-day cases give the same result on every machine.
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::TimeZone::setCurrent(Foundation::TimeZone::utc());
        // No strings table: every text reads as its key.
        Foundation::Bundle::main()->setResourcePath(Foundation::Process::current().sandboxRoot());
    }
    // The language chosen at the first lookup holds until the process ends, so ending it here lets
    // the next test choose afresh.
    void TearDown() override { Foundation::Process::terminate(); }
};

// Dereferences the result without a check, so it is only for texts known to be valid.
UIColor hex(const char* text) { return *colorFromHexString(text); }
// The three colours most interpreters use for their bands. They are built as globals, outside the
// fixture, so parsing a colour must not need a launched process.
const UIColor green = hex("#37B155");
const UIColor orange = hex("#F2910C");
const UIColor red = hex("#F25568");

// Starts from a default result and lets the caller set only the fields a case is about; the others
// keep their defaults.
HMHealthVariability with(const std::function<void(HMHealthVariability&)>& set) {
    HMHealthVariability item;
    set(item);
    return item;
}

// One row: the input, then the expected band key, colour and text key. The profile and settings
// come last so that rows can leave them out.
struct Case {
    const char* name;
    InterpretationType type;
    HMHealthVariability item;
    std::string band;
    UIColor color;
    std::string interpretation;
    // Applies to the rows that name no profile. Where a bound depends on age or gender, these are
    // the bounds of a man of 30.
    Profile profile = {30, G::male};
    // The limit that the energy bands are measured against; the other tables leave it at this
    // value.
    HMMediaSourceSettings settings = {15000};
};

// Calls range and interpretation with the same arguments, since the two choose their results
// separately and may use different fields or bounds.
void check(const std::vector<Case>& cases) {
    const InterpreterService service;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A reference into the service, which therefore has to outlive its use in the loop.
        const auto& interpreter = service.interpret(c.type);
        const auto [band, color] = interpreter.range(c.item, c.profile, c.settings);
        EXPECT_EQ(band, c.band);
        EXPECT_EQ(color, c.color);
        EXPECT_EQ(interpreter.interpretation(c.item, c.profile, c.settings), c.interpretation);
    }
}

// White space around the text is trimmed and one leading # is optional; exactly six characters
// must remain. That is why ##37B155 fails: seven are left after the first #.
TEST_F(InterpreterServiceTest, ColorFromHexText) {
    struct HexCase {
        const char* text;
        std::optional<UIColor> color;
    };
    // The channels of 37B155 in decimal: 0x37 = 55, 0xB1 = 177 and 0x55 = 85.
    const UIColor expected(55 / 255.0, 177 / 255.0, 85 / 255.0, 1);
    // Six characters that are not all hex digits still give a colour. Reading stops at the first
    // bad digit and the number so far is used whole: 12ZZ56 reads as 0x12 = 18, which lands in the
    // lowest channel, blue, and GGGGGG reads as 0, black.
    const HexCase cases[] = {
        {"#37B155", expected},     {"#37b155", expected},
        {" #37B155\n", expected},  {"37B155", expected},
        {"#37B15", std::nullopt},  {"#37B1550", std::nullopt},
        {"", std::nullopt},        {"#", std::nullopt},
        {"##37B155", std::nullopt}, {"#GGGGGG", UIColor(0, 0, 0, 1)},
        {"#12ZZ56", UIColor(0, 0, 18 / 255.0, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Compares optionals, so a rejected text can't be mistaken for black.
        EXPECT_EQ(colorFromHexString(c.text), c.color);
    }
}

// The tables below rely on this: a key without a translation comes back unchanged, so they can
// compare keys.
TEST_F(InterpreterServiceTest, MissingKeysReadAsThemselves) {
    EXPECT_EQ(localized("stress_title"), "stress_title");
}

TEST_F(InterpreterServiceTest, StressEnergyAndTensionBands) {
    // The score picks the band and the index picks the text, independently of each other. The rows
    // pair them freely, such as a score of 40.01 with an index of 800.
    const auto stress = [](double score, double index) {
        return with([=](auto& r) {
            r.bio.stress = score;
            r.geometric.stressIndex = index;
        });
    };
    // For energy a single number, the total power, decides both the band and the text.
    const auto power = [](double total) {
        return with([=](auto& r) { r.spectral.frequency.absolute.total = total; });
    };
    const auto slope = [](double pars) { return with([=](auto& r) { r.spectral.pars = pars; }); };
    const auto E = InterpretationType::energy;
    // Upper bounds belong to the lower band: 40 is still relaxed and 40.01 is normal. For energy
    // the bounds up to 2000 are fixed and tested before the limit from the settings, so 1800 stays
    // good under a limit of 1500. Above them, surge runs from the limit to the limit plus 3000:
    // 2500 is within 4500, while 4600 is critical. NaN ends in the last band, and a negative slope
    // in the first.
    check({
        {"stress 40", InterpretationType::stress, stress(40, 0), "stress_relaxed", green, "stress_index10"},
        {"stress 40.01", InterpretationType::stress, stress(40.01, 800), "stress_normal", green, "stress_index800"},
        {"stress above 60", InterpretationType::stress, stress(60.001, 801), "stress_medium", orange, "stress_index2000"},
        {"stress 90", InterpretationType::stress, stress(90, 5000), "stress_high", orange, "stress_index2000"},
        {"stress NaN", InterpretationType::stress, stress(nan, nan), "stress_very_high", red, "stress_index2000"},
        {"power 300", E, power(300), "energy_not_enough", red, "energy_index300"},
        {"power 300.5", E, power(300.5), "energy_reduced", orange, "energy_index1000"},
        {"power 2000", E, power(2000), "energy_good", green, "energy_index2000"},
        {"power at the limit", E, power(15000), "energy_great", green, "energy_index3500"},
        {"power limit + 3000", E, power(18000), "energy_surge", red, "energy_index10000"},
        {"power beyond", E, power(18000.1), "energy_critical", red, "energy_index20000"},
        {"fixed bounds first", E, power(1800), "energy_good", green, "energy_index2000", {30, G::male}, {1500}},
        {"low limit surge", E, power(2500), "energy_surge", red, "energy_index10000", {30, G::male}, {1500}},
        {"low limit critical", E, power(4600), "energy_critical", red, "energy_index20000", {30, G::male}, {1500}},
        {"power NaN", E, power(nan), "energy_critical", red, "energy_index20000"},
        {"slope 2", InterpretationType::tension, slope(2), "tension_normal", green, "tension_index2"},
        {"slope 2.01", InterpretationType::tension, slope(2.01), "tension_moderate", orange, "tension_index4"},
        {"slope 8", InterpretationType::tension, slope(8), "tension_surge", red, "tension_index8"},
        {"slope 25", InterpretationType::tension, slope(25), "tension_exhaustion", red, "tension_index10"},
        {"negative slope", InterpretationType::tension, slope(-3), "tension_normal", green, "tension_index2"},
    });
}

TEST_F(InterpreterServiceTest, BalanceBands) {
    // Four numbers of the same type in a row: the order is health, ratio, harmony, brain-body, and
    // a swap would still compile.
    const auto balance = [](double health, double ratio, double harmony, double brainBody) {
        return with([=](auto& r) {
            r.bio.balance.health = health;
            r.bio.balance.lfhfRatio = ratio;
            r.bio.balance.harmony = harmony;
            r.bio.balance.brainBody = brainBody;
        });
    };
    const auto H = InterpretationType::healthBalance;
    const auto M = InterpretationType::harmony;
    const auto B = InterpretationType::brainBodySynthesis;
    // For the health balance, the health score picks the band and the ratio picks the text, so a
    // score of 80 with a ratio of 0.2 gives the best band beside the text for the lowest ratio.
    // Harmony takes both from one value but with coarser steps for the text: 10 and 30 share one.
    // Brain-body has a single text for all three bands.
    check({
        {"health 30", H, balance(30, 0.3, 0, 0), "health_balance_reduced", red, "health_balance_index03"},
        {"health 30.01", H, balance(30.01, 0.7, 0, 0), "health_balance_mobilized", orange, "health_balance_index07"},
        {"health 70", H, balance(70, 2, 0, 0), "health_balance_normal", orange, "health_balance_index2"},
        {"band and text differ", H, balance(80, 0.2, 0, 0), "health_balance_great", green, "health_balance_index03"},
        {"ratio 9", H, balance(80, 9, 0, 0), "health_balance_great", green, "health_balance_index14"},
        {"harmony 10", M, balance(0, 0, 10, 0), "harmony_very_low", red, "harmony_out_of_sync"},
        {"harmony 30", M, balance(0, 0, 30, 0), "harmony_low", orange, "harmony_out_of_sync"},
        {"harmony 50", M, balance(0, 0, 50, 0), "harmony_below_normal", orange, "harmony_relatively_sync"},
        {"harmony 90", M, balance(0, 0, 90, 0), "harmony_normal", green, "harmony_sync"},
        {"harmony NaN", M, balance(0, 0, nan, 0), "harmony_great", green, "harmony_sync"},
        {"brain-body 30", B, balance(0, 0, 0, 30), "brain_body_synthesis_low", red, "brain_body_synthesis_interpretation"},
        {"brain-body 70", B, balance(0, 0, 0, 70), "brain_body_synthesis_medium", orange, "brain_body_synthesis_interpretation"},
        {"brain-body 70.5", B, balance(0, 0, 0, 70.5), "brain_body_synthesis_good", green, "brain_body_synthesis_interpretation"},
    });
    // This interpreter has no description or range to show and answers with empty texts, not with
    // keys.
    EXPECT_EQ(InterpreterService::BrainBodySynthesis::description(), "");
    EXPECT_EQ(InterpreterService::BrainBodySynthesis::standardRange({30, G::male}), "");
}

TEST_F(InterpreterServiceTest, HeartRateAndHrvByAgeAndGender) {
    const auto bpm = [](double mean) { return with([=](auto& r) { r.bpm.mean = mean; }); };
    const auto rmssd = [](double v) { return with([=](auto& r) { r.statistical.rmssd = v; }); };
    const auto P = InterpretationType::bpm;
    const auto V = InterpretationType::hrv;
    // Age and gender both move the bounds: at 70 the upper normal heart rate is 84 for the woman
    // and 80 for the man, so the rows test each side of both.
    const Profile man30{30, G::male};
    const Profile woman70{70, G::female};
    const Profile man70{70, G::male};
    const Profile woman80{80, G::female};
    // The HRV text is the rmssd as a percentage of the norm for the profile, 66 for a man of 30:
    // 50 / 66 = 75.8, shown as 76%. The band uses the value before rounding, so 6.7, or 10.15 %,
    // is already low though it also reads 10%. The percentage is held between 0 and 100, which
    // covers negative and infinite input. NaN reads 0% but lands in the high band.
    check({
        {"man 30 at 49", P, bpm(49), "bpm_state_low", red, "bpm_interpretation_low", man30},
        {"man 30 at 49.5", P, bpm(49.5), "bpm_state_below_normal", green, "bpm_interpretation_below_normal", man30},
        {"man 30 at 60", P, bpm(60), "bpm_state_excellent", green, "bpm_interpretation_normal", man30},
        {"mean 100", P, bpm(100), "bpm_state_promoted", orange, "bpm_interpretation_promoted", man30},
        {"mean 100.01", P, bpm(100.01), "bpm_state_high", red, "bpm_interpretation_high", man30},
        {"mean NaN", P, bpm(nan), "bpm_state_high", red, "bpm_interpretation_high", man30},
        {"woman 70 at 84", P, bpm(84), "bpm_state_below_average", green, "bpm_interpretation_normal", woman70},
        {"woman 70 at 84.5", P, bpm(84.5), "bpm_state_promoted", orange, "bpm_interpretation_promoted", woman70},
        {"man 70 at 80", P, bpm(80), "bpm_state_below_average", green, "bpm_interpretation_normal", man70},
        {"man 70 at 80.5", P, bpm(80.5), "bpm_state_promoted", orange, "bpm_interpretation_promoted", man70},
        {"rmssd 0", V, rmssd(0), "hrv_veryLow", red, "0%", man30},
        {"negative rmssd", V, rmssd(-4), "hrv_veryLow", red, "0%", man30},
        {"p exactly 10", V, rmssd(6.6), "hrv_veryLow", red, "10%", man30},
        {"p above 10", V, rmssd(6.7), "hrv_low", orange, "10%", man30},
        {"p 75", V, rmssd(49.5), "hrv_medium", orange, "75%", man30},
        {"p 76", V, rmssd(50), "hrv_high", green, "76%", man30},
        {"above the norm", V, rmssd(1000), "hrv_high", green, "100%", man30},
        {"infinite", V, rmssd(INFINITY), "hrv_high", green, "100%", man30},
        {"rmssd NaN", V, rmssd(nan), "hrv_high", green, "0%", man30},
        {"woman 80", V, rmssd(13), "hrv_medium", orange, "50%", woman80},
    });
    EXPECT_EQ(InterpreterService::BPM::standardRange({40, G::male}), "bpm_standard_range 50 - 82 bpm_unit");
    EXPECT_EQ(InterpreterService::BPM::normalRangeText(70, G::female), "54 - 84");
    // The norms come from tables by age group and gender. The pair at 75 and 76 shows that an
    // upper age still belongs to its own group.
    EXPECT_EQ(InterpreterService::HRV::hrvNormRange({25, G::male}), std::make_pair(19.0, 87.0));
    EXPECT_EQ(InterpreterService::HRV::hrvNormRange({40, G::female}), std::make_pair(10.0, 46.0));
    EXPECT_EQ(InterpreterService::HRV::ageNormHrv({75, G::male}), 30.6);
    EXPECT_EQ(InterpreterService::HRV::ageNormHrv({76, G::male}), 33.1);
}

TEST_F(InterpreterServiceTest, TimeDomainAndRespiratoryBands) {
    // The total power is last and optional because only the rmssd rows depend on it.
    const auto stat = [](double avrr, double rmssd, double sdnn, double pnn50, double cv,
                         double total = 0) {
        return with([=](auto& r) {
            r.statistical.avrr = avrr;
            r.statistical.rmssd = rmssd;
            r.statistical.sdnn = sdnn;
            r.statistical.pnn50 = pnn50;
            r.statistical.cv = cv;
            r.spectral.frequency.absolute.total = total;
        });
    };
    const auto breathing = [](double v) {
        return with([=](auto& r) { r.statistical.respiratoryRate = v; });
    };
    // The normal heart rate of this profile is 54 to 84 bpm, the range the interval bounds below
    // are derived from.
    const Profile woman40{40, G::female};
    const Profile adult{30, G::male};
    // Intervals are the inverse of the rate, so the highest normal rate gives the shortest normal
    // interval: 60000 / 84 = 714.3 ms. The longest is 60000 / 54 = 1111.1 ms.
    const double lowest = 60000.0 / 84;
    // The shortest normal interval itself is already out of balance, while the longest is still in
    // it; nextafter gives the very next double above the lower bound. For rmssd, a total power of
    // up to 3500 selects the sport texts. For pnn50, NaN joins zero in the first band, not the
    // last, and both have no text. A breathing rate of 12 is already in the lower band, but its
    // text appears only outside 12 to 20, so 12, 20 and NaN have none.
    check({
        {"avrr at the lower bound", InterpretationType::avrr, stat(lowest, 0, 0, 0, 0), "avrr_surge", orange, "avrr_low", woman40},
        {"avrr just above", InterpretationType::avrr, stat(std::nextafter(lowest, 2000.0), 0, 0, 0, 0), "avrr_balance", green, "avrr_normal", woman40},
        {"avrr at the upper bound", InterpretationType::avrr, stat(60000.0 / 54, 0, 0, 0, 0), "avrr_balance", green, "avrr_normal", woman40},
        {"avrr above", InterpretationType::avrr, stat(1200, 0, 0, 0, 0), "avrr_surge", orange, "avrr_high", woman40},
        {"rmssd over", InterpretationType::rmssd, stat(0, 7, 0, 0, 0), "rmssd_over", red, "rmssd_min"},
        {"rmssd tension", InterpretationType::rmssd, stat(0, 14, 0, 0, 0), "rmssd_tension", orange, "rmssd_min"},
        {"rmssd athletic at 1000", InterpretationType::rmssd, stat(0, 30, 0, 0, 0, 1000), "rmssd_balance", green, "rmssd_good_sport"},
        {"rmssd athletic at 3500", InterpretationType::rmssd, stat(0, 70, 0, 0, 0, 3500), "rmssd_above_normal", orange, "rmssd_very_goodSport"},
        {"rmssd not athletic", InterpretationType::rmssd, stat(0, 30, 0, 0, 0, 3500.1), "rmssd_balance", green, "rmssd_good"},
        {"sdnn 15", InterpretationType::sdnn, stat(0, 0, 15, 0, 0), "sdnn_over", red, "sdnn_low"},
        {"sdnn 15.0001", InterpretationType::sdnn, stat(0, 0, 15.0001, 0, 0), "sdnn_tension", orange, "sdnn_low"},
        {"sdnn 100", InterpretationType::sdnn, stat(0, 0, 100, 0, 0), "sdnn_balance", green, "sdnn_good"},
        {"sdnn NaN", InterpretationType::sdnn, stat(0, 0, nan, 0, 0), "sdnn_above_normal", orange, "sdnn_great"},
        {"pnn50 0", InterpretationType::pnn50, stat(0, 0, 0, 0, 0), "pnn50_over_stressed", red, ""},
        {"pnn50 NaN", InterpretationType::pnn50, stat(0, 0, 0, nan, 0), "pnn50_over_stressed", red, ""},
        {"pnn50 3", InterpretationType::pnn50, stat(0, 0, 0, 3, 0), "pnn50_over_stressed", orange, "pnn50_index3"},
        {"pnn50 70", InterpretationType::pnn50, stat(0, 0, 0, 70, 0), "pnn50_relax", orange, "pnn50_index70"},
        {"pnn50 70.5", InterpretationType::pnn50, stat(0, 0, 0, 70.5, 0), "pnn50_not_stable", red, "pnn50_index_other"},
        {"cv 4.75", InterpretationType::cv, stat(0, 0, 0, 0, 4.75), "cv_low", orange, ""},
        {"cv 7.23", InterpretationType::cv, stat(0, 0, 0, 0, 7.23), "cv_normal", green, ""},
        {"cv NaN", InterpretationType::cv, stat(0, 0, 0, 0, nan), "cv_high", red, ""},
        {"breathing 12", InterpretationType::respiratoryRate, breathing(12), "respiratory_rate_below_normal", orange, "", adult},
        {"breathing 11.9", InterpretationType::respiratoryRate, breathing(11.9), "respiratory_rate_below_normal", orange, "respiratory_rate_interpretation", adult},
        {"breathing 20", InterpretationType::respiratoryRate, breathing(20), "respiratory_rate_normal", green, "", adult},
        {"breathing 20.1", InterpretationType::respiratoryRate, breathing(20.1), "respiratory_rate_above_normal", orange, "respiratory_rate_interpretation", adult},
        {"breathing NaN", InterpretationType::respiratoryRate, breathing(nan), "respiratory_rate_above_normal", orange, "", adult},
    });
    // Limits in ms are cut, not rounded: 740 and 1224 fit 81 and 49 bpm, as 60000 / 81 = 740.7 and
    // 60000 / 49 = 1224.5. The unit follows the number directly here, whereas the heart rate text
    // has a space before it.
    EXPECT_EQ(InterpreterService::AVRR::standardRange({30, G::male}), "avrr_standard_range 740 - 1224avrr_unit");
    EXPECT_EQ(InterpreterService::RMSSD::standardRange({30, G::male}), "rmssd_standard_range 14.0 - 66.0rmssd_unit");
    EXPECT_EQ(InterpreterService::SDNN::standardRange({5, G::female}), "sdnn_standard_range 30.0 - 100.0sdnn_unit");
    // This range ends without a unit. Children breathe faster, so the range narrows and falls with
    // age: 30 to 60 at birth, 22 to 34 at five, 12 to 16 at eighteen.
    EXPECT_EQ(InterpreterService::RespiratoryRate::standardRange({5, G::male}), "respiratory_rate_standard_range 22.0 - 34.0");
    EXPECT_EQ(InterpreterService::RespiratoryRate::normalRange({18, G::male}), std::make_pair(12.0, 16.0));
    EXPECT_EQ(InterpreterService::RespiratoryRate::normalRange({0, G::male}), std::make_pair(30.0, 60.0));
}

TEST_F(InterpreterServiceTest, SpectralBandsUseSystemColors) {
    const auto spectral = [](double total, double vlf, double lf, double hf) {
        return with([=](auto& r) {
            // The struct takes total, hf, lf, vlf, while the lambda takes total, vlf, lf, hf. All
            // are doubles, so changing one order without the other would compile and move values
            // to the wrong band.
            r.spectral.frequency.absolute = {total, hf, lf, vlf};
        });
    };
    // This type combines two fields: the share of very low frequencies and the balance ratio, each
    // tested on both sides by the two rows.
    const auto relative = [](double vlfPercent, double ratio) {
        return with([=](auto& r) {
            r.spectral.frequency.relative.vlfPercent = vlfPercent;
            r.bio.balance.lfhfRatio = ratio;
        });
    };
    const auto T = InterpretationType::totalPower;
    // These interpreters use the system colours, not the hex colours of the other tables.
    const auto R = UIColor::redColor(), Y = UIColor::yellowColor(), Gr = UIColor::greenColor();
    // Band and text have their own bounds: 500.5 and 1200 share the band below average but have
    // different texts, while vlf 700 and 1300 share a text in different bands. Relative frequency
    // has no band at all, which shows as an empty key and a clear colour.
    check({
        {"total 500", T, spectral(500, 0, 0, 0), "total_power_low", R, "total_power_index500"},
        {"total 500.5", T, spectral(500.5, 0, 0, 0), "total_power_below_average", Y, "total_power_index1000"},
        {"total 1200", T, spectral(1200, 0, 0, 0), "total_power_below_average", Y, "total_power_index3000"},
        {"total 5000", T, spectral(5000, 0, 0, 0), "total_power_above_average", Y, "total_power_index5000"},
        {"total NaN", T, spectral(nan, 0, 0, 0), "total_power_over", R, "total_power_index_other"},
        {"vlf 700", InterpretationType::vlf, spectral(0, 700, 0, 0), "very_low_frequency_low", Y, "very_low_frequency_index1300"},
        {"vlf 1300", InterpretationType::vlf, spectral(0, 1300, 0, 0), "very_low_frequency_balance", Gr, "very_low_frequency_index1300"},
        {"vlf 1400", InterpretationType::vlf, spectral(0, 1400, 0, 0), "very_low_frequency_high", R, "very_low_frequency_index1500"},
        {"lf 0", InterpretationType::lf, spectral(0, 0, 0, 0), "low_frequency_low", R, ""},
        {"hf 700", InterpretationType::hf, spectral(0, 0, 0, 700), "high_frequency_balance", Gr, ""},
        {"relative over, in balance", InterpretationType::relativeFrequency, relative(50, 2), "", UIColor::clearColor(), "relative_frequency_index_over_50_and_072"},
        {"relative below, out of balance", InterpretationType::relativeFrequency, relative(49.9, 0.69), "", UIColor::clearColor(), "relative_frequency_index_less_50_and_072_another"},
    });
    EXPECT_EQ(InterpreterService::RelativeFrequency::unit(), "%");
    // The low frequency interpreter has an empty title, not a key.
    EXPECT_EQ(InterpreterService::LowFrequency::title(), "");
}

TEST_F(InterpreterServiceTest, SummaryKeysByStateAndLocalHour) {
    // Builds a result from the three values that shape the summary key and a time on one fixed
    // day. The date counts seconds from the start of 2001 in UTC: 8834 days of 86400 s make the
    // base.
    const auto summary = [](double stress, double energy, double pars, double hour,
                            double minute = 0) {
        return with([=](auto& r) {
            r.bio.stress = stress;
            r.bio.energy = energy;
            r.spectral.pars = pars;
            // 2025-03-10 00:00 UTC plus the local time of day.
            r.date = {763257600 + hour * 3600 + minute * 60};
        });
    };
    const auto S = InterpretationType::summary;
    // A summary has no band, so every row expects an empty key and no colour.
    const UIColor clear = UIColor::clearColor();
    // The time of day enters the key only for some combinations of stress, energy and tension; low
    // tension and the NaN row end without it. Which times share a key also varies: with low
    // stress, evening and night go together, with high stress, day and night do.
    check({
        {"low tension at any hour", S, summary(70, 50, 1, 3), "", clear, "summary_low_normal_moderate_elevated_stress_good_perfect_energy_low_tension"},
        {"day", S, summary(30, 10, 5, 14), "", clear, "summary_low_normal_stress_deficient_energy_normal_high_tension_day"},
        {"evening", S, summary(30, 10, 5, 21), "", clear, "summary_low_normal_stress_deficient_energy_normal_high_tension_evening_night"},
        {"morning", S, summary(30, 10, 5, 8), "", clear, "summary_low_normal_stress_deficient_energy_normal_high_tension_morning"},
        {"12:59 is morning", S, summary(85, 25, 5, 12, 59), "", clear, "summary_high_stress_lowered_energy_normal_high_tension_morning"},
        {"night", S, summary(85, 25, 5, 2), "", clear, "summary_high_stress_lowered_energy_normal_high_tension_day_night"},
        {"NaN scores", S, summary(nan, nan, nan, 8), "", clear, "summary_very_high_stress_overflow_energy_normal_high_tension"},
    });
    // Tests the split of the day alone, without the key built from it.
    struct HourCase {
        double hour, minute;
        InterpreterService::Summary::TimeState state;
    };
    using T = InterpreterService::Summary::TimeState;
    // Only the hour counts, so a period lasts to minute 59 of its last hour: morning runs from
    // 5:00 to 12:59, and 17:59 is still day while 18:00 is evening.
    const HourCase hours[] = {{12, 30, T::morning}, {17, 59, T::day}, {18, 0, T::evening},
                              {4, 59, T::night},    {5, 0, T::morning}};
    for (const auto& h : hours) {
        // Traces the time as one number, so 12:30 shows as 1230.
        SCOPED_TRACE(h.hour * 100 + h.minute);
        EXPECT_EQ(InterpreterService::Summary::timeState(summary(0, 0, 0, h.hour, h.minute)), h.state);
    }
    // The hour is read in the current zone when the summary is asked for.
    Foundation::TimeZone::setCurrent(*Foundation::TimeZone::make("Asia/Tokyo"));
    // The same instant, 2:00 in UTC, is 11:00 in Tokyo, nine hours ahead. It was night in the
    // fixture's zone and is now morning.
    EXPECT_EQ(InterpreterService::Summary::timeState(summary(0, 0, 0, 2)), T::morning);
}

// Compares the function addresses held in four entries, each through a different member. This
// finds an entry wired to the wrong interpreter even where two of them would return equal texts.
TEST_F(InterpreterServiceTest, EveryCaseHasItsInterpreter) {
    const InterpreterService service;
    EXPECT_EQ(service.interpret(InterpretationType::summary).title,
              &InterpreterService::Summary::title);
    EXPECT_EQ(service.interpret(InterpretationType::bpm).range, &InterpreterService::BPM::range);
    EXPECT_EQ(service.interpret(InterpretationType::vlf).interpretation,
              &InterpreterService::VeryLowFrequency::interpretation);
    EXPECT_EQ(service.interpret(InterpretationType::hrv).standardRange,
              &InterpreterService::HRV::standardRange);
}

} // namespace

namespace {

// Creates the language folder with its parents and replaces a table already there.
void writeTable(const std::filesystem::path& folder, const std::string& json) {
    std::filesystem::create_directories(folder);
    // The stream is a temporary that closes at the end of the statement, so the table is complete
    // on disk before any lookup reads it.
    std::ofstream(folder / "Localization.json") << json;
}

TEST_F(InterpreterServiceTest, TextsComeFromTheDeviceLanguageChosenAtTheFirstLookup) {
    const auto resources = Foundation::Process::current().sandboxRoot() / "resources";
    writeTable(resources / "en.lproj", R"({"stress_title": "Stress"})");
    writeTable(resources / "de.lproj", R"({"stress_title": "Belastung"})");
    // The folder and the locale must both be set before the first lookup, since that lookup fixes
    // the language. SetUp looks up no text, so the choice is still open here.
    Foundation::Bundle::main()->setResourcePath(resources);
    // There is no folder for de_AT, so the match is made on the language part, de.
    Foundation::Locale::setCurrent(Foundation::Locale("de_AT"));
    EXPECT_EQ(localized("stress_title"), "Belastung");
    // A key that the chosen table lacks still reads as itself.
    EXPECT_EQ(localized("stress_unit"), "stress_unit");
    // The language holds until the process ends.
    Foundation::Locale::setCurrent(Foundation::Locale("en_US"));
    EXPECT_EQ(localized("stress_title"), "Belastung");
}

// No folder matches French, and English is the only table present, so its text is used instead of
// the bare key.
TEST_F(InterpreterServiceTest, ALanguageWithoutItsFolderUsesTheMainBundlesChoice) {
    const auto resources = Foundation::Process::current().sandboxRoot() / "resources";
    writeTable(resources / "en.lproj", R"({"stress_title": "Stress"})");
    Foundation::Bundle::main()->setResourcePath(resources);
    Foundation::Locale::setCurrent(Foundation::Locale("fr_FR"));
    EXPECT_EQ(localized("stress_title"), "Stress");
}

} // namespace

} // namespace interpreter_service_test
