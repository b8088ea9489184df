#pragma once
// The error of every keyed-record read of the engine: a missing key, a value of the wrong kind or
// an enumeration value outside its cases. It names the key at fault.

#include <stdexcept>
#include <string>

namespace HMHealthMonitor {

class DecodingError : public std::runtime_error {
public:
    DecodingError(std::string key, const std::string& what)
        : std::runtime_error(what), key_(std::move(key)) {}

    // The key whose value could not be read.
    [[nodiscard]] const std::string& key() const { return key_; }

private:
    std::string key_;
};

} // namespace HMHealthMonitor
