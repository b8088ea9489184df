#include "Vitalune/Services/HealthMonitor/HealthMonitor+RetakeReason.hpp"

#include "Vitalune/Services/HealthMonitor/HealthMonitor+Localization.hpp"

#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Collector.hpp"

#include <ostream>

namespace HealthMonitor {

std::optional<RetakeReason> RetakeReason::of(const HMHealthMonitor::MeasureState::Progress& finished) {
    using Collector = HMHealthMonitor::Private::RRInterval::Collector;
    const auto& cleaning = finished.cleaning;
    if (!cleaning.refusal.empty()) {
        return RetakeReason{Case::intervalsSpoiled, static_cast<std::int64_t>(cleaning.collected),
                            static_cast<std::int64_t>(cleaning.leftOut)};
    }
    const auto& pulse = finished.pulse;
    if (pulse.reliable) return std::nullopt;
    // A contradicted rate of a pulse that is weak anyway is the weak pulse's retake.
    if (pulse.rateContradicted && pulse.quality >= Collector::Propertirs::minQuality)
        return RetakeReason{Collector::beatsLost(pulse) ? Case::rateContradicted : Case::countedTwice};
    return RetakeReason{Case::weakPulse};
}

const char* RetakeReason::descriptionKey(Case kind) {
    switch (kind) {
    case Case::weakPulse: return "measurement_low_accuracy_warning";
    case Case::intervalsSpoiled: return "measurement_retake_intervals_spoiled";
    case Case::rateContradicted: return "measurement_retake_rate_contradicted";
    case Case::countedTwice: return "measurement_retake_counted_twice";
    }
    return "";
}

std::string RetakeReason::description() const {
    auto text = localizedText(descriptionKey(kind));
    if (kind != Case::intervalsSpoiled) return text;
    for (const auto number : {leftOut, collected}) {
        const auto at = text.find("%d");
        if (at == std::string::npos) break;
        text.replace(at, 2, std::to_string(number));
    }
    return text;
}

std::ostream& operator<<(std::ostream& out, const RetakeReason& reason) {
    switch (reason.kind) {
    case RetakeReason::Case::weakPulse: return out << "weakPulse";
    case RetakeReason::Case::intervalsSpoiled:
        return out << "intervalsSpoiled(" << reason.leftOut << " of " << reason.collected << ")";
    case RetakeReason::Case::rateContradicted: return out << "rateContradicted";
    case RetakeReason::Case::countedTwice: return out << "countedTwice";
    }
    return out;
}

} // namespace HealthMonitor
