#pragma once
// A dated record of the wrist heart monitor, carried only as the optional third member of a
// history entry; nothing in the app makes one except decoding.

#include "Foundation/Date.hpp"

#include <nlohmann/json_fwd.hpp>

#include <iosfwd>
#include <string>

struct PulseWrist {
    std::string id;
    Foundation::Date date;

    bool operator==(const PulseWrist&) const = default;
};

// Keys "id" and "date" (seconds since the reference date); other keys are ignored; reading
// requires both (HMHealthMonitor::DecodingError).
void to_json(nlohmann::ordered_json& json, const PulseWrist& value);
void from_json(const nlohmann::ordered_json& json, PulseWrist& value);
std::ostream& operator<<(std::ostream& out, const PulseWrist& value);
