#include "Commands/RRIntervals.hpp"

#include <charconv>
#include <cmath>
#include <istream>
#include <sstream>
#include <string>

namespace Tools {
namespace {

// One interval token; throws BadInput naming the line unless it is a positive finite number.
double parseInterval(const std::string& token, std::size_t line) {
    double value = 0;
    const auto* end = token.data() + token.size();
    const auto [ptr, error] = std::from_chars(token.data(), end, value);
    if (error != std::errc() || ptr != end || !std::isfinite(value)) {
        throw BadInput("line " + std::to_string(line) + ": \"" + token + "\" is not a number");
    }
    if (value <= 0) {
        throw BadInput("line " + std::to_string(line) + ": " + token +
                       " is not a positive interval in milliseconds");
    }
    return value;
}

} // namespace

std::vector<double> readIntervals(std::istream& input) {
    std::vector<double> intervals;
    std::string text;
    for (std::size_t line = 1; std::getline(input, text); ++line) {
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
