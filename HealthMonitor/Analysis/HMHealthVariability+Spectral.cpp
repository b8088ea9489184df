// Spectral records: their keyed form.

#include "HealthMonitor/Analysis/HMHealthVariability.hpp"

#include "HealthMonitor/Analysis/detail/KeyedJson.hpp"

#include <nlohmann/json.hpp>

using HMHealthMonitor::detail::readNumber;
using HMHealthMonitor::detail::readRecord;
using HMHealthMonitor::detail::writeNumber;
using Frequency = HMHealthVariability::Spectral::Frequency;

// Starting from an empty object drops whatever `json` held. An ordered_json keeps insertion order,
// so the order of these calls is the order of the keys. A NaN or infinite power throws part-way
// and leaves the keys already written: with `hf` NaN, `json` holds only "total".
void to_json(nlohmann::ordered_json& json, const Frequency::Absolute& value) {
    json = nlohmann::ordered_json::object();
    writeNumber(json, "total", value.total);
    writeNumber(json, "hf", value.hf);
    writeNumber(json, "lf", value.lf);
    writeNumber(json, "vlf", value.vlf);
}

void from_json(const nlohmann::ordered_json& json, Frequency::Absolute& value) {
    // Filled apart from `value`, so a missing or non-numeric key throws before the caller's record
    // is touched.
    Frequency::Absolute read;
    read.total = readNumber(json, "total");
    read.hf = readNumber(json, "hf");
    read.lf = readNumber(json, "lf");
    read.vlf = readNumber(json, "vlf");
    value = read;
}

void to_json(nlohmann::ordered_json& json, const Frequency::Relative& value) {
    json = nlohmann::ordered_json::object();
    writeNumber(json, "hfPercent", value.hfPercent);
    writeNumber(json, "lfPercent", value.lfPercent);
    writeNumber(json, "vlfPercent", value.vlfPercent);
}

// The percentages are taken as stored: they are neither recomputed from the absolute powers nor
// checked against 0..100.
void from_json(const nlohmann::ordered_json& json, Frequency::Relative& value) {
    Frequency::Relative read;
    read.hfPercent = readNumber(json, "hfPercent");
    read.lfPercent = readNumber(json, "lfPercent");
    read.vlfPercent = readNumber(json, "vlfPercent");
    value = read;
}

void to_json(nlohmann::ordered_json& json, const Frequency& value) {
    json = nlohmann::ordered_json::object();
    // The subscript inserts the key with null and the nested writer replaces that with an object.
    // The reference is used at once, since a later insertion may move the elements of an
    // ordered_json.
    to_json(json["absolute"], value.absolute);
    to_json(json["relative"], value.relative);
}

void from_json(const nlohmann::ordered_json& json, Frequency& value) {
    Frequency read;
    read.absolute = readRecord<Frequency::Absolute>(json, "absolute");
    read.relative = readRecord<Frequency::Relative>(json, "relative");
    value = read;
}

void to_json(nlohmann::ordered_json& json, const HMHealthVariability::Spectral& value) {
    json = nlohmann::ordered_json::object();
    writeNumber(json, "pars", value.pars);
    to_json(json["frequency"], value.frequency);
}

void from_json(const nlohmann::ordered_json& json, HMHealthVariability::Spectral& value) {
    HMHealthVariability::Spectral read;
    // Read first, so when both keys are missing the error names "pars".
    read.pars = readNumber(json, "pars");
    read.frequency = readRecord<Frequency>(json, "frequency");
    value = read;
}
