#pragma once
// RR series files: one beat-to-beat interval in milliseconds a line. Blank lines and lines starting
// with '#' are skipped.

#include <filesystem>
#include <limits>
#include <vector>

namespace RecordingGenerator {

// The intervals a series may hold (ms, both ends taken); by default any positive one.
struct IntervalRange {
    double minimum = 0;
    double maximum = std::numeric_limits<double>::infinity();
};

// Throws RRSeriesError when the file cannot be read, a line is not a positive finite number or
// lies outside `range`, or no interval is left.
[[nodiscard]] std::vector<double> readRRSeries(const std::filesystem::path& path,
                                               IntervalRange range = {});

} // namespace RecordingGenerator
