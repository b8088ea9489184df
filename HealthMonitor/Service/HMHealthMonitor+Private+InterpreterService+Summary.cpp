// The summary interpreter: one of 35 texts by stress, energy, tension and the hour of the day.

#include "HealthMonitor/Service/HMHealthMonitor+Private+InterpreterService+Grading.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/DateFormatter.hpp"

#include <charconv>

namespace HMHealthMonitor::Private {

using Grading::empty;
using Grading::emptyRange;
using Grading::grade;
using Summary = InterpreterService::Summary;

// Of the six members, only interpretation() yields content here. The others give empty text and an
// empty band, so the type still fills every slot of the shared function table.
std::string Summary::title() { return empty(); }
std::string Summary::description() { return empty(); }
std::string Summary::unit() { return empty(); }
std::string Summary::standardRange(const Profile&) { return empty(); }
InterpretationRange Summary::range(const HMHealthVariability&, const Profile&,
                                   const HMMediaSourceSettings&) {
    return emptyRange();
}
std::string Summary::interpretation(const HMHealthVariability& item, const Profile&,
                                    const HMMediaSourceSettings&) {
    // The values are first reduced to states, and the states alone pick the text. For example,
    // stress 50, energy 25, pars 4 and a date at 12:30 give
    // summary_low_normal_stress_lowered_energy_normal_high_tension_morning.
    return localized(key(stressState(item), energyState(item), tensionState(item), timeState(item)));
}

// A stress of 60 is still lowNormal and 60.5 is moderateElevated. Values above 90, and NaN, end as
// veryHigh.
Summary::StressState Summary::stressState(const HMHealthVariability& item) {
    return grade<StressState>(
        item.bio.stress,
        {{60, StressState::lowNormal}, {80, StressState::moderateElevated}, {90, StressState::high}},
        StressState::veryHigh);
}

// An energy of 99 is goodPerfect, while 99.5 or 100 is overflow; NaN also lands in overflow.
Summary::EnergyState Summary::energyState(const HMHealthVariability& item) {
    return grade<EnergyState>(
        item.bio.energy,
        {{20, EnergyState::deficient}, {30, EnergyState::lowered}, {99, EnergyState::goodPerfect}},
        EnergyState::overflow);
}

Summary::TensionState Summary::tensionState(const HMHealthVariability& item) {
    return grade<TensionState>(item.spectral.pars, {{2, TensionState::low}},
                               TensionState::normalHigh);
}

int Summary::hour(const Foundation::Date& of) {
    // A fixed locale and pattern give plain digits 00-23 whatever the user's settings.
    Foundation::DateFormatter formatter;
    formatter.setLocale(Foundation::Locale("ru_RU"));
    formatter.setDateFormat("HH");
    formatter.setTimeZone(Foundation::TimeZone::current());
    const auto text = formatter.string(of);
    int hour = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), hour);
    // The parsed number counts only if the whole text was digits. Empty or partly read text falls
    // through to the calendar's hour component.
    if (error == std::errc() && end == text.data() + text.size()) return hour;
    return Foundation::Calendar::current().component(Foundation::Calendar::Component::hour, of);
}

Summary::TimeState Summary::timeState(const HMHealthVariability& item) {
    const int h = hour(item.date);
    // The bounds at 12 and 17 overlap and the order of the tests settles them: hour 12 is morning
    // and hour 17 is day. Hours 0 to 4 match no test and become night.
    if (h >= 5 && h <= 12) return TimeState::morning;
    if (h >= 12 && h <= 17) return TimeState::day;
    if (h >= 17 && h <= 23) return TimeState::evening;
    return TimeState::night;
}

std::string Summary::key(StressState stress, EnergyState energy, TensionState tension,
                         TimeState time) {
    const char* energyPart = "";
    switch (energy) {
    case EnergyState::deficient: energyPart = "deficient"; break;
    case EnergyState::lowered: energyPart = "lowered"; break;
    case EnergyState::goodPerfect: energyPart = "good_perfect"; break;
    case EnergyState::overflow: energyPart = "overflow"; break;
    }
    // The lambda reads energyPart by reference, so the switch above must have run before the first
    // call.
    const auto make = [&](const char* stressPart, const char* tensionPart, const char* timePart) {
        return std::string("summary_") + stressPart + "_stress_" + energyPart + "_energy_" +
               tensionPart + timePart;
    };

    // Low tension ignores the time and merges the four stress states into two, which gives 2 × 4 =
    // 8 keys. The branches below add 9 for lowNormal, 6 for moderateElevated, 5 for high and 7 for
    // veryHigh, 35 in total.
    if (tension == TensionState::low) {
        const bool lower = stress == StressState::lowNormal || stress == StressState::moderateElevated;
        return make(lower ? "low_normal_moderate_elevated" : "high_very_high", "low_tension", "");
    }

    const bool morning = time == TimeState::morning;
    // Morning against the rest of the day.
    const char* twoWay = morning ? "_morning" : "_day_night";
    // Here evening and night share one text but day has its own. At hour 18 this is
    // _evening_night, where twoWay would be _day_night.
    const char* threeWay = morning                   ? "_morning"
                           : time == TimeState::day ? "_day"
                                                    : "_evening_night";
    const char* tensionPart = "normal_high_tension";
    switch (stress) {
    case StressState::lowNormal:
        switch (energy) {
        case EnergyState::deficient:
        case EnergyState::goodPerfect: return make("low_normal", tensionPart, threeWay);
        case EnergyState::lowered: return make("low_normal", tensionPart, twoWay);
        case EnergyState::overflow: return make("low_normal", tensionPart, "");
        }
        break;
    case StressState::moderateElevated: {
        const bool timed = energy == EnergyState::deficient || energy == EnergyState::lowered;
        // Only the two lower energy states have separate texts by time. The empty suffix gives one
        // key for the whole day.
        return make("moderate_elevated", tensionPart, timed ? twoWay : "");
    }
    case StressState::high:
        return make("high", tensionPart, energy == EnergyState::lowered ? twoWay : "");
    case StressState::veryHigh:
        return make("very_high", tensionPart, energy == EnergyState::overflow ? "" : twoWay);
    }
    // Reached only when an enum holds a value outside its named cases, so that the function still
    // returns a key.
    return make("very_high", tensionPart, "");
}

} // namespace HMHealthMonitor::Private
