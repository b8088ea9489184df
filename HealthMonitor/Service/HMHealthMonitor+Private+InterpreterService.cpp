/*
 * Maps each result parameter to the six functions that describe it and builds the bands those
 * functions return. A constant array holds one row of function pointers per interpreter, and
 * interpret() picks a row by enum value. The Grading helpers turn a text key and hex colour into a
 * localized name with its colour, or give an empty, clear band.
 */
#include "HealthMonitor/Service/HMHealthMonitor+Private+InterpreterService.hpp"

#include "HealthMonitor/Service/HMHealthMonitor+Private+InterpreterService+Grading.hpp"

#include <array>

namespace HMHealthMonitor::Private {
namespace {

template <class T> constexpr HealthInterpretation table() {
    return {&T::title,         &T::description, &T::unit,
            &T::standardRange, &T::range,       &T::interpretation};
}

using S = InterpreterService;
// In case-index order of InterpretationType.
constexpr std::array<HealthInterpretation, interpretationTypeCount> interpreters{
    table<S::Summary>(),          table<S::BPM>(),
    table<S::Stress>(),           table<S::Energy>(),
    table<S::Tension>(),          table<S::HealthBalance>(),
    table<S::Harmony>(),          table<S::BrainBodySynthesis>(),
    table<S::AVRR>(),             table<S::SDNN>(),
    table<S::RMSSD>(),            table<S::PNN50>(),
    table<S::HRV>(),              table<S::CV>(),
    table<S::RespiratoryRate>(),  table<S::RelativeFrequency>(),
    table<S::TotalPower>(),       table<S::LowFrequency>(),
    table<S::HighFrequency>(),    table<S::VeryLowFrequency>(),
};

} // namespace

// The enum value is used directly as the index with no range check, so the array order must follow
// the enum. The reference points to static storage and stays valid.
const HealthInterpretation& InterpreterService::interpret(InterpretationType type) const {
    return interpreters[static_cast<std::size_t>(type)];
}

namespace Grading {

InterpretationRange range(const Band& band) {
    // The band colours are constants, so the conversion always succeeds.
    return {localized(band.key), *colorFromHexString(band.hexColor)};
}

InterpretationRange emptyRange() { return {std::string(), UIColor::clearColor()}; }

} // namespace Grading
} // namespace HMHealthMonitor::Private
