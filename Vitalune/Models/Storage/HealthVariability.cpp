/*
 * Converts a finished measurement to and from its keyed JSON form and prints it. The nested result
 * parts go through two small templates, one for each direction, which hand a part to its own
 * to_json or from_json. The interval count stays out of the JSON, so a record written and read
 * back loses it, and printing adds it separately.
 */
#include "Vitalune/Models/Storage/HealthVariability.hpp"

#include "HealthMonitor/Analysis/detail/KeyedJson.hpp"

#include <nlohmann/json.hpp>

#include <ostream>

HealthVariability::HealthVariability(std::string id, Foundation::Date date, bool isSyncedWithBack,
                                     HMHealthVariability::Bpm bpm,
                                     HMHealthVariability::Statistical statistical,
                                     HMHealthVariability::Geometric geometric,
                                     HMHealthVariability::Spectral spectral,
                                     HMHealthVariability::Bio bio,
                                     HMHealthVariability::Source source)
    : id(std::move(id)), date(date), isSyncedWithBack(isSyncedWithBack), bpm(std::move(bpm)),
      statistical(statistical), geometric(geometric), spectral(spectral), bio(bio), source(source) {
}

namespace {
// T cannot be deduced from the arguments, so callers name it. It must be default constructible,
// because its from_json fills an existing object.
template <class T> T readPart(const nlohmann::ordered_json& json, const char* key) {
    const auto& value = HMHealthMonitor::detail::member(json, key);
    // Checked here so that a part of the wrong kind is reported under its own key, such as "bpm",
    // before its reader looks for keys inside it.
    if (!value.is_object())
        throw HMHealthMonitor::DecodingError(key, std::string("key \"") + key +
                                                      "\" holds no keyed record");
    T part;
    from_json(value, part);
    return part;
}

template <class T> nlohmann::ordered_json part(const T& value) {
    nlohmann::ordered_json json;
    to_json(json, value);
    return json;
}
} // namespace

void to_json(nlohmann::ordered_json& json, const HealthVariability& value) {
    // Starting from an empty object discards whatever json held before; ordered_json then keeps
    // the keys in the order they are assigned below.
    json = nlohmann::ordered_json::object();
    json["id"] = value.id;
    HMHealthMonitor::detail::writeDate(json, "date", value.date);
    json["isSyncedWithBack"] = value.isSyncedWithBack;
    json["bpm"] = part(value.bpm);
    json["statistical"] = part(value.statistical);
    json["geometric"] = part(value.geometric);
    json["spectral"] = part(value.spectral);
    json["bio"] = part(value.bio);
    json["source"] = part(value.source);
}

void from_json(const nlohmann::ordered_json& json, HealthVariability& value) {
    // Decoding fills a local record, so a throw at any key leaves the caller's value as it was. On
    // success the whole value is replaced, which also clears an intervalCount it had before.
    HealthVariability result;
    result.id = HMHealthMonitor::detail::readText(json, "id");
    result.date = HMHealthMonitor::detail::readDate(json, "date");
    result.isSyncedWithBack = HMHealthMonitor::detail::readBool(json, "isSyncedWithBack");
    result.bpm = readPart<HMHealthVariability::Bpm>(json, "bpm");
    result.statistical = readPart<HMHealthVariability::Statistical>(json, "statistical");
    result.geometric = readPart<HMHealthVariability::Geometric>(json, "geometric");
    result.spectral = readPart<HMHealthVariability::Spectral>(json, "spectral");
    result.bio = readPart<HMHealthVariability::Bio>(json, "bio");
    result.source = readPart<HMHealthVariability::Source>(json, "source");
    value = std::move(result);
}

std::ostream& operator<<(std::ostream& out, const HealthVariability& value) {
    HMHealthMonitor::detail::printKeyed(out, value);
    if (value.intervalCount) out << " (" << *value.intervalCount << ")";
    return out;
}

std::ostream& operator<<(std::ostream& out, const HealthVariability::IntervalCount& count) {
    return out << count.leftOut << " of " << count.collected << " left out";
}
