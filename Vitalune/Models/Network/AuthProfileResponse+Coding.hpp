#pragma once
// The keyed form of the server's sign-in reply and of its user object (also the reply of the
// profile read). Keys are the member names. Reading: a required member missing, null or of the
// wrong kind, or an optional one of the wrong kind, throws HMHealthMonitor::DecodingError naming
// the key; null reads as absent for optional members; undeclared keys are ignored. Writing: the
// declared order, absent members left out.

#include "Vitalune/Models/User/AuthProfileResponse.hpp"

#include <nlohmann/json_fwd.hpp>

#include <iosfwd>

void to_json(nlohmann::ordered_json& json, const AuthProfileResponse::User& value);
void from_json(const nlohmann::ordered_json& json, AuthProfileResponse::User& value);
void to_json(nlohmann::ordered_json& json, const AuthProfileResponse& value);
void from_json(const nlohmann::ordered_json& json, AuthProfileResponse& value);

// The account id and e-mail; never the token.
std::ostream& operator<<(std::ostream& out, const AuthProfileResponse::User& value);
std::ostream& operator<<(std::ostream& out, const AuthProfileResponse& value);
