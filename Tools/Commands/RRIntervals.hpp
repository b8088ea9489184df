#pragma once
// The reader of `vitalune analyze`'s input: beat-to-beat intervals in milliseconds, one a line or
// separated by commas or white space. Compiled into the program and into its fuzz target.

#include "Foundation/InputLine.hpp"

#include <cstddef>
#include <iosfwd>
#include <stdexcept>
#include <vector>

namespace Tools {

// Input that is no series of intervals; the message names the line at fault.
struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The intervals a heart can beat at (ms, both ends taken): 300 to 20 bpm.
inline constexpr double minimumInterval = 200;
inline constexpr double maximumInterval = 3000;

// The longest line read (bytes): a series as long as a measurement takes, every interval on one
// line, stays well below it. The bound every reader of lines shares.
inline constexpr std::size_t maximumLineLength = Foundation::maximumInputLine;

// Every interval of `input`, in order, after a byte-order mark that may open it. Throws BadInput for a token that is not a number, for an
// interval outside minimumInterval to maximumInterval, for a line longer than maximumLineLength,
// or when the input cannot be read.
[[nodiscard]] std::vector<double> readIntervals(std::istream& input);

} // namespace Tools
