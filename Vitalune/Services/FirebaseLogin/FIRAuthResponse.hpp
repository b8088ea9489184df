#pragma once
// The answer of one anonymous sign-in to the hosted backend: an error, or a success with the
// signed-in user's id. `responseTime` is the moment the answer arrived, in seconds since the
// reference date (2001-01-01 UTC), not a duration. A plain value.

#include "Foundation/TimeInterval.hpp"

#include <iosfwd>
#include <string>
#include <variant>

class FIRAuthResponse {
public:
    struct Error {
        Foundation::TimeInterval responseTime = 0;
        bool operator==(const Error&) const = default;
    };
    struct Success {
        std::string state; // the backend user's id
        Foundation::TimeInterval responseTime = 0;
        bool operator==(const Success&) const = default;
    };

    [[nodiscard]] static FIRAuthResponse error(Foundation::TimeInterval responseTime) {
        return FIRAuthResponse(Error{responseTime});
    }
    [[nodiscard]] static FIRAuthResponse success(std::string state,
                                                 Foundation::TimeInterval responseTime) {
        return FIRAuthResponse(Success{std::move(state), responseTime});
    }

    [[nodiscard]] bool isSuccess() const { return std::holds_alternative<Success>(value_); }
    // The success's values, or nullptr for an error.
    [[nodiscard]] const Success* success() const { return std::get_if<Success>(&value_); }
    [[nodiscard]] Foundation::TimeInterval responseTime() const;

    bool operator==(const FIRAuthResponse&) const = default;

private:
    explicit FIRAuthResponse(std::variant<Error, Success> value) : value_(std::move(value)) {}

    std::variant<Error, Success> value_;
};

std::ostream& operator<<(std::ostream& out, const FIRAuthResponse& response);
