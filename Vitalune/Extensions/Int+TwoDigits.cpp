#include "Vitalune/Extensions/Int+TwoDigits.hpp"

// Negative values get the zero too: -5 gives "0-5".
std::string twoDigitString(std::int64_t value) {
    return (value <= 9 ? "0" : "") + std::to_string(value);
}
