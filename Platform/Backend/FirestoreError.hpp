#pragma once
// The document database's one error domain: every failure it reports is a FirestoreError with
// one of these codes.

#include <stdexcept>
#include <string>

namespace Backend {

class FirestoreError : public std::runtime_error {
public:
    // The client's error domain and its numeric codes.
    static constexpr const char* errorDomain = "DocumentDatabaseErrorDomain";
    enum class Code {
        invalidArgument = 3,
        notFound = 5,
        permissionDenied = 7,
        aborted = 10,
        unavailable = 14
    };
    FirestoreError(Code code, const std::string& message)
        : std::runtime_error(message), code_(code) {}
    [[nodiscard]] Code code() const { return code_; }

private:
    Code code_;
};

} // namespace Backend
