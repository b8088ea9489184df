/*
 * Builds the JSON that commands print from two kinds of result, the engine's analysis record and a
 * stored measurement. The record is first written by its own to_json and then has its date and two
 * enumerations overwritten with readable text, while the measurement is laid out key by key. Both
 * take their dates from the same formatter, and nothing is kept between calls.
 */
#include "CommandOutput.hpp"

#include "Foundation/DateFormatter.hpp"
#include "HealthMonitor/Analysis/HMHealthVariability.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"

#include <nlohmann/json.hpp>


namespace Tools {

std::string isoDate(Foundation::Date date) { return Foundation::ISO8601DateFormatter().string(date); }

// The raw number is cast back to the enumeration, so a value outside the named states falls past
// the switch and gives "?" instead of failing.
const char* uniformityName(int rawState) {
    using State = HMHealthVariability::Bpm::Uniformity::State;
    switch (static_cast<State>(rawState)) {
    case State::normal:
        return "normal";
    case State::medium:
        return "medium";
    case State::low:
        return "low";
    }
    return "?";
}

const char* monitorName(int rawMonitor) {
    using Monitor = HMHealthVariability::Source::Monitor;
    switch (static_cast<Monitor>(rawMonitor)) {
    case Monitor::ppg:
        return "ppg";
    case Monitor::healthKit:
        return "healthKit";
    }
    return "?";
}

nlohmann::ordered_json recordJSON(const HMHealthVariability& record) {
    nlohmann::ordered_json keyed;
    to_json(keyed, record);
    // These assignments must follow to_json, which would otherwise put its own values back. An
    // ordered_json key that is already present keeps its place when assigned, so the record's
    // order survives.
    keyed["date"] = isoDate(record.date);
    keyed["bpm"]["uniformity"]["state"] = uniformityName(static_cast<int>(record.bpm.uniformity.state));
    keyed["source"]["monitor"] = monitorName(static_cast<int>(record.source.monitor));
    return keyed;
}

nlohmann::ordered_json measurementJSON(const HealthVariability& item) {
    nlohmann::ordered_json json{{"id", item.id},
                                {"date", isoDate(item.date)},
                                {"heartRate", item.bpm.mean},
                                {"rmssd", item.statistical.rmssd},
                                {"sdnn", item.statistical.sdnn},
                                {"stress", item.bio.stress},
                                {"energy", item.bio.energy},
                                {"synchronised", item.isSyncedWithBack}};
    // An unknown count leaves the key out altogether, so a reader can tell it from a count of
    // zero.
    if (item.intervalCount) {
        json["intervals"] = {{"collected", item.intervalCount->collected},
                             {"leftOut", item.intervalCount->leftOut}};
    }
    return json;
}

} // namespace Tools
