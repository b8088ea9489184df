/*
 * Composes the what() text of the two errors that carry a path.
 */
#include "RecordingGenerator/GeneratorError.hpp"

namespace RecordingGenerator {

RRSeriesError::RRSeriesError(std::filesystem::path path, std::size_t line,
                             const std::string& problem)
    : GeneratorError(path.string() + (line > 0 ? ":" + std::to_string(line) : std::string()) +
                     ": " + problem),
      path_(std::move(path)), line_(line) {}

RecordingWriteError::RecordingWriteError(std::filesystem::path path, const std::string& problem)
    : GeneratorError("cannot write " + path.string() + ": " + problem), path_(std::move(path)) {}

} // namespace RecordingGenerator
