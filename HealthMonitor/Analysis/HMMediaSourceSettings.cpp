/*
 * Carries the single setting to and from keyed JSON and prints it.
 */
#include "HealthMonitor/Analysis/HMMediaSourceSettings.hpp"

#include "HealthMonitor/Analysis/detail/KeyedJson.hpp"

#include <nlohmann/json.hpp>

using HMHealthMonitor::detail::writeNumber;

void to_json(nlohmann::ordered_json& json, const HMMediaSourceSettings& value) {
    json = nlohmann::ordered_json::object();
    writeNumber(json, "hrvMaxFrequencyAbsoluteTotal", value.hrvMaxFrequencyAbsoluteTotal);
}

void from_json(const nlohmann::ordered_json& json, HMMediaSourceSettings& value) {
    // The read finishes before the assignment, so a failure keeps the previous setting. Any finite
    // number passes, zero and negative ones included; no range is checked here.
    value = HMMediaSourceSettings{
        HMHealthMonitor::detail::readNumber(json, "hrvMaxFrequencyAbsoluteTotal")};
}

std::ostream& operator<<(std::ostream& out, const HMMediaSourceSettings& value) {
    return HMHealthMonitor::detail::printKeyed(out, value);
}
