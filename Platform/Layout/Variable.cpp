/*
 * Prints a variable as `name=value`, or `<unnamed>=0` for a default-constructed one.
 */
#include "Layout/Variable.hpp"

#include <ostream>

namespace Layout {

std::ostream& operator<<(std::ostream& os, const Variable& variable) {
    return os << (variable.name().empty() ? "<unnamed>" : variable.name()) << '='
              << variable.value();
}

} // namespace Layout
