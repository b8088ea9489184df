/*
 * Prints a colour's components to a stream, with alpha as the last.
 */
#include "CoreGraphics/CGColor.hpp"

#include <ostream>

std::ostream& operator<<(std::ostream& out, const CGColor& color) {
    return out << "CGColor(" << color.red << ", " << color.green << ", " << color.blue << ", "
               << color.alpha << ")";
}
