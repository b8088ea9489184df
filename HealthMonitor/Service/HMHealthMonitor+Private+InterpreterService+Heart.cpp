// The heart-rate and HRV-score interpreters, graded by age and gender.

#include "HealthMonitor/Service/HMHealthMonitor+Private+InterpreterService+Grading.hpp"

#include "HealthMonitor/Analysis/Double+Numeric.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace HMHealthMonitor::Private {

using Grading::Band;
using Grading::grade;
using Grading::green;
using Grading::orange;
using Grading::range;
using Grading::red;
using S = InterpreterService;
using Gender = Profile::Gender;

namespace {

// Index of the first bound the age does not exceed, else the number of bounds.
template <std::size_t N> std::size_t ageBand(std::int64_t age, const std::array<int, N>& bounds) {
    // The bounds must ascend, and each includes its own age: with 25, 35, 45, 55, 65 an age of 25
    // gives 0, 26 gives 1 and 70 gives 5. A table indexed by the result therefore needs N + 1
    // columns. Zero or a negative age falls into the first band.
    for (std::size_t i = 0; i < N; ++i) {
        if (age <= bounds[i]) return i;
    }
    return N;
}

// Five bounds make the six columns of bpmBounds and normalRangeTexts; adding a bound means adding
// a column to both, or the oldest band would index past the row.
constexpr std::array<int, 5> restingAgeBounds{25, 35, 45, 55, 65};

// Resting-pulse states, lowest rate first.
enum class State { low, belowNormal, excellent, normal, betterAverage, average, belowAverage, promoted, high };

struct StateInfo {
    const char* nameKey;
    const char* hexColor;
    const char* interpretationKey;
};

// Indexed by the value of State, so the rows must keep the order of that enum. The five states
// from excellent to belowAverage differ in name only and share one interpretation.
constexpr std::array<StateInfo, 9> states{{
    {"bpm_state_low", red, "bpm_interpretation_low"},
    {"bpm_state_below_normal", green, "bpm_interpretation_below_normal"},
    {"bpm_state_excellent", green, "bpm_interpretation_normal"},
    {"bpm_state_normal", green, "bpm_interpretation_normal"},
    {"bpm_state_better_average", green, "bpm_interpretation_normal"},
    {"bpm_state_average", green, "bpm_interpretation_normal"},
    {"bpm_state_below_average", green, "bpm_interpretation_normal"},
    {"bpm_state_promoted", orange, "bpm_interpretation_promoted"},
    {"bpm_state_high", red, "bpm_interpretation_high"},
}};

// Upper bounds (bpm) of the states low .. promoted, by gender (male first) and age band.
constexpr int bpmBounds[2][6][8] = {
    {{49, 56, 62, 66, 70, 74, 82, 100},
     {49, 55, 62, 66, 71, 75, 82, 100},
     {50, 57, 63, 67, 71, 76, 83, 100},
     {50, 58, 64, 68, 72, 77, 84, 100},
     {51, 57, 62, 68, 72, 76, 82, 100},
     {50, 56, 62, 66, 70, 74, 80, 100}},
    {{54, 61, 66, 70, 74, 79, 85, 100},
     {54, 60, 65, 69, 73, 77, 83, 100},
     {54, 60, 65, 70, 74, 79, 85, 100},
     {54, 61, 66, 70, 74, 78, 84, 100},
     {54, 60, 65, 69, 74, 78, 84, 100},
     {54, 60, 65, 69, 73, 77, 84, 100}},
};

// Rows and columns are laid out as in bpmBounds, but these are separate texts: a changed bound
// there does not show here until the text is edited too.
constexpr const char* normalRangeTexts[2][6] = {
    {"49 - 81", "49 - 81", "50 - 82", "50 - 83", "51 - 81", "50 - 79"},
    {"54 - 84", "54 - 82", "54 - 84", "54 - 83", "54 - 83", "54 - 84"},
};

// Every gender other than male uses the second row.
std::size_t genderRow(Gender gender) { return gender == Gender::male ? 0 : 1; }

// The index of the first bound not exceeded is itself the state, which ties the eight columns to
// the order of State. A man of 30 uses 49, 55, 62, 66, 71 and so on; a mean of 68 first fits 71 at
// index 4, betterAverage. A mean above 100 is high in each row.
State bpmState(double mean, const Profile& profile) {
    const auto& bounds = bpmBounds[genderRow(profile.gender)][ageBand(profile.age, restingAgeBounds)];
    for (std::size_t i = 0; i < 8; ++i) {
        if (mean <= bounds[i]) return static_cast<State>(i);
    }
    return State::high;
}

// Unicode default lower-casing, then canonical composition, so equivalent texts compare equal.
std::string foldedForComparison(std::string_view text) {
    // The length is passed along because a string_view need not end in a null character.
    auto unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // The root locale keeps language-specific case rules, such as the Turkish dotless i, out of
    // the comparison, so both sides fold alike on any device.
    unicode.toLower(icu::Locale::getRoot());
    UErrorCode status = U_ZERO_ERROR;
    const auto* nfc = icu::Normalizer2::getNFCInstance(status);
    // The instance may be used only after a successful status. If either step fails, the text goes
    // on lower-cased but not composed, so the comparison still works for texts that are encoded
    // alike.
    if (U_SUCCESS(status)) {
        auto normalized = nfc->normalize(unicode, status);
        if (U_SUCCESS(status)) unicode = normalized;
    }
    std::string out;
    unicode.toUTF8String(out);
    return out;
}

// The first state whose localised name equals `name` ignoring case; low when none does.
State stateFromLocalizedName(const std::string& name) {
    const auto wanted = foldedForComparison(name);
    // Where a translation gives two states the same name, the earlier one wins. Among the five
    // middle states this changes nothing, as they share an interpretation.
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (foldedForComparison(localized(states[i].nameKey)) == wanted) return static_cast<State>(i);
    }
    return State::low;
}

// RMSSD norms (ms) by gender (male first) and the seven age bands.
constexpr std::array<int, 6> hrvAgeBounds{25, 35, 45, 55, 65, 75};
// Seven columns for the six bounds of hrvAgeBounds, the last being for ages above 75.
constexpr double hrvNorms[2][7] = {
    {86.5, 66, 50.4, 39.6, 32.1, 30.6, 33.1},
    {68.7, 55.7, 45.6, 41.7, 32.5, 24.8, 25.5},
};

} // namespace

std::string S::BPM::title() { return localized("bpm_title"); }
std::string S::BPM::description() { return localized("bpm_description"); }
std::string S::BPM::unit() { return localized("bpm_unit"); }
// Joins the label, the range for the person's age and gender, and the unit with single spaces; for
// a man of 30 the middle part is "49 - 81".
std::string S::BPM::standardRange(const Profile& profile) {
    return localized("bpm_standard_range") + " " + normalRangeText(profile.age, profile.gender) +
           " " + localized("bpm_unit");
}
std::string S::BPM::normalRangeText(std::int64_t age, Profile::Gender gender) {
    return normalRangeTexts[genderRow(gender)][ageBand(age, restingAgeBounds)];
}
InterpretationRange S::BPM::range(const HMHealthVariability& item, const Profile& profile,
                                  const HMMediaSourceSettings&) {
    const auto& info = states[static_cast<std::size_t>(bpmState(item.bpm.mean, profile))];
    return Grading::range({info.nameKey, info.hexColor});
}
std::string S::BPM::interpretation(const HMHealthVariability& item, const Profile& profile,
                                   const HMMediaSourceSettings& settings) {
    // The state is found again from the band's name, as the band shows it.
    const auto state = stateFromLocalizedName(range(item, profile, settings).first);
    return localized(states[static_cast<std::size_t>(state)].interpretationKey);
}

std::string S::HRV::title() { return localized("hrv_title"); }
std::string S::HRV::description() { return localized("hrv_description"); }
std::string S::HRV::unit() { return localized("hrv_unit"); }
std::string S::HRV::standardRange(const Profile&) { return localized("hrv_standard_range"); }
double S::HRV::ageNormHrv(const Profile& profile) {
    return hrvNorms[genderRow(profile.gender)][ageBand(profile.age, hrvAgeBounds)];
}
// The range runs from 22.5 percent of the norm, rounded down, to the norm rounded up. For a man of
// 40 the norm is 50.4, which gives 11 (from 11.34) and 51.
std::pair<double, double> S::HRV::hrvNormRange(const Profile& profile) {
    const double norm = ageNormHrv(profile);
    return {std::floor(0.225 * norm), std::ceil(norm)};
}
// RMSSD as a share of the upper end of the norm range, held within 0 to 100. With an upper end of
// 51, an RMSSD of 25.5 gives 50, and anything from 51 up gives 100. The divisor cannot be zero,
// since the smallest norm is 24.8.
double S::HRV::percentage(const HMHealthVariability& item, const Profile& profile) {
    double p = 100.0 * item.statistical.rmssd / hrvNormRange(profile).second;
    // Two steps in which a NaN fails both comparisons and passes unchanged.
    if (0 >= p) p = 0;
    if (100 < p) p = 100;
    return p;
}
InterpretationRange S::HRV::range(const HMHealthVariability& item, const Profile& profile,
                                  const HMMediaSourceSettings&) {
    return Grading::range(grade<Band>(percentage(item, profile),
                                      {{10, {"hrv_veryLow", red}},
                                       {30, {"hrv_low", orange}},
                                       {75, {"hrv_medium", orange}}},
                                      {"hrv_high", green}));
}
// The band is graded on the exact percentage while this text shows it rounded, so close to a bound
// the two can seem to disagree.
std::string S::HRV::interpretation(const HMHealthVariability& item, const Profile& profile,
                                   const HMMediaSourceSettings&) {
    return std::to_string(toRoundedInt(percentage(item, profile))) + "%";
}

} // namespace HMHealthMonitor::Private
