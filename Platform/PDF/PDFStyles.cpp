/*
 * Writes line styles and slots as readable text for streams, looking names up by enum value.
 */
#include "PDF/PDFStyles.hpp"

#include <ostream>

namespace PDF {

std::ostream& operator<<(std::ostream& out, const LineStyle& style) {
    // Indexed by the enumerator's position, so this list must keep the order of LineStyle::Type.
    static const char* const names[] = {"none", "full", "dashed", "dotted"};
    out << "LineStyle(" << names[static_cast<int>(style.type)] << ", " << style.color << ", "
        << style.width;
    if (style.radius) out << ", radius " << *style.radius;
    return out << ')';
}

std::ostream& operator<<(std::ostream& out, Slot slot) {
    // Same rule: a slot added or moved in the enum needs the same change here.
    static const char* const names[] = {"headerLeft",  "headerCenter",  "headerRight",
                                        "contentLeft", "contentCenter", "contentRight",
                                        "footerLeft",  "footerCenter",  "footerRight"};
    return out << names[static_cast<int>(slot)];
}

} // namespace PDF
