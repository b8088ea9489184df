/*
 * Builds the body of a profile update, writes it as JSON and reads it back. The constructor first
 * copies the environment's facts and then, if there is a user, adds the profile's values. Writing
 * checks both measured numbers before it touches the output and leaves empty members out, while
 * reading fills a fresh record and hands it over only once every key has been read. Printing goes
 * through the same writer, so the printed text shows exactly the keys that would be sent.
 */
#include "Vitalune/Models/Network/UpdateUserRequestData.hpp"

#include "Vitalune/Models/Network/detail/ServerJSON.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/Process.hpp"

#include <charconv>
#include <cmath>
#include <ostream>

using ServerJSON::boolean;
using ServerJSON::integer;
using ServerJSON::Json;
using ServerJSON::putIfPresent;
using ServerJSON::requireFinite;
using ServerJSON::text;
using ServerJSON::texts;

// A set reader replaces the whole result: its facts are returned as they are and nothing from the
// locale or the bundle is merged in. On the other path only country, language and version are
// filled; the remaining members keep their defaults.
UpdateUserRequestData::Environment UpdateUserRequestData::Environment::current() {
    const auto source = Foundation::Process::current().shared<EnvironmentSource>();
    if (source->read) return source->read();
    Environment environment;
    const auto locale = Foundation::Locale::current();
    environment.country = locale.regionCode();
    environment.lang = locale.languageCode();
    const auto version =
        Foundation::Bundle::main()->object(std::string_view("CFBundleShortVersionString"));
    // When the bundle has no such entry, or it holds something other than a text, the version
    // stays at the default "1.0.0".
    if (version)
        if (const auto* text = version->getIf<std::string>()) environment.appVersion = *text;
    return environment;
}

// The parser stops at the first character it cannot use, so comparing its stop with the end of the
// text is what demands a full match: "70.0" gives 70, while "70 kg" stops at the blank and gives
// nothing.
std::optional<double> strictDouble(const std::string& text) {
    if (text.empty()) return std::nullopt;
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The finite check is needed on its own, because from_chars reads "inf" and "nan" without an
    // error.
    if (error != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Version, push access and tracking are plain values in the environment, so a body built here
// always holds them, and a refused permission is sent as false rather than left out.
UpdateUserRequestData::UpdateUserRequestData(const std::optional<VitaluneUser>& user,
                                             const Environment& environment)
    : country(environment.country), device(environment.device), iosVersion(environment.iosVersion),
      appVersion(environment.appVersion), lang(environment.lang),
      pushAccess(environment.pushAccess), idfa(environment.idfa),
      ampliudeId(environment.ampliudeId), appsflyerId(environment.appsflyerId) {
    if (!user) return;
    age = user->age;
    if (user->gender) gender = *user->gender == Gender::female ? "female" : "male";
    // A text that is no plain number leaves the member empty, so "70,5" drops the weight from the
    // body instead of sending 70.
    if (user->weight) weight = strictDouble(*user->weight);
    if (user->height) height = strictDouble(*user->height);
    if (user->race) race = std::string(rawValue(*user->race));
    iosUserId = user->id;
    symptoms = user->symptoms;
}

// Both checks run first, and the object is assembled apart from `json`, so a body that throws
// leaves the caller's value as it was.
void to_json(nlohmann::ordered_json& json, const UpdateUserRequestData& value) {
    if (value.weight) requireFinite(*value.weight, "weight");
    if (value.height) requireFinite(*value.height, "height");
    // Starting from an object makes a body without members come out as {} and not as null.
    Json out = Json::object();
    putIfPresent(out, "country", value.country);
    putIfPresent(out, "age", value.age);
    putIfPresent(out, "gender", value.gender);
    putIfPresent(out, "weight", value.weight);
    putIfPresent(out, "height", value.height);
    putIfPresent(out, "race", value.race);
    putIfPresent(out, "device", value.device);
    putIfPresent(out, "iosVersion", value.iosVersion);
    putIfPresent(out, "appVersion", value.appVersion);
    putIfPresent(out, "lang", value.lang);
    putIfPresent(out, "pushAccess", value.pushAccess);
    putIfPresent(out, "idfa", value.idfa);
    putIfPresent(out, "iosUserId", value.iosUserId);
    putIfPresent(out, "ampliudeId", value.ampliudeId);
    putIfPresent(out, "appsflyerId", value.appsflyerId);
    putIfPresent(out, "symptoms", value.symptoms);
    json = std::move(out);
}

void from_json(const nlohmann::ordered_json& json, UpdateUserRequestData& value) {
    // Checked here so that the error carries an empty key; otherwise the first read below would
    // blame "country".
    if (!json.is_object())
        throw HMHealthMonitor::DecodingError("", "the profile update is no object");
    // A throw from one of the reads leaves `value` untouched, since it is assigned only at the
    // end.
    UpdateUserRequestData r;
    r.country = ServerJSON::optional(json, "country", text);
    r.age = ServerJSON::optional(json, "age", integer);
    r.gender = ServerJSON::optional(json, "gender", text);
    r.weight = ServerJSON::optional(json, "weight", ServerJSON::number);
    r.height = ServerJSON::optional(json, "height", ServerJSON::number);
    r.race = ServerJSON::optional(json, "race", text);
    r.device = ServerJSON::optional(json, "device", text);
    r.iosVersion = ServerJSON::optional(json, "iosVersion", text);
    r.appVersion = ServerJSON::optional(json, "appVersion", text);
    r.lang = ServerJSON::optional(json, "lang", text);
    r.pushAccess = ServerJSON::optional(json, "pushAccess", boolean);
    r.idfa = ServerJSON::optional(json, "idfa", boolean);
    r.iosUserId = ServerJSON::optional(json, "iosUserId", text);
    r.ampliudeId = ServerJSON::optional(json, "ampliudeId", text);
    r.appsflyerId = ServerJSON::optional(json, "appsflyerId", text);
    r.symptoms = ServerJSON::optional(json, "symptoms", texts);
    value = std::move(r);
}

std::ostream& operator<<(std::ostream& out, const UpdateUserRequestData& value) {
    Json json;
    to_json(json, value);
    return out << "UpdateUserRequestData" << json.dump();
}
