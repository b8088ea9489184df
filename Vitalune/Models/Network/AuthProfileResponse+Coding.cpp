/*
 * Writes and reads the sign-in reply and the user inside it. The reply's functions hand the "data"
 * part to the user's functions, which also work alone for a bare user object. Each reader fills a
 * local value and each writer a local object, moved out last, so a failure leaves the target
 * unchanged.
 */
#include "Vitalune/Models/Network/AuthProfileResponse+Coding.hpp"

#include "Vitalune/Models/Network/detail/ServerJSON.hpp"

#include <ostream>

using ServerJSON::integer;
using ServerJSON::Json;
using ServerJSON::putIfPresent;
using ServerJSON::requiredMember;
using ServerJSON::requireFinite;
using ServerJSON::text;
using ServerJSON::texts;

void to_json(nlohmann::ordered_json& json, const AuthProfileResponse::User& value) {
    // Weight and height are the reals of the user, hence the ones checked; the check comes before
    // any key is written and skips an absent value.
    if (value.weight) requireFinite(*value.weight, "weight");
    if (value.height) requireFinite(*value.height, "height");
    Json out = Json::object();
    out["id"] = value.id;
    out["email"] = value.email;
    putIfPresent(out, "name", value.name);
    putIfPresent(out, "age", value.age);
    putIfPresent(out, "gender", value.gender);
    putIfPresent(out, "weight", value.weight);
    putIfPresent(out, "height", value.height);
    putIfPresent(out, "race", value.race);
    putIfPresent(out, "symptoms", value.symptoms);
    putIfPresent(out, "birth_date", value.birth_date);
    putIfPresent(out, "consent", value.consent);
    json = std::move(out);
}

void from_json(const nlohmann::ordered_json& json, AuthProfileResponse::User& value) {
    AuthProfileResponse::User user;
    user.id = ServerJSON::required(json, "id", text);
    user.email = ServerJSON::required(json, "email", text);
    user.name = ServerJSON::optional(json, "name", text);
    user.age = ServerJSON::optional(json, "age", integer);
    user.gender = ServerJSON::optional(json, "gender", text);
    user.weight = ServerJSON::optional(json, "weight", ServerJSON::number);
    user.height = ServerJSON::optional(json, "height", ServerJSON::number);
    user.race = ServerJSON::optional(json, "race", text);
    user.symptoms = ServerJSON::optional(json, "symptoms", texts);
    user.birth_date = ServerJSON::optional(json, "birth_date", text);
    user.consent = ServerJSON::optional(json, "consent", text);
    value = std::move(user);
}

void to_json(nlohmann::ordered_json& json, const AuthProfileResponse& value) {
    Json out = Json::object();
    // The user is converted here by its own to_json, so a weight that is not finite fails the
    // whole reply.
    out["data"] = value.data;
    out["token"] = value.token;
    json = std::move(out);
}

void from_json(const nlohmann::ordered_json& json, AuthProfileResponse& value) {
    AuthProfileResponse response;
    const auto& data = requiredMember(json, "data");
    // Checked before the conversion, so that a text or a list in its place is reported under
    // "data" itself rather than under one of the user's keys.
    if (!data.is_object())
        throw HMHealthMonitor::DecodingError("data", "key \"data\" holds no object");
    response.data = data.get<AuthProfileResponse::User>();
    response.token = ServerJSON::required(json, "token", text);
    value = std::move(response);
}

std::ostream& operator<<(std::ostream& out, const AuthProfileResponse::User& value) {
    return out << "User(" << value.id << ", " << value.email << ")";
}

std::ostream& operator<<(std::ostream& out, const AuthProfileResponse& value) {
    // The token is a credential, so a fixed word stands in for it and printing a reply to a log
    // does not reveal it.
    return out << "AuthProfileResponse(" << value.data << ", token <redacted>)";
}
