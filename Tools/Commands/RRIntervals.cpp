#include "Commands/RRIntervals.hpp"

#include "Messages.hpp"

#include "Foundation/InputLine.hpp"

#include <charconv>
#include <cmath>
#include <istream>
#include <sstream>
#include <string>

namespace Tools {
namespace {

// One interval token; throws BadInput naming the line unless it is a number of milliseconds that
// a heart can beat at.
double parseInterval(const std::string& token, std::size_t line) {
    const auto where = "line " + std::to_string(line) + ": ";
    double value = 0;
    const auto* end = token.data() + token.size();
    const auto [ptr, error] = std::from_chars(token.data(), end, value);
    if (error != std::errc() || ptr != end || !std::isfinite(value)) {
        const bool holdsNul = token.find('\0') != std::string::npos;
        throw BadInput(where + quotedInput(token) + " is not a number" +
                       (holdsNul ? " (the line holds a NUL byte)" : ""));
    }
    if (value < minimumInterval || value > maximumInterval) {
        throw BadInput(where + printable(token, 40) + " ms is no beat-to-beat interval (" +
                       std::to_string(static_cast<int>(minimumInterval)) + " to " +
                       std::to_string(static_cast<int>(maximumInterval)) + " ms)");
    }
    return value;
}

// The next line of `input` into `text`, without its break; false at the end of the input. Throws
// BadInput for a line longer than maximumLineLength, before reading more of it.
bool readLine(std::istream& input, std::string& text, std::size_t line) {
    const auto read = Foundation::readInputLine(input, text, maximumLineLength);
    if (read == Foundation::InputLine::tooLong)
        throw BadInput("line " + std::to_string(line) + " is longer than " +
                       std::to_string(maximumLineLength) +
                       " bytes, more than a file of intervals holds");
    return read == Foundation::InputLine::line;
}

} // namespace

std::vector<double> readIntervals(std::istream& input) {
    std::vector<double> intervals;
    std::string text;
    for (std::size_t line = 1; readLine(input, text, line); ++line) {
        // A spreadsheet may begin its file with a byte-order mark.
        if (line == 1 && text.starts_with("\xef\xbb\xbf")) text.erase(0, 3);
        for (auto& c : text) {
            if (c == ',' || c == '\r' || c == '\t') c = ' ';
        }
        std::istringstream tokens(text);
        for (std::string token; tokens >> token;)
            intervals.push_back(parseInterval(token, line));
    }
    if (input.bad()) throw BadInput("the input could not be read");
    return intervals;
}

} // namespace Tools
