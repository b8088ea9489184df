#pragma once
// RR series files: one beat-to-beat interval in milliseconds a line. Blank lines and lines starting
// with '#' are skipped.

#include <filesystem>
#include <vector>

namespace RecordingGenerator {

// Throws RRSeriesError when the file cannot be read, a line is not a positive finite number, or no
// interval is left.
[[nodiscard]] std::vector<double> readRRSeries(const std::filesystem::path& path);

} // namespace RecordingGenerator
