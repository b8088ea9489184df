/*
 * Reads a series in one pass: a line is trimmed, then skipped or parsed and checked, and the first
 * bad one ends the read with its number, so a caller gets the whole series or an exception.
 */
#include "RecordingGenerator/RRSeries.hpp"

#include "RecordingGenerator/GeneratorError.hpp"

#include <charconv>
#include <cmath>
#include <fstream>
#include <string>

namespace RecordingGenerator {
namespace {

// Strips carriage returns too, so files with CRLF line ends parse; text of blanks alone comes back
// empty.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

} // namespace

std::vector<double> readRRSeries(const std::filesystem::path& path, IntervalRange range) {
    std::ifstream file(path);
    if (!file) throw RRSeriesError(path, 0, "cannot be read");
    std::vector<double> intervals;
    std::string line;
    std::size_t number = 0;
    while (std::getline(file, line)) {
        // Skipped lines count as well, so the number matches the one an editor shows.
        ++number;
        const auto text = trimmed(line);
        if (text.empty() || text.front() == '#') continue;
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The number must fill the line: "812 ms" stops at the space and is refused. from_chars
        // accepts "inf" and "nan", hence the finite test.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
            value <= 0) {
            throw RRSeriesError(path, number,
                                "not a positive interval in milliseconds: \"" + text.substr(0, 40) +
                                    (text.size() > 40 ? "\u2026\"" : "\""));
        }
        if (value < range.minimum || value > range.maximum) {
            throw RRSeriesError(path, number,
                                text.substr(0, 40) + " ms is no beat-to-beat interval (" +
                                    std::to_string(static_cast<int>(range.minimum)) + " to " +
                                    std::to_string(static_cast<int>(range.maximum)) + " ms)");
        }
        intervals.push_back(value);
    }
    // getline ends the loop at the end of the file and on a read error alike; bad() tells them
    // apart.
    if (file.bad()) throw RRSeriesError(path, 0, "cannot be read");
    if (intervals.empty()) throw RRSeriesError(path, 0, "holds no intervals");
    return intervals;
}

} // namespace RecordingGenerator
