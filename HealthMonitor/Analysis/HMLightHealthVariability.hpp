#pragma once
// The reduced result of one measurement: identity, date, heart rate, a scaled stress value and the
// time-domain, geometric and source parts, without spectrum or bio indexes. A plain value; key
// order is id, date, stressIndex, bpm, statistical, geometric, source.

#include "HealthMonitor/Analysis/HMHealthVariability.hpp"

#include <nlohmann/json_fwd.hpp>

#include <iosfwd>
#include <string>

struct HMLightHealthVariability {
    std::string id;
    Foundation::Date date;
    double stressIndex = 0;
    HMHealthVariability::Bpm bpm;
    HMHealthVariability::Statistical statistical;
    HMHealthVariability::Geometric geometric;
    HMHealthVariability::Source source;

    HMLightHealthVariability() = default;
    // Note the argument order: bpm comes before stressIndex here.
    HMLightHealthVariability(std::string id, Foundation::Date date, HMHealthVariability::Bpm bpm,
                             double stressIndex, HMHealthVariability::Statistical statistical,
                             HMHealthVariability::Geometric geometric,
                             HMHealthVariability::Source source)
        : id(std::move(id)), date(date), stressIndex(stressIndex), bpm(std::move(bpm)),
          statistical(statistical), geometric(geometric), source(source) {}

    bool operator==(const HMLightHealthVariability&) const = default;
};

void to_json(nlohmann::ordered_json& json, const HMLightHealthVariability& value);
// Throws HMHealthMonitor::DecodingError as the full record's reader does.
void from_json(const nlohmann::ordered_json& json, HMLightHealthVariability& value);
std::ostream& operator<<(std::ostream& out, const HMLightHealthVariability& value);
