/*
 * Stores the accuracy record as JSON bytes in user defaults and reads it back. accuracyInfo()
 * parses the bytes and hands them to from_json, which checks each field through member() and
 * number(); storeAccuracyInfo() goes through to_json. An absent record gives an empty optional,
 * while damaged data throws, so callers have to handle both.
 */
#include "Vitalune/Services/HealthMonitor/UserDefaults+AccuracyInfo.hpp"

#include "HealthMonitor/Analysis/HMHealthMonitor+DecodingError.hpp"

#include "Foundation/UserDefaults.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <ostream>
#include <string>

namespace {

using Json = nlohmann::ordered_json;
using HMHealthMonitor::DecodingError;

// The reference points into `json` and is valid only while that value lives.
const Json& member(const Json& json, const char* key) {
    if (!json.is_object()) throw DecodingError(key, "the accuracy record is not an object");
    const auto found = json.find(key);
    if (found == json.end()) throw DecodingError(key, std::string("missing key ") + key);
    return *found;
}

double number(const Json& json, const char* key) {
    const auto& value = member(json, key);
    // Whole numbers pass too, so a stored 97 reads as 97.0.
    if (!value.is_number()) throw DecodingError(key, std::string(key) + " is not a number");
    return value.get<double>();
}

} // namespace

void to_json(Json& json, const AccuracyInfo& value) {
    json = Json::object();
    json["date"] = value.date.timeIntervalSinceReferenceDate;
    json["accuracy"] = value.accuracy;
    json["daysCountWithoutInterruption"] = value.daysCountWithoutInterruption;
}

void from_json(const Json& json, AccuracyInfo& value) {
    // Fields are read into a local first, so a throw halfway leaves the caller's value unchanged.
    AccuracyInfo read;
    read.date = Foundation::Date{number(json, "date")};
    read.accuracy = number(json, "accuracy");
    const auto& days = member(json, "daysCountWithoutInterruption");
    // Stricter than number(): 3 is accepted, but 3.0 is a floating-point JSON number and throws.
    if (!days.is_number_integer())
        throw DecodingError("daysCountWithoutInterruption",
                            "daysCountWithoutInterruption is not an integer");
    read.daysCountWithoutInterruption = days.get<std::int64_t>();
    value = read;
}

std::ostream& operator<<(std::ostream& out, const AccuracyInfo& value) {
    return out << "AccuracyInfo(" << value.date.timeIntervalSinceReferenceDate << ", "
               << value.accuracy << ", " << value.daysCountWithoutInterruption << ")";
}

std::optional<AccuracyInfo> accuracyInfo(const Foundation::UserDefaults& defaults,
                                         std::string_view forKey) {
    const auto object = defaults.object(forKey);
    if (!object) return std::nullopt;
    const auto* data = object->getIf<Foundation::Data>();
    // A value of another type, such as a string, counts as no record and does not throw.
    if (!data) return std::nullopt;
    // The last argument turns parse exceptions off; bad input comes back as a discarded value,
    // which the next line turns into a DecodingError naming the key.
    const auto json = Json::parse(data->begin(), data->end(), nullptr, false);
    if (json.is_discarded()) throw DecodingError(std::string(forKey), "not JSON");
    return json.get<AccuracyInfo>();
}

bool storeAccuracyInfo(Foundation::UserDefaults& defaults, const AccuracyInfo& info,
                       std::string_view forKey) {
    // JSON has no NaN or infinity and the library would write null, which number() refuses on the
    // next read.
    if (!std::isfinite(info.date.timeIntervalSinceReferenceDate) || !std::isfinite(info.accuracy))
        return false;
    const auto text = Json(info).dump();
    defaults.set(Foundation::Data(text.begin(), text.end()), forKey);
    return true;
}
