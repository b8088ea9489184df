#pragma once
// The error of decoding a remote-settings record: which member failed (a dotted path such as
// "tabs_config.insights.order") and why. Thrown by the records' from_json functions.

#include <stdexcept>
#include <string>

class RemoteConfigDecodingError : public std::runtime_error {
public:
    RemoteConfigDecodingError(std::string path, const std::string& reason);

    [[nodiscard]] const std::string& path() const { return path_; }

private:
    std::string path_;
};
