#pragma once
// The reader of `vitalune analyze`'s input: beat-to-beat intervals in milliseconds, one a line or
// separated by commas or white space. Compiled into the program and into its fuzz target.

#include <iosfwd>
#include <stdexcept>
#include <vector>

namespace Tools {

// Input that is no series of intervals; the message names the line at fault.
struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Every interval of `input`, in order. Throws BadInput for a token that is not a positive finite
// number, or when the input cannot be read.
[[nodiscard]] std::vector<double> readIntervals(std::istream& input);

} // namespace Tools
