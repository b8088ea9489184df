#pragma once
// The errors of the recording generator: bad options, an unreadable RR series, a file that cannot
// be written. Each names what is at fault.

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace RecordingGenerator {

class GeneratorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An option out of range; what() names the option.
class InvalidOptionError : public GeneratorError {
public:
    using GeneratorError::GeneratorError;
};

// An RR series file that is missing or holds something other than positive milliseconds.
class RRSeriesError : public GeneratorError {
public:
    // `line` is 1-based; 0 when the file as a whole is at fault.
    RRSeriesError(std::filesystem::path path, std::size_t line, const std::string& problem);

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] std::size_t line() const { return line_; }

private:
    std::filesystem::path path_;
    std::size_t line_;
};

// A video file that cannot be written; nothing is left at the path (an older file stays).
class RecordingWriteError : public GeneratorError {
public:
    RecordingWriteError(std::filesystem::path path, const std::string& problem);

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace RecordingGenerator
