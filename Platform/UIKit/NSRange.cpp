#include "UIKit/NSRange.hpp"

#include <ostream>

std::ostream& operator<<(std::ostream& out, const NSRange& range) {
    return out << "{" << range.location << ", " << range.length << "}";
}
