/*
 * Reduces the engine's verdict on a finished measurement to one reason, then turns that reason
 * into a text for the screen or the log. The kind decides which number fields carry meaning; the
 * others keep their zero. of() makes all reasons but the stopped camera, which comes from
 * cameraSilent().
 */
#include "Vitalune/Services/HealthMonitor/HealthMonitor+RetakeReason.hpp"

#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Localization.hpp"

#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Collector.hpp"

#include <cmath>
#include <ostream>
#include <vector>

namespace HealthMonitor {

// The first match wins, so a measurement with several faults reports one: a slow rate hides
// spoiled intervals, and those hide a weak pulse.
std::optional<RetakeReason> RetakeReason::of(const HMHealthMonitor::MeasureState::Progress& finished) {
    using Collector = HMHealthMonitor::Private::RRInterval::Collector;
    if (finished.slowRate) return slow(*finished.slowRate);
    const auto& cleaning = finished.cleaning;
    if (cleaning.twoRates) return RetakeReason{Case::twoRates};
    // Only whether the refusal is empty counts here; its content is not passed on.
    if (!cleaning.refusal.empty()) {
        return RetakeReason{Case::intervalsSpoiled, static_cast<std::int64_t>(cleaning.collected),
                            static_cast<std::int64_t>(cleaning.leftOut)};
    }
    const auto& pulse = finished.pulse;
    // Reached only when the rate and the intervals passed, so a reliable pulse here means no
    // retake.
    if (pulse.reliable) return std::nullopt;
    // A contradicted rate of a pulse that is weak anyway is the weak pulse's retake.
    if (pulse.rateContradicted && pulse.quality >= Collector::Propertirs::minQuality)
        return RetakeReason{Collector::beatsLost(pulse) ? Case::rateContradicted : Case::countedTwice};
    // Also taken when the rate is contradicted but the quality is below minQuality.
    return RetakeReason{Case::weakPulse};
}

RetakeReason RetakeReason::slow(double rate) {
    RetakeReason reason{Case::slowPulse};
    // Rounds to the nearest whole number, halves away from zero: 38.5 becomes 39. Two rates that
    // round alike therefore compare equal as reasons.
    reason.figure = std::llround(rate);
    return reason;
}

RetakeReason RetakeReason::cameraSilent(std::int64_t seconds) {
    RetakeReason reason{Case::cameraStopped};
    reason.figure = seconds;
    return reason;
}

const char* RetakeReason::descriptionKey(Case kind) {
    switch (kind) {
    case Case::weakPulse: return "measurement_low_accuracy_warning";
    case Case::intervalsSpoiled: return "measurement_retake_intervals_spoiled";
    case Case::rateContradicted: return "measurement_retake_rate_contradicted";
    case Case::slowPulse: return "measurement_retake_slow_pulse";
    case Case::cameraStopped: return "measurement_retake_camera_stopped";
    case Case::countedTwice: return "measurement_retake_counted_twice";
    case Case::twoRates: return "measurement_retake_two_rates";
    }
    return "";
}

std::string RetakeReason::description() const {
    // Both numbers have the same type, so swapping them would compile and show a wrong sentence:
    // 12 spoiled of 40 must be passed as 12, then 40.
    if (kind == Case::intervalsSpoiled)
        return ::localized(descriptionKey(kind), {leftOut, collected});
    if (kind == Case::slowPulse || kind == Case::cameraStopped)
        return ::localized(descriptionKey(kind), {figure});
    // The other reasons have no number to fill in, so the plain lookup is enough.
    return localizedText(descriptionKey(kind));
}

std::ostream& operator<<(std::ostream& out, const RetakeReason& reason) {
    switch (reason.kind) {
    case RetakeReason::Case::weakPulse: return out << "weakPulse";
    case RetakeReason::Case::intervalsSpoiled:
        return out << "intervalsSpoiled(" << reason.leftOut << " of " << reason.collected << ")";
    case RetakeReason::Case::rateContradicted: return out << "rateContradicted";
    case RetakeReason::Case::slowPulse: return out << "slowPulse(" << reason.figure << " bpm)";
    case RetakeReason::Case::cameraStopped:
        return out << "cameraStopped(" << reason.figure << " s)";
    case RetakeReason::Case::countedTwice: return out << "countedTwice";
    case RetakeReason::Case::twoRates: return out << "twoRates";
    }
    return out;
}

} // namespace HealthMonitor
