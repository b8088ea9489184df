#pragma once
// The server's sign-in reply as the profile takes it over: the account's data and its bearer token.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct AuthProfileResponse {
    struct User {
        std::string id;
        std::string email;
        std::optional<std::string> name;
        std::optional<std::int64_t> age;
        std::optional<std::string> gender;
        std::optional<double> weight;
        std::optional<double> height;
        std::optional<std::string> race;
        std::optional<std::vector<std::string>> symptoms;
        std::optional<std::string> birth_date;
        std::optional<std::string> consent;

        bool operator==(const User&) const = default;
    };

    User data;
    std::string token;

    bool operator==(const AuthProfileResponse&) const = default;
};
