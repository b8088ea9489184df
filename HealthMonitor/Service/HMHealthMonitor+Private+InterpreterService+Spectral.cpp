// The spectral interpreters. Their bands use the toolkit's system colours.

#include "HealthMonitor/Service/HMHealthMonitor+Private+InterpreterService+Grading.hpp"

namespace HMHealthMonitor::Private {

using Grading::empty;
using Grading::emptyRange;
using Grading::grade;
using Grading::green;
using Grading::red;
using S = InterpreterService;

namespace {

// Lets the band tables hold plain values; the UIColor is made in systemRange() for the chosen band
// alone.
enum class SystemColor { red, green, yellow };

struct SystemBand {
    const char* key;
    SystemColor color;
};

// Counterpart of Grading::range() for bands that name a toolkit colour instead of a hex text. The
// key is looked up here, after grading, so one lookup is made per result.
InterpretationRange systemRange(const SystemBand& band) {
    switch (band.color) {
    case SystemColor::red: return {localized(band.key), UIColor::redColor()};
    case SystemColor::green: return {localized(band.key), UIColor::greenColor()};
    case SystemColor::yellow: return {localized(band.key), UIColor::yellowColor()};
    }
    // Reached only by a value outside the enum, since the switch returns for each of its members;
    // it gives every path a result.
    return {localized(band.key), UIColor::redColor()};
}

// Short names for the tables below. The plain names red and green already stand for hex texts from
// Grading in this scope, which do not fit a SystemBand.
constexpr auto redBand = SystemColor::red;
constexpr auto greenBand = SystemColor::green;
constexpr auto yellowBand = SystemColor::yellow;

} // namespace

std::string S::TotalPower::title() { return localized("total_power_title"); }
std::string S::TotalPower::description() { return localized("total_power_description"); }
std::string S::TotalPower::unit() { return empty(); }
std::string S::TotalPower::standardRange(const Profile&) {
    return localized("total_power_standard_range");
}
// The best band lies in the middle, so the colours run red, yellow, green, yellow, red. Energy
// grades the same total by other bounds, and the two can differ in colour: 1200 is yellow here as
// total_power_below_average but green there as energy_good.
InterpretationRange S::TotalPower::range(const HMHealthVariability& item, const Profile&,
                                         const HMMediaSourceSettings&) {
    return systemRange(grade<SystemBand>(item.spectral.frequency.absolute.total,
                                         {{500, {"total_power_low", redBand}},
                                          {1500, {"total_power_below_average", yellowBand}},
                                          {3000, {"total_power_balance", greenBand}},
                                          {5000, {"total_power_above_average", yellowBand}}},
                                         {"total_power_over", redBand}));
}
// The second bound is 1000 here against 1500 in range(), so band and text do not change together.
// A total of 1200 has the band total_power_below_average and the text total_power_index3000.
std::string S::TotalPower::interpretation(const HMHealthVariability& item, const Profile&,
                                          const HMMediaSourceSettings&) {
    return localized(grade<const char*>(item.spectral.frequency.absolute.total,
                                        {{500, "total_power_index500"},
                                         {1000, "total_power_index1000"},
                                         {3000, "total_power_index3000"},
                                         {5000, "total_power_index5000"}},
                                        "total_power_index_other"));
}

// The three frequency parameters have a blank title and unit but a real description and standard
// range, so a caller cannot rely on the title to label them.
std::string S::VeryLowFrequency::title() { return empty(); }
std::string S::VeryLowFrequency::description() {
    return localized("very_low_frequency_description");
}
std::string S::VeryLowFrequency::unit() { return empty(); }
std::string S::VeryLowFrequency::standardRange(const Profile&) {
    return localized("very_low_frequency_standard_range");
}
// Too much is the red case here and too little the yellow one, the opposite of the low and high
// frequency bands below. A power of 700 is still low, and 1300 is still balanced.
InterpretationRange S::VeryLowFrequency::range(const HMHealthVariability& item, const Profile&,
                                               const HMMediaSourceSettings&) {
    return systemRange(grade<SystemBand>(item.spectral.frequency.absolute.vlf,
                                         {{700, {"very_low_frequency_low", yellowBand}},
                                          {1300, {"very_low_frequency_balance", greenBand}}},
                                         {"very_low_frequency_high", redBand}));
}
// The text is graded more finely than the band, and only the bound of 1300 is common to both. A
// power of 400 and one of 600 are both in the low band but get very_low_frequency_index500 and
// very_low_frequency_index1300; 1400 is in the high band with very_low_frequency_index1500.
std::string S::VeryLowFrequency::interpretation(const HMHealthVariability& item, const Profile&,
                                                const HMMediaSourceSettings&) {
    return localized(grade<const char*>(item.spectral.frequency.absolute.vlf,
                                        {{300, "very_low_frequency_index300"},
                                         {500, "very_low_frequency_index500"},
                                         {1300, "very_low_frequency_index1300"},
                                         {1500, "very_low_frequency_index1500"}},
                                        "very_low_frequency_index_other"));
}

std::string S::LowFrequency::title() { return empty(); }
std::string S::LowFrequency::description() { return localized("low_frequency_description"); }
std::string S::LowFrequency::unit() { return empty(); }
std::string S::LowFrequency::standardRange(const Profile&) {
    return localized("low_frequency_standard_range");
}
// Too little is red and too much only yellow. Both bounds belong to the band below them: 500 is
// low_frequency_low, and 1000 is low_frequency_balance.
InterpretationRange S::LowFrequency::range(const HMHealthVariability& item, const Profile&,
                                           const HMMediaSourceSettings&) {
    return systemRange(grade<SystemBand>(item.spectral.frequency.absolute.lf,
                                         {{500, {"low_frequency_low", redBand}},
                                          {1000, {"low_frequency_balance", greenBand}}},
                                         {"low_frequency_high", yellowBand}));
}
// Blank for each measurement, so the band is the only graded result of this parameter.
std::string S::LowFrequency::interpretation(const HMHealthVariability&, const Profile&,
                                            const HMMediaSourceSettings&) {
    return empty();
}

std::string S::HighFrequency::title() { return empty(); }
std::string S::HighFrequency::description() { return localized("high_frequency_description"); }
std::string S::HighFrequency::unit() { return empty(); }
std::string S::HighFrequency::standardRange(const Profile&) {
    return localized("high_frequency_standard_range");
}
// The same colour order as for low frequency, with the balanced band lying above 300 and up to
// 700: a power of 650 is green here, and 750 is yellow.
InterpretationRange S::HighFrequency::range(const HMHealthVariability& item, const Profile&,
                                            const HMMediaSourceSettings&) {
    return systemRange(grade<SystemBand>(item.spectral.frequency.absolute.hf,
                                         {{300, {"high_frequency_low", redBand}},
                                          {700, {"high_frequency_balance", greenBand}}},
                                         {"high_frequency_high", yellowBand}));
}
// Blank as for low frequency; only the band reflects the measurement.
std::string S::HighFrequency::interpretation(const HMHealthVariability&, const Profile&,
                                             const HMMediaSourceSettings&) {
    return empty();
}

std::string S::RelativeFrequency::title() { return localized("relative_frequency_title"); }
std::string S::RelativeFrequency::description() { return empty(); }
// A literal sign, not a table lookup, so it is the same in every language.
std::string S::RelativeFrequency::unit() { return "%"; }
std::string S::RelativeFrequency::standardRange(const Profile&) { return empty(); }
// The item is not read: the band has no text and no visible colour, and the result of this
// parameter is told by interpretation() alone.
InterpretationRange S::RelativeFrequency::range(const HMHealthVariability&, const Profile&,
                                                const HMMediaSourceSettings&) {
    return emptyRange();
}
// Two independent tests choose one of four texts. A share of 42 with a ratio of 1.5 gives
// relative_frequency_index_less_50_and_072, and a share of 60 with a ratio of 2.4 gives
// relative_frequency_index_over_50_and_072_another.
std::string S::RelativeFrequency::interpretation(const HMHealthVariability& item, const Profile&,
                                                 const HMMediaSourceSettings&) {
    // The comparison is strict, so a share of exactly 50 takes the texts for over 50. The value is
    // in percent, not a fraction of one.
    const bool below = item.spectral.frequency.relative.vlfPercent < 50;
    const double ratio = item.bio.balance.lfhfRatio;
    // Both ends count as balanced. The health balance text uses the same ratio and the same two
    // numbers but puts 0.7 into the group below, so at exactly 0.7 the two draw the line
    // differently. A NaN ratio fails the test and takes the "another" text.
    const bool balanced = ratio >= 0.7 && ratio <= 2;
    if (below) {
        return localized(balanced ? "relative_frequency_index_less_50_and_072"
                                  : "relative_frequency_index_less_50_and_072_another");
    }
    return localized(balanced ? "relative_frequency_index_over_50_and_072"
                              : "relative_frequency_index_over_50_and_072_another");
}

} // namespace HMHealthMonitor::Private
