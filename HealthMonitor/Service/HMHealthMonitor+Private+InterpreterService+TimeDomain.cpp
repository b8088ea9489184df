// The time-domain interpreters (mean interval, RMSSD, SDNN, pNN50, CV) and the respiratory rate.

#include "HealthMonitor/Service/HMHealthMonitor+Private+InterpreterService+Grading.hpp"

#include <array>
#include <cstdio>

namespace HMHealthMonitor::Private {

using Grading::Band;
using Grading::empty;
using Grading::grade;
using Grading::green;
using Grading::orange;
using Grading::range;
using Grading::red;
using Grading::Row;
using S = InterpreterService;
using Gender = Profile::Gender;

namespace {

// A bound in the decimal form of a double with one fractional digit ("14.0").
std::string oneDecimal(double value) {
    // The buffer is ample for the range bounds passed here, and snprintf would cut longer text
    // instead of writing past the end. The decimal separator follows the C locale.
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// The unit is joined directly to the upper bound, so any space between them has to come from the
// unit text itself. With bounds 12 and 20 and an empty unit the result ends in "12.0 - 20.0".
std::string rangeText(const char* key, const std::pair<double, double>& range,
                      const std::string& unit) {
    return localized(key) + " " + oneDecimal(range.first) + " - " + oneDecimal(range.second) + unit;
}

} // namespace

std::string S::AVRR::title() { return localized("avrr_title"); }
std::string S::AVRR::description() { return localized("avrr_description"); }
std::string S::AVRR::unit() { return localized("avrr_unit"); }
// Picks the heart rate bounds by age and gender, in beats per minute; normalRange() turns them
// into intervals. Any gender other than male takes the female column.
std::pair<int, int> S::AVRR::normalBpmRange(const Profile& profile) {
    struct Row {
        int ageBound;
        std::pair<int, int> male, female;
    };
    constexpr std::array<Row, 5> rows{{{25, {49, 81}, {54, 84}},
                                       {35, {49, 81}, {54, 82}},
                                       {45, {50, 82}, {54, 84}},
                                       {55, {50, 83}, {54, 83}},
                                       {65, {51, 81}, {54, 83}}}};
    // Used for ages above 65. Its age bound of 0 is never compared, because this row lies outside
    // the searched array.
    constexpr Row oldest{0, {50, 79}, {54, 84}};
    const Row* row = &oldest;
    for (const auto& r : rows) {
        // The age bound belongs to its row: 25 uses the first row and 26 the second. The rows must
        // stay in ascending order, since the search stops at the first one that fits.
        if (profile.age > r.ageBound) continue;
        row = &r;
        break;
    }
    return profile.gender == Gender::male ? row->male : row->female;
}
std::pair<double, double> S::AVRR::normalRange(const Profile& profile) {
    const auto [lowest, highest] = normalBpmRange(profile);
    // An interval is 60000 ms divided by the rate, so the bounds swap: the highest rate gives the
    // shortest interval. A man of 25 has 49 to 81 beats, which becomes about 740.7 to 1224.5 ms.
    // No rate in the table is zero, so the division is defined.
    return {60000.0 / highest, 60000.0 / lowest};
}
std::string S::AVRR::standardRange(const Profile& profile) {
    // The bounds lie between 714 and 1225 ms, so the conversions are defined.
    const auto [lower, upper] = normalRange(profile);
    // The casts drop the fraction, so 740.7 to 1224.5 is shown as 740 - 1224. Grading uses the
    // unrounded bounds.
    return localized("avrr_standard_range") + " " + std::to_string(static_cast<int>(lower)) +
           " - " + std::to_string(static_cast<int>(upper)) + localized("avrr_unit");
}
InterpretationRange S::AVRR::range(const HMHealthVariability& item, const Profile& profile,
                                   const HMMediaSourceSettings&) {
    const auto [lower, upper] = normalRange(profile);
    // Values on either side of the normal range share one name and colour; only interpretation()
    // tells low from high.
    return Grading::range(grade<Band>(item.statistical.avrr,
                                      {{lower, {"avrr_surge", orange}},
                                       {upper, {"avrr_balance", green}}},
                                      {"avrr_surge", orange}));
}
std::string S::AVRR::interpretation(const HMHealthVariability& item, const Profile& profile,
                                    const HMMediaSourceSettings&) {
    const auto [lower, upper] = normalRange(profile);
    return localized(grade<const char*>(item.statistical.avrr,
                                        {{lower, "avrr_low"}, {upper, "avrr_normal"}}, "avrr_high"));
}

std::string S::RMSSD::title() { return localized("rmssd_title"); }
std::string S::RMSSD::description() { return localized("rmssd_description"); }
std::string S::RMSSD::unit() { return localized("rmssd_unit"); }
std::string S::RMSSD::standardRange(const Profile& profile) {
    return rangeText("rmssd_standard_range", HRV::hrvNormRange(profile), localized("rmssd_unit"));
}
// The limit of the red row is half the lower norm bound, so it moves with age and gender. With a
// norm range of 9 to 42, values up to 4.5 are red, up to 9 orange, up to 42 green, and higher ones
// orange again.
InterpretationRange S::RMSSD::range(const HMHealthVariability& item, const Profile& profile,
                                    const HMMediaSourceSettings&) {
    const auto [lower, upper] = HRV::hrvNormRange(profile);
    return Grading::range(grade<Band>(item.statistical.rmssd,
                                      {{0.5 * lower, {"rmssd_over", red}},
                                       {lower, {"rmssd_tension", orange}},
                                       {upper, {"rmssd_balance", green}}},
                                      {"rmssd_above_normal", orange}));
}
std::string S::RMSSD::interpretation(const HMHealthVariability& item, const Profile& profile,
                                     const HMMediaSourceSettings&) {
    const auto [lower, upper] = HRV::hrvNormRange(profile);
    const double total = item.spectral.frequency.absolute.total;
    // Total power from 1000 to 3500, both included, selects the sport wording. It changes only the
    // texts above the lower bound; rmssd_min is the same either way. A NaN total fails both
    // comparisons and gives the ordinary wording.
    const bool athletic = total >= 1000 && total <= 3500;
    return localized(grade<const char*>(
        item.statistical.rmssd,
        {{lower, "rmssd_min"}, {upper, athletic ? "rmssd_good_sport" : "rmssd_good"}},
        athletic ? "rmssd_very_goodSport" : "rmssd_very_good"));
}

std::string S::SDNN::title() { return localized("sdnn_title"); }
std::string S::SDNN::description() { return localized("sdnn_description"); }
std::string S::SDNN::unit() { return localized("sdnn_unit"); }
// The bounds do not depend on the profile. They feed only the standard range text: range() and
// interpretation() write 30 and 100 themselves, so a change to the norm has to be made in all
// three.
std::pair<double, double> S::SDNN::normalRange(const Profile&) { return {30, 100}; }
std::string S::SDNN::standardRange(const Profile& profile) {
    return rangeText("sdnn_standard_range", normalRange(profile), localized("sdnn_unit"));
}
InterpretationRange S::SDNN::range(const HMHealthVariability& item, const Profile&,
                                   const HMMediaSourceSettings&) {
    return Grading::range(grade<Band>(item.statistical.sdnn,
                                      {{15, {"sdnn_over", red}},
                                       {30, {"sdnn_tension", orange}},
                                       {100, {"sdnn_balance", green}}},
                                      {"sdnn_above_normal", orange}));
}
std::string S::SDNN::interpretation(const HMHealthVariability& item, const Profile&,
                                    const HMMediaSourceSettings&) {
    // The first two rows give the same text, although range() separates them by colour: 10 is red
    // and 25 orange, yet both read sdnn_low.
    return localized(grade<const char*>(item.statistical.sdnn,
                                        {{15, "sdnn_low"}, {30, "sdnn_low"}, {100, "sdnn_good"}},
                                        "sdnn_great"));
}

std::string S::PNN50::title() { return localized("pnn50_title"); }
std::string S::PNN50::description() { return localized("pnn50_description"); }
std::string S::PNN50::unit() { return localized("pnn50_unit"); }
std::string S::PNN50::standardRange(const Profile&) { return localized("pnn50_standard_range"); }
InterpretationRange S::PNN50::range(const HMHealthVariability& item, const Profile&,
                                    const HMMediaSourceSettings&) {
    const double v = item.statistical.pnn50;
    // No value at all (zero, negative or NaN) is the red row.
    if (!(v > 0)) return Grading::range({"pnn50_over_stressed", red});
    return Grading::range(grade<Band>(v,
                                      {{3, {"pnn50_over_stressed", orange}},
                                       {40, {"pnn50_moderate", green}},
                                       {70, {"pnn50_relax", orange}}},
                                      {"pnn50_not_stable", red}));
}
std::string S::PNN50::interpretation(const HMHealthVariability& item, const Profile&,
                                     const HMMediaSourceSettings&) {
    const double v = item.statistical.pnn50;
    // Without this exit, zero would get the pnn50_index3 text and NaN would fall to the last row,
    // pnn50_index_other.
    if (!(v > 0)) return empty();
    return localized(grade<const char*>(
        v, {{3, "pnn50_index3"}, {40, "pnn50_index40"}, {70, "pnn50_index70"}}, "pnn50_index_other"));
}

std::string S::CV::title() { return localized("cv_title"); }
std::string S::CV::description() { return localized("cv_description"); }
std::string S::CV::unit() { return localized("cv_unit"); }
std::string S::CV::standardRange(const Profile&) { return localized("cv_standard_range"); }
InterpretationRange S::CV::range(const HMHealthVariability& item, const Profile&,
                                 const HMMediaSourceSettings&) {
    // Both bounds belong to the row they close: 4.75 is still cv_low and 7.23 still cv_normal. NaN
    // takes the red last row.
    return Grading::range(grade<Band>(item.statistical.cv,
                                      {{4.75, {"cv_low", orange}}, {7.23, {"cv_normal", green}}},
                                      {"cv_high", red}));
}
std::string S::CV::interpretation(const HMHealthVariability&, const Profile&,
                                  const HMMediaSourceSettings&) {
    // This parameter has no explanatory text for any value; its assessment comes from range()
    // alone.
    return empty();
}

std::string S::RespiratoryRate::title() { return localized("respiratory_rate_title"); }
std::string S::RespiratoryRate::description() { return localized("respiratory_rate_description"); }
std::string S::RespiratoryRate::unit() { return empty(); }
// The same row search is used with age as the graded value and a pair of bounds as the result. Age
// 1 gives 30 to 60, age 2 gives 24 to 40, age 18 gives 12 to 16, and anyone older 12 to 20.
std::pair<double, double> S::RespiratoryRate::normalRange(const Profile& profile) {
    return grade<std::pair<double, double>>(
        static_cast<double>(profile.age),
        {{1, {30, 60}}, {3, {24, 40}}, {6, {22, 34}}, {12, {18, 30}}, {18, {12, 16}}}, {12, 20});
}
std::string S::RespiratoryRate::standardRange(const Profile& profile) {
    // The empty unit matches unit(), so the text ends with the upper bound.
    return rangeText("respiratory_rate_standard_range", normalRange(profile), "");
}
InterpretationRange S::RespiratoryRate::range(const HMHealthVariability& item,
                                              const Profile& profile, const HMMediaSourceSettings&) {
    const auto [lower, upper] = normalRange(profile);
    // The lower bound itself belongs to the first row: for an adult range of 12 to 20, a rate of
    // 12 is below normal, 12.1 to 20 is normal, and 20.1 is above.
    return Grading::range(grade<Band>(item.statistical.respiratoryRate,
                                      {{lower, {"respiratory_rate_below_normal", orange}},
                                       {upper, {"respiratory_rate_normal", green}}},
                                      {"respiratory_rate_above_normal", orange}));
}
std::string S::RespiratoryRate::interpretation(const HMHealthVariability& item,
                                               const Profile& profile,
                                               const HMMediaSourceSettings&) {
    const auto [lower, upper] = normalRange(profile);
    const double v = item.statistical.respiratoryRate;
    // One text serves both directions, and a rate equal to either bound gets none. NaN fails both
    // comparisons and also returns empty text, while range() puts it in the last row.
    if (v < lower || v > upper) return localized("respiratory_rate_interpretation");
    return empty();
}

} // namespace HMHealthMonitor::Private
