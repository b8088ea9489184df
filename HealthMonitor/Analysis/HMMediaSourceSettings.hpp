#pragma once
// The engine's one remotely set value: a total spectral power in ms² that the energy mapping uses
// as a breakpoint. The app passes it into every analysis. A plain value.

#include <nlohmann/json_fwd.hpp>

#include <iosfwd>

struct HMMediaSourceSettings {
    double hrvMaxFrequencyAbsoluteTotal = 0; // ms²

    bool operator==(const HMMediaSourceSettings&) const = default;
};

void to_json(nlohmann::ordered_json& json, const HMMediaSourceSettings& value);
// Throws HMHealthMonitor::DecodingError when "hrvMaxFrequencyAbsoluteTotal" is missing or no
// number.
void from_json(const nlohmann::ordered_json& json, HMMediaSourceSettings& value);
std::ostream& operator<<(std::ostream& out, const HMMediaSourceSettings& value);
