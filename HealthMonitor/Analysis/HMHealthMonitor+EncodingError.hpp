#pragma once
// The error of every keyed-record write of the engine: a number that JSON cannot hold (not a
// number, or infinite). It names the key at fault, so a caller can say which value it could not
// write.

#include <stdexcept>
#include <string>

namespace HMHealthMonitor {

class EncodingError : public std::runtime_error {
public:
    EncodingError(std::string key, const std::string& what)
        : std::runtime_error(what), key_(std::move(key)) {}

    // The key whose value could not be written.
    [[nodiscard]] const std::string& key() const { return key_; }

private:
    std::string key_;
};

} // namespace HMHealthMonitor
