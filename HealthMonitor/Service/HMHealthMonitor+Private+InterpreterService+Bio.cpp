// The stress, energy, tension and balance interpreters.

#include "HealthMonitor/Service/HMHealthMonitor+Private+InterpreterService+Grading.hpp"

namespace HMHealthMonitor::Private {

using Grading::Band;
using Grading::empty;
using Grading::grade;
using Grading::green;
using Grading::orange;
using Grading::red;
using S = InterpreterService;

// Stress: the band from the stress score, the text from the geometric stress index.
std::string S::Stress::title() { return localized("stress_title"); }
std::string S::Stress::description() { return localized("stress_description"); }
std::string S::Stress::unit() { return localized("stress_unit"); }
// The profile is ignored, so the text is the same for each age and gender.
std::string S::Stress::standardRange(const Profile&) { return localized("stress_standard_range"); }
// A bound belongs to the band below it: a score of 60 is still stress_normal, while 60.5 is
// stress_medium. There is no lower limit, so zero and negative scores read as stress_relaxed. A
// score above 90 takes the last band, and so does a NaN, because it fails every `<=` test in
// grade().
InterpretationRange S::Stress::range(const HMHealthVariability& item, const Profile&,
                                     const HMMediaSourceSettings&) {
    return Grading::range(grade<Band>(item.bio.stress,
                                      {{40, {"stress_relaxed", green}},
                                       {60, {"stress_normal", green}},
                                       {75, {"stress_medium", orange}},
                                       {80, {"stress_above_average", orange}},
                                       {90, {"stress_high", orange}}},
                                      {"stress_very_high", red}));
}
// This grades a different measure from range(), on its own scale, so the two results move
// independently. A score of 35 with an index of 450 gives the band stress_relaxed beside the text
// stress_index500.
std::string S::Stress::interpretation(const HMHealthVariability& item, const Profile&,
                                      const HMMediaSourceSettings&) {
    // grade() returns the first row that fits and does not sort, so the rows must stay in
    // ascending order. Moving the row of 200 above that of 120 would leave the latter unreachable.
    return localized(grade<const char*>(item.geometric.stressIndex,
                                        {{10, "stress_index10"},
                                         {20, "stress_index20"},
                                         {120, "stress_index120"},
                                         {200, "stress_index200"},
                                         {250, "stress_index250"},
                                         {400, "stress_index400"},
                                         {500, "stress_index500"},
                                         {600, "stress_index600"},
                                         {800, "stress_index800"}},
                                        "stress_index2000"));
}

// Energy: total spectral power, graded with the remote limit M after the fixed bounds.
std::string S::Energy::title() { return localized("energy_title"); }
std::string S::Energy::description() { return localized("energy_description"); }
std::string S::Energy::unit() { return localized("energy_unit"); }
std::string S::Energy::standardRange(const Profile&) { return localized("energy_standard_range"); }
// The two upper bounds move with the settings. With a limit of 3500, a total of 3500 is
// energy_great, 6500 is energy_surge and anything larger is energy_critical.
InterpretationRange S::Energy::range(const HMHealthVariability& item, const Profile&,
                                     const HMMediaSourceSettings& settings) {
    const double limit = settings.hrvMaxFrequencyAbsoluteTotal;
    // The fixed rows are tried before those built on the limit and therefore win over it. With a
    // limit of 1500, a total of 1800 stops at the row of 2000 as energy_good, the energy_great row
    // is never reached, and energy_surge runs from above 2000 up to 4500.
    return Grading::range(grade<Band>(item.spectral.frequency.absolute.total,
                                      {{300, {"energy_not_enough", red}},
                                       {1000, {"energy_reduced", orange}},
                                       {2000, {"energy_good", green}},
                                       {limit, {"energy_great", green}},
                                       {limit + 3000, {"energy_surge", red}}},
                                      {"energy_critical", red}));
}
// The bounds are the same as in range(), so band and text change at the same totals as long as
// both calls get the same settings. A change to one table has to be made in the other as well.
std::string S::Energy::interpretation(const HMHealthVariability& item, const Profile&,
                                      const HMMediaSourceSettings& settings) {
    const double limit = settings.hrvMaxFrequencyAbsoluteTotal;
    // The numbers in the last keys are only names and do not follow the limit. With a limit of
    // 4000, a total of 3900 still selects energy_index3500, and 6800 selects energy_index10000.
    return localized(grade<const char*>(item.spectral.frequency.absolute.total,
                                        {{300, "energy_index300"},
                                         {1000, "energy_index1000"},
                                         {2000, "energy_index2000"},
                                         {limit, "energy_index3500"},
                                         {limit + 3000, "energy_index10000"}},
                                        "energy_index20000"));
}

// Tension: the spectral slope.
std::string S::Tension::title() { return localized("tension_title"); }
std::string S::Tension::description() { return localized("tension_description"); }
std::string S::Tension::unit() { return localized("tension_unit"); }
std::string S::Tension::standardRange(const Profile&) { return localized("tension_standard_range"); }
// The bands are two units wide with the upper end included: 2 is tension_normal, 2.1 is
// tension_moderate. Two neighbouring bands share orange, and the last two share red, so the name
// is needed to tell them apart.
InterpretationRange S::Tension::range(const HMHealthVariability& item, const Profile&,
                                      const HMMediaSourceSettings&) {
    return Grading::range(grade<Band>(item.spectral.pars,
                                      {{2, {"tension_normal", green}},
                                       {4, {"tension_moderate", orange}},
                                       {6, {"tension_expressed", orange}},
                                       {8, {"tension_surge", red}}},
                                      {"tension_exhaustion", red}));
}
// Grades the same value by the same bounds as range(), which keeps name and text in step: a slope
// of 5 gives tension_expressed and tension_index6. Changing a bound here alone would break that
// pairing.
std::string S::Tension::interpretation(const HMHealthVariability& item, const Profile&,
                                       const HMMediaSourceSettings&) {
    return localized(grade<const char*>(item.spectral.pars,
                                        {{2, "tension_index2"},
                                         {4, "tension_index4"},
                                         {6, "tension_index6"},
                                         {8, "tension_index8"}},
                                        "tension_index10"));
}

// Health balance: the band from the balance score, the text from the LF/HF ratio.
std::string S::HealthBalance::title() { return localized("health_balance_title"); }
std::string S::HealthBalance::description() { return localized("health_balance_description"); }
std::string S::HealthBalance::unit() { return localized("health_balance_unit"); }
std::string S::HealthBalance::standardRange(const Profile&) {
    return localized("health_balance_standard_range");
}
// A higher score is better here, the reverse of stress and tension, so the colours run from red in
// the first row to green past the last. A score of 50 is health_balance_mobilized and 71 is
// health_balance_great.
InterpretationRange S::HealthBalance::range(const HMHealthVariability& item, const Profile&,
                                            const HMMediaSourceSettings&) {
    return Grading::range(grade<Band>(item.bio.balance.health,
                                      {{30, {"health_balance_reduced", red}},
                                       {50, {"health_balance_mobilized", orange}},
                                       {70, {"health_balance_normal", orange}}},
                                      {"health_balance_great", green}));
}
// The ratio is not derived from the balance score, so each band can appear with each of the five
// texts. A ratio of 1 passes 0.3 and 0.7 and stops at health_balance_index2; one above 8 gets
// health_balance_index14.
std::string S::HealthBalance::interpretation(const HMHealthVariability& item, const Profile&,
                                             const HMMediaSourceSettings&) {
    return localized(grade<const char*>(item.bio.balance.lfhfRatio,
                                        {{0.3, "health_balance_index03"},
                                         {0.7, "health_balance_index07"},
                                         {2, "health_balance_index2"},
                                         {8, "health_balance_index8"}},
                                        "health_balance_index14"));
}

std::string S::Harmony::title() { return localized("harmony_title"); }
std::string S::Harmony::description() { return localized("harmony_description"); }
std::string S::Harmony::unit() { return localized("harmony_unit"); }
std::string S::Harmony::standardRange(const Profile&) { return localized("harmony_standard_range"); }
// Higher is better, as with health balance, but green starts earlier: both harmony_normal (above
// 70 up to 90) and harmony_great (above 90) are green. Only scores up to 10 are red.
InterpretationRange S::Harmony::range(const HMHealthVariability& item, const Profile&,
                                      const HMMediaSourceSettings&) {
    return Grading::range(grade<Band>(item.bio.balance.harmony,
                                      {{10, {"harmony_very_low", red}},
                                       {30, {"harmony_low", orange}},
                                       {70, {"harmony_below_normal", orange}},
                                       {90, {"harmony_normal", green}}},
                                      {"harmony_great", green}));
}
// Three texts cover the five bands, split at 30 and 70, which are also band bounds, so a text
// never changes in the middle of a band. Scores of 5 and 25 have different bands but share
// harmony_out_of_sync, and 80 and 95 share harmony_sync.
std::string S::Harmony::interpretation(const HMHealthVariability& item, const Profile&,
                                       const HMMediaSourceSettings&) {
    return localized(grade<const char*>(
        item.bio.balance.harmony, {{30, "harmony_out_of_sync"}, {70, "harmony_relatively_sync"}},
        "harmony_sync"));
}

std::string S::BrainBodySynthesis::title() { return localized("brain_body_synthesis_title"); }
// Description and standard range are blank without any table lookup, so a caller has to cope with
// empty text for this parameter.
std::string S::BrainBodySynthesis::description() { return empty(); }
std::string S::BrainBodySynthesis::unit() { return localized("brain_body_synthesis_unit"); }
std::string S::BrainBodySynthesis::standardRange(const Profile&) { return empty(); }
// Three bands from low to good: 30 is still brain_body_synthesis_low, 70 is still
// brain_body_synthesis_medium, and everything above is good.
InterpretationRange S::BrainBodySynthesis::range(const HMHealthVariability& item, const Profile&,
                                                 const HMMediaSourceSettings&) {
    return Grading::range(grade<Band>(item.bio.balance.brainBody,
                                      {{30, {"brain_body_synthesis_low", red}},
                                       {70, {"brain_body_synthesis_medium", orange}}},
                                      {"brain_body_synthesis_good", green}));
}
// One fixed text for every result; the measurement shows only in the band from range().
std::string S::BrainBodySynthesis::interpretation(const HMHealthVariability&, const Profile&,
                                                  const HMMediaSourceSettings&) {
    return localized("brain_body_synthesis_interpretation");
}

} // namespace HMHealthMonitor::Private
