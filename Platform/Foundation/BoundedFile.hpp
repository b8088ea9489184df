#pragma once
// Reading a file of outside input whole, never holding more than the reader takes: a file without
// end (/dev/zero, a FIFO that never closes) stops at the bound instead of filling the memory.

#include "Foundation/FileError.hpp"

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Foundation {

// The file held more than the reader takes; nothing past the bound was read. Says "PATH is longer
// than N bytes", to which the reader adds what it is that holds no more.
class FileTooLongError : public std::runtime_error {
public:
    FileTooLongError(const std::filesystem::path& path, std::size_t limit)
        : std::runtime_error(path.string() + " is longer than " + std::to_string(limit) + " bytes"),
          path_(path), limit_(limit) {}
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] std::size_t limit() const { return limit_; }

private:
    std::filesystem::path path_;
    std::size_t limit_;
};

// The whole of the file at `path` when it holds at most `limit` bytes; FileTooLongError once it
// passes them (having read `limit` + 1 bytes at most), FileError when it cannot be opened or read.
[[nodiscard]] std::string readFileWithin(const std::filesystem::path& path, std::size_t limit);

} // namespace Foundation
