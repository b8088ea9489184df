/*
 * Takes the current date from the process clock and prints a date as its raw seconds.
 */
#include "Foundation/Date.hpp"

#include "Foundation/Clock.hpp"

#include <ostream>

namespace Foundation {

Date Date::now() { return {currentReferenceTime()}; }

std::ostream& operator<<(std::ostream& out, const Date& date) {
    return out << "Date(" << date.timeIntervalSinceReferenceDate << ")";
}

} // namespace Foundation
