/*
 * Reads, writes and prints the entries of the history as keyed JSON: the blood-pressure entry, the
 * wrist record and the response that wraps them. The response nests each present member through
 * that member's own converter, and decoding follows the same path in reverse. Each reader
 * completes a local result before assigning it, so a DecodingError thrown midway leaves the
 * caller's object unchanged.
 */
#include "Vitalune/Models/Storage/BloodPressureMeasurement.hpp"
#include "Vitalune/Models/Storage/HealthResponse.hpp"
#include "Vitalune/Models/Storage/PulseWrist.hpp"

#include "HealthMonitor/Analysis/detail/KeyedJson.hpp"

#include <nlohmann/json.hpp>

#include <ostream>

using HMHealthMonitor::detail::printKeyed;

namespace {

using BloodPressureKey = BloodPressureMeasurement::CodingKeys;

// Using data() as a C string works because stringValue returns views of whole string literals,
// which end in a null character and live as long as the program. A view into a longer text would
// break this.
const char* keyText(BloodPressureKey key) { return stringValue(key).data(); }

} // namespace

std::string_view stringValue(BloodPressureMeasurement::CodingKeys key) {
    switch (key) {
    case BloodPressureKey::id:
        return "id";
    case BloodPressureKey::date:
        return "date";
    case BloodPressureKey::systolic:
        return "systolic";
    case BloodPressureKey::diastolic:
        return "diastolic";
    }
    return "id";
}

// Compares against the texts of stringValue, so both directions share one spelling. The match is
// case-sensitive: "Date" gives nothing. A new key has to be added to this list as well as to the
// switch.
std::optional<BloodPressureMeasurement::CodingKeys> bloodPressureCodingKey(std::string_view text) {
    for (const auto key : {BloodPressureKey::id, BloodPressureKey::date, BloodPressureKey::systolic,
                           BloodPressureKey::diastolic})
        if (stringValue(key) == text) return key;
    return std::nullopt;
}

BloodPressureCategory BloodPressureMeasurement::category() const {
    return bloodPressureCategory(systolic, diastolic);
}

void to_json(nlohmann::ordered_json& json, const BloodPressureMeasurement& value) {
    json = nlohmann::ordered_json::object();
    json[keyText(BloodPressureKey::id)] = value.id;
    json[keyText(BloodPressureKey::date)] = value.date.timeIntervalSinceReferenceDate;
    json[keyText(BloodPressureKey::systolic)] = value.systolic;
    json[keyText(BloodPressureKey::diastolic)] = value.diastolic;
}

void from_json(const nlohmann::ordered_json& json, BloodPressureMeasurement& value) {
    BloodPressureMeasurement result;
    result.id = HMHealthMonitor::detail::readText(json, keyText(BloodPressureKey::id));
    result.date = HMHealthMonitor::detail::readDate(json, keyText(BloodPressureKey::date));
    result.systolic = HMHealthMonitor::detail::readInteger(json, keyText(BloodPressureKey::systolic));
    result.diastolic =
        HMHealthMonitor::detail::readInteger(json, keyText(BloodPressureKey::diastolic));
    value = std::move(result);
}

std::ostream& operator<<(std::ostream& out, const BloodPressureMeasurement& value) {
    return printKeyed(out, value);
}

void to_json(nlohmann::ordered_json& json, const PulseWrist& value) {
    json = nlohmann::ordered_json::object();
    json["id"] = value.id;
    json["date"] = value.date.timeIntervalSinceReferenceDate;
}

void from_json(const nlohmann::ordered_json& json, PulseWrist& value) {
    PulseWrist result;
    result.id = HMHealthMonitor::detail::readText(json, "id");
    result.date = HMHealthMonitor::detail::readDate(json, "date");
    value = std::move(result);
}

std::ostream& operator<<(std::ostream& out, const PulseWrist& value) {
    return printKeyed(out, value);
}

// The order of the members decides, not which date is earlier or later. An entry without any
// member gets the current time, so two calls on it can return different dates.
Foundation::Date HealthResponse::date() const {
    if (healthVariability) return healthVariability->date;
    if (bloodPressure) return bloodPressure->date;
    if (pulseWrist) return pulseWrist->date;
    return Foundation::Date::now();
}

// An absent member leaves no key behind, so an empty response is written as {} and reads back as
// empty.
void to_json(nlohmann::ordered_json& json, const HealthResponse& value) {
    json = nlohmann::ordered_json::object();
    if (value.healthVariability) {
        nlohmann::ordered_json member;
        to_json(member, *value.healthVariability);
        json["healthVariability"] = std::move(member);
    }
    if (value.bloodPressure) {
        nlohmann::ordered_json member;
        to_json(member, *value.bloodPressure);
        json["bloodPressure"] = std::move(member);
    }
    if (value.pulseWrist) {
        nlohmann::ordered_json member;
        to_json(member, *value.pulseWrist);
        json["pulseWrist"] = std::move(member);
    }
}

void from_json(const nlohmann::ordered_json& json, HealthResponse& value) {
    // The key is empty because the fault lies in the record as a whole, not in one of its members.
    if (!json.is_object()) throw HMHealthMonitor::DecodingError("", "not a keyed record");
    HealthResponse result;
    // A member written as null reads as absent, like a missing one.
    if (const auto found = json.find("healthVariability");
        found != json.end() && !found->is_null()) {
        // The member's from_json needs an existing object to fill, so decoding goes through a
        // plain one before the optional is set. A member that is present but malformed throws and
        // fails the whole response; it is not treated as absent.
        HealthVariability member;
        from_json(*found, member);
        result.healthVariability = std::move(member);
    }
    if (const auto found = json.find("bloodPressure"); found != json.end() && !found->is_null()) {
        BloodPressureMeasurement member;
        from_json(*found, member);
        result.bloodPressure = std::move(member);
    }
    if (const auto found = json.find("pulseWrist"); found != json.end() && !found->is_null()) {
        PulseWrist member;
        from_json(*found, member);
        result.pulseWrist = std::move(member);
    }
    value = std::move(result);
}

std::ostream& operator<<(std::ostream& out, const HealthResponse& value) {
    return printKeyed(out, value);
}
