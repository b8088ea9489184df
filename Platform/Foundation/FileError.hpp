#pragma once
// The error of Foundation's file-backed stores (user defaults, keychain): what failed, on which
// path. Messages never carry stored values.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Foundation {

class FileError : public std::runtime_error {
public:
    FileError(const std::string& what, std::filesystem::path path, std::error_code code = {})
        : std::runtime_error(what + " " + path.string() + (code ? ": " + code.message() : "")),
          path_(std::move(path)), code_(code) {}

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] std::error_code code() const { return code_; }

private:
    std::filesystem::path path_;
    std::error_code code_;
};

} // namespace Foundation
