/*
 * Prints section before item, so item 4 of section 1 reads [1, 4].
 */
#include "UIKit/IndexPath.hpp"

#include <ostream>

std::ostream& operator<<(std::ostream& out, const IndexPath& path) {
    return out << "[" << path.section << ", " << path.item << "]";
}
