/*
 * Writes, reads and prints the reduced measurement as keyed JSON, using the full measurement's own
 * writers and readers for the shared parts, so a change to the form of one of those changes both
 * records.
 */
#include "HealthMonitor/Analysis/HMLightHealthVariability.hpp"

#include "HealthMonitor/Analysis/detail/KeyedJson.hpp"

#include <nlohmann/json.hpp>

using HMHealthMonitor::detail::readDate;
using HMHealthMonitor::detail::readNumber;
using HMHealthMonitor::detail::readRecord;
using HMHealthMonitor::detail::readText;
using HMHealthMonitor::detail::writeDate;
using HMHealthMonitor::detail::writeNumber;

void to_json(nlohmann::ordered_json& json, const HMLightHealthVariability& value) {
    json = nlohmann::ordered_json::object();
    json["id"] = value.id;
    writeDate(json, "date", value.date);
    // Separate from the "stressIndex" inside "geometric". Both are written under the same plain
    // key, so an EncodingError naming it does not tell which of the two was not finite.
    writeNumber(json, "stressIndex", value.stressIndex);
    to_json(json["bpm"], value.bpm);
    to_json(json["statistical"], value.statistical);
    to_json(json["geometric"], value.geometric);
    to_json(json["source"], value.source);
}

void from_json(const nlohmann::ordered_json& json, HMLightHealthVariability& value) {
    // Fields are set by name, which avoids the constructor's different argument order, and `value`
    // stays unchanged if any key fails.
    HMLightHealthVariability read;
    read.id = readText(json, "id");
    read.date = readDate(json, "date");
    read.stressIndex = readNumber(json, "stressIndex");
    read.bpm = readRecord<HMHealthVariability::Bpm>(json, "bpm");
    read.statistical = readRecord<HMHealthVariability::Statistical>(json, "statistical");
    read.geometric = readRecord<HMHealthVariability::Geometric>(json, "geometric");
    read.source = readRecord<HMHealthVariability::Source>(json, "source");
    value = std::move(read);
}

std::ostream& operator<<(std::ostream& out, const HMLightHealthVariability& value) {
    return HMHealthMonitor::detail::printKeyed(out, value);
}
